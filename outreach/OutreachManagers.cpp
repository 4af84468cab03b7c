/*
 * Brings the manager to life and runs its chain of server requests: Start calls Init, which asks
 * for the promotion switch, then the promoted games, then a page of other games, and last the
 * resources of those chosen to replace installed ones. Each reply step fills the shared lists and
 * starts the next request, so the order of the lines inside a step matters. Update watches for a
 * scene change, which triggers a new search for installed games. Init stops all routines before it
 * clears the lists, so no old reply can write into them.
 */
#include "outreach/OutreachManagers.h"

#include <algorithm>
#include <exception>

#include "outreach/PromotCache.h"
#include "outreach/PromotItem.h"
#include "outreach/PromotMoregames.h"
#include "outreach/PromotDebug.h"
#include "outreach/PromotPlatForm.h"
#include "outreach/ServerConnector.h"
#include "platform/base/Application.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"
#include "platform/runtime/Find.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/SceneManager.h"

using namespace platform;

namespace Outreach {

// Any value other than Top gives the second text, which is spelled like the enumerator.
std::string NameOf(PromotBannerPosition position) { return position == PromotBannerPosition::Top ? "Top" : "Botton"; }

std::string NameOf(PromotBannerType type) { return type == PromotBannerType::SmartBanner ? "SmartBanner" : "Banner"; }

namespace {

std::string Bool(bool value) { return value ? "True" : "False"; }

// A manager callback that does nothing once the manager is gone.
template <class Reply>
std::function<void(Reply)> Bind(OutreachManagers* manager, void (OutreachManagers::*step)(Reply)) {
    Ref<OutreachManagers> self(manager);
    return [self, step](Reply reply) {
        // The reply was taken by value and is moved on, so the step owns its share of the record
        // after the routine has ended.
        if (OutreachManagers* m = self.get()) (m->*step)(std::move(reply));
    };
}

// The same check for failures. The text is only passed by reference, so a step has to copy what it
// wants to keep.
ServerConnector::FailCallback BindFail(OutreachManagers* manager, void (OutreachManagers::*step)(const std::string&)) {
    Ref<OutreachManagers> self(manager);
    return [self, step](const std::string& why) {
        if (OutreachManagers* m = self.get()) (m->*step)(why);
    };
}

}  // namespace

// Runs a reply step and logs a std::exception instead of letting it reach the routine that
// delivered the reply. Nothing is rolled back: changes made before the throw stay, and later parts
// of the step, such as answering waiting views or starting the next request, do not happen.
template <class Fn>
void OutreachManagers::Guarded(const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        PromotDebug::LogError(std::string(what) + e.what(), this);
    }
}

// ---------------------------------------------------------------------------------------------
// The one manager

OutreachManagers* OutreachManagers::Instance() {
    // Tries three sources in turn: the remembered manager, one already present, and a single copy
    // of the template. The result can be null, so callers have to check it.
    if (OutreachManagers* known = _instance.get(); known != nullptr && !known->destroying()) return known;
    _instance.Reset();
    // Adopting a manager found here also clears firstInit, so no template is copied later, even
    // when this manager has gone.
    for (OutreachManagers* found : FindObjectsOfType<OutreachManagers>(true)) {
        if (found->destroying()) continue;
        _instance = found;
        firstInit = false;
        RenameInstance();
        return found;
    }
    if (!firstInit) return nullptr;
    // Cleared before the load, so a missing or unfit template is tried and logged once; later
    // calls quietly return null until a manager turns up or ResetStatics runs.
    firstInit = false;
    auto* templ = Resources::Load<GameObject>(GetTargetName());
    if (templ == nullptr) {
        PromotDebug::LogError("OutreachManagers: no template at the resource path \"OutreachManagers\"");
        return nullptr;
    }
    GameObject* copy = Instantiate(templ);
    OutreachManagers* made = copy != nullptr ? copy->GetComponent<OutreachManagers>() : nullptr;
    if (made == nullptr) {
        PromotDebug::LogError("OutreachManagers: the template \"OutreachManagers\" has no OutreachManagers on its root");
        // A copy without the component is of no use and would stay behind in the scene.
        if (copy != nullptr) Object::Destroy(copy);
        return nullptr;
    }
    // Must be set before RenameInstance, which finds the object through _instance.
    _instance = made;
    Object::DontDestroyOnLoad(copy);
    RenameInstance();
    PromotDebug::PrintMessage("OutreachManagers: made");
    return made;
}

