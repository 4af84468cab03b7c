// The manager's placements: which games are ready for the house banner, the house
// interstitials, the video slot and custom slots; the random pick; the banner with its lock
// holders; the entry points of the ad layer.

#include <algorithm>

#include "outreach/OutreachManagers.h"
#include "outreach/PromotDebug.h"
#include "outreach/PromotItem.h"
#include "outreach/PromotMoregames.h"
#include "outreach/PromotPlatForm.h"
#include "platform/base/Random.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"

using namespace platform;

namespace Outreach {

namespace {

// Decides which games can be shown in which slot by asking the download queue whether all the
// resource types of a slot are loaded. Asking is not passive: a readiness check that finds no
// ready game walks the game list and starts the downloads it needs. Each slot has its own list of
// ready games, custom slots with the same set of types share one, and the pick from a list is
// random. Finished downloads record their type, and a timed refresh later checks the slots that
// use it. The banner also keeps a wish to be shown apart from its lock holders, so that it can
// return when the last lock goes.
bool ContainsType(const std::vector<PromotResourceType>& types, PromotResourceType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

// An empty type list counts as ready. A game that has no resource of a wanted type never becomes
// ready, because the missing resource yields no loader.
bool OutreachManagers::IsResourceReady(bool forceLoad, const PromotGameRef& game, const std::vector<PromotResourceType>& types) {
    if (!game) return false;
    bool ready = true;
    // Every type is walked, so every download of the game starts.
    for (PromotResourceType type : types) {
        PromotLoaderRef loader = GetResourceLoader(forceLoad, game->GetResource(type, false));
        if (!loader || loader->state != PromotResourceInfoLoaderState::Success) ready = false;
    }
    return ready;
}

void OutreachManagers::CheckResourceReady(PromotGameList& readyGames, const PromotGameList& allGames, int limitPreLoadCount,
                                          const std::vector<PromotResourceType>& types) {
    // Once every game is ready the walk is skipped. The test compares only the sizes, so a caller
    // that replaces the games with a list of the same length has to empty the ready list itself.
    if (readyGames.size() == allGames.size()) return;
    readyGames.clear();
    for (std::size_t i = 0; i < allGames.size(); ++i) {
        // A limit of zero or less lets every game create downloads. With a limit of 2 and five
        // games, the games at 0 and 1 may create loaders, while those at 2 to 4 count as ready
        // only if their loaders already exist and have succeeded.
        const bool forceLoad = limitPreLoadCount <= 0 || static_cast<int>(i) < limitPreLoadCount;
        if (IsResourceReady(forceLoad, allGames[i], types)) readyGames.push_back(allGames[i]);
    }
}

PromotGameRef OutreachManagers::GetPromotInfo(bool requireReady, const PromotGameRef& cullItem, int limitPreLoadCount, const PromotGameList& allGames,
                                              PromotGameList& readyGames, const std::vector<PromotResourceType>& types) {
    CheckResourceReady(readyGames, allGames, limitPreLoadCount, types);
    // With requireReady set and nothing ready, the empty list is used and the result is null.
    // Without it, the pick falls back to all games, so the caller may get one whose files are
    // still loading.
    const PromotGameList& from = requireReady || !readyGames.empty() ? readyGames : allGames;
    return GetRandomGamsInfo(from, cullItem);
}

// The culled game is the one the caller does not want again, but a list of one returns its only
// game even if that is the culled one, since a repeat is better than nothing.
PromotGameRef OutreachManagers::GetRandomGamsInfo(const PromotGameList& games, const PromotGameRef& cullItem) {
    if (games.empty()) return nullptr;
    if (games.size() == 1) return games[0];
    temp_Cache_randomGamesList = games;
    if (cullItem && !cullItem->game_id.empty()) {
        // The match is by game_id, not by pointer, so a different object for the same game is left
        // out as well.
        auto it = std::find_if(temp_Cache_randomGamesList.begin(), temp_Cache_randomGamesList.end(),
                               [&](const PromotGameRef& g) { return g && g->game_id == cullItem->game_id; });
        if (it != temp_Cache_randomGamesList.end()) temp_Cache_randomGamesList.erase(it);
    }
    const int n = static_cast<int>(temp_Cache_randomGamesList.size());
    if (n == 0) return nullptr;
    const int r = Random::Range(0, n * 100);
    // The remainder keeps the index inside the list whatever the draw: with three games, a draw of
    // 127 gives 127 % 3 = 1, the second game.
    PromotGameRef picked = temp_Cache_randomGamesList[static_cast<std::size_t>(r % n)];
    // Emptying the member copy lets go of the shared references, so it does not keep games alive
    // between picks.
    temp_Cache_randomGamesList.clear();
    return picked;
}

// The banner picks from the general promotGames list, while the interstitial and video getters
// each have a list of their own. All of them use the same preload limit.
PromotGameRef OutreachManagers::GetPromotBannerInfo(bool requireReady, const PromotGameRef& cullItem) {
    return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotGames, promotBannerResourceReadyGames,
                         promotBannerResourceTypes);
}

PromotGameRef OutreachManagers::GetPromotInterstitialInfo(bool requireReady, const PromotGameRef& cullItem) {
    return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotInterstitialGames,
                         promotInterstitialResourceReadyGames, promotInterstitialResourceTypes);
}

PromotGameRef OutreachManagers::GetPromotFullScreenInterstitialInfo(bool requireReady, const PromotGameRef& cullItem) {
    return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotFullScreenInterstitialGames,
                         promotFullScreenInterstitialResourceReadyGames, promotFullScreenInterstitialResourceTypes);
}

