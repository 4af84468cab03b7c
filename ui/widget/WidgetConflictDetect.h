#pragma once
// Switches head-up items on or off, scales and moves them, depending on whether certain widgets
// are open. It applies its items only when the state changes, so items other code switched stay
// as they are until the next change.

#include <vector>

#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "ui/widget/WidgetName.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

namespace Pallix::Widget {

class WidgetConflictDetect : public platform::Behaviour {
    PLATFORM_OBJECT_NAMED(WidgetConflictDetect, platform::Behaviour, "Pallix.Widget.WidgetConflictDetect")
public:
    // true: available, no conflicting widget open.
    bool stateFlag = false;
    bool preStateFlag = true;
    std::vector<platform::Ref<platform::GameObject>> setActiveItems;
    std::vector<platform::Ref<platform::GameObject>> setInverseActiveItems;
    std::vector<platform::Ref<platform::RectTransform>> scaleItems;
    platform::Vector3 availableStateScale = platform::Vector3::one();
    platform::Vector3 unAvailableStateScale = platform::Vector3::one();
    std::vector<platform::Ref<platform::RectTransform>> positionItems;
    platform::Vector3 availableStatePosition;
    platform::Vector3 unAvailableStatePosition;
    // Only a conflicting widget on top counts; false: anywhere in the stack.
    bool requireTopWidget = true;
    std::vector<WidgetName> conflictWidgets;

    bool CheckAvailable() const;
    void CheckState();
    void SetState();
    void SetState(bool flag);
    void SetScale(const platform::Vector3& scale);
    void SetPosition(const platform::Vector3& anchoredPosition3D);
    static bool CheckWidgetContainInList(const std::vector<WidgetName>& ids, bool requireTopWidget);
    static bool CheckIsTargetWidgetState(WidgetName id, bool requireTopWidget);

    void Start() override;
    void Update() override;
};

}  // namespace Pallix::Widget
