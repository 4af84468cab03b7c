#pragma once
// Starts loading one named scene in the background as soon as it starts, and shows how far
// the load has got as a plain number from 0 to 1.

#include <memory>
#include <string>

#include "platform/runtime/AsyncOperation.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class TextMesh;
}

class changeScene : public platform::Behaviour {
    PLATFORM_OBJECT(changeScene, platform::Behaviour)
public:
    inline static std::string changeSceneName = "sad";
    platform::Ref<platform::TextMesh> text;

    void Start() override;
    void Update() override;

    static void ResetStatics() { changeSceneName = "sad"; }

private:
    std::shared_ptr<platform::AsyncOperation> async;
};
