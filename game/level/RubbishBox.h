#pragma once
// The rubbish box of the rubbish levels: its trigger volume counts the pieces of rubbish inside
// (each collider tagged "Rubbish" counts once), and once the level's number of pieces lies in
// it the level is won half a second later. The count is not looked at again after that, so a
// piece falling out afterwards does not take the win back.

#include <array>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

class RubbishBox : public platform::Behaviour {
    PLATFORM_OBJECT(RubbishBox, platform::Behaviour)
public:
    // The win screen.
    platform::Ref<platform::GameObject> winObj;

    // Pieces inside now, and whether the win has been scheduled.
    int count() const { return num; }
    bool winScheduled() const { return isShowWin; }
    void ShowWin();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerExit(platform::Collider* other) override;

private:
    static constexpr std::array<int, 24> collectRubbishes = {1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 5,
                                                             5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 7, 7};
    int num = 0;
    bool isShowWin = false;
};
