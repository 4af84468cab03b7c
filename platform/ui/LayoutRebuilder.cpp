#include "platform/ui/LayoutRebuilder.h"

#include <functional>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/UiSystem.h"

namespace platform {

namespace {

bool HasEnabled(RectTransform* rect, bool groupsOnly) {
    if (rect == nullptr || rect->gameObject() == nullptr) return false;
    const UiParts& p = rect->parts();
    if (groupsOnly) {
        for (UIBehaviour* u : p.groupControllers)
            if (!u->IsDestroyed() && u->isActiveAndEnabled()) return true;
        return false;
    }
    for (const auto& [u, c] : p.controllers)
        if (!u->IsDestroyed() && u->isActiveAndEnabled()) return true;
    return false;
}

void Calculate(RectTransform* rect, bool horizontal) {
    if (rect == nullptr || !rect->gameObject()->activeInHierarchy()) return;
    const UiParts& p = rect->parts();
    bool any = false;
    for (const auto& e : p.elements)
        if (e.owner->isActiveAndEnabled()) any = true;
    // Sub-trees without layout components need no sizes; deeper controllers get their own roots.
    if (!any && !HasEnabled(rect, true)) return;
    for (const auto& child : rect->children()) Calculate(RectTransform::Of(child->transform()), horizontal);
    std::vector<ILayoutElement*> elements;
    for (const auto& e : rect->parts().elements)
        if (!e.owner->IsDestroyed() && e.owner->isActiveAndEnabled()) elements.push_back(e.element);
    for (ILayoutElement* e : elements) horizontal ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
}

void Control(RectTransform* rect, bool horizontal) {
    if (rect == nullptr || !rect->gameObject()->activeInHierarchy()) return;
    std::vector<std::pair<UIBehaviour*, ILayoutController*>> controllers;
    for (const auto& c : rect->parts().controllers)
        if (!c.first->IsDestroyed() && c.first->isActiveAndEnabled()) controllers.push_back(c);
    if (controllers.empty()) return;
    // Controllers that size their own rectangle go first; groups then use that size.
    for (auto& [u, c] : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c) != nullptr) horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
    for (auto& [u, c] : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c) == nullptr) horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
    for (const auto& child : rect->children()) Control(RectTransform::Of(child->transform()), horizontal);
}

float Property(RectTransform* rect, float (ILayoutElement::*get)() const, float fallback) {
    if (rect == nullptr) return 0.0f;
    float result = fallback;
    int maxPriority = -2147483647 - 1;
    for (const auto& entry : rect->parts().elements) {
        ILayoutElement* e = entry.element;
        if (entry.owner->IsDestroyed() || !entry.owner->isActiveAndEnabled()) continue;
        if (entry.ignorer != nullptr && entry.ignorer->ignoreLayout()) continue;
        int priority = e->layoutPriority();
        if (priority < maxPriority) continue;
        float v = (e->*get)();
        if (v < 0.0f) continue;
        if (priority > maxPriority) {
            result = v;
            maxPriority = priority;
        } else if (v > result) {
            result = v;
        }
    }
    return result;
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (rect == nullptr || rect->IsDestroyed() || rect->gameObject() == nullptr) return;
    RectTransform* root = rect;
    while (true) {
        RectTransform* p = root->parentRect();
        if (p == nullptr || !HasEnabled(p, true)) break;
        root = p;
    }
    if (root == rect && !HasEnabled(root, false)) return;
    UiSystem::Current().QueueLayout(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) { Rebuild(rect); }

void LayoutRebuilder::Rebuild(RectTransform* root) {
    if (root == nullptr || root->IsDestroyed() || root->gameObject() == nullptr) return;
    // Sizes set by the rebuild must not queue the same layout again.
    UiSystem::RebuildScope scope(UiSystem::Current());
    Calculate(root, true);
    Control(root, true);
    Calculate(root, false);
    Control(root, false);
}

float LayoutUtility::GetMinSize(RectTransform* rect, int axis) {
    return Property(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0.0f);
}

float LayoutUtility::GetPreferredSize(RectTransform* rect, int axis) {
    float mn = GetMinSize(rect, axis);
    float pref = Property(rect, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0.0f);
    return mn > pref ? mn : pref;
}

float LayoutUtility::GetFlexibleSize(RectTransform* rect, int axis) {
    return Property(rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0.0f);
}

}  // namespace platform
