/*
 * Implements an on/off control and the group that keeps its members exclusive. Set stores the new
 * value, lets the group react, then shows the outcome and reports it. A toggle is in the group's
 * list only while active: OnEnable registers it and OnDisable takes it out, while m_group
 * remembers the group in between. NotifyToggleOn switches the other members off, so a change can
 * run through several toggles.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/ui/Graphic.h"

namespace platform {

void Toggle::group(ToggleGroup* g) {
    SetGroup(g, true);
    PlayEffect(true);
}

void Toggle::SetGroup(ToggleGroup* g, bool setMember) {
    if (ToggleGroup* old = m_group.get()) old->UnregisterToggle(this);
    // OnEnable and OnDisable pass false, changing only the registration, so the toggle can rejoin
    // the same group later.
    if (setMember) m_group = g;
    if (g != nullptr && IsActive()) g->RegisterToggle(this);
    // Must follow the registration, as NotifyToggleOn rejects a toggle that is not in the list. A
    // toggle that joins while on switches the others off.
    if (g != nullptr && m_isOn && IsActive()) g->NotifyToggleOn(this);
}

void Toggle::Set(bool value, bool sendCallback) {
    if (m_isOn == value) return;
    // Stored before the group is asked, since AnyTogglesOn reads it. When B replaces A, B already
    // counts as on while A goes off, so A may stay off.
    m_isOn = value;
    ToggleGroup* g = m_group.get();
    if (g != nullptr && g->isActiveAndEnabled() && IsActive()) {
        // Switching off the last active toggle of a group that forbids this sets it back on.
        if (m_isOn || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            m_isOn = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    // Runs after the group has had its say, so the mark shows the final value.
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (sendCallback) onValueChanged.Invoke(m_isOn);
}

void Toggle::PlayEffect(bool instant) {
    Graphic* g = graphic.get();
    if (g == nullptr) return;
    g->CrossFadeAlpha(m_isOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) return;
    isOn(!m_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetGroup(m_group.get(), false);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    SetGroup(nullptr, false);
    Selectable::OnDisable();
}

void Toggle::Start() { PlayEffect(true); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    bool member = std::any_of(m_toggles.begin(), m_toggles.end(), [&](auto& r) { return r.get() == toggle; });
    if (toggle == nullptr || !member) {
        Log::Error("Toggle " + (toggle ? toggle->name() : std::string("null")) + " is not part of ToggleGroup " + name());
        return;
    }
    // Works on a copy, because callbacks run by the loop may register or unregister toggles and so
    // change m_toggles.
    std::vector<Ref<Toggle>> others = m_toggles;
    for (auto& r : others) {
        Toggle* t = r.get();
        if (t == nullptr || t == toggle) continue;
        if (sendCallback)
            t->isOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (auto& r : m_toggles)
        if (r.get() == toggle) return;
    m_toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also sweeps out references that have become empty.
    std::erase_if(m_toggles, [&](const Ref<Toggle>& r) { return r.get() == toggle || !r; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_toggles.begin(), m_toggles.end(), [](auto& r) { return r && r->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : m_toggles)
        if (Toggle* t = r.get(); t != nullptr && t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    // First in order of registration, not the one switched on earliest.
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff;
    // Lifted for the loop, or Set would turn the last toggle straight back on.
    allowSwitchOff = true;
    std::vector<Ref<Toggle>> all = m_toggles;
    for (auto& r : all)
        if (Toggle* t = r.get()) sendCallback ? t->isOn(false) : t->SetIsOnWithoutNotify(false);
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    std::erase_if(m_toggles, [](const Ref<Toggle>& r) { return !r; });
    // With none on where one is required, the first registered toggle is chosen.
    if (!allowSwitchOff && !AnyTogglesOn() && !m_toggles.empty()) {
        m_toggles.front()->isOn(true);
        NotifyToggleOn(m_toggles.front().get());
    }
    auto on = ActiveToggles();
    if (on.size() > 1) {
        Toggle* first = on.front();
        // The first one stays on throughout, so the group lets the others go off.
        for (Toggle* t : on)
            if (t != first) t->isOn(false);
    }
}

}  // namespace platform