void OutreachManagers::RenameInstance() {
    if (OutreachManagers* m = _instance.get()) m->gameObject()->name(GetTargetName());
}

// Forgets the manager but does not destroy it: the next Instance can find the same object again,
// and otherwise may copy the template once more.
void OutreachManagers::ResetStatics() {
    _instance.Reset();
    firstInit = true;
    isBannerWantShowNow = false;
    preBannerShowOptions = {};
    temp_Cache_randomGamesList.clear();
}

// Everything that is not an iPhone player counts as Android, the editor included.
PromotPlatformType OutreachManagers::DetectPromotPlayformType() {
    return Application::platform() == RuntimePlatform::IPhonePlayer ? PromotPlatformType::IOS : PromotPlatformType::Android;
}

// Read once and then kept. A value given through the setter wins, and setting an empty text brings
// the application's identifier back on the next call.
const std::string& OutreachManagers::bundle() {
    if (_bundle.empty()) _bundle = Application::identifier();
    return _bundle;
}

PromotPlatformType OutreachManagers::platform() {
    if (_platform == PromotPlatformType::Unknown) _platform = DetectPromotPlayformType();
    return _platform;
}

// Only the flag changes here. Lists already built stay as they are until the next list reply, page
// or scene change looks at it.
void OutreachManagers::cullInstalledGames(bool value) {
    PromotDebug::PrintMessage("Change cullInstalledGames from :" + Bool(_cullInstalledGames) + " -> To " + Bool(value));
    _cullInstalledGames = value;
}

bool OutreachManagers::inActioning() const { return ServerConnector::inActioning(); }

bool OutreachManagers::IsInstalled(const PromotResponseBodyGameInfo& gameInfo) {
    // The simulated answer is drawn anew on each call, true for about one in four (0.2 counts as
    // installed, 0.3 does not), so two calls for the same game can disagree. Code that needs one
    // consistent answer has to ask once and keep it.
    if (Application::isEditor() && simulateInstallInEditor) {
        const bool installed = Random::value() < 0.25f;
        if (installed) PromotDebug::PrintMessage("Simulate " + gameInfo.name + " is Installed");
        return installed;
    }
    return PromotPlatForm::IsInstalled(gameInfo);
}

void OutreachManagers::SetDebug() { PromotDebug::SetDebug(debugFlag); }

void OutreachManagers::SetDebug(bool flag) { PromotDebug::SetDebug(flag); }

std::string OutreachManagers::GetCurrentSceneName() const { return SceneManager::GetActiveScene().name(); }

// A manager placed in a scene has not passed through the template branch of Instance, so it is
// kept across scene loads here. The debug flag is applied before Init so that it already governs
// the messages of the first requests.
void OutreachManagers::Start() {
    Object::DontDestroyOnLoad(gameObject());
    SetDebug();
    Init(true);
}

void OutreachManagers::Update() {
    // Lets a manager that nobody has asked for through Instance register itself.
    if (!_instance) _instance = this;
    const std::string scene = GetCurrentSceneName();
    // The first frame only remembers the scene. Later, a different name runs the check, which
    // stores the new name itself, so the check runs once per change and not on each frame.
    if (nowLoadScene.empty())
        nowLoadScene = scene;
    else if (nowLoadScene != scene)
        CheckAndRemoveInstallGames();
    CheckAutoFreshResourceReadyGameList();
}

