/*
 * Describes the cross-promotion classes to the runtime: the names of their fields, callable
 * methods and enum values go into the TypeRegistry, and four small record structs get a JSON codec
 * each. RegisterOutreachTypes does the registry work once, after the core, UI, audio and video
 * registrations. The codecs are template specialisations, found by the compiler and not by a call,
 * so they stand above the function. The same function hands World the reset functions of classes
 * that keep static state, such as the cache folders in PromotCache.
 */
#include "outreach/OutreachTypes.h"

#include "core/CoreTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/ui/UiTypes.h"
#include "platform/video/VideoTypes.h"
#include "outreach/OutreachAdLayer.h"
#include "outreach/OutreachManagers.h"
#include "outreach/PromotCache.h"
#include "outreach/PromotCanvasOrientation.h"
#include "outreach/PromotDebug.h"
#include "outreach/PromotDetailFillItem.h"
#include "outreach/PromotItem.h"
#include "outreach/PromotMoreGamesList.h"
#include "outreach/PromotMoregames.h"
#include "outreach/PromotPlatForm.h"
#include "outreach/PromotScrollList.h"
#include "outreach/PromotScrollListPageSelect.h"
#include "outreach/PromotVideoPlayer.h"
#include "outreach/ServerConnector.h"
#include "platform/device/AndroidBridge.h"
#include "platform/device/LinkOpener.h"
#include "platform/runtime/RecordCodec.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/render/Sprite.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/video/VideoPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/World.h"
#include "core/TimeFreezer.h"

using namespace platform;
using namespace Outreach;

// C++ wants an explicit specialisation declared before the first use that would instantiate the
// template for the same type. Moving this codec below code that needs it would make the program
// ill-formed, so new record codecs belong up here too.
template <>
struct platform::JsonCodec<PromotDetailFillItem::ImageInfo> : platform::RecordCodec<PromotDetailFillItem::ImageInfo> {
    // The return type is deduced from the body, because every Member has a type of its own and the
    // tuple's type changes with the list. The body must therefore be visible wherever Members() is
    // used.
    static auto Members() {
        using S = PromotDetailFillItem::ImageInfo;
        // If a member is inherited, &S::member has the type of a pointer into the base class. The
        // cast makes it a pointer to a member of S, so both Member entries speak about the same
        // class.
        return std::make_tuple(Member("resourceType", static_cast<PromotResourceType S::*>(&S::resourceType)), Member("image", &S::image));
    }
};

// The strings are the keys of the record and are independent of the C++ names beside them.
// Renaming a member in C++ leaves the key as it was, while changing a string changes which key is
// matched.
template <>
struct platform::JsonCodec<PromotMoregamesTap> : platform::RecordCodec<PromotMoregamesTap> {
    static auto Members() {
        using S = PromotMoregamesTap;
        return std::make_tuple(Member("tapIndex", &S::tapIndex), Member("disactiveInHide", &S::disactiveInHide), Member("tapButton", &S::tapButton),
                               Member("tapWindow", &S::tapWindow), Member("scrollList", &S::scrollList));
    }
};

// A field added to the struct stays outside the codec until it gets a Member entry here; the
// compiler does not report the gap.
template <>
struct platform::JsonCodec<PromotBanner::PromotBannerSizePreset> : platform::RecordCodec<PromotBanner::PromotBannerSizePreset> {
    static auto Members() {
        using S = PromotBanner::PromotBannerSizePreset;
        return std::make_tuple(Member("type", &S::type), Member("lengthRation", &S::lengthRation), Member("heightPreset", &S::heightPreset));
    }
};

// This record is nested in PromotMoreGamesList, so the specialisation has to name it through its
// outer class and needs that class's full definition from the header.
template <>
struct platform::JsonCodec<PromotMoreGamesList::ResourceReadyConfig> : platform::RecordCodec<PromotMoreGamesList::ResourceReadyConfig> {
    static auto Members() {
        using S = PromotMoreGamesList::ResourceReadyConfig;
        return std::make_tuple(Member("gameCount", &S::gameCount), Member("resourceTypes", &S::resourceTypes));
    }
};

