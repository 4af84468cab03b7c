/*
 * Declares one object whose state is shared by four groups of methods: server lists, view requests
 * with statistics, downloads, and placements. The central list is promotGames: each interstitial
 * or video placement filters its candidates from it, and a matching ready list stands beside them.
 * The installed and addition lists work as pairs, joined by position, until a replacement arrives.
 * Callers reach the manager through Instance, which may give null, while the static members
 * outlive any one manager and are put back by ResetStatics.
 */
#pragma once
// The cross-promotion manager: made on first use from its stored template and kept for the run.
// It asks the promotion service whether promotion is on, fetches the promoted games and, page by
// page, the makers' other games; replaces promoted games already installed on the device with
// other games; downloads and caches their pictures and videos; answers which games each
// placement may show; parks the views' list requests until the lists can answer them; and
// reports game start, impressions and clicks.
//
// Every request runs as a routine of the manager, so Init (which stops them all) drops the
// requests under way without calling anyone back.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "outreach/GetGameInfoRequest.h"
#include "outreach/PromotRequestRecords.h"
#include "outreach/PromotResourceInfoLoader.h"
#include "outreach/PromotResponseRecords.h"
#include "outreach/PromotTypes.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace Outreach {

// Named only, because this header holds the views by Ref and pointer; a source file that uses
// their members has to include their own headers.
class PromotBanner;
class PromotInterstital;
class PromotFullScreenInterstital;
class PromotMoregames;
class PromotDetailFillItem;

// The numbers matter: the ad layer lists its position names in this order, so 0 goes with its top
// name and 1 with its bottom name.
enum class PromotBannerPosition { Top = 0, Botton = 1 };
enum class PromotBannerType { SmartBanner = 0, Banner = 1 };
std::string NameOf(PromotBannerPosition position);
std::string NameOf(PromotBannerType type);

// The defaults, Top and Banner, are also what every reset puts back into preBannerShowOptions.
struct PromotBannerShowOptions {
    PromotBannerPosition Position = PromotBannerPosition::Top;
    PromotBannerType Size = PromotBannerType::Banner;
    PromotBannerShowOptions() = default;
    PromotBannerShowOptions(PromotBannerPosition targetPosition, PromotBannerType targetSize) : Position(targetPosition), Size(targetSize) {}
};

// A custom placement: the games whose resources of these types are all downloaded.
struct PromotResourceReadyInfo {
    std::vector<PromotResourceType> resourceTypes;
    // Emptied by each reset, while the group and its types stay.
    PromotGameList resourceReadyGames;
};
using PromotResourceReadyInfoRef = std::shared_ptr<PromotResourceReadyInfo>;

// Being a Behaviour, it lives on a game object and comes from a scene or the template. Its lists
// are public but depend on each other, so a game added or removed by hand has to be considered in
// all of them.
class OutreachManagers : public platform::Behaviour {
    PLATFORM_OBJECT(OutreachManagers, platform::Behaviour)
public:
    using GameCallback = std::function<void(const PromotGameList*)>;

    // --- lists ---
    std::string nowLoadScene;
    // Empty means not read yet; go through bundle(), which fills it.
    std::string _bundle;
    // Unknown plays the same part here: platform() replaces it on first use.
    PromotPlatformType _platform = PromotPlatformType::Unknown;
    bool debugFlag = false;
    // Works only in the editor. Init(true) clears it there, so it has to be set after Start, and a
    // completed check for installed games clears it again.
    bool simulateInstallInEditor = false;
    // While true, installed games are taken out of the promoted list and out of the pages of other
    // games; while false, no replacement is chosen either.
    bool _cullInstalledGames = true;
    // Starts as a default record, not null, so that the switch can be read and set before the
    // first reply.
    std::shared_ptr<PromotResponseBodyPromotFlag> promotFlag = std::make_shared<PromotResponseBodyPromotFlag>();
    // This and the next flag each permit one retry of their request and are cleared by Init, not
    // by a successful reply.
    bool hasRetryRequestPromotFlag = false;
    bool hasRetryRequestPromotList = false;
    // Asked for with the promoted list and again for each replacement, which is accepted only if
    // it has all of them. Left empty, any replacement is accepted.
    std::vector<PromotResourceType> promotListResourceTypes;
    // The reply's inner_games come first, then its ext_games; accepted replacements are added at
    // the end.
    PromotGameList promotGames;
    // The games marked for interstitials, or all games when none is marked, reduced to those that
    // have every type in promotInterstitialResourceTypes.
    PromotGameList promotInterstitialGames;
    // Starts from the same candidates as the interstitial list, as does promotVideoGames, but each
    // is reduced by its own types.
    PromotGameList promotFullScreenInterstitialGames;
    PromotGameList promotVideoGames;
    // Promoted games found installed in the last list reply. An entry leaves when the replacement
    // at its position has been dealt with, whether accepted or not.
    PromotGameList promotGames_Installed;
    // Replacements chosen from a page but still waiting for their promoted resources; they belong
    // neither to promotGames nor to unPromotGames during that time.
    PromotGameList promotGames_Addition;
    // The page to ask for next, raised after each page with games, and -1 once an empty page has
    // arrived.
    int unPromotGamesCurrentPage = 1;
    // Size of the first page with games as the service sent it, before filtering; -1 until then.
    int unPromotGamesPageElementCount = -1;
    // Other games after filtering, without those taken as replacements. Replacements that fail for
    // lack of a resource type return at the end; those of a failed request return at the front.
    PromotGameList unPromotGames;
    std::vector<PromotResourceType> unPromotResourceTypes{PromotResourceType::Icon};

