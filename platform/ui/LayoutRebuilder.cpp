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

template <class I>
void Collect(RectTransform* rect, std::vector<I*>& out) {
    out.clear();
    for (UIBehaviour* u : rect->uiComponents())
        if (auto* i = dynamic_cast<I*>(u); i != nullptr && !u->IsDestroyed() && u->isActiveAndEnabled()) out.push_back(i);
}

bool HasEnabled(RectTransform* rect, bool groupsOnly) {
    if (rect == nullptr || rect->gameObject() == nullptr) return false;
    for (UIBehaviour* u : rect->uiComponents()) {
        if (u->IsDestroyed() || !u->isActiveAndEnabled()) continue;
        if (groupsOnly ? dynamic_cast<ILayoutGroup*>(u) != nullptr : dynamic_cast<ILayoutController*>(u) != nullptr) return true;
    }
    return false;
}

void Calculate(RectTransform* rect, bool horizontal) {
    if (rect == nullptr || !rect->gameObject()->activeInHierarchy()) return;
    std::vector<ILayoutElement*> elements;
    Collect(rect, elements);
    // Sub-trees without layout components need no sizes; deeper controllers get their own roots.
    if (elements.empty() && !HasEnabled(rect, true)) return;
    for (std::size_t i = 0; i < rect->childCount(); ++i)
        Calculate(dynamic_cast<RectTransform*>(rect->GetChild(static_cast<int>(i))), horizontal);
    Collect(rect, elements);
    for (ILayoutElement* e : elements)
        horizontal ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
}

void Control(RectTransform* rect, bool horizontal) {
    if (rect == nullptr || !rect->gameObject()->activeInHierarchy()) return;
    std::vector<ILayoutController*> controllers;
    Collect(rect, controllers);
    if (controllers.empty()) return;
    // Controllers that size their own rectangle go first; groups then use that size.
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c) != nullptr) horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c) == nullptr) horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
    for (std::size_t i = 0; i < rect->childCount(); ++i)
        Control(dynamic_cast<RectTransform*>(rect->GetChild(static_cast<int>(i))), horizontal);
}

float Property(RectTransform* rect, float (ILayoutElement::*get)() const, float fallback) {
    if (rect == nullptr) return 0.0f;
    float result = fallback;
    int maxPriority = -2147483647 - 1;
    for (UIBehaviour* u : rect->uiComponents()) {
        auto* e = dynamic_cast<ILayoutElement*>(u);
        if (e == nullptr || u->IsDestroyed() || !u->isActiveAndEnabled()) continue;
        if (auto* ig = dynamic_cast<ILayoutIgnorer*>(u); ig != nullptr && ig->ignoreLayout()) continue;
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