// With true it starts over from the promotion switch; with false it keeps the switch reply and the
// finished downloads and begins at the game list. Either way the open views are destroyed and both
// retries are available again.
void OutreachManagers::Init(bool forceClearAll) {
    // Has to come first: a routine still running could otherwise deliver an old reply into the
    // lists cleared below.
    StopAllCoroutines();
    if (forceClearAll) {
        ClampCacheResourceCount();
        if (Application::isEditor()) simulateInstallInEditor = false;
    }
    autoFreshResourceTypeTimeLeft = autoFreshResourceTypeTimeInterval;
    requireAutoFreshResourceTypes.clear();
    auto drop = [](auto& item) {
        // The whole game object goes, not just the component, and the reference is emptied at once
        // so nothing picks up the old view in the meantime.
        if (auto* view = item.get()) Object::Destroy(view->gameObject());
        item.Reset();
    };
    drop(currentPromotBannerItem);
    drop(currentPromotInterstital);
    drop(currentPromotFullScreenInterstital);
    drop(currentPromotMoregames);
    // Until the new reply arrives, enablePromot reads a default record and no longer the former
    // answer.
    if (forceClearAll) promotFlag = std::make_shared<PromotResponseBodyPromotFlag>();
    hasRetryRequestPromotFlag = false;
    hasRetryRequestPromotList = false;
    // Must precede the requests, whose replies fill these same lists.
    ResetLists(forceClearAll);
    if (forceClearAll)
        RequestPromotFlagFromServer();
    else
        RequestPromotListFromServer();
}

// Clears what was fetched and collected but leaves the settings alone: the resource types of the
// placements, the limits and the delays survive both kinds of reset.
void OutreachManagers::ResetLists(bool forceClearAll) {
    promotGames.clear();
    promotInterstitialGames.clear();
    promotFullScreenInterstitialGames.clear();
    promotVideoGames.clear();
    promotBannerResourceReadyGames.clear();
    promotInterstitialResourceReadyGames.clear();
    promotFullScreenInterstitialResourceReadyGames.clear();
    promotVideoResourceReadyGames.clear();
    promotGames_Installed.clear();
    promotGames_Addition.clear();
    // The groups themselves stay, so a reference held by a caller still points at a live group
    // that merely has no ready games yet.
    for (auto& group : unSpeicalItemResourceReadyInfoList)
        if (group) group->resourceReadyGames.clear();
    // Page 1 is the next to ask for, and a page size of -1 means not yet known. In the page
    // number, -1 would instead mean that the end was reached.
    unPromotGamesCurrentPage = 1;
    unPromotGamesPageElementCount = -1;
    unPromotGames.clear();

    // Downloads: a full reset forgets every loader; otherwise finished downloads stay.
    inRequestingInfoLoaderList.clear();
    waitingInfoLoaderList.clear();
    expiresUrlInfoLoaderList.clear();
    if (forceClearAll) {
        items.clear();
    } else {
        // Init has stopped the routines, so a loader that has not reached Success would never get
        // there; it is dropped, as are null entries, and can be created afresh when needed.
        for (auto& bucket : items)
            std::erase_if(bucket.loaders, [](const PromotLoaderRef& l) { return !l || l->state != PromotResourceInfoLoaderState::Success; });
    }

    lockBannerItems.clear();
    isBannerWantShowNow = false;
    preBannerShowOptions = {};

    preSendClickEventTime = 0.0f;
    preSendDisplayEventTime = 0.0f;
    currentClickEventIds.clear();
    inSendingClickEventIds.clear();
    currentDisplayedEventIds.clear();
    inSendingDisplayedEventIds.clear();
    // Views still waiting are dropped without an answer and have to ask again.
    cacheGetPromotGameInfosCallbacks.clear();
    cacheGetUnPromotGameInfosCallbacks.clear();
}

// ---------------------------------------------------------------------------------------------
// Lists

void OutreachManagers::RemoveInstallGameFromList(PromotGameList& list, const std::string& gameid) {
    // Removes every entry with this id, duplicates too; null entries are left in place.
    std::erase_if(list, [&](const PromotGameRef& g) { return g && g->game_id == gameid; });
}

