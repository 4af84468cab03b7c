#pragma once
// The cross-promotion manager: the promotion switch, the list of the makers' games it offers and
// the more-games window. Until the promotion service is in, promotion stays off and no game is
// offered: every readiness answers "not ready" and nothing is shown, so screens go on at once.
//
// The manager is made on first use and kept for the process; callers reach it through Instance().

#include <memory>

namespace Outreach {

class OutreachManagers {
public:
    static OutreachManagers* Instance();
    static const char* GetTargetName() { return "OutreachManagers"; }

    // The promotion switch the service sends (off until it answers).
    bool enablePromot() const { return m_enablePromot; }
    void enablePromot(bool value) { m_enablePromot = value; }
    // Games offered while promotion is on, else 0.
    int promotGamesCount() const { return m_enablePromot ? m_promotGames : 0; }
    bool hasLoadPromotGameList() const { return promotGamesCount() > 0; }

    // The more-games window is on screen (the back key leaves it alone then).
    bool InShowingPromotMoregames() const { return moregamesShowing; }

    // Stand-in state, set by the promotion service and the more-games window once they are in
    // (and by tests in their place).
    bool moregamesShowing = false;
    void promotGamesForTesting(int count) { m_promotGames = count; }

    static void ResetStatics();

private:
    inline static std::unique_ptr<OutreachManagers> s_instance;
    bool m_enablePromot = false;
    int m_promotGames = 0;
};

}  // namespace Outreach