PromotGameRef OutreachManagers::GetPromotVideoInfo(bool requireReady, const PromotGameRef& cullItem) {
    return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotVideoGames, promotVideoResourceReadyGames,
                         promotVideoResourceTypes);
}

bool OutreachManagers::IsPromotBannerReady() {
    if (!enablePromot()) return false;
    // A ready game answers at once. Otherwise the getter walks the games, which starts missing
    // downloads, so calling this again later can turn false into true. While enablePromot() is
    // false nothing is started. The other slot checks work the same way.
    return !promotBannerResourceReadyGames.empty() || GetPromotBannerInfo(true, nullptr) != nullptr;
}

bool OutreachManagers::IsPromotInterstitialReady() {
    if (!enablePromot()) return false;
    return !promotInterstitialResourceReadyGames.empty() || GetPromotInterstitialInfo(true, nullptr) != nullptr;
}

bool OutreachManagers::IsPromotFullScreenInterstitialReady() {
    if (!enablePromot()) return false;
    return !promotFullScreenInterstitialResourceReadyGames.empty() || GetPromotFullScreenInterstitialInfo(true, nullptr) != nullptr;
}

bool OutreachManagers::IsPromotVideoReady() {
    if (!enablePromot()) return false;
    return !promotVideoResourceReadyGames.empty() || GetPromotVideoInfo(true, nullptr) != nullptr;
}

bool OutreachManagers::bannerLoaded() {
    OutreachManagers* m = Instance();
    return m != nullptr && m->IsPromotBannerReady();
}

// Tests the first gameCount games and stops at the first one that is not ready, so downloads of
// the games after it are not started by this call. A count of zero or an empty game list gives
// true.
bool OutreachManagers::IsPromotResourceReady(int gameCount, const std::vector<PromotResourceType>& types) {
    const int tested = std::min(gameCount, static_cast<int>(promotGames.size()));
    for (int i = 0; i < tested; ++i)
        if (!IsResourceReady(true, promotGames[static_cast<std::size_t>(i)], types)) return false;
    return true;
}

// The comparison depends on order, which is why the callers sort the types first.
bool OutreachManagers::CheckSameResourceTypesArray(const std::vector<PromotResourceType>& a, const std::vector<PromotResourceType>& b) {
    return a == b;
}

PromotResourceReadyInfoRef OutreachManagers::ChechAndGetPromotGameReadyInfo(std::vector<PromotResourceReadyInfoRef>& list,
                                                                           std::vector<PromotResourceType>& types) {
    if (types.empty()) return nullptr;
    // The caller's own vector is sorted in place, so the same types given in another order find
    // the same group and with it the same ready games.
    if (types.size() > 1) std::sort(types.begin(), types.end());
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it && CheckSameResourceTypesArray((*it)->resourceTypes, types)) return *it;
    auto group = std::make_shared<PromotResourceReadyInfo>();
    group->resourceTypes = types;
    // The list and the caller share this one object; games found ready through one slot are seen
    // by every slot with the same types.
    list.push_back(group);
    return group;
}

PromotResourceReadyInfoRef OutreachManagers::ChechAndGetPromotGameReadyInfo(std::vector<PromotResourceType>& types) {
    return ChechAndGetPromotGameReadyInfo(unSpeicalItemResourceReadyInfoList, types);
}

void OutreachManagers::CheckTargetTypeGroup(PromotResourceReadyInfoRef& target, std::vector<PromotResourceType>& types) {
    if (types.size() > 1) std::sort(types.begin(), types.end());
    // The target is the caller's remembered group. As long as its types still match, the search
    // through the list is skipped; if the caller changes its types, the target is pointed at
    // another group.
    if (!target || !CheckSameResourceTypesArray(target->resourceTypes, types)) target = ChechAndGetPromotGameReadyInfo(types);
}