// The game needs a resource of every listed type. An empty type list lets any non-null game
// through, so a placement with no types set filters out nothing but nulls.
bool OutreachManagers::ContainTargetResourceTypes(const PromotGameRef& game, const std::vector<PromotResourceType>& types) {
    if (!game) return false;
    for (PromotResourceType type : types)
        if (!game->GetResource(type, true)) return false;
    return true;
}

void OutreachManagers::CullUnMatchResourceTypesGameList(PromotGameList& list, const std::vector<PromotResourceType>& types) {
    std::erase_if(list, [&](const PromotGameRef& g) { return !ContainTargetResourceTypes(g, types); });
}

// Gives the first match or -1. The same index is then used on promotGames_Installed, where the
// replaced game stands.
int OutreachManagers::GetAdditionGameIndex(const std::string& game_id) const {
    for (std::size_t i = 0; i < promotGames_Addition.size(); ++i)
        if (promotGames_Addition[i] && promotGames_Addition[i]->game_id == game_id) return static_cast<int>(i);
    return -1;
}

void OutreachManagers::RequestPromotFlagFromServer() {
    PromotDebug::PrintMessage("RequestPromotFlagFromServer:");
    StartCoroutine(ServerConnector::RequestGamePromotFlag(bundle(), platform(), Bind(this, &OutreachManagers::RequestPromotFlagSuccess),
                                                          BindFail(this, &OutreachManagers::RequestPromotFlagFail)));
}

// The message reads the reply before it is moved away, and the record is stored before the list
// request, which checks the switch in it.
void OutreachManagers::RequestPromotFlagSuccess(std::shared_ptr<PromotResponseBodyPromotFlag> reply) {
    PromotDebug::PrintMessage("RequestPromotFlagSuccess:" + reply->ResponeState());
    promotFlag = std::move(reply);
    SendGameStartEventToServer();
    RequestPromotListFromServer();
}

// Allows one retry per Init; after a second failure the chain rests until the next Init. The final
// answer is recognised by text alone: "code:2001" ends it at once, while "code:500" leads to the
// retry.
void OutreachManagers::RequestPromotFlagFail(const std::string& failInfo) {
    PromotDebug::LogError("RequestPromotFlagFail:" + failInfo);
    if (hasRetryRequestPromotFlag) return;
    hasRetryRequestPromotFlag = true;
    // The service's "not for this game" answer is final.
    if (failInfo.find("code") != std::string::npos && failInfo.find("2001") != std::string::npos) return;
    PromotDebug::PrintMessage("Retry RequestPromotFlagFromServer");
    RequestPromotFlagFromServer();
}

void OutreachManagers::RequestPromotListFromServer() {
    PromotDebug::PrintMessage("RequestPromotListFromServer:");
    if (!enablePromot()) {
        // Refusals go through the failure step to be logged; with promotion off that step returns
        // before its retry, so the two cannot call each other in a loop.
        RequestPromotListFail(std::string(PromotDebug::HasDisablePromot));
        return;
    }
    StartCoroutine(ServerConnector::RequestPromotGameList(bundle(), platform(), Bind(this, &OutreachManagers::RequestPromotListSuccess),
                                                          BindFail(this, &OutreachManagers::RequestPromotListFail), promotListResourceTypes));
}

void OutreachManagers::RequestPromotListFail(const std::string& failInfo) {
    PromotDebug::LogError("RequestPromotListFail:" + failInfo);
    if (!enablePromot() || hasRetryRequestPromotList) return;
    hasRetryRequestPromotList = true;
    PromotDebug::PrintMessage("Retry RequestPromotListFromServer");
    RequestPromotListFromServer();
}

