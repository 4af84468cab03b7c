/*
 * Holds references to a panel's input boxes, drop-downs, toggle and manager object, and declares
 * the handlers that work on them. RegisterOutreachDemoTypes lists the public references and part
 * of the handlers by name; the handlers that take a DropDownItem are not in that list. The private
 * members keep listener ids, those of drop-downs together with the item.
 */
#pragma once
// The promotion package's test panel: drop-downs, inputs and buttons of a test scene that drive
// the promotion manager, the more-games page and the banner request directly.

#include <string>
#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"

class DropDownItem;

namespace platform {
class InputField;
class Toggle;
}  // namespace platform

namespace Outreach {

class OutreachManagers;

class OutreachDemo : public platform::Behaviour {
    PLATFORM_OBJECT(OutreachDemo, platform::Behaviour)
public:
    platform::Ref<platform::InputField> startHead;
    platform::Ref<platform::InputField> targetEmail;
    // The registered name has the same spelling, so a rename has to cover both.
    platform::Ref<DropDownItem> bundleDrowDown;
    platform::Ref<platform::InputField> bundleInput;
    // The member shares its name with the namespace. The platform:: prefixes in this class still
    // find the namespace, because a lookup before :: passes over data members.
    platform::Ref<DropDownItem> platform;
    platform::Ref<OutreachManagers> manager;
    platform::Ref<DropDownItem> bannerType;
    platform::Ref<DropDownItem> bannerPosition;
    platform::Ref<platform::Toggle> CullInstallFlagToggle;

    void InitItems();
    void ChangePlatform(DropDownItem* evt);
    void Init();
    void ChangeBundle(DropDownItem* evt);
    // With two overloads, &OutreachDemo::ChangeBundle needs a cast to say which one is meant.
    void ChangeBundle(const std::string& bundle);
    void AddBundle();
    void ChangeBannerType(DropDownItem* evt);
    void ChangeBannerPosition(DropDownItem* evt);
    void CheckReload();
    void HideBannerAd();
    void ShowBannerAd();
    void MoreGamesList_InitWithCheckTimeout();
    void MoreGameList_ShowWithDelay();
    void MoreGameList_ShowAndCheck(bool forceTimeOut);
    void ShowTip(const std::string& info);
    void ShowInterstitialAds();
    void SendEmail();

    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine InitItemsLater();
    struct Listener {
        platform::Ref<DropDownItem> item;
        std::uint64_t id = 0;
    };
    std::vector<Listener> m_listeners;
    std::uint64_t m_toggleListener = 0;
};

}  // namespace Outreach
