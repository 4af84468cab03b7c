/*
 * Turns the stored day and streak index into the look of the day cells. Start parks the window far
 * below the screen, and a second later FreashData settles the cells before ShowWindow moves it
 * into view. The store is updated before today's cell plays, so a second opening on the same day
 * shows the collected cells and plays nothing.
 */
#include "game/screens/DailyBonusCtrl.h"

#include <algorithm>
#include <string>

#include "game/screens/DayItem.h"
#include "platform/base/KeyValueStore.h"
#include "platform/base/LocalTime.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Transform.h"

using namespace platform;

int DailyBonusCtrl::Today() { return static_cast<int>(LocalTime::Now().DaysSinceEpoch()); }

bool DailyBonusCtrl::IsGot() { return PlayerPrefs::GetInt(kDayKey, 0) == Today(); }

void DailyBonusCtrl::Start() {
    Invoke("ShowWindow", 1.0f);
    transform()->localPosition(Vector3(0.0f, -10000.0f, 0.0f));
}

void DailyBonusCtrl::ShowWindow() {
    FreashData();
    transform()->localPosition(Vector3::zero());
}

void DailyBonusCtrl::FreashData() {
    int window = days;
    if (static_cast<int>(list.size()) < window) {
        Log::Error("DailyBonusCtrl: " + std::to_string(list.size()) + " day cells for a streak of " + std::to_string(days) +
                       "; the streak runs over the cells there are",
                   this);
        window = static_cast<int>(list.size());
    }
    if (window <= 0) return;
    auto cell = [this](int i) { return list[static_cast<std::size_t>(i)].get(); };

    // The clamp keeps a stored index usable with the cells at hand: a stored 9 with five cells
    // becomes 4.
    int a = std::clamp(PlayerPrefs::GetInt(kStreakKey, -1), -1, window - 1);
    const int b = PlayerPrefs::GetInt(kDayKey, 0);
    const int t = Today();
    if (b == t) {
        for (int i = 0; i <= a; ++i)
            if (DayItem* d = cell(i)) d->SetToHasGet();
        return;
    }
    // A finished streak wraps: with five cells and a at 4, a becomes -1, and the step below makes
    // it 0 if yesterday was collected.
    if (a + 1 >= window) {
        PlayerPrefs::SetInt(kStreakKey, -1);
        a = -1;
    }
    // A stored 2 from yesterday becomes 3, so cells 0 to 2 show as collected and cell 3 plays. A
    // gap, a missing key (0) or a clock set back takes the other branch and restarts at cell 0.
    if (b > kLastDayOfYearForm && t - b == 1) {
        PlayerPrefs::SetInt(kDayKey, t);
        a += 1;
        PlayerPrefs::SetInt(kStreakKey, a);
    } else {
        PlayerPrefs::SetInt(kStreakKey, 0);
        PlayerPrefs::SetInt(kDayKey, t);
        a = 0;
    }
    for (int i = 0; i < a; ++i)
        if (DayItem* d = cell(i)) d->SetToHasGet();
    if (DayItem* today = cell(a)) today->ShowAnimate();
    if (closeButton) closeButton->SetActive(false);
    Invoke("ShowCloseButton", 1.0f);
}

void DailyBonusCtrl::ShowCloseButton() {
    if (closeButton) closeButton->SetActive(true);
}

void DailyBonusCtrl::Close() { Object::Destroy(gameObject()); }