// Rebuilds every promoted list from one reply: first the games themselves, then the installed ones
// set aside, then the candidates of each placement.
void OutreachManagers::RequestPromotListSuccess(std::shared_ptr<PromotResponseBodyOnPromotGames> reply) {
    Guarded("Callback Excute Error:", [&] {
        promotGames.clear();
        promotGames_Installed.clear();
        promotGames = reply->inner_games;
        promotGames.insert(promotGames.end(), reply->ext_games.begin(), reply->ext_games.end());
        PromotDebug::PrintMessage("RequestPromotListSuccess:" + reply->ResponeState() + ", game count:" + std::to_string(promotGames.size()));
        if (cullInstalledGames()) {
            PromotGameList kept;
            // Each game is asked about once and lands in exactly one list, in the reply's order:
            // A, B, C with B installed gives promotGames A, C and promotGames_Installed B. The
            // length of the second list decides how many replacements are looked for.
            for (auto& game : promotGames) (IsInstalled(*game) ? promotGames_Installed : kept).push_back(game);
            promotGames = std::move(kept);
        }
        promotInterstitialGames.clear();
        for (auto& game : promotGames)
            if (game->interstitial) promotInterstitialGames.push_back(game);
        // If no game is marked for interstitials, all are candidates. This is decided before the
        // type filter, so marked games that then fail the filter do not bring the others back.
        if (promotInterstitialGames.empty()) promotInterstitialGames = promotGames;
        // Both copies are taken before any filtering, so each placement is judged by its own types
        // and does not inherit losses from another.
        promotFullScreenInterstitialGames = promotInterstitialGames;
        promotVideoGames = promotInterstitialGames;
        CullUnMatchResourceTypesGameList(promotInterstitialGames, promotInterstitialResourceTypes);
        CullUnMatchResourceTypesGameList(promotFullScreenInterstitialGames, promotFullScreenInterstitialResourceTypes);
        CullUnMatchResourceTypesGameList(promotVideoGames, promotVideoResourceTypes);
        // These still hold games of the previous reply and have to be empty before readiness is
        // worked out from the new candidates.
        promotBannerResourceReadyGames.clear();
        promotInterstitialResourceReadyGames.clear();
        promotFullScreenInterstitialResourceReadyGames.clear();
        promotVideoResourceReadyGames.clear();
        FreshResourceReadyGameList(true);
        // Views waiting for promoted games are answered from the steps that follow, once installed
        // games have had their chance of a replacement.
        RequestUnPromotListFromServer();
    });
}

// Both refusals end in the failure step, which only logs. The page number is untouched there, so a
// later request asks for the same page.
void OutreachManagers::RequestUnPromotListFromServer() {
    PromotDebug::PrintMessage("RequestUnPromotListFromServer : target Page " + std::to_string(unPromotGamesCurrentPage));
    if (!enablePromot()) {
        RequestUnPromotListFail(std::string(PromotDebug::HasDisablePromot));
        return;
    }
    if (unPromotGamesCurrentPage == -1) {
        RequestUnPromotListFail(std::string(PromotDebug::HasReachTheEnd));
        return;
    }
    StartCoroutine(ServerConnector::RequestUnPromotGameList(bundle(), platform(), unPromotGamesCurrentPage,
                                                            Bind(this, &OutreachManagers::RequestUnPromotListSuccess),
                                                            BindFail(this, &OutreachManagers::RequestUnPromotListFail), unPromotResourceTypes));
}

void OutreachManagers::RequestUnPromotListFail(const std::string& failInfo) { PromotDebug::LogError("RequestUnPromotListFail:" + failInfo); }

