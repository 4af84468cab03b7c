#pragma once
// An on/off control. A click flips it; its checkmark graphic fades in or out; a toggle group
// keeps at most one of its members on (exactly one unless it allows switching all off).

#include "platform/runtime/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/runtime/EventList.h"

namespace platform {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    PLATFORM_OBJECT(Toggle, Selectable)
public:
    enum class ToggleTransition { None = 0, Fade = 1 };

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    // The checkmark.
    Ref<Graphic> graphic;
    EventListOf<bool> onValueChanged;

    bool isOn() const { return m_isOn; }
    void isOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const { return m_group.get(); }
    void group(ToggleGroup* g);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void SetGroup(ToggleGroup* g, bool setMember);
    void PlayEffect(bool instant);
    void InternalToggle();
    bool m_isOn = false;
    Ref<ToggleGroup> m_group;
};

class ToggleGroup : public UIBehaviour {
    PLATFORM_OBJECT(ToggleGroup, UIBehaviour)
public:
    bool allowSwitchOff = false;

    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Without switching off: one toggle on (the first when none); never more than one.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    std::vector<Ref<Toggle>> m_toggles;
};

}  // namespace platform
