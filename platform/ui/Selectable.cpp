/*
 * Boils the interactable switch, the canvas groups' permission and three input flags down to one
 * visual state, and shows it on the target graphic. Event handlers change a flag and call
 * EvaluateAndTransition, which picks the state through currentSelectionState and passes it to the
 * virtual DoStateTransition. Flags are kept up even while the control is inactive, but nothing is
 * shown then; OnEnable evaluates them afresh and applies the result without a fade.
 */
#include "platform/ui/Selectable.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace platform {

void Selectable::interactable(bool value) {
    if (m_interactable == value) return;
    m_interactable = value;
    if (!value) {
        // A control that is switched off gives up the selection; a selection held by another
        // object is left alone.
        if (EventSystem* es = EventSystem::current(); es != nullptr && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransition();
}

void Selectable::targetGraphic(Graphic* g) {
    m_targetGraphic = g;
    EvaluateAndTransition();
}

Image* Selectable::image() const { return dynamic_cast<Image*>(m_targetGraphic.get()); }

// The order of the tests is the priority. A left press usually selects the control too, so Pressed
// has to come before Selected; after the release it shows Selected even with the pointer still
// inside.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_pointerDown) return SelectionState::Pressed;
    if (m_hasSelection) return SelectionState::Selected;
    if (m_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    // Does nothing while the event system is in the middle of a selection change, so a select
    // handler cannot start a nested one.
    if (es == nullptr || es->alreadySelecting()) return;
    es->SetSelectedGameObject(gameObject());
}

void Selectable::Awake() {
    UIBehaviour::Awake();
    // A graphic assigned beforehand is kept; the object's own one is only the fallback.
    if (!m_targetGraphic) m_targetGraphic = gameObject()->GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // IsInteractable reads this cached answer, so it must be refreshed before the state is worked
    // out below.
    m_groupsAllow = CanvasGroup::GroupsAllowInteraction(gameObject());
    // OnDisable drops the selection flag, so it is regained here if the event system still has
    // this object selected.
    if (EventSystem* es = EventSystem::current(); es != nullptr && es->currentSelectedGameObject() == gameObject())
        m_hasSelection = true;
    DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable() {
    // Without this, a control disabled in mid-press would come back looking pressed.
    m_pointerDown = m_pointerInside = m_hasSelection = false;
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::OnCanvasGroupChanged() {
    bool allow = CanvasGroup::GroupsAllowInteraction(gameObject());
    if (allow == m_groupsAllow) return;
    m_groupsAllow = allow;
    EvaluateAndTransition();
}

// A new parent can mean other canvas groups above, so the permission is checked again.
void Selectable::OnTransformParentChanged() { OnCanvasGroupChanged(); }

void Selectable::EvaluateAndTransition() {
    if (!isActiveAndEnabled()) return;
    DoStateTransition(currentSelectionState(), false);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (!isActiveAndEnabled()) return;
    Color tint = colors.normalColor;
    // Stays null for Normal, which removes the override a former state had set.
    Sprite* swap = nullptr;
    switch (state) {
        case SelectionState::Normal: break;
        case SelectionState::Highlighted: tint = colors.highlightedColor; swap = spriteState.highlightedSprite.get(); break;
        case SelectionState::Pressed: tint = colors.pressedColor; swap = spriteState.pressedSprite.get(); break;
        case SelectionState::Selected: tint = colors.selectedColor; swap = spriteState.selectedSprite.get(); break;
        case SelectionState::Disabled: tint = colors.disabledColor; swap = spriteState.disabledSprite.get(); break;
    }
    switch (transition) {
        case Transition::ColorTint:
            if (Graphic* g = m_targetGraphic.get()) g->CrossFadeColor(tint * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration, true, true);
            break;
        case Transition::SpriteSwap:
            if (Image* img = image()) img->overrideSprite(swap);
            break;
        default:
            break;
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Selection comes first, so the transition below already sees the press on top of it. With
    // navigation mode None a press never selects.
    if (IsInteractable() && navigation.mode != Navigation::Mode::None)
        if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject(), &eventData);
    // Set even when the control is not interactable: the state reads Disabled for now, and turns
    // to Pressed if the control is enabled while the button is held.
    m_pointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    m_pointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_pointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_pointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    m_hasSelection = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    m_hasSelection = false;
    EvaluateAndTransition();
}

}  // namespace platform