    // --- view requests and statistics ---
    std::vector<GetGameInfoRequestRef> cacheGetPromotGameInfosCallbacks;
    // If requests are still waiting here after a page has been dealt with, the next page is
    // fetched for them.
    std::vector<GetGameInfoRequestRef> cacheGetUnPromotGameInfosCallbacks;
    float minSendEventOffsetTime = 60.0f;
    float preSendClickEventTime = 0.0f;
    float preSendDisplayEventTime = 0.0f;
    // These four lists are emptied by each reset, so events not yet sent are lost when Init runs.
    std::vector<PromotEventBodyPromotIDs> currentClickEventIds;
    std::vector<PromotEventBodyPromotIDs> inSendingClickEventIds;
    std::vector<PromotEventBodyPromotIDs> currentDisplayedEventIds;
    std::vector<PromotEventBodyPromotIDs> inSendingDisplayedEventIds;

    // --- downloads and cache ---
    std::vector<PromotResourceInfoLoaderArray> items;
    // Init empties this and the waiting list together with stopping the routines that serve them;
    // an entry left behind would stand for a download nobody carries on.
    PromotLoaderList inRequestingInfoLoaderList;
    PromotLoaderList waitingInfoLoaderList;
    int maxResourceLoading = 5;
    int failReconnectDelay = 10;
    std::string expireErrorCode = "403";
    std::string expireErrorKeyWord = "<Expires>";
    int maxExpiresResourceUrlCount = 0;
    PromotLoaderList expiresUrlInfoLoaderList;
    int maxVideoCacheResourceCount = 10;
    int maxImageCacheResourceCount = 200;
    inline static std::mutex loaderListLockObj;

    // --- placements ---
    std::vector<PromotResourceType> promotBannerResourceTypes{PromotResourceType::Icon};
    // Emptied with the other ready lists on each new promoted list, then worked out again by a
    // forced refresh.
    PromotGameList promotBannerResourceReadyGames;
    // Empty by default, like the two type lists for full-screen and video, and an empty list lets
    // every candidate pass the type filter.
    std::vector<PromotResourceType> promotInterstitialResourceTypes;
    PromotGameList promotInterstitialResourceReadyGames;
    std::vector<PromotResourceType> promotFullScreenInterstitialResourceTypes;
    PromotGameList promotFullScreenInterstitialResourceReadyGames;
    std::vector<PromotResourceType> promotVideoResourceTypes;
    PromotGameList promotVideoResourceReadyGames;
    int preLoadPromotInterstitialResourceCount = 5;
    // Custom groups survive both kinds of reset, only their ready games are cleared. Entries may
    // be null, so loops have to check.
    std::vector<PromotResourceReadyInfoRef> unSpeicalItemResourceReadyInfoList;
    float autoFreshResourceTypeTimeInterval = 10.0f;
    // Set to the full interval by Init, so a new start begins with a complete waiting period.
    float autoFreshResourceTypeTimeLeft = 0.0f;
    std::vector<PromotResourceType> requireAutoFreshResourceTypes;
    // Init destroys the game object behind each of these four references and then empties them; do
    // not hold such a view across an Init.
    platform::Ref<PromotBanner> currentPromotBannerItem;
    platform::Ref<PromotInterstital> currentPromotInterstital;
    platform::Ref<PromotFullScreenInterstital> currentPromotFullScreenInterstital;
    platform::Ref<PromotMoregames> currentPromotMoregames;
    std::vector<platform::Ref<platform::GameObject>> lockBannerItems;

