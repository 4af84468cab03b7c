/*
 * Lets one object set alpha and input flags for its whole branch, worked out on demand by climbing
 * from an object through its parents. Changing a flag, enabling or disabling notifies the active
 * behaviours below, while a new alpha notifies nobody, so readers must ask again. No combined
 * result is cached here.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/base/Mathf.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiParts.h"

namespace platform {

void CanvasGroup::alpha(float value) { m_alpha = Mathf::Clamp01(value); }

void CanvasGroup::interactable(bool value) {
    if (m_interactable == value) return;
    m_interactable = value;
    NotifyBranch();
}

void CanvasGroup::blocksRaycasts(bool value) {
    if (m_blocksRaycasts == value) return;
    m_blocksRaycasts = value;
    NotifyBranch();
}

void CanvasGroup::ignoreParentGroups(bool value) {
    if (m_ignoreParentGroups == value) return;
    m_ignoreParentGroups = value;
    NotifyBranch();
}

void CanvasGroup::OnEnable() { NotifyBranch(); }
void CanvasGroup::OnDisable() { NotifyBranch(); }

void CanvasGroup::NotifyBranch() {
    if (gameObject() == nullptr) return;
    // Targets are gathered before any is called, since a callback may change the hierarchy being
    // walked; each Ref is then checked again in case its target has gone.
    std::vector<Ref<UIBehaviour>> targets;
    gameObject()->VisitSelfAndChildren(false, [&](const GameObject& g) {
        for (const auto& c : g.components())
            if (auto* u = dynamic_cast<UIBehaviour*>(c.get()); u != nullptr && u != this) targets.emplace_back(u);
        return true;
    });
    for (auto& r : targets)
        if (UIBehaviour* u = r.get(); u != nullptr && u->isActiveAndEnabled()) u->OnCanvasGroupChanged();
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject* go) {
    for (Transform* t = go != nullptr ? go->transform() : nullptr; t != nullptr; t = t->parent()) {
        bool stop = false;
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (g->enabled() && !g->interactable()) return false;
            if (g->enabled() && g->ignoreParentGroups()) stop = true;
        }
        // Tested after the inner loop, so a sibling group that forbids interaction still counts
        // whatever the component order.
        if (stop) return true;
    }
    return true;
}

float CanvasGroup::CombinedAlpha(const GameObject* go) {
    float a = 1.0f;
    for (Transform* t = go != nullptr ? go->transform() : nullptr; t != nullptr; t = t->parent()) {
        bool stop = false;
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>())
            if (g->enabled()) {
                // Alphas of 0.5 here and 0.5 on the parent give 0.25, or 0.5 if this group ignores
                // its parents.
                a *= g->alpha();
                stop = stop || g->ignoreParentGroups();
            }
        if (stop) break;
    }
    return a;
}

void CanvasGroup::DescribePart(UiPartRole& role) {
    UIBehaviour::DescribePart(role);
    role.group = this;
}

}  // namespace platform
