#pragma once
// The scene names a test build's scene switcher offers. It sits apart from the loading
// components, so that one list serves every switcher that points at it.

#include <string>
#include <vector>

#include "platform/runtime/Behaviour.h"

class SceneLoadingList : public platform::Behaviour {
    PLATFORM_OBJECT(SceneLoadingList, platform::Behaviour)
public:
    std::vector<std::string> sceneList;
};
