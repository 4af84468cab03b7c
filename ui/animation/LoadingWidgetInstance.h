#pragma once
// A leftover of the loading screen: it logs "Update Instantiate" every frame; its object field
// is set in scenes and read by nothing.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

class LoadingWidgetInstance : public platform::Behaviour {
    PLATFORM_OBJECT(LoadingWidgetInstance, platform::Behaviour)
public:
    platform::Ref<platform::GameObject> loadingWidget;

    void Update() override;
};
