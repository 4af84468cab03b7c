#pragma once
// Switches for a whole branch of the interface: its alpha (multiplied into every graphic
// below), whether its controls take input, and whether it catches pointer hits at all.

#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/UIBehaviour.h"

namespace platform {

class GameObject;

class CanvasGroup : public UIBehaviour, public ICanvasRaycastFilter {
    PLATFORM_OBJECT(CanvasGroup, UIBehaviour)
public:
    float alpha() const { return m_alpha; }
    void alpha(float value);  // clamped to 0..1
    bool interactable() const { return m_interactable; }
    void interactable(bool value);
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void blocksRaycasts(bool value);
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void ignoreParentGroups(bool value);

    bool IsRaycastLocationValid(const Vector2&, const Component*) override { return m_blocksRaycasts; }

    // False when an enabled group on `go` or above is not interactable (a group that ignores
    // its parents ends the search).
    static bool GroupsAllowInteraction(const GameObject* go);
    // Product of the alphas of the enabled groups on `go` and above.
    static float CombinedAlpha(const GameObject* go);

    void OnEnable() override;
    void DescribePart(UiPartRole& role) override;
    void OnDisable() override;

private:
    void NotifyBranch();
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

}  // namespace platform