    // Static, so it can be read and set without a manager, but every Init clears it too, not just
    // ResetStatics.
    inline static bool isBannerWantShowNow = false;
    inline static PromotBannerShowOptions preBannerShowOptions;
    inline static PromotGameList temp_Cache_randomGamesList;

    // --- the one manager ---
    static OutreachManagers* Instance();
    // One text with two uses: the resource path of the template and the name given to the object.
    // Changing it means moving the template as well.
    static const char* GetTargetName() { return "OutreachManagers"; }
    static void RenameInstance();
    static void ResetStatics();
    static PromotPlatformType DetectPromotPlayformType();

    void Init() { Init(true); }
    // Pass true to ask for the promotion switch again, false to keep its answer and fetch only the
    // lists.
    void Init(bool forceClearAll);

    const std::string& bundle();
    // To count for the first requests it has to be set before Start runs; otherwise they go out
    // with the application's identifier.
    void bundle(std::string value) { _bundle = std::move(value); }
    PromotPlatformType platform();
    void platform(PromotPlatformType value) { _platform = value; }
    bool cullInstalledGames() const { return _cullInstalledGames; }
    void cullInstalledGames(bool value);
    void SetCullInstallFlag(bool cullFlag) { cullInstalledGames(cullFlag); }
    // A missing record counts as promotion switched off.
    bool enablePromot() const { return promotFlag && promotFlag->enable_promote_other; }
    // Writes into the current reply record, so the next switch reply or Init(true) replaces the
    // value. It starts no request and clears no list.
    void enablePromot(bool value) { promotFlag->enable_promote_other = value; }
    // Gives 0 while promotion is off even if games are loaded: 12 games with the switch off count
    // as none, and hasLoadPromotGameList is then false.
    int promotGamesCount() const { return enablePromot() ? static_cast<int>(promotGames.size()) : 0; }
    bool hasLoadPromotGameList() const { return promotGamesCount() > 0; }
    bool inActioning() const;
    bool HasReachUnPromotListEnd() const { return unPromotGamesCurrentPage == -1; }
    bool IsInstalled(const PromotResponseBodyGameInfo& gameInfo);
    void SetDebug();
    void SetDebug(bool flag);
    std::string GetCurrentSceneName() const;

    static void RemoveInstallGameFromList(PromotGameList& list, const std::string& gameid);
    static bool ContainTargetResourceTypes(const PromotGameRef& game, const std::vector<PromotResourceType>& types);
    static void CullUnMatchResourceTypesGameList(PromotGameList& list, const std::vector<PromotResourceType>& types);
    int GetAdditionGameIndex(const std::string& game_id) const;

    void RequestPromotFlagFromServer();
    void RequestPromotFlagSuccess(std::shared_ptr<PromotResponseBodyPromotFlag> reply);
    void RequestPromotFlagFail(const std::string& failInfo);
    void RequestPromotListFromServer();
    void RequestPromotListSuccess(std::shared_ptr<PromotResponseBodyOnPromotGames> reply);
    void RequestPromotListFail(const std::string& failInfo);
    void RequestUnPromotListFromServer();
    void RequestUnPromotListSuccess(std::shared_ptr<PromotResponseBodyUnPromotGames> reply);
    void RequestUnPromotListFail(const std::string& failInfo);
    void RequestAdditionResourceFromServer(const PromotGameList& addition);
    void RequestAdditionResourceSuccess(std::shared_ptr<PromotResponseBodyAdditionPromotGames> reply);
    void RequestAdditionResourceFail(const std::string& failInfo);
    void CheckAndRemoveInstallGames();

