#include "outreach/PromotMoreGamesList.h"

#include <exception>
#include <string>

#include "platform/base/Format.h"
#include "platform/base/Log.h"

namespace Outreach {

PromotMoreGamesList* PromotMoreGamesList::Instance() {
    if (!s_instance) {
        s_instance = std::make_unique<PromotMoreGamesList>();
        platform::Log::Info("PromotMoreGamesList: made (no games until the promotion service answers)");
    }
    return s_instance.get();
}

void PromotMoreGamesList::ResetStatics() { s_instance.reset(); }

void PromotMoreGamesList::InitWithCheckTimeout() { InitWithCheckTimeout(defaultMaxTimeout); }

void PromotMoreGamesList::InitWithCheckTimeout(float maxTimeoutDuratio) {
    currentMaxTimeout = maxTimeoutDuratio;
    m_showing = false;
    platform::Log::Info("PromotMoreGamesList.InitWithCheckTimeout -> " + platform::Format::ToString(maxTimeoutDuratio));
}

void PromotMoreGamesList::ShowAndCheck(Callback showSuccessCallback, Callback showFailCallback, bool forceTimeOut) {
    m_showSuccessCallback = std::move(showSuccessCallback);
    m_showFailCallback = std::move(showFailCallback);
    if (m_readyToShow)
        DisplayGameList();
    else
        CloseGameList();
}

void PromotMoreGamesList::ShowAndCheckAfterTimeout(Callback showSuccessCallback, Callback showFailCallback) {
    ShowAndCheck(std::move(showSuccessCallback), std::move(showFailCallback), false);
}

void PromotMoreGamesList::ShowAndCheckRightNow(Callback showSuccessCallback, Callback showFailCallback) {
    ShowAndCheck(std::move(showSuccessCallback), std::move(showFailCallback), true);
}

void PromotMoreGamesList::DisplayGameList() {
    m_showing = true;
    platform::Log::Info("PromotMoreGamesList: shown");
}

void PromotMoreGamesList::CloseGameList() {
    const bool success = m_readyToShow;
    Callback taken = success ? std::move(m_showSuccessCallback) : std::move(m_showFailCallback);
    m_showSuccessCallback = nullptr;
    m_showFailCallback = nullptr;
    m_showing = false;
    if (!taken) return;
    try {
        taken();
    } catch (const std::exception& e) {
        platform::Log::Error(std::string(" Close Game List") + (success ? " Success" : " Fail ") + " Callback Exception : " + e.what());
    }
}

}  // namespace Outreach
