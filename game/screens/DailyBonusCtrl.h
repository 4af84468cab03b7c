#pragma once
// The daily bonus window: a streak of day cells (five by default). The first opening of a day
// continues the streak when the last collection was the day before, or starts it again at the
// first cell, and plays today's cell; the window only shows the rewards, nothing is credited.
//
// The streak and the day live in the store alone: "DailyBouns" is the index of the last cell
// collected (-1 for none), "NowDay" the day of that collection, counted in days since
// 1970-01-01 by the device's local calendar, so 31 December to 1 January is one day and the same
// date a year later is another day. A stored day of 366 or less is the count the game kept
// before (the day of the year); it cannot be compared, and counts once as a missed day. A stored
// streak beyond the window, or a cell list shorter than the streak, is clamped to the cells
// there are.

#include <cstdint>
#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

class DayItem;

class DailyBonusCtrl : public platform::Behaviour {
    PLATFORM_OBJECT(DailyBonusCtrl, platform::Behaviour)
public:
    static constexpr const char* kStreakKey = "DailyBouns";
    static constexpr const char* kDayKey = "NowDay";
    // Stored days up to this are days of the year, not days since 1970.
    static constexpr int kLastDayOfYearForm = 366;

    std::vector<platform::Ref<DayItem>> list;
    int days = 5;
    platform::Ref<platform::GameObject> closeButton;

    void ShowWindow();
    void FreashData();
    void ShowCloseButton();
    // Bound to the close button: the window goes.
    void Close();
    // Today's bonus has been collected.
    static bool IsGot();
    // Today, in the form "NowDay" keeps.
    static int Today();

    void Start() override;
};