    // --- view requests and statistics ---
    GetGameInfoRequestRef GetPromotGameInfos(platform::GameObject* item, GameCallback callback);
    GetGameInfoRequestRef GetUnPromotGameInfos(platform::GameObject* item, GameCallback callback, int startIndex);
    GetGameInfoRequestRef CreateInvokRequestList(platform::GameObject* item, std::vector<GetGameInfoRequestRef>& requestcallbackList,
                                                 const std::function<void()>& checkInvokeAction, GameCallback callback, int targetIndex);
    static void InvokRequestList(std::vector<GetGameInfoRequestRef>& requestcallbackList, const InvokRequestMethod& method);
    void InvokePromotGameInfosCallback();
    bool InvokePromotGameInfosCallback(const GetGameInfoRequestRef& request);
    void InvokeUnPromotGameInfosCallback();
    bool InvokeUnPromotGameInfosCallback(const GetGameInfoRequestRef& request);
    bool NeedLoadMore(int currentCount, int targetIndex, int targetCount) const;
    void SendGameStartEventToServer();
    void AddClickEvent(PromotDetailFillItem* item);
    void AddDisplayedEvent(PromotDetailFillItem* item) { AddDisplayedEvent(item, false); }
    void AddDisplayedEvent(PromotDetailFillItem* item, bool checkSendCondition);
    static void AddPromotEvents(std::vector<PromotEventBodyPromotIDs>& currentEventIds, PromotDetailFillItem* item);
    void SendClickEventToServer();
    void SendDisplayedEventToServer();

    // --- downloads and cache ---
    PromotLoaderRef GetResourceLoader(bool forceLoad, const PromotResourceRef& resourceInfo);
    PromotLoaderRef GetResourceLoader(bool forceLoad, std::vector<PromotResourceInfoLoaderArray>& items, const PromotResourceRef& resourceInfo);
    void StartLoadResourceDatas(const PromotLoaderRef& infoLoader) { StartLoadResourceDatas(infoLoader, 0.0f); }
    void StartLoadResourceDatas(const PromotLoaderRef& infoLoader, float delay);
    // The whole-number delay is widened for the general form: the default 10 is passed on as 10.0.
    void StartReLoadFailResourceDatas(const PromotLoaderRef& infoLoader) { StartLoadResourceDatas(infoLoader, static_cast<float>(failReconnectDelay)); }
    void StartLoadNextResourceDatas() { StartLoadNextResourceDatas(false); }
    void StartLoadNextResourceDatas(bool reloadFail);
    // The loader is taken by value so that the routine keeps its own share while it waits,
    // whatever the caller does with its reference.
    platform::Routine LoadResourceDatas(PromotLoaderRef infoLoader, float delay);
    void EndLoadResourceDatas(const PromotLoaderRef& infoLoader);
    bool CheckExpireResourceUrl(const platform::WebRequest& request) const;
    void AddExpireResourceUrl(const PromotLoaderRef& infoLoader);
    void ClampCacheResourceCount();