bool OutreachManagers::IsPromotResourceReady(PromotResourceReadyInfoRef& target, std::vector<PromotResourceType>& types) {
    if (types.empty() || !enablePromot()) return false;
    CheckTargetTypeGroup(target, types);
    if (!target) return false;
    // Same shortcut as for the house slots: one ready game is enough, and only an empty list leads
    // to the walk that starts downloads.
    if (!target->resourceReadyGames.empty()) return true;
    return GetPromotResourceInfo(target, true, types, nullptr) != nullptr;
}

PromotGameRef OutreachManagers::GetPromotResourceInfo(PromotResourceReadyInfoRef& target, bool requireReady, std::vector<PromotResourceType>& types,
                                                      const PromotGameRef& cullItem) {
    if (types.empty()) return nullptr;
    CheckTargetTypeGroup(target, types);
    if (!target) return nullptr;
    return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotGames, target->resourceReadyGames, types);
}

bool OutreachManagers::IsInDisplaying(const Component* item) const { return item != nullptr && item->gameObject()->activeInHierarchy(); }

bool OutreachManagers::InShowingPromotMoregames() const { return IsInDisplaying(currentPromotMoregames.get()); }

bool OutreachManagers::InShowingInterstitalTypePromotItem() const {
    return IsInDisplaying(currentPromotInterstital.get()) || IsInDisplaying(currentPromotFullScreenInterstital.get());
}

// Called by a download that succeeded. Each type is noted once, however many files of it arrive
// before the next refresh.
void OutreachManagers::AddNewResourceLoad(PromotResourceType type) {
    if (!ContainsType(requireAutoFreshResourceTypes, type)) requireAutoFreshResourceTypes.push_back(type);
}

bool OutreachManagers::ContainOneTargetResourceType(const std::vector<PromotResourceType>& targetTypes, const std::vector<PromotResourceType>& array) {
    return std::any_of(array.begin(), array.end(), [&](PromotResourceType t) { return ContainsType(targetTypes, t); });
}

void OutreachManagers::CheckAutoFreshResourceReadyGameList() {
    if (requireAutoFreshResourceTypes.empty()) return;
    // The countdown runs only while a type is pending, and bundles the downloads that finish
    // meanwhile into one refresh. With 2 seconds left and calls 0.5 seconds apart, four calls
    // count down and the fifth refreshes.
    if (autoFreshResourceTypeTimeLeft > 0.0f) {
        autoFreshResourceTypeTimeLeft -= Time::unscaledDeltaTime();
        return;
    }
    autoFreshResourceTypeTimeLeft = autoFreshResourceTypeTimeInterval;
    FreshResourceReadyGameList(false);
}

// The checks are called for what they do, not for their results: a slot with no ready game walks
// its games again and so picks up what has just arrived. A slot that uses none of the pending
// types is left alone unless forceFresh is set.
void OutreachManagers::FreshResourceReadyGameList(bool forceFresh) {
    const auto& pending = requireAutoFreshResourceTypes;
    if (forceFresh || ContainOneTargetResourceType(pending, promotBannerResourceTypes)) IsPromotBannerReady();
    if (forceFresh || ContainOneTargetResourceType(pending, promotInterstitialResourceTypes)) IsPromotInterstitialReady();
    if (forceFresh || ContainOneTargetResourceType(pending, promotFullScreenInterstitialResourceTypes)) IsPromotFullScreenInterstitialReady();
    if (forceFresh || ContainOneTargetResourceType(pending, promotVideoResourceTypes)) IsPromotVideoReady();
    requireAutoFreshResourceTypes.clear();
}

// --- banner ---

bool OutreachManagers::CompareShowOptions(const PromotBannerShowOptions& a, const PromotBannerShowOptions& b) {
    return a.Position == b.Position && a.Size == b.Size;
}

void OutreachManagers::CopyShowOptions(PromotBannerShowOptions& oldOption, const PromotBannerShowOptions& value) {
    oldOption.Position = value.Position;
    oldOption.Size = value.Size;
}

std::string OutreachManagers::GetOptionsInfo(const PromotBannerShowOptions& options) { return NameOf(options.Position) + "," + NameOf(options.Size); }

void OutreachManagers::ShowBannerAd(const PromotBannerShowOptions& options) {
    isBannerWantShowNow = true;
    const PromotBannerShowOptions wanted = options;
    // The existing banner is reused only if it is there, a game is ready, and position and size
    // are unchanged. In any other case the new options are remembered and the banner is loaded for
    // them.
    if (currentPromotBannerItem && IsPromotBannerReady() && CompareShowOptions(preBannerShowOptions, wanted)) {
        PromotItem::Display(currentPromotBannerItem);
        if (PromotBanner* banner = currentPromotBannerItem.get()) banner->SetToTargetLayout(wanted.Size, wanted.Position);
    } else {
        CopyShowOptions(preBannerShowOptions, wanted);
        PromotBanner::Load(currentPromotBannerItem, wanted.Size, wanted.Position);
    }
    // Hiding comes last, after the banner has been displayed or loaded. The wish stays set, so a
    // banner held back by a lock can be shown when UnLockBanner removes the last holder.
    if (CheckIsLockBanner() || !enablePromot()) PromotItem::Hide(currentPromotBannerItem.get());
}