// Takes one page through several filters: unsuitable and installed games go, some of the rest
// become replacements for installed promoted games, and what remains joins unPromotGames.
void OutreachManagers::RequestUnPromotListSuccess(std::shared_ptr<PromotResponseBodyUnPromotGames> reply) {
    Guarded("RequestUnPromotListSuccess Error:", [&] {
        // A copy of the list, because games are taken out of it below.
        PromotGameList page = reply->games;
        PromotDebug::PrintMessage("GetUnPromotListSuccess:" + reply->ResponeState() + ", current page :" + std::to_string(unPromotGamesCurrentPage) +
                                  ", game Count :" + std::to_string(page.size()));
        if (page.empty()) {
            PromotDebug::PrintMessage("RequestUnPromotListSuccess Reach End page :" + std::to_string(unPromotGamesCurrentPage));
            // Only a page that arrives empty marks the end; one emptied by the filters below does
            // not.
            unPromotGamesCurrentPage = -1;
        } else {
            ++unPromotGamesCurrentPage;
            // Taken from the first page that has games, before filtering: 20 games of which 5 are
            // culled still give a page size of 20.
            if (unPromotGamesPageElementCount <= 0) unPromotGamesPageElementCount = static_cast<int>(page.size());
            CullUnMatchResourceTypesGameList(page, unPromotResourceTypes);
            if (cullInstalledGames()) std::erase_if(page, [&](const PromotGameRef& g) { return IsInstalled(*g); });
            if (promotGames_Addition.size() < promotGames_Installed.size() && !page.empty()) {
                // Counts the replacements already waiting for their resources, so this page serves
                // only the installed games after them. With 3 installed, 1 waiting and 5 games on
                // the page, the first two games are taken for the second and third installed ones,
                // and 3 stay on the page.
                const std::size_t waiting = promotGames_Addition.size();
                PromotGameList pageAdditions;
                std::vector<std::size_t> taken;
                for (std::size_t i = 0; waiting + i < promotGames_Installed.size() && i < page.size(); ++i) {
                    const PromotGameRef& game = page[i];
                    try {
                        if (!cullInstalledGames() || IsInstalled(*game)) continue;
                        PromotDebug::PrintMessage("Replace Promot Target :" + promotGames_Installed[waiting + i]->ToString() + " with :" + game->ToString());
                        promotGames_Addition.push_back(game);
                        pageAdditions.push_back(game);
                        taken.push_back(i);
                    } catch (const std::exception& e) {
                        PromotDebug::LogError("Deal Addition Game Error At " + game->name + ", Error:" + e.what());
                    }
                }
                // Erased from the back so that the remaining indices stay right: for 0 and 1,
                // erasing 0 first would shift the other game to position 0.
                for (auto it = taken.rbegin(); it != taken.rend(); ++it) page.erase(page.begin() + static_cast<std::ptrdiff_t>(*it));
                // Replacements need their promoted resources before they can be shown, so views
                // are answered after that reply; with no replacement there is nothing to wait for.
                if (!pageAdditions.empty())
                    RequestAdditionResourceFromServer(pageAdditions);
                else
                    InvokePromotGameInfosCallback();
            } else {
                InvokePromotGameInfosCallback();
            }
            // Comes after the erasing, so a game chosen as a replacement is not offered among the
            // other games as well.
            unPromotGames.insert(unPromotGames.end(), page.begin(), page.end());
        }
        InvokeUnPromotGameInfosCallback();
        // Requests this page could not satisfy cause the next page to be fetched. It cannot go on
        // forever: once the page number is -1 the request is refused and only logged.
        if (!cacheGetUnPromotGameInfosCallbacks.empty()) RequestUnPromotListFromServer();
    });
}

void OutreachManagers::RequestAdditionResourceFromServer(const PromotGameList& addition) {
    if (!enablePromot()) {
        RequestAdditionResourceFail(std::string(PromotDebug::HasDisablePromot));
        return;
    }
    std::vector<PromotRequestBodyGameResource> games;
    // The page was fetched with unPromotResourceTypes, which need not cover what a promoted game
    // has to have, so the promoted types are asked for here.
    for (const auto& game : addition) games.emplace_back(game->game_id, promotListResourceTypes);
    StartCoroutine(ServerConnector::RequestGamePromotResources(Bind(this, &OutreachManagers::RequestAdditionResourceSuccess),
                                                               BindFail(this, &OutreachManagers::RequestAdditionResourceFail), std::move(games)));
}

