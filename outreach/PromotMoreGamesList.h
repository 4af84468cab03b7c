#pragma once
// The more-games page: a full-screen list of the makers' games, offered after the splash and in
// place of an interstitial. A show request answers through two callbacks: the success callback
// runs when a page that was shown is closed, the failure callback when the page cannot show.
//
// Until the promotion service is in, the page is never ready and no readiness wait runs, so a
// show request fails at once (its failure callback runs once, inside the call) and the splash
// goes on to the menu without waiting. readyToShow(true) stands for a page whose games have
// arrived: it then shows on request, and CloseGameList (the page's close control) reports the
// success.

#include <functional>
#include <memory>

namespace Outreach {

class PromotMoreGamesList {
public:
    using Callback = std::function<void()>;

    float defaultMaxTimeout = 10.0f;
    float currentMaxTimeout = 0.0f;

    static PromotMoreGamesList* Instance();
    static const char* GetTargetName() { return "PromotMoreGamesList"; }

    bool readyToShow() const { return m_readyToShow; }
    void readyToShow(bool value) { m_readyToShow = value; }
    // The page is on screen.
    bool InShowingPromotMoregameList() const { return m_showing; }

    void InitWithCheckTimeout();
    void InitWithCheckTimeout(float maxTimeoutDuratio);
    // Shows a ready page; otherwise fails at once. Only the latest pair of callbacks is kept.
    void ShowAndCheck(Callback showSuccessCallback, Callback showFailCallback, bool forceTimeOut);
    void ShowAndCheckAfterTimeout(Callback showSuccessCallback, Callback showFailCallback);
    void ShowAndCheckRightNow(Callback showSuccessCallback, Callback showFailCallback);
    void DisplayGameList();
    // Closes the page and runs the success callback (the page was ready) or the failure one,
    // each at most once; what a callback throws is logged and the page closes all the same.
    void CloseGameList();

    static void ResetStatics();

private:
    inline static std::unique_ptr<PromotMoreGamesList> s_instance;
    bool m_readyToShow = false;
    bool m_showing = false;
    Callback m_showSuccessCallback;
    Callback m_showFailCallback;
};

}  // namespace Outreach
