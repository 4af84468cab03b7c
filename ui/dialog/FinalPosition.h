#pragma once
// Anchor points placed in scenes: each registers itself under its kind while enabled, and a
// lookup answers the newest live registration of a kind. The info window hangs under the
// FWindow anchor.

#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

class FinalPosition : public platform::Behaviour {
    PLATFORM_OBJECT(FinalPosition, platform::Behaviour)
public:
    enum class PositionType {
        Money = 0,
        Gold = 1,
        Hp = 2,
        LevelTime = 3,
        ChallengeTime = 4,
        Score = 5,
        Bullet = 6,
        Gun = 7,
        None = 8,
        Oil = 9,
        FWindow = 10,
        CheckPoints = 11,
        TokenKeys = 12,
    };

    PositionType positionType = PositionType::Money;

    // Registrations in the order they were enabled.
    inline static std::vector<platform::Ref<FinalPosition>> positionList;

    static void AddToList(FinalPosition* target);
    static void RemoveFromList(FinalPosition* target);
    // The last registered live anchor of the kind, or nullptr.
    static FinalPosition* GetFinalPosition(PositionType positionType);
    // The FWindow anchor's transform, else the active object named "FWindow"'s; nullptr for none.
    static platform::Transform* GetFWindow();

    void OnEnable() override { AddToList(this); }
    void OnDisable() override { RemoveFromList(this); }

    static void ResetStatics() { positionList.clear(); }
};