void OutreachManagers::RequestAdditionResourceSuccess(std::shared_ptr<PromotResponseBodyAdditionPromotGames> reply) {
    Guarded("RequestAdditionResourceSuccess exception:", [&] {
        PromotDebug::PrintMessage("RequestAdditionResourceSuccess: result count " + std::to_string(reply->results.size()) +
                                  " old Promot Game Count " + std::to_string(promotGames.size()));
        for (const PromotGameRef& returned : reply->results) {
            // Looked up anew for each result, because every game handled shortens the list and
            // shifts the positions behind it.
            const int index = GetAdditionGameIndex(returned->game_id);
            if (index < 0) {
                PromotDebug::LogError("Unknow Addition Game Id:" + returned->game_id);
                continue;
            }
            try {
                PromotGameRef replacement = promotGames_Addition[static_cast<std::size_t>(index)];
                const std::string installed = static_cast<std::size_t>(index) < promotGames_Installed.size()
                                                  ? promotGames_Installed[static_cast<std::size_t>(index)]->ToString()
                                                  : std::string();
                if (ContainTargetResourceTypes(returned, promotListResourceTypes)) {
                    // The record from the page is kept and only its resources are exchanged, so
                    // its other fields do not depend on this reply.
                    replacement->resources = returned->resources;
                    promotGames.push_back(replacement);
                    PromotDebug::PrintMessage("Replace Promot Success :" + installed + " with :" + replacement->ToString());
                } else {
                    PromotDebug::LogError("Replace Promot Fail, Un Contain Promot Resource Type return back to unPromot " + replacement->name);
                    // A game lacking one of the types is not lost: it goes back among the other
                    // games.
                    unPromotGames.push_back(replacement);
                }
                // Both lists lose the same position so that the pairs stay matched: with installed
                // A, B and replacements X, Y, handling X leaves B facing Y.
                promotGames_Addition.erase(promotGames_Addition.begin() + index);
                if (static_cast<std::size_t>(index) < promotGames_Installed.size()) promotGames_Installed.erase(promotGames_Installed.begin() + index);
            } catch (const std::exception& e) {
                PromotDebug::LogError("Error Deal Addition Game Id:" + returned->game_id + "->" + e.what());
            }
        }
        InvokePromotGameInfosCallback();
    });
}

// The games go back to the front, in their order. promotGames_Installed is left alone, so the next
// page with games can supply new replacements.
void OutreachManagers::RequestAdditionResourceFail(const std::string& failInfo) {
    PromotDebug::LogError("RequestAdditionResourceFail:" + failInfo);
    unPromotGames.insert(unPromotGames.begin(), promotGames_Addition.begin(), promotGames_Addition.end());
    promotGames_Addition.clear();
}

void OutreachManagers::CheckAndRemoveInstallGames() {
    // Stored before any return; otherwise Update would see a changed scene on every frame and call
    // this again each time.
    nowLoadScene = GetCurrentSceneName();
    if (!cullInstalledGames()) return;
    if (!enablePromot() || promotGames.empty()) {
        PromotDebug::PrintMessage("CheckAndRemoveInstallGameCount :  enablePromot -> " + Bool(enablePromot()) + " -> promotGames count -> " +
                                  std::to_string(promotGames.size()));
        return;
    }
    std::vector<std::string> installed;
    // The ids are collected first, since removing games while walking promotGames would invalidate
    // the loop.
    for (const auto& game : promotGames)
        if (IsInstalled(*game)) installed.push_back(game->game_id);
    // One simulated round at most: from here on IsInstalled asks the device until the flag is set
    // again.
    simulateInstallInEditor = false;
    // The same game can stand in several lists, and one left in a ready list could still be picked
    // for display.
    for (const std::string& id : installed)
        for (PromotGameList* list : {&promotGames, &promotBannerResourceReadyGames, &promotInterstitialGames, &promotInterstitialResourceReadyGames,
                                     &promotFullScreenInterstitialGames, &promotFullScreenInterstitialResourceReadyGames, &promotVideoGames,
                                     &promotVideoResourceReadyGames})
            RemoveInstallGameFromList(*list, id);
    PromotDebug::PrintMessage("CheckAndRemoveInstallGames : Remove Count :" + std::to_string(installed.size()));
    if (!installed.empty() && promotGames.empty()) {
        PromotDebug::LogError("CheckAndRemoveInstallGames : Empty Game List -->  Init :");
        // Nothing is left to promote, so the list is requested again, with the switch reply and
        // finished downloads kept.
        Init(false);
    }
}

}  // namespace Outreach
