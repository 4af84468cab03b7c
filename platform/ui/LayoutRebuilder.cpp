#include "platform/ui/LayoutRebuilder.h"

#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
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
    for (const auto& c : p.controllers)
        if (!c.owner->IsDestroyed() && c.owner->isActiveAndEnabled()) return true;
    return false;
}

// The enabled parts to call, taken before the first call (a call may add or remove components).
// Objects rarely carry more than a few, so they sit on the stack.
template <class T>
class CallList {
public:
    void push_back(const T& v) {
        if (m_size < kInline) {
            m_inline[m_size++] = v;
            return;
        }
        if (m_more.empty()) m_more.assign(m_inline, m_inline + kInline);
        m_more.push_back(v);
        ++m_size;
    }
    bool empty() const { return m_size == 0; }
    const T* begin() const { return m_more.empty() ? m_inline : m_more.data(); }
    const T* end() const { return begin() + m_size; }

private:
    static constexpr std::size_t kInline = 8;
    T m_inline[kInline];
    std::size_t m_size = 0;
    std::vector<T> m_more;
};

// A leaf whose elements only report values has nothing to compute (most cells); checked
// before the call, which costs more than the test.
inline bool NothingToCalculate(RectTransform* rect) {
    return rect == nullptr || (!rect->parts().elementsCalculate && rect->children().empty());
}

// Without a controller, Control returns at once (and leaves the children alone).
inline bool NothingToControl(RectTransform* rect) { return rect == nullptr || rect->parts().controllers.empty(); }

void Calculate(RectTransform* rect, bool horizontal) {
    if (NothingToCalculate(rect)) return;
    const UiParts& p = rect->parts();
    if (!rect->gameObject()->activeInHierarchy()) return;
    bool any = false;
    for (const auto& e : p.elements)
        if (e.owner->isActiveAndEnabled()) any = true;
    // Sub-trees without layout components need no sizes; deeper controllers get their own roots.
    if (!any && !HasEnabled(rect, true)) return;
    for (const auto& child : rect->children())
        if (RectTransform* c = RectTransform::Of(child->transform()); !NothingToCalculate(c)) Calculate(c, horizontal);
    CallList<ILayoutElement*> elements;
    for (const auto& e : rect->parts().elements)
        if (!e.owner->IsDestroyed() && e.owner->isActiveAndEnabled()) elements.push_back(e.element);
    for (ILayoutElement* e : elements) horizontal ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
}

void Control(RectTransform* rect, bool horizontal) {
    if (NothingToControl(rect)) return;
    const UiParts& p = rect->parts();
    if (!rect->gameObject()->activeInHierarchy()) return;
    CallList<UiParts::Controller> controllers;
    for (const auto& c : p.controllers)
        if (!c.owner->IsDestroyed() && c.owner->isActiveAndEnabled()) controllers.push_back(c);
    if (controllers.empty()) return;
    // Controllers that size their own rectangle go first; groups then use that size.
    for (const auto& c : controllers)
        if (c.sizesSelf) horizontal ? c.controller->SetLayoutHorizontal() : c.controller->SetLayoutVertical();
    for (const auto& c : controllers)
        if (!c.sizesSelf) horizontal ? c.controller->SetLayoutHorizontal() : c.controller->SetLayoutVertical();
    for (const auto& child : rect->children())
        if (RectTransform* c = RectTransform::Of(child->transform()); !NothingToControl(c)) Control(c, horizontal);
}

// One value as the layout elements report it: `get` picks it from an element.
struct Pick {
    float result;
    int maxPriority = -2147483647 - 1;
    template <class Get>
    void Offer(int priority, Get get) {
        if (priority < maxPriority) return;
        float v = get();
        if (v < 0.0f) return;
        if (priority > maxPriority) {
            result = v;
            maxPriority = priority;
        } else if (v > result) {
            result = v;
        }
    }
};

// The three values along `axis` in one walk; each follows the rule on its own, as if walked
// alone (an element's getter runs only where a separate walk would run it).
LayoutSizes Gather(RectTransform* rect, int axis, bool wantMin, bool wantPreferred, bool wantFlexible,
                   bool* markChanges = nullptr) {
    LayoutSizes out;
    if (rect == nullptr) return out;
    Pick mn{0.0f}, pref{0.0f}, flex{0.0f};
    const UiParts& parts = rect->parts();
    if (markChanges != nullptr) {
        *markChanges = parts.elementsMarkChanges;
        for (const auto& entry : parts.elements)
            if (entry.image != nullptr && entry.image->anySpriteSet()) *markChanges = false;
    }
    for (const auto& entry : parts.elements) {
        ILayoutElement* e = entry.element;
        if (entry.owner->IsDestroyed() || !entry.owner->isActiveAndEnabled()) continue;
        if (entry.ignorer != nullptr && entry.ignorer->ignoreLayout()) continue;
        const int priority = e->layoutPriority();
        if (axis == 0) {
            if (wantMin) mn.Offer(priority, [e] { return e->minWidth(); });
            if (wantPreferred) pref.Offer(priority, [e] { return e->preferredWidth(); });
            if (wantFlexible) flex.Offer(priority, [e] { return e->flexibleWidth(); });
        } else {
            if (wantMin) mn.Offer(priority, [e] { return e->minHeight(); });
            if (wantPreferred) pref.Offer(priority, [e] { return e->preferredHeight(); });
            if (wantFlexible) flex.Offer(priority, [e] { return e->flexibleHeight(); });
        }
    }
    out.min = mn.result;
    // The preferred size is never below the minimum.
    out.preferred = mn.result > pref.result ? mn.result : pref.result;
    out.flexible = flex.result;
    return out;
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (rect == nullptr || rect->IsDestroyed() || rect->gameObject() == nullptr) return;
    rect->layoutSizes().Forget();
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
    {
        LayoutSizeCache::PassScope pass(0);
        Calculate(root, true);
        Control(root, true);
    }
    {
        LayoutSizeCache::PassScope pass(1);
        Calculate(root, false);
        Control(root, false);
    }
}

LayoutSizes LayoutRebuilder::ReadChildSizes(RectTransform* child, int axis) {
    bool markChanges = false;
    LayoutSizes sizes = Gather(child, axis, true, true, true, &markChanges);
    // Elements that mark every change can be trusted across passes (every mark forgets).
    child->layoutSizes().Keep(axis, sizes, markChanges);
    return sizes;
}

bool LayoutRebuilder::ReadIgnoresLayout(RectTransform* child) {
    const UiParts& p = child->parts();
    bool ignore = false;
    for (const auto& e : p.elements)
        if (e.ignorer != nullptr && e.owner->isActiveAndEnabled() && e.ignorer->ignoreLayout()) ignore = true;
    if (p.ignorersMarkChanges) child->layoutSizes().KeepIgnoreLayout(ignore);
    return ignore;
}

float LayoutUtility::GetMinSize(RectTransform* rect, int axis) { return Gather(rect, axis, true, false, false).min; }

float LayoutUtility::GetPreferredSize(RectTransform* rect, int axis) {
    return Gather(rect, axis, true, true, false).preferred;
}

float LayoutUtility::GetFlexibleSize(RectTransform* rect, int axis) {
    return Gather(rect, axis, false, false, true).flexible;
}

LayoutSizes LayoutUtility::GetSizes(RectTransform* rect, int axis) { return Gather(rect, axis, true, true, true); }

}  // namespace platform
