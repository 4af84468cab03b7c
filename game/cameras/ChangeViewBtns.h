#pragma once
// Six view buttons of the orbit camera: each sets its viewing angles and distance and shows the
// "ChangeCamera" object; the sixth hides it.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

class ChangeViewBtns : public platform::Behaviour {
    PLATFORM_OBJECT(ChangeViewBtns, platform::Behaviour)
public:
    void PressBtn01();
    void PressBtn02();
    void PressBtn03();
    void PressBtn04();
    void PressBtn05();
    void PressBtn06();
    // Shows the "ChangeCamera" object when flag is false, hides it when true.
    void ActiveFirstCamere(bool flag);

    void Start() override;

private:
    void SetView(float y, float x, float distance);
    platform::Ref<platform::GameObject> changeCamere;
};
