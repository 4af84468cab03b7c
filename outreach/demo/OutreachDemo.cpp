/*
 * Connects the controls of a demo screen to the promotion manager and the ad layer. One second
 * after the start the lists and the toggle are filled from the current settings and then listened
 * to; from there each change is written back. A new platform or bundle makes the manager
 * initialize again, and a new banner size or position closes the banner and loads it anew. The
 * other operations show the more-games page, an interstitial or a link.
 */
#include "outreach/demo/OutreachDemo.h"

#include <algorithm>

#include "outreach/OutreachAdLayer.h"
#include "outreach/OutreachManagers.h"
#include "outreach/PromotDebug.h"
#include "outreach/PromotMoreGamesList.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/device/LinkOpener.h"
#include "platform/runtime/Time.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "ui/dialog/MessageBox.h"
#include "ui/dropdown/DropDownItem.h"

using namespace platform;

namespace Outreach {

void OutreachDemo::Start() {
    manager = OutreachManagers::Instance();
    StartCoroutine(InitItemsLater());
}

Routine OutreachDemo::InitItemsLater() {
    // Waits in real time, so a changed or stopped game clock doesn't hold it up.
    co_await WaitForSecondsRealtime(1.0f);
    InitItems();
}

// Removes what InitItems added, because the handlers capture this object. A list that is already
// gone is skipped, and a toggle id of 0 counts as not registered.
void OutreachDemo::OnDestroy() {
    for (const Listener& l : m_listeners)
        if (DropDownItem* item = l.item.get()) item->ValueChangeEvent.RemoveListener(l.id);
    m_listeners.clear();
    if (Toggle* toggle = CullInstallFlagToggle.get(); toggle != nullptr && m_toggleListener != 0) toggle->onValueChanged.RemoveListener(m_toggleListener);
}

void OutreachDemo::InitItems() {
    OutreachManagers* m = manager.get();
    // Adds a handler and remembers its id with the item, which OnDestroy needs to remove it. The
    // lists are filled before this is called, so an event raised during filling would not reach
    // the handlers.
    auto listen = [this](DropDownItem* item, void (OutreachDemo::*step)(DropDownItem*)) {
        const auto id = item->ValueChangeEvent.AddListener(this, [this, step](DropDownItem* changed) { (this->*step)(changed); });
        m_listeners.push_back({item, id});
    };
    if (DropDownItem* list = platform.get(); list != nullptr && m != nullptr) {
        list->Init(m->platform());
        listen(list, &OutreachDemo::ChangePlatform);
    }
    if (DropDownItem* list = bundleDrowDown.get(); list != nullptr && m != nullptr) {
        list->Init(list->itemList, m->bundle());
        listen(list, &OutreachDemo::ChangeBundle);
    }
    OutreachAdLayer& ads = OutreachAdLayer::Current();
    if (DropDownItem* list = bannerType.get()) {
        list->Init(ads.bannerOptions().Size);
        listen(list, &OutreachDemo::ChangeBannerType);
    }
    if (DropDownItem* list = bannerPosition.get()) {
        const auto names = ads.BannerPositionNames();
        // The position's number is used as an index into the names, so both must keep the same
        // order. A number beyond the end selects an empty string instead of reading outside the
        // list.
        const auto at = static_cast<std::size_t>(ads.bannerOptions().Position);
        list->Init(names, at < names.size() ? names[at] : std::string());
        listen(list, &OutreachDemo::ChangeBannerPosition);
    }
    if (Toggle* toggle = CullInstallFlagToggle.get(); toggle != nullptr && m != nullptr) {
        // Set before the listener is added, so showing the current value can't write it back to
        // the manager.
        toggle->isOn(m->cullInstalledGames());
        m_toggleListener = toggle->onValueChanged.AddListener(this, [this](bool on) {
            // The manager is looked up at each change, as it may be gone by then.
            if (OutreachManagers* live = manager.get()) live->SetCullInstallFlag(on);
        });
    }
}

// The platform is stored before Init, so the manager starts again with the new value. A choice
// that can't be read as a platform changes nothing.
void OutreachDemo::ChangePlatform(DropDownItem* evt) {
    OutreachManagers* m = manager.get();
    PromotPlatformType chosen = PromotPlatformType::Unknown;
    if (m == nullptr || evt == nullptr || !evt->TryGetEnumValue(chosen)) return;
    m->platform(chosen);
    Init();
}

void OutreachDemo::Init() {
    if (OutreachManagers* m = manager.get()) m->Init(true);
}

void OutreachDemo::ChangeBundle(DropDownItem* evt) {
    if (evt != nullptr) ChangeBundle(evt->Value());
}

void OutreachDemo::ChangeBundle(const std::string& bundle) {
    OutreachManagers* m = manager.get();
    if (m == nullptr) return;
    m->bundle(bundle);
    m->Init(true);
}

// Adds the typed name unless the list has it. The selection is read first and handed back to Init:
// with a and b listed and a selected, typing c gives a, b, c with a still selected, and typing b
// adds nothing.
void OutreachDemo::AddBundle() {
    InputField* input = bundleInput.get();
    DropDownItem* list = bundleDrowDown.get();
    if (input == nullptr || list == nullptr) return;
    const std::string selected = list->Value();
    if (std::find(list->itemList.begin(), list->itemList.end(), input->text()) == list->itemList.end()) list->itemList.push_back(input->text());
    list->Init(list->itemList, selected);
}

void OutreachDemo::ChangeBannerType(DropDownItem* evt) {
    PromotBannerType size = PromotBannerType::Banner;
    if (evt == nullptr || !evt->TryGetEnumValue(size)) return;
    // Works on a copy of the options and stores it whole, so the other settings, such as the
    // position, are kept.
    auto options = OutreachAdLayer::Current().bannerOptions();
    options.Size = size;
    OutreachAdLayer::Current().bannerOptions(options);
    CheckReload();
}

void OutreachDemo::ChangeBannerPosition(DropDownItem* evt) {
    if (evt == nullptr) return;
    const auto names = OutreachAdLayer::Current().BannerPositionNames();
    const auto it = std::find(names.begin(), names.end(), evt->Value());
    if (it == names.end()) return;
    auto options = OutreachAdLayer::Current().bannerOptions();
    // Reverses the lookup in InitItems: the third name, at index 2, becomes the position with
    // value 2. An unknown name has already returned above.
    options.Position = static_cast<PromotBannerPosition>(it - names.begin());
    OutreachAdLayer::Current().bannerOptions(options);
    CheckReload();
}

// The options must be stored before this call, since the banner is closed first and then loaded
// again.
void OutreachDemo::CheckReload() {
    HideBannerAd();
    ShowBannerAd();
}

void OutreachDemo::HideBannerAd() { OutreachAdLayer::Current().CloseBanner(); }

void OutreachDemo::ShowBannerAd() { OutreachAdLayer::Current().LoadBannerAd(); }

void OutreachDemo::MoreGamesList_InitWithCheckTimeout() {
    PromotMoreGamesList* page = PromotMoreGamesList::Instance();
    if (page == nullptr) PromotDebug::LogError("Null Promot MoreGames List", this);
    PromotDebug::LogError("MoreGamesList_InitWithCheckTimeout", this);
    if (page != nullptr) page->InitWithCheckTimeout(page->defaultMaxTimeout);
}

void OutreachDemo::MoreGameList_ShowWithDelay() {
    MoreGamesList_InitWithCheckTimeout();
    MoreGameList_ShowAndCheck(false);
}

void OutreachDemo::MoreGameList_ShowAndCheck(bool forceTimeOut) {
    const std::string flag = forceTimeOut ? "True" : "False";
    PromotDebug::LogError("MoreGameList_ShowAndCheck,  forceTimeOut" + flag, this);
    PromotMoreGamesList* page = PromotMoreGamesList::Instance();
    if (page == nullptr) return;
    // The outcome may come after this component is destroyed, so the callbacks hold a reference
    // and ask it again when they run.
    Ref<OutreachDemo> self(this);
    // Makes one callback per outcome, for example "Show MoreGameList With forceTimeOut:False
    // Success". The flag is copied, and the outcome points to a string literal, so both outlast
    // this call.
    auto tip = [self, flag](const char* outcome) {
        return [self, flag, outcome] {
            if (OutreachDemo* demo = self.get()) demo->ShowTip("Show MoreGameList With forceTimeOut:" + flag + outcome);
        };
    };
    page->ShowAndCheck(tip(" Success"), tip(" Fail"), forceTimeOut);
}

void OutreachDemo::ShowTip(const std::string& info) {
    MessageBox::ShowTip(info, "OK", [] {});
}

void OutreachDemo::ShowInterstitialAds() { OutreachAdLayer::Current().ShowHouseInterstitial(); }

void OutreachDemo::SendEmail() {
    // A missing field counts as empty text. The two parts are joined exactly as typed, so the
    // first must hold the complete start of the link.
    const std::string link = (startHead ? startHead->text() : std::string()) + (targetEmail ? targetEmail->text() : std::string());
    Log::Info("SendEmail:" + link + " --> Time " + Format::ToString(Time::time()));
    LinkOpener::OpenURL(link);
}

}  // namespace Outreach