void OutreachManagers::HideBannerAd() {
    // Without clearing the wish, the next release of the last lock would bring the banner back.
    isBannerWantShowNow = false;
    PromotItem::Hide(currentPromotBannerItem.get());
}

void OutreachManagers::DestroyBannerAd() {
    isBannerWantShowNow = false;
    PromotItem::Destroy(currentPromotBannerItem);
}

// With hide set, the banner is loaded and its options are remembered, but the wish ends up false,
// so it stays hidden until a later ShowBannerAd.
void OutreachManagers::LoadBanner(const PromotBannerShowOptions& options, bool hide) {
    ShowBannerAd(options);
    if (hide) HideBannerAd();
}

bool OutreachManagers::IsInShowingBanner() {
    OutreachManagers* m = _instance.get();
    return m != nullptr && isBannerWantShowNow && m->IsPromotBannerReady() && !m->CheckIsLockBanner() && m->currentPromotBannerItem;
}

void OutreachManagers::ClearNullLockBannerItems() {
    // UnLockBanner ignores a null object, so a holder whose reference has become empty could not
    // be released by hand and would keep the banner locked for good.
    std::erase_if(lockBannerItems, [](const Ref<GameObject>& g) { return !g; });
}

bool OutreachManagers::CheckIsLockBanner() {
    ClearNullLockBannerItems();
    return !lockBannerItems.empty();
}

void OutreachManagers::LockBanner(GameObject* item) {
    OutreachManagers* m = _instance.get();
    if (m == nullptr || item == nullptr) return;
    // An object is held at most once, so a single UnLockBanner releases it however often it asked
    // for the lock.
    if (std::find(m->lockBannerItems.begin(), m->lockBannerItems.end(), Ref<GameObject>(item)) != m->lockBannerItems.end()) return;
    PromotItem::Hide(m->currentPromotBannerItem.get());
    m->lockBannerItems.emplace_back(item);
}

void OutreachManagers::UnLockBanner(GameObject* item) {
    OutreachManagers* m = _instance.get();
    if (m == nullptr || item == nullptr) return;
    auto it = std::find(m->lockBannerItems.begin(), m->lockBannerItems.end(), Ref<GameObject>(item));
    if (it == m->lockBannerItems.end()) return;
    m->lockBannerItems.erase(it);
    // With holders A and B, releasing A leaves the banner hidden and releasing B shows it,
    // provided HideBannerAd or DestroyBannerAd has not cleared the wish meanwhile.
    if (isBannerWantShowNow && !m->CheckIsLockBanner()) m->ShowBannerAd();
}

// --- interstitials and links ---

void OutreachManagers::ShowInterstitialAds() {
    // The check also starts missing downloads, so a call that shows nothing still prepares a later
    // one.
    const bool ready = IsPromotInterstitialReady();
    PromotDebug::Log("enablePromot" + std::string(enablePromot() ? "True" : "False") + " --> IsPromotInterstitialReady:" + (ready ? "True" : "False"));
    if (ready && enablePromot()) PromotItem::Display(currentPromotInterstital);
}

void OutreachManagers::ShowFullScreenInterstitialAds() {
    const bool ready = IsPromotFullScreenInterstitialReady();
    PromotDebug::Log("enablePromot" + std::string(enablePromot() ? "True" : "False") + " --> IsPromotFullScreenInterstitialReady:" +
                     (ready ? "True" : "False"));
    if (ready && enablePromot()) PromotItem::Display(currentPromotFullScreenInterstital);
}

bool OutreachManagers::OpenGameMarketPage() { return PromotPlatForm::OpenMarketPage(promotFlag->game_url); }

bool OutreachManagers::OpenPromotMoreGames(bool isPublisher) {
    // Only the publisher page can change this value; opening the in-game panel reports true.
    bool result = true;
    if (isPublisher)
        result = PromotPlatForm::OpenMarketPage(promotFlag->account_url);
    else
        PromotItem::CheckAndCreate(currentPromotMoregames);
    PromotDebug::Log(std::string("Open Promot MoreGames : isPublisher") + (isPublisher ? "True" : "False") + " -> result :" + (result ? "True" : "False"));
    return result;
}

}  // namespace Outreach
