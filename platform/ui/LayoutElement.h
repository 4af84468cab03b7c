/*
 * Holds fixed sizes and a priority that a layout rebuild reads through the getters, which is why
 * the two calculate calls are empty. A setter stores a changed value and then marks the layout
 * dirty; being enabled or moved to another parent marks it too.
 */
#pragma once

#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/UIBehaviour.h"

namespace platform {

// Overrides the sizes layouts give an element, or takes it out of layout altogether.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
    PLATFORM_OBJECT(LayoutElement, UIBehaviour)
public:
    bool ignoreLayout() const override { return m_ignoreLayout; }
    void ignoreLayout(bool v) { Set(m_ignoreLayout, v); }
    float minWidth() const override { return m_minWidth; }
    void minWidth(float v) { Set(m_minWidth, v); }
    float minHeight() const override { return m_minHeight; }
    void minHeight(float v) { Set(m_minHeight, v); }
    float preferredWidth() const override { return m_preferredWidth; }
    void preferredWidth(float v) { Set(m_preferredWidth, v); }
    float preferredHeight() const override { return m_preferredHeight; }
    void preferredHeight(float v) { Set(m_preferredHeight, v); }
    float flexibleWidth() const override { return m_flexibleWidth; }
    void flexibleWidth(float v) { Set(m_flexibleWidth, v); }
    float flexibleHeight() const override { return m_flexibleHeight; }
    void flexibleHeight(float v) { Set(m_flexibleHeight, v); }
    int layoutPriority() const override { return m_layoutPriority; }
    void layoutPriority(int v) { Set(m_layoutPriority, v); }

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnTransformParentChanged() override { SetDirty(); }
    void DescribePart(UiPartRole& role) override;

private:
    // Writing the value already held returns before SetDirty, so repeating a setter call costs no
    // rebuild.
    template <class T>
    void Set(T& field, T v) {
        if (field == v) return;
        field = v;
        SetDirty();
    }
    void SetDirty();
    bool m_ignoreLayout = false;
    float m_minWidth = -1.0f, m_minHeight = -1.0f;
    float m_preferredWidth = -1.0f, m_preferredHeight = -1.0f;
    float m_flexibleWidth = -1.0f, m_flexibleHeight = -1.0f;
    // Outranks a LayoutGroup on the same object, which reports 0: with a preferredWidth of 100
    // here and 250 from the group, 100 wins unless the minimum is larger. Left at -1, the group's
    // 250 stands.
    int m_layoutPriority = 1;
};

}  // namespace platform