    // --- placements ---
    bool IsPromotBannerReady();
    bool IsPromotInterstitialReady();
    bool IsPromotFullScreenInterstitialReady();
    bool IsPromotVideoReady();
    static bool bannerLoaded();
    bool IsPromotResourceReady(int gameCount, const std::vector<PromotResourceType>& resourceTypes);
    // Both arguments are references that the call may change, so pass variables the caller keeps
    // and not temporaries.
    bool IsPromotResourceReady(PromotResourceReadyInfoRef& target, std::vector<PromotResourceType>& resourceTypes);
    // Answers the house banner's readiness whatever the types (nothing calls it with types).
    bool IsPromotResourceReady(const std::vector<PromotResourceType>&) { return IsPromotBannerReady(); }
    // The short forms of these getters all ask with requireReady set to true; call the longer form
    // to pass false.
    PromotGameRef GetPromotBannerInfo(const PromotGameRef& cullItem) { return GetPromotBannerInfo(true, cullItem); }
    PromotGameRef GetPromotBannerInfo(bool requireReady, const PromotGameRef& cullItem);
    PromotGameRef GetPromotInterstitialInfo(const PromotGameRef& cullItem) { return GetPromotInterstitialInfo(true, cullItem); }
    PromotGameRef GetPromotInterstitialInfo(bool requireReady, const PromotGameRef& cullItem);
    PromotGameRef GetPromotFullScreenInterstitialInfo(const PromotGameRef& cullItem) { return GetPromotFullScreenInterstitialInfo(true, cullItem); }
    PromotGameRef GetPromotFullScreenInterstitialInfo(bool requireReady, const PromotGameRef& cullItem);
    PromotGameRef GetPromotVideoInfo(const PromotGameRef& cullItem) { return GetPromotVideoInfo(true, cullItem); }
    PromotGameRef GetPromotVideoInfo(bool requireReady, const PromotGameRef& cullItem);
    PromotGameRef GetPromotResourceInfo(PromotResourceReadyInfoRef& target, std::vector<PromotResourceType>& resourceTypes,
                                        const PromotGameRef& cullItem) {
        return GetPromotResourceInfo(target, true, resourceTypes, cullItem);
    }
    PromotGameRef GetPromotResourceInfo(PromotResourceReadyInfoRef& target, bool requireReady, std::vector<PromotResourceType>& resourceTypes,
                                        const PromotGameRef& cullItem);
    bool IsInDisplaying(const platform::Component* item) const;
    bool InShowingPromotMoregames() const;
    bool InShowingInterstitalTypePromotItem() const;
    void AddNewResourceLoad(PromotResourceType resourceType);
    void CheckAutoFreshResourceReadyGameList();
    void FreshResourceReadyGameList(bool forceFresh);
    static bool ContainOneTargetResourceType(const std::vector<PromotResourceType>& targetTypes, const std::vector<PromotResourceType>& array);
    void CheckResourceReady(PromotGameList& readyGames, const PromotGameList& allGames, int limitPreLoadCount,
                            const std::vector<PromotResourceType>& resource_type);
    bool IsResourceReady(bool forceLoad, const PromotGameRef& infoAndResource, const std::vector<PromotResourceType>& resource_type);
    PromotGameRef GetPromotInfo(bool requireReady, const PromotGameRef& cullItem, int limitPreLoadCount, const PromotGameList& allGames,
                                PromotGameList& readyGames, const std::vector<PromotResourceType>& resource_type);
    static PromotGameRef GetRandomGamsInfo(const PromotGameList& games, const PromotGameRef& cullItem);
    void CheckTargetTypeGroup(PromotResourceReadyInfoRef& target, std::vector<PromotResourceType>& resourceTypes);
    PromotResourceReadyInfoRef ChechAndGetPromotGameReadyInfo(std::vector<PromotResourceType>& resourceTypes);
    static PromotResourceReadyInfoRef ChechAndGetPromotGameReadyInfo(std::vector<PromotResourceReadyInfoRef>& list,
                                                                     std::vector<PromotResourceType>& resourceTypes);
    static bool CheckSameResourceTypesArray(const std::vector<PromotResourceType>& array1, const std::vector<PromotResourceType>& array2);

    // The banner, the house interstitials and the links of the switch reply.
    void ShowBannerAd() { ShowBannerAd(preBannerShowOptions); }
    void ShowBannerAd(const PromotBannerShowOptions& options);
    void HideBannerAd();
    void DestroyBannerAd();
    // The same as ShowBannerAd with these options; the form below adds the choice to hide.
    void LoadBanner(const PromotBannerShowOptions& options) { ShowBannerAd(options); }
    void LoadBanner(const PromotBannerShowOptions& options, bool hide);
    static bool IsInShowingBanner();
    static void LockBanner(platform::GameObject* item);
    static void UnLockBanner(platform::GameObject* item);
    bool CheckIsLockBanner();
    void ClearNullLockBannerItems();
    static bool CompareShowOptions(const PromotBannerShowOptions& option1, const PromotBannerShowOptions& option2);
    static void CopyShowOptions(PromotBannerShowOptions& oldOption, const PromotBannerShowOptions& value);
    static std::string GetOptionsInfo(const PromotBannerShowOptions& options);
    void ShowInterstitialAds();
    void ShowFullScreenInterstitialAds();
    bool OpenGameMarketPage();
    bool OpenPromotMoreGames(bool isPublisher);

    void Start() override;
    void Update() override;

private:
    // Shared by clicks and impressions: the caller hands in its own time and pair of lists by
    // reference, and the last argument tells which kind it is.
    void SendPromotEventsToServer(float& preSendTime, std::vector<PromotEventBodyPromotIDs>& currentEventIds,
                                  std::vector<PromotEventBodyPromotIDs>& inSendingEventIds, bool click);
    // Stops no routine itself; Init does that first, and calling this alone would let replies
    // under way fill the cleared lists.
    void ResetLists(bool forceClearAll);
    // Its body stands in a source file, so code elsewhere cannot use it with a lambda of its own;
    // move the body here if that is needed.
    template <class Fn>
    void Guarded(const char* what, Fn&& fn);

    // Does not keep the manager alive, which is why Instance tests it on each call and also passes
    // over an object being destroyed.
    inline static platform::Ref<OutreachManagers> _instance;
    // True while the template may still be copied; cleared by the first attempt or by finding a
    // manager, and set again by ResetStatics.
    inline static bool firstInit = true;
};

}  // namespace Outreach
