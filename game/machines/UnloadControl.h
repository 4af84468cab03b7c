#pragma once
// The tipping carriage of a dump truck, opened by the parking goals on the dump-truck levels.
//
// Only the entry points are here so far: opening writes one line and is remembered in isUp;
// the carriage's motions, its closing and its call to move the level on are the carriage's own
// work.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

class UnloadControl : public platform::Behaviour {
    PLATFORM_OBJECT(UnloadControl, platform::Behaviour)
public:
    // The carriage that started last.
    inline static platform::Ref<UnloadControl> instance;

    bool isUp = false;

    void OnOpenCarriage();
    static UnloadControl* GetInstance() { return instance.get(); }

    void Start() override;

    static void ResetStatics() { instance = {}; }
};
