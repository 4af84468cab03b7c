#pragma once
// The back button: pushes the stack cache back, or pops the top widget. Clicks that come faster
// than the minimum interval of real time are ignored. It can shrink itself away, and show other
// items instead, while there is nothing to go back to.

#include <string>
#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "ui/widget/ButtonListener.h"

namespace platform {
class Button;
class GameObject;
class Object;
}  // namespace platform

namespace Pallix::Widget {

class MainBackButton : public platform::Behaviour {
    PLATFORM_OBJECT_NAMED(MainBackButton, platform::Behaviour, "Pallix.Widget.MainBackButton")
public:
    platform::Ref<platform::Button> backButton;
    std::string backSceneName = "Cover";
    float clickMinInterval = 1.0f;
    float lastClickTime = -1.0f;
    bool checkifNeedItem = false;
    // Shown exactly while the back button is not needed.
    std::vector<platform::Ref<platform::GameObject>> conflitItems;

    void OnBackClick();
    // Whether there is anything to go back to (the scene name is not used).
    static bool NeedBackButton(const std::string& backSceneName);
    // Pushes the cache back or pops the top; false when there was nothing to do.
    static bool OnBackAction(const platform::Object* aSender, const std::string& backSceneName);

    void Reset() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    ButtonListener m_click;
};

}  // namespace Pallix::Widget
