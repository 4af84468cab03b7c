/*
 * Describes OutreachDemo to the type registry, so its reference fields and a chosen set of its
 * methods can be looked up by name. The first call registers the types it builds on and then the
 * panel itself; later calls return at once.
 */
#include "outreach/demo/OutreachDemoTypes.h"

#include "outreach/OutreachTypes.h"
#include "outreach/OutreachManagers.h"
#include "outreach/demo/OutreachDemo.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "ui/InterfaceTypes.h"
#include "ui/dropdown/DropDownItem.h"

using namespace platform;
using Outreach::OutreachDemo;

void RegisterOutreachDemoTypes() {
    static bool done = false;
    if (done) return;
    // Set ahead of the nested calls, so a call that came back here through one of them would stop
    // at the test above instead of registering the panel twice.
    done = true;
    // These go first because the panel's fields refer to types from outside it, such as
    // DropDownItem and OutreachManagers.
    RegisterInterfaceTypes();
    RegisterOutreachTypes();
    // A member renamed in the class keeps its old registered name until the string here changes
    // too. MoreGameList_ShowAndCheck is the one listed method with a parameter, so a caller by
    // name has a bool to supply.
    TypeRegistry::Instance()
        .Type<OutreachDemo>()
        .Field("startHead", &OutreachDemo::startHead)
        .Field("targetEmail", &OutreachDemo::targetEmail)
        .Field("bundleDrowDown", &OutreachDemo::bundleDrowDown)
        .Field("bundleInput", &OutreachDemo::bundleInput)
        .Field("platform", &OutreachDemo::platform)
        .Field("manager", &OutreachDemo::manager)
        .Field("bannerType", &OutreachDemo::bannerType)
        .Field("bannerPosition", &OutreachDemo::bannerPosition)
        .Field("CullInstallFlagToggle", &OutreachDemo::CullInstallFlagToggle)
        .Method("Init", &OutreachDemo::Init)
        .Method("AddBundle", &OutreachDemo::AddBundle)
        .Method("CheckReload", &OutreachDemo::CheckReload)
        .Method("HideBannerAd", &OutreachDemo::HideBannerAd)
        .Method("ShowBannerAd", &OutreachDemo::ShowBannerAd)
        .Method("MoreGamesList_InitWithCheckTimeout", &OutreachDemo::MoreGamesList_InitWithCheckTimeout)
        .Method("MoreGameList_ShowWithDelay", &OutreachDemo::MoreGameList_ShowWithDelay)
        .Method("MoreGameList_ShowAndCheck", &OutreachDemo::MoreGameList_ShowAndCheck)
        .Method("ShowInterstitialAds", &OutreachDemo::ShowInterstitialAds)
        .Method("SendEmail", &OutreachDemo::SendEmail);
}
