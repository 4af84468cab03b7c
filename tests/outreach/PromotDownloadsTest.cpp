/*
 * Drives resource downloads through a manager's queue against the fixture's test server, then
 * checks the folder that keeps the downloaded files. Except in the expired-link test the manager
 * is disabled, so loaders move only when a test requests them or calls the queue itself, and
 * frames are stepped until they settle. Server request counts tell a disk read from a network
 * fetch. The last tests need no manager: they change application settings or write files into the
 * cache folder, then call PromotCache directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "ManagerFixture.h"
#include "outreach/PromotCache.h"
#include "platform/base/Files.h"

using namespace Outreach;
using namespace outreachtest;
using State = PromotResourceInfoLoaderState;

namespace {

class PromotDownloadsTest : public ManagerFixture {
protected:
    // A manager that asks nothing by itself (it never starts), for driving its queue by hand.
    OutreachManagers* Idle() {
        auto* go = platform::GameObject::Create("M");
        auto* m = go->AddComponent<OutreachManagers>();
        m->enabled(false);
        return m;
    }
    // Registers the bytes on the server and builds a record pointing at them. The digest is
    // computed from the bytes unless one is passed, so passing another makes a mismatch; an empty
    // string cannot serve for that, since it means compute.
    PromotResourceRef Resource(const std::string& id, std::vector<std::uint8_t> bytes, std::string md5 = "") {
        server->AddResource(id + ".png", bytes);
        auto r = std::make_shared<PromotResponseBodyResourceInfo>();
        r->resource_id = id;
        r->name = id + ".png";
        r->md5 = md5.empty() ? Md5Of(bytes) : md5;
        r->url = server->ResourceUrl(id + ".png");
        return r;
    }
};

TEST_F(PromotDownloadsTest, AtMostFiveDownloadsRunAndTheRestWaitTheirTurn) {
    OutreachManagers* m = Idle();
    // The replies are held before a loader is requested; otherwise an early download could finish
    // and free its slot before the list sizes are checked.
    for (int i = 0; i < 7; ++i) server->Hold("/res/r" + std::to_string(i) + ".png");
    std::vector<PromotLoaderRef> loaders;
    for (int i = 0; i < 7; ++i) loaders.push_back(m->GetResourceLoader(true, Resource("r" + std::to_string(i), PngBytes(platform::Color::red()))));
    EXPECT_EQ(m->inRequestingInfoLoaderList.size(), 5u);
    EXPECT_EQ(m->waitingInfoLoaderList.size(), 2u);
    EXPECT_EQ(loaders[5]->state, State::DelayInRequesting);
    EXPECT_EQ(loaders[6]->state, State::DelayInRequesting);
    for (int i = 0; i < 7; ++i) server->Release("/res/r" + std::to_string(i) + ".png");
    // The test makes no further request, so r5 and r6 succeed only if the manager starts them as
    // slots come free.
    ASSERT_TRUE(StepUntil([&] { return std::all_of(loaders.begin(), loaders.end(), [](auto& l) { return l->state == State::Success; }); }));
    EXPECT_TRUE(m->waitingInfoLoaderList.empty());
    EXPECT_TRUE(m->inRequestingInfoLoaderList.empty());
    // Each picture went into the cache under its type and id.
    EXPECT_TRUE(platform::Files::FileExists(PromotCache::CachesDir() + "0_r6.png"));
    ASSERT_NE(loaders[0]->GetSprite(), nullptr);
    EXPECT_EQ(loaders[0]->GetSprite()->texture()->width(), 4);
    EXPECT_EQ(loaders[0]->GetSprite()->pivot(), platform::Vector2(2.0f, 2.0f));
}

TEST_F(PromotDownloadsTest, OnlyBytesWithTheRightDigestAreAccepted) {
    OutreachManagers* m = Idle();
    const auto bytes = PngBytes(platform::Color::green());
    std::string upper = Md5Of(bytes);
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    auto good = m->GetResourceLoader(true, Resource("good", bytes));
    auto capitals = m->GetResourceLoader(true, Resource("caps", bytes, upper));
    auto wrong = m->GetResourceLoader(true, Resource("wrong", bytes, std::string(32, '0')));
    // Waits for the requests to end rather than for Success, which two of the three never reach.
    ASSERT_TRUE(StepUntil([&] { return !good->InRequesting() && !capitals->InRequesting() && !wrong->InRequesting(); }));
    EXPECT_EQ(good->state, State::Success);
    EXPECT_EQ(capitals->state, State::Failed);
    EXPECT_EQ(wrong->state, State::Failed);
    EXPECT_TRUE(wrong->data.empty());
    EXPECT_FALSE(platform::Files::FileExists(PromotCache::CachesDir() + "0_wrong.png"));
    // The expected digest is logged first and the computed one second. Here they differ only in
    // case, so the comparison is case-sensitive.
    EXPECT_TRUE(t().log().Contains("FileMD5:" + upper + ", current md5 " + Md5Of(bytes)));
    // The failed ones wait at the head of the queue to be tried again.
    EXPECT_EQ(m->waitingInfoLoaderList.size(), 2u);
}

TEST_F(PromotDownloadsTest, CachedFilesAreReadFromTheDiskAndANewDigestFetchesAgain) {
    OutreachManagers* m = Idle();
    const auto first = PngBytes(platform::Color::blue());
    auto info = Resource("pic", first);
    auto loader = m->GetResourceLoader(true, info);
    ASSERT_TRUE(StepUntil([&] { return loader->state == State::Success; }));
    EXPECT_EQ(server->Count("/res/pic.png"), 1u);

    // Fresh loaders (a full re-initialisation) find the file and leave the network alone.
    m->items.clear();
    // With items cleared the manager has forgotten the first loader, so this call builds another.
    // The count staying at 1 shows that its data came from the file.
    auto again = m->GetResourceLoader(true, info);
    ASSERT_TRUE(StepUntil([&] { return again->state == State::Success; }));
    EXPECT_EQ(server->Count("/res/pic.png"), 1u);

    // Same id, same digest, another link: the loader keeps what it has.
    auto moved = std::make_shared<PromotResponseBodyResourceInfo>(*info);
    moved->url = "https://127.0.0.1:1/elsewhere.png";
    EXPECT_EQ(m->GetResourceLoader(true, moved), again);
    EXPECT_EQ(again->resourceInfo->url, info->url);
    // A new digest is a new file: the loader starts over.
    auto changed = std::make_shared<PromotResponseBodyResourceInfo>(*info);
    // The served bytes do not have this digest, so the new load is not awaited. The checks cover
    // only what the call itself does: the loader takes over the new record object and leaves
    // Success.
    changed->md5 = std::string(32, 'f');
    m->GetResourceLoader(true, changed);
    EXPECT_EQ(again->resourceInfo, changed);
    EXPECT_NE(again->state, State::Success);
}

TEST_F(PromotDownloadsTest, AFailedHeadGoesBehindTheFirstLoaderThatHasNotFailed) {
    OutreachManagers* m = Idle();
    auto failed = std::make_shared<PromotResourceInfoLoader>(Resource("f", {1}));
    failed->state = State::Failed;
    auto fresh = std::make_shared<PromotResourceInfoLoader>(Resource("n", PngBytes(platform::Color::white())));
    fresh->state = State::DelayInRequesting;
    m->waitingInfoLoaderList = {failed, fresh};
    // The queue holds failed, then fresh. The failed head is passed over, fresh takes a slot, and
    // failed is left as the only one waiting.
    m->StartLoadNextResourceDatas(false);
    EXPECT_EQ(m->inRequestingInfoLoaderList.size(), 1u);
    EXPECT_EQ(m->inRequestingInfoLoaderList[0], fresh);
    ASSERT_EQ(m->waitingInfoLoaderList.size(), 1u);
    EXPECT_EQ(m->waitingInfoLoaderList[0], failed);
    // Only failed loaders left: nothing starts unless asked to retry them.
    m->StartLoadNextResourceDatas(false);
    EXPECT_EQ(m->inRequestingInfoLoaderList.size(), 1u);
    // True lets the failed loader run beside fresh, which still holds its slot because no frame
    // has been stepped.
    m->StartLoadNextResourceDatas(true);
    EXPECT_EQ(m->inRequestingInfoLoaderList.size(), 2u);
}

TEST_F(PromotDownloadsTest, AnExpiredLinkFetchesTheListsAgainWithoutAskingTheSwitch) {
    Promoted({{"a"}});
    OutreachManagers* m = StartManager();
    ASSERT_TRUE(m->enablePromot());
    const std::size_t lists = server->Count(ServerConnector::getPromotGameListAPI);
    const std::size_t switches = server->Count(ServerConnector::getGamePromotFlagAPI);
    server->SetResourceReply("old.png", {403, "<Error><Code>AccessDenied</Code><Expires>yesterday</Expires></Error>", "application/xml"});
    // The record is built by hand because Resource would register good bytes under the name that
    // must answer with the 403 reply.
    auto r = std::make_shared<PromotResponseBodyResourceInfo>();
    r->resource_id = "old";
    r->name = "old.png";
    r->md5 = std::string(32, 'a');
    r->url = server->ResourceUrl("old.png");
    m->GetResourceLoader(true, r);
    ASSERT_TRUE(StepUntil([&] { return server->Count(ServerConnector::getPromotGameListAPI) > lists; }));
    EXPECT_EQ(server->Count(ServerConnector::getGamePromotFlagAPI), switches);
    EXPECT_TRUE(m->enablePromot());
}

struct CacheFolderCase {
    const char* name;
    platform::RuntimePlatform platform;
    std::string temporary;  // under the test's root
    std::string expected;   // under the test's root
};

class PromotCacheFolderTest : public OutreachFixture, public ::testing::WithParamInterface<CacheFolderCase> {};

TEST_P(PromotCacheFolderTest, IsSharedOnAndroidStorageAndTheGamesOwnElsewhere) {
    const auto& c = GetParam();
    // Starts from the current settings and changes two fields, so the others stay as they were.
    // The Desktop case relies on this: its expected folder lies under data, not under its
    // temporary path x.
    platform::ApplicationSettings s = platform::Application::settings();
    s.platform = c.platform;
    s.temporaryCachePath = (root / c.temporary).string();
    platform::Application::Configure(s);
    EXPECT_EQ(PromotCache::CachesDir(), (root / c.expected).string());
    EXPECT_TRUE(platform::Files::DirectoryExists(PromotCache::CachesDir()));
}

// On Android the path decides: sdcard/Android/data/g/cache is cut before Android and gives
// sdcard/cachePromot/, while data/g/cache is used as it is. The editor climbs two levels, from
// a/b/c/d to a/b, and adds cachePromot.
INSTANTIATE_TEST_SUITE_P(
    Platforms, PromotCacheFolderTest,
    ::testing::Values(CacheFolderCase{"AndroidSharedStorage", platform::RuntimePlatform::Android, "sdcard/Android/data/g/cache", "sdcard/cachePromot/"},
                      CacheFolderCase{"AndroidWithoutSharedStorage", platform::RuntimePlatform::Android, "data/g/cache", "data/g/cache/"},
                      CacheFolderCase{"IPhone", platform::RuntimePlatform::IPhonePlayer, "tmp/caches", "tmp/caches/"},
                      CacheFolderCase{"Editor", platform::RuntimePlatform::LinuxEditor, "a/b/c/d", "a/b/cachePromot/"},
                      CacheFolderCase{"Desktop", platform::RuntimePlatform::LinuxPlayer, "x", "data/cachePromot/"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OutreachFixture, TrimmingKeepsTheNewestFilesOfEachKind) {
    const std::string folder = PromotCache::CachesDir();
    const auto now = std::chrono::system_clock::now();
    for (int i = 0; i < 12; ++i) {
        const std::string path = folder + "4_v" + std::to_string(i) + ".mp4";
        // The temporary stream closes at the end of this statement, before the time is set; a
        // later write would replace that time. File i is made i hours old, so higher numbers are
        // older.
        std::ofstream(path) << i;
        platform::Files::SetLastWriteTime(path, now - std::chrono::hours(i));
    }
    std::ofstream(folder + "0_icon.png") << "x";
    for (int i = 0; i < 3; ++i) std::ofstream(folder + "notes" + std::to_string(i) + ".txt") << i;
    // Of the twelve videos the ten newest stay, v0 to v9, while v10 and v11 go. The icon is a
    // different kind and does not use up one of those ten places.
    PromotCache::ClaimCachesDirFiles(10, 1);
    EXPECT_FALSE(platform::Files::FileExists(folder + "4_v10.mp4"));
    EXPECT_FALSE(platform::Files::FileExists(folder + "4_v11.mp4"));
    EXPECT_TRUE(platform::Files::FileExists(folder + "4_v9.mp4"));
    EXPECT_TRUE(platform::Files::FileExists(folder + "0_icon.png"));
    // Files the cache did not name are not its to delete.
    EXPECT_TRUE(platform::Files::FileExists(folder + "notes0.txt"));
    // Zero limits remove nothing; they do not mean that no file may stay.
    PromotCache::ClaimCachesDirFiles(0, 0);
    EXPECT_TRUE(platform::Files::FileExists(folder + "4_v9.mp4"));
    // Names that would leave the folder are refused.
    EXPECT_EQ(PromotCache::SaveFileToCachesDir("../escape.png", std::vector<std::uint8_t>{1}, true), "");
    // The folder ends in a slash, so the first parent_path only drops the slash and the second
    // reaches the directory where ../escape.png would land.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder).parent_path().parent_path() / "escape.png"));
}

}  // namespace