// Callers may call this more than once: the first call fills the registry and later calls return
// at the guard. It has to run before anything looks up these types by name.
void RegisterOutreachTypes() {
    // A function-local static, which none of the reset functions added below can reach.
    // Registration thus happens once in the life of the process, even when the package's other
    // static state is cleared.
    static bool done = false;
    if (done) return;
    // Set before the work and not after it, so that a call coming back here from one of the
    // registrations below would return at once instead of recursing.
    done = true;
    // The groups this package builds on come first. The order also matters for the FindEnum test
    // further down, which can only notice an enum that has already been registered by then.
    RegisterCoreTypes();
    RegisterUiTypes();
    RegisterAudioTypes();
    RegisterVideoTypes();
    // The reference matters: the calls below must reach the one shared registry and not a local
    // copy that would vanish at the end of the function.
    auto& r = TypeRegistry::Instance();
    using RT = PromotResourceType;
    // The numbers are taken from the enumerators, so they follow the enum if it is reordered. They
    // matter outside this table too: PromotCache sorts files by a leading type number and accepts
    // a single digit before the underscore, so renumbering would change how files already on the
    // disk are classed.
    r.Enum<RT>("PromotResourceType", {{"Icon", int(RT::Icon)},
                                      {"InterstitialHouseAd", int(RT::InterstitialHouseAd)},
                                      {"RectangleHouseAd", int(RT::RectangleHouseAd)},
                                      {"FullScreenHouseAd", int(RT::FullScreenHouseAd)},
                                      {"ShortVideo", int(RT::ShortVideo)}});
    using PT = PromotPlatformType;
    // The name strings are what a lookup by name matches, underscore and capitals included, so
    // "Android_TapTap" and "Android" are two separate values.
    r.Enum<PT>("PromotPlatformType", {{"Unknown", int(PT::Unknown)}, {"Android", int(PT::Android)}, {"IOS", int(PT::IOS)},
                                      {"Android_TapTap", int(PT::Android_TapTap)}});
    // Registered only if the registry has no entry for this enum yet, so an earlier registration
    // is kept. The values are plain literals here and must be kept in step with the enum by hand.
    if (r.FindEnum<PromotBannerType>() == nullptr) r.Enum<PromotBannerType>("PromotBannerType", {{"SmartBanner", 0}, {"Banner", 1}});
    // Unlike the enum before it, this one is registered without asking first, so this is meant to
    // be its one registration. Its numbers are literals as well: reordering PromotBannerPosition
    // means editing this table.
    r.Enum<PromotBannerPosition>("PromotBannerPosition", {{"Top", 0}, {"Botton", 1}});
    // This free function takes the address of members such as _bundle, so despite the leading
    // underscore they must stay accessible from outside the class. Making one private would stop
    // this file from compiling.
    r.Type<OutreachManagers>()
        .Field("_bundle", &OutreachManagers::_bundle)
        .Field("_platform", &OutreachManagers::_platform)
        .Field("simulateInstallInEditor", &OutreachManagers::simulateInstallInEditor)
        .Field("promotListResourceTypes", &OutreachManagers::promotListResourceTypes)
        .Field("unPromotResourceTypes", &OutreachManagers::unPromotResourceTypes)
        .Field("promotBannerResourceTypes", &OutreachManagers::promotBannerResourceTypes)
        .Field("promotInterstitialResourceTypes", &OutreachManagers::promotInterstitialResourceTypes)
        .Field("promotFullScreenInterstitialResourceTypes", &OutreachManagers::promotFullScreenInterstitialResourceTypes)
        .Field("promotVideoResourceTypes", &OutreachManagers::promotVideoResourceTypes)
        .Field("expireErrorCode", &OutreachManagers::expireErrorCode)
        .Field("expireErrorKeyWord", &OutreachManagers::expireErrorKeyWord)
        .Field("maxExpiresResourceUrlCount", &OutreachManagers::maxExpiresResourceUrlCount)
        .Field("debugFlag", &OutreachManagers::debugFlag)
        .Field("_cullInstalledGames", &OutreachManagers::_cullInstalledGames)
        .Field("maxResourceLoading", &OutreachManagers::maxResourceLoading)
        .Field("failReconnectDelay", &OutreachManagers::failReconnectDelay)
        .Field("maxVideoCacheResourceCount", &OutreachManagers::maxVideoCacheResourceCount)
        .Field("maxImageCacheResourceCount", &OutreachManagers::maxImageCacheResourceCount)
        .Field("preLoadPromotInterstitialResourceCount", &OutreachManagers::preLoadPromotInterstitialResourceCount)
        .Field("autoFreshResourceTypeTimeInterval", &OutreachManagers::autoFreshResourceTypeTimeInterval)
        .Field("minSendEventOffsetTime", &OutreachManagers::minSendEventOffsetTime);
    // Methods are registered beside the fields so that they can be found by name. A string given
    // to Method is therefore an entry point: a method that seems to have no C++ caller may still
    // be reached through it, so look here before removing one.
    r.Type<PromotDetailFillItem>()
        .Field("imageInfos", &PromotDetailFillItem::imageInfos)
        .Field("randomShowItems", &PromotDetailFillItem::randomShowItems)
        .Field("rating_value", &PromotDetailFillItem::rating_value)
        .Field("gameName", &PromotDetailFillItem::gameName)
        .Field("rating_ValueText", &PromotDetailFillItem::rating_ValueText)
        .Field("rating_Count", &PromotDetailFillItem::rating_Count)
        .Field("install", &PromotDetailFillItem::install)
        .Field("price", &PromotDetailFillItem::price)
        .Field("payforDownLoadButtons", &PromotDetailFillItem::payforDownLoadButtons)
        .Field("freeDownLoadButtons", &PromotDetailFillItem::freeDownLoadButtons)
        .Method("SendClickPromotEvent", &PromotDetailFillItem::SendClickPromotEvent)
        .Method("OpenPromotItem", &PromotDetailFillItem::OpenPromotItem)
        .Method("InvokeClickEvent", &PromotDetailFillItem::InvokeClickEvent)
        .Method("ReFillInfo", &PromotDetailFillItem::ReFillInfo);
    // Field pairs a name with a pointer to a member, not with a value. No PromotItem has to exist
    // at this point, and the pointer is applied to an object later.
    r.Type<PromotItem>()
        .Field("waitToShow", &PromotItem::waitToShow)
        .Field("itemRoot", &PromotItem::itemRoot)
        .Field("updateBanenrTimeInterval", &PromotItem::updateBanenrTimeInterval)
        .Field("detailItem", &PromotItem::detailItem)
        .Field("additionDetailItems", &PromotItem::additionDetailItems);
    // PromotBannerSizePreset, nested in this class, has its codec at the top of the file. A change
    // to that struct is made there, a change to the banner's own fields here.
    r.Type<PromotBanner>()
        .Field("nowType", &PromotBanner::nowType)
        .Field("nowPosition", &PromotBanner::nowPosition)
        .Field("bannerSizeLandscapePreset", &PromotBanner::bannerSizeLandscapePreset)
        .Field("bannerSizePortraitPreset", &PromotBanner::bannerSizePortraitPreset);
    // This type and the two after it are entered with no fields or methods in their own entries.
    // The calls are still needed, since without them the registry would not learn of the classes
    // from this function.
    r.Type<PromotInterstital>();
    r.Type<PromotFullScreenInterstital>();
    r.Type<PromotVideo>();
    // The whole entry is one field, so the chain ends on the same line. The semicolon closes the
    // entry; further fields go in front of it.
    r.Type<PromotItem_UnSpecialItem>().Field("resourceTypes", &PromotItem_UnSpecialItem::resourceTypes);
    // InvokeClickEvent is also registered for PromotDetailFillItem. The names belong to the type
    // they are registered on, so the two entries point at different member functions.
    r.Type<PromotMoregameTapButton>()
        .Field("onClickEvent", &PromotMoregameTapButton::onClickEvent)
        .Field("stateImage", &PromotMoregameTapButton::stateImage)
        .Field("onStateSprite", &PromotMoregameTapButton::onStateSprite)
        .Field("offStateSprite", &PromotMoregameTapButton::offStateSprite)
        .Field("stateLable", &PromotMoregameTapButton::stateLable)
        .Field("onStateLableColor", &PromotMoregameTapButton::onStateLableColor)
        .Field("offStateLableColor", &PromotMoregameTapButton::offStateLableColor)
        .Method("InvokeClickEvent", &PromotMoregameTapButton::InvokeClickEvent);
    // OnTapClick and Close are given without a cast, which works while each name has a single
    // overload. Adding a second one would make the address ambiguous, and the entry would then
    // need a static_cast to the wanted signature.
    r.Type<PromotMoregames>()
        .Field("destroyToClose", &PromotMoregames::destroyToClose)
        .Field("tweenDuration", &PromotMoregames::tweenDuration)
        .Field("leftSideHideTransform", &PromotMoregames::leftSideHideTransform)
        .Field("centerShowTransform", &PromotMoregames::centerShowTransform)
        .Field("rightSideHideTransform", &PromotMoregames::rightSideHideTransform)
        .Field("startTapButton", &PromotMoregames::startTapButton)
        .Field("taps", &PromotMoregames::taps)
        .Method("OnTapClick", &PromotMoregames::OnTapClick)
        .Method("Close", &PromotMoregames::Close);
    // Of this component's state only the settings are listed. The countdown and the in-change
    // flag, which its code sets in OnEnable and ChangeCanvas, are working values and stay out of
    // the registry.
    r.Type<PromotCanvasOrientation>()
        .Field("portraitStateItems", &PromotCanvasOrientation::portraitStateItems)
        .Field("landscapeStateItems", &PromotCanvasOrientation::landscapeStateItems)
        .Field("detectCanvasOrientation", &PromotCanvasOrientation::detectCanvasOrientation)
        .Field("setDeviceOrientation", &PromotCanvasOrientation::setDeviceOrientation);
    // The nested ResourceReadyConfig goes through its JsonCodec above and not through a Type entry
    // of its own, so its keys are not to be looked for in this chain.
    r.Type<PromotMoreGamesList>()
        .Field("gameTitles", &PromotMoreGamesList::gameTitles)
        .Field("destroyToClose", &PromotMoreGamesList::destroyToClose)
        .Field("timeFreezer", &PromotMoreGamesList::timeFreezer)
        .Field("hideItemDelay", &PromotMoreGamesList::hideItemDelay)
        .Field("rootItem", &PromotMoreGamesList::rootItem)
        .Field("defaultMaxTimeout", &PromotMoreGamesList::defaultMaxTimeout)
        .Field("requireResourceReady", &PromotMoreGamesList::requireResourceReady)
        .Field("landscapeResourceReadyConfig", &PromotMoreGamesList::landscapeResourceReadyConfig)
        .Field("portraitResourceReadyConfig", &PromotMoreGamesList::portraitResourceReadyConfig)
        .Method("CloseGameList", &PromotMoreGamesList::CloseGameList);
    // World receives the address of the function and nothing runs here. The guard at the top keeps
    // repeated calls from adding the same reset again.
    World::AddStaticReset(&PromotMoreGamesList::ResetStatics);
    // This helper is described through the registry, unlike the four records with codecs above.
    // New members need a Field line here and not a Member entry.
    r.Type<PromotVideoPlayerStates>()
        .Field("availableBehaviours", &PromotVideoPlayerStates::availableBehaviours)
        .Field("unAvailableBehaviours", &PromotVideoPlayerStates::unAvailableBehaviours)
        .Field("availableItems", &PromotVideoPlayerStates::availableItems)
        .Field("unAvailableItems", &PromotVideoPlayerStates::unAvailableItems);
    // SetVideoFilePath and PlayVideo are registered as two separate entries, and nothing here ties
    // them together. Any order between the calls is up to the caller.
    r.Type<PromotVideoPlayer>()
        .Field("_mute", &PromotVideoPlayer::_mute)
        .Field("loadFaceAnimation", &PromotVideoPlayer::loadFaceAnimation)
        .Field("videoRawImage", &PromotVideoPlayer::videoRawImage)
        .Field("videoCtrl", &PromotVideoPlayer::videoCtrl)
        .Field("playerState", &PromotVideoPlayer::playerState)
        .Method("SetVideoFilePath", &PromotVideoPlayer::SetVideoFilePath)
        .Method("PlayVideo", &PromotVideoPlayer::PlayVideo);
    using Fit = PromotVideoAspectAdjust::AspectAdjustType;
    // The enum is nested, so its registered name carries the outer class and a dot. The short
    // alias Fit exists only in this function and is no part of the name.
    r.Enum<Fit>("PromotVideoAspectAdjust.AspectAdjustType",
                {{"NoScaling", 0}, {"FitVertically", 1}, {"FitHorizontally", 2}, {"FitInside", 3}, {"FitOutside", 4}, {"FitBetweenInsideAndOutSide", 5}});
    // The enum used by this class is registered just before the class itself, as with the other
    // enums in this function. Keep that order when adding further ones.
    r.Type<PromotVideoAspectAdjust>()
        .Field("adjustType", &PromotVideoAspectAdjust::adjustType)
        .Field("limitAreaRect", &PromotVideoAspectAdjust::limitAreaRect)
        .Field("videoPlayer", &PromotVideoAspectAdjust::videoPlayer)
        .Field("videoImage", &PromotVideoAspectAdjust::videoImage)
        .Field("spriteImage", &PromotVideoAspectAdjust::spriteImage);
    // Static members outlive the objects of a class, so destroying a player does not clear them. A
    // class in this package that gains static state needs a line like this one.
    World::AddStaticReset(&PromotVideoPlayer::ResetStatics);
    World::AddStaticReset(&OutreachAdLayer::ResetStatics);
    // Literal values again: 0 and 1 have to match the enumerators of ScrollbarValueType, because
    // nothing here takes them from the enum.
    r.Enum<ScrollbarValueType>("ScrollbarValueType", {{"ZeroToOne", 0}, {"OneToZero", 1}});
    // The flags, prefab and layout settings are data, while the four methods at the end make
    // paging and scrolling reachable by name.
    r.Type<PromotScrollList>()
        .Field("scrollRect", &PromotScrollList::scrollRect)
        .Field("scrollbarValueType", &PromotScrollList::scrollbarValueType)
        .Field("itemParent", &PromotScrollList::itemParent)
        .Field("layoutGroup", &PromotScrollList::layoutGroup)
        .Field("itemPrefab", &PromotScrollList::itemPrefab)
        .Field("maxCountLimit", &PromotScrollList::maxCountLimit)
        .Field("limitMinShowAreaSize", &PromotScrollList::limitMinShowAreaSize)
        .Field("layoutElementPreset", &PromotScrollList::layoutElementPreset)
        .Field("emptyItemFlags", &PromotScrollList::emptyItemFlags)
        .Field("hasItemsFlags", &PromotScrollList::hasItemsFlags)
        .Field("loadingMoreContentFlags", &PromotScrollList::loadingMoreContentFlags)
        .Field("dragToLoadMoreContentFlags", &PromotScrollList::dragToLoadMoreContentFlags)
        .Field("hasLoadAllContentFlags", &PromotScrollList::hasLoadAllContentFlags)
        .Field("additionElements", &PromotScrollList::additionElements)
        .Method("LoadNextPage", &PromotScrollList::LoadNextPage)
        .Method("ScrollToStart", &PromotScrollList::ScrollToStart)
        .Method("ScrollToEnd", &PromotScrollList::ScrollToEnd)
        .Method("ScrollPageOffset", &PromotScrollList::ScrollPageOffset);
    // The two list classes add no entries of their own here. Scroll settings are listed on
    // PromotScrollList above, so a setting for just one of them would be added to its line.
    r.Type<PromotScrollList_PromotGames>();
    r.Type<PromotScrollList_UnPromotGames>();
    // PageStep is cast to the signature that takes an int. The cast selects one overload by its
    // parameters; without it the compiler could not choose between several functions of that name.
    r.Type<PromotScrollListPageSelect>()
        .Field("pageChangeEvent", &PromotScrollListPageSelect::pageChangeEvent)
        .Field("scrollList", &PromotScrollListPageSelect::scrollList)
        .Field("_scrollRect", &PromotScrollListPageSelect::_scrollRect)
        .Field("pageElementCount", &PromotScrollListPageSelect::pageElementCount)
        .Field("_maxPage", &PromotScrollListPageSelect::_maxPage)
        .Field("pageOffset", &PromotScrollListPageSelect::pageOffset)
        .Field("forceLinerMoveTime", &PromotScrollListPageSelect::forceLinerMoveTime)
        .Field("smoothTime", &PromotScrollListPageSelect::smoothTime)
        .Field("moveOffsetPageDirection", &PromotScrollListPageSelect::moveOffsetPageDirection)
        .Field("moveOffsetValueDirection", &PromotScrollListPageSelect::moveOffsetValueDirection)
        .Method("PageStep", static_cast<void (PromotScrollListPageSelect::*)(int)>(&PromotScrollListPageSelect::PageStep));
    // Here the cast selects the FreshPointIndex that takes no arguments, so a call by name needs
    // to supply none.
    r.Type<PromotScrollListPagePoint>()
        .Field("scrollPageSelect", &PromotScrollListPagePoint::scrollPageSelect)
        .Field("pointOffset", &PromotScrollListPagePoint::pointOffset)
        .Field("pointPrefab", &PromotScrollListPagePoint::pointPrefab)
        .Field("pointParent", &PromotScrollListPagePoint::pointParent)
        .Field("colorChangeState", &PromotScrollListPagePoint::colorChangeState)
        .Field("spriteChangeState", &PromotScrollListPagePoint::spriteChangeState)
        .Field("colorOn", &PromotScrollListPagePoint::colorOn)
        .Field("colorOff", &PromotScrollListPagePoint::colorOff)
        .Method("FreshPointIndex", static_cast<void (PromotScrollListPagePoint::*)()>(&PromotScrollListPagePoint::FreshPointIndex));
    World::AddStaticReset(&PromotDebug::ResetStatics);
    World::AddStaticReset(&ServerConnector::ResetStatics);
    // This clears both folder strings, and an empty string is how CachesDir knows it has to choose
    // again. The next cache access after a reset therefore repeats the platform choice and the
    // test of the folder.
    World::AddStaticReset(&PromotCache::ResetStatics);
    World::AddStaticReset(&PromotPlatForm::ResetStatics);
    World::AddStaticReset(&OutreachManagers::ResetStatics);
    // The last two resets belong to the platform layer and not to this package. They are added
    // here so that the bridge and the link opener are cleared along with the promotion classes.
    World::AddStaticReset(&AndroidBridge::Reset);
    World::AddStaticReset(&LinkOpener::ClearOpened);
}
