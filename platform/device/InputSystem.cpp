#include "platform/device/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Mathf.h"

namespace platform {

namespace {
// Axis speeds in units per second: at 3, a full swing from 0 to 1 or back takes a third of a
// second.
constexpr float kAxisGravity = 3.0f;
constexpr float kAxisSensitivity = 3.0f;
constexpr float kAxisDead = 0.001f;

// Rejects key value 0 and keeps the value within the bitsets, whose test() throws when out of
// range.
bool ValidKey(KeyCode key) {
    int k = static_cast<int>(key);
    return k > 0 && k < kKeyCodeLimit;
}
}  // namespace

InputSystem::InputSystem(World& world) : m_world(world) {
    // Key order follows AxisState: negative, positive, then the alternative negative and positive.
    m_axes = {
        {"Horizontal", KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D},
        {"Vertical", KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W},
    };
    // Runs before anything else of the input phase, so later input hooks (the interface's
    // canvases) already see this frame's state.
    m_hook = world.AddHook(FramePhase::Input, [this] { BeginFrame(); }, -1000);
}

InputSystem::~InputSystem() = default;

void InputSystem::QueueKey(KeyCode key, bool down) {
    // Checked here because Apply indexes the bitsets without another test. Feed mouse buttons
    // through QueueMouseButton instead: GetKey reads Mouse0..Mouse6 from the mouse masks, not from
    // these bits.
    if (!ValidKey(key)) return;
    m_queue.push_back(RawEvent(EventKind::Key, static_cast<int>(key), down));
}

void InputSystem::QueueMouseButton(int button, bool down) {
    if (button < 0 || button > 6) return;
    m_queue.push_back(RawEvent(EventKind::MouseButton, button, down));
}

void InputSystem::QueueMousePosition(const Vector2& position) {
    RawEvent e{EventKind::MousePosition};
    e.value = position;
    m_queue.push_back(e);
}

void InputSystem::QueueScroll(const Vector2& delta) {
    RawEvent e{EventKind::Scroll};
    e.value = delta;
    m_queue.push_back(e);
}

void InputSystem::QueueTouch(int fingerId, TouchPhase phase, const Vector2& position) {
    // Dropped because BeginFrame itself marks each surviving touch as stationary before applying
    // events.
    if (phase == TouchPhase::Stationary) return;
    RawEvent e{EventKind::Touch, fingerId};
    e.phase = phase;
    e.value = position;
    m_queue.push_back(e);
}

void InputSystem::QueueText(std::string_view utf8) {
    RawEvent e{EventKind::Text};
    e.text = std::string(utf8);
    m_queue.push_back(e);
}

bool InputSystem::GetKey(KeyCode key) const {
    int k = static_cast<int>(key);
    // Mouse keys map onto button numbers, so Mouse1 asks for button 1 and shares its state.
    if (k >= static_cast<int>(KeyCode::Mouse0) && k <= static_cast<int>(KeyCode::Mouse6))
        return GetMouseButton(k - static_cast<int>(KeyCode::Mouse0));
    return ValidKey(key) && m_held.test(static_cast<std::size_t>(k));
}

bool InputSystem::GetKeyDown(KeyCode key) const {
    int k = static_cast<int>(key);
    if (k >= static_cast<int>(KeyCode::Mouse0) && k <= static_cast<int>(KeyCode::Mouse6))
        return GetMouseButtonDown(k - static_cast<int>(KeyCode::Mouse0));
    return ValidKey(key) && m_down.test(static_cast<std::size_t>(k));
}

bool InputSystem::GetKeyUp(KeyCode key) const {
    int k = static_cast<int>(key);
    if (k >= static_cast<int>(KeyCode::Mouse0) && k <= static_cast<int>(KeyCode::Mouse6))
        return GetMouseButtonUp(k - static_cast<int>(KeyCode::Mouse0));
    return ValidKey(key) && m_up.test(static_cast<std::size_t>(k));
}

bool InputSystem::GetMouseButton(int button) const {
    // The range test comes first because shifting by a negative or too large count is undefined.
    // The shift binds tighter than &, so this tests one bit.
    return button >= 0 && button < 7 && (m_mouseHeld >> button & 1u) != 0;
}
bool InputSystem::GetMouseButtonDown(int button) const {
    return button >= 0 && button < 7 && (m_mouseDown >> button & 1u) != 0;
}
bool InputSystem::GetMouseButtonUp(int button) const {
    return button >= 0 && button < 7 && (m_mouseUp >> button & 1u) != 0;
}

Touch* InputSystem::FindTouch(int fingerId) {
    for (auto& t : m_touches)
        if (t.fingerId == fingerId && t.type != TouchType::Indirect) return &t;
    return nullptr;
}

// Touches that ended this frame still count, as they stay listed until the next BeginFrame.
int InputSystem::PrimaryRealTouchId() const {
    for (const auto& t : m_touches)
        if (t.type == TouchType::Direct) return t.fingerId;
    return -1;
}

void InputSystem::BeginFrame() {
    const double now = m_world.time().unscaledTime;
    // Only the edges and per-frame sums are cleared. Held keys, held buttons and the mouse
    // position last until an event changes them.
    m_down.reset();
    m_up.reset();
    m_mouseDown = m_mouseUp = 0;
    m_scrollDelta = Vector2::zero();
    m_inputString.clear();
    m_beganThisFrame.clear();

    // Touches that ended last frame are gone; the others stand still until an event moves them.
    for (std::size_t i = 0; i < m_touches.size();) {
        TouchPhase p = m_touches[i].phase;
        if (p == TouchPhase::Ended || p == TouchPhase::Canceled) {
            m_touches.erase(m_touches.begin() + static_cast<std::ptrdiff_t>(i));
            m_touchChangedAt.erase(m_touchChangedAt.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        m_touches[i].phase = TouchPhase::Stationary;
        m_touches[i].deltaPosition = Vector2::zero();
        ++i;
    }

    // Carried events go first, so a delayed end is applied before newer events of the same finger.
    // They are moved to a local list because Apply may add to m_carry during the loop.
    std::vector<RawEvent> events = std::move(m_carry);
    m_carry.clear();
    for (auto& e : m_queue) events.push_back(std::move(e));
    m_queue.clear();
    for (const auto& e : events) Apply(e);

    for (std::size_t i = 0; i < m_touches.size(); ++i) {
        Touch& t = m_touches[i];
        if (t.type == TouchType::Indirect) continue;
        if (t.phase != TouchPhase::Stationary) {
            // Time since the touch last changed: one that changed at 10.00 and moves again at
            // 10.05 gets 0.05. A touch that just began gets 0, as its time was stored this frame.
            t.deltaTime = static_cast<float>(now - m_touchChangedAt[i]);
            m_touchChangedAt[i] = now;
        }
    }
    // Has to follow the events, since it depends on the final button masks and on whether a finger
    // is down.
    UpdateMouseTouch();

    // Unknown means nothing was reported, so the last known orientation stays.
    if (m_pendingOrientation != DeviceOrientation::Unknown) m_orientation = m_pendingOrientation;
    UpdateAxes(m_world.time().unscaledDeltaTime);
}

void InputSystem::Apply(const RawEvent& e) {
    switch (e.kind) {
        case EventKind::Key: {
            auto k = static_cast<std::size_t>(e.code);
            // Edges are set only on a real change, so repeated downs from a held key do not fire
            // GetKeyDown again. A down and an up in one batch set both edges and leave the key
            // released.
            if (e.down && !m_held.test(k)) {
                m_held.set(k);
                m_down.set(k);
            } else if (!e.down && m_held.test(k)) {
                m_held.reset(k);
                m_up.set(k);
            }
            break;
        }
        case EventKind::MouseButton: {
            unsigned bit = 1u << e.code;
            if (e.down && (m_mouseHeld & bit) == 0) {
                m_mouseHeld |= bit;
                m_mouseDown |= bit;
            } else if (!e.down && (m_mouseHeld & bit) != 0) {
                m_mouseHeld &= ~bit;
                m_mouseUp |= bit;
            }
            break;
        }
        case EventKind::MousePosition:
            m_mousePosition = e.value;
            break;
        case EventKind::Scroll:
            // Summed, so several scroll events within one frame all count.
            m_scrollDelta += e.value;
            break;
        case EventKind::Touch:
            ApplyTouch(e.code, e.phase, e.value);
            break;
        case EventKind::Text:
            m_inputString += e.text;
            break;
    }
}

// Keeps to one visible phase per touch and frame: whatever would overwrite a fresh Began is
// carried over to the next frame.
void InputSystem::ApplyTouch(int fingerId, TouchPhase phase, const Vector2& position) {
    const double now = m_world.time().unscaledTime;
    Touch* t = FindTouch(fingerId);
    const bool beganNow = std::find(m_beganThisFrame.begin(), m_beganThisFrame.end(), fingerId) != m_beganThisFrame.end();
    switch (phase) {
        case TouchPhase::Began: {
            if (t != nullptr) {
                // A finger that comes down again without an end: the old touch is over.
                if (beganNow) {
                    RawEvent again{EventKind::Touch, fingerId};
                    again.phase = TouchPhase::Began;
                    again.value = position;
                    m_carry.push_back(again);
                    return;
                }
                t->phase = TouchPhase::Canceled;
                // Finger 2 becomes -3 and finger 0 becomes -1. The negative id stops FindTouch
                // from matching the old entry and lets the new touch pass the single-touch test
                // below.
                t->fingerId = -1 - fingerId;  // keeps the old entry distinct until it is dropped
            }
            // With multi-touch off, a second finger is ignored from its start; its later moves and
            // ends find no touch and are dropped.
            if (!multiTouchEnabled && PrimaryRealTouchId() >= 0) return;
            Touch n;
            n.fingerId = fingerId;
            n.position = n.rawPosition = position;
            n.phase = TouchPhase::Began;
            m_touches.push_back(n);
            m_touchChangedAt.push_back(now);
            m_beganThisFrame.push_back(fingerId);
            // A finger takes over mouse button 0 only when no other finger has it and the button
            // is not already held, so a real press is not disturbed.
            if (simulateMouseWithTouches && m_mouseFinger < 0 && (m_mouseHeld & 1u) == 0) {
                m_mouseFinger = fingerId;
                m_mousePosition = position;
                m_mouseHeld |= 1u;
                m_mouseDown |= 1u;
            }
            break;
        }
        case TouchPhase::Moved: {
            if (t == nullptr) return;
            // Deltas add up within a frame: moves from 10 to 14 and then to 19 give 9.
            t->deltaPosition += position - t->position;
            t->position = position;
            // A touch that began this frame keeps Began even if it also moved, or readers would
            // miss its start.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            if (m_mouseFinger == fingerId) m_mousePosition = position;
            break;
        }
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            if (t == nullptr) return;
            if (beganNow) {
                // Seen as began this frame; the end shows next frame.
                RawEvent end{EventKind::Touch, fingerId};
                end.phase = phase;
                end.value = position;
                m_carry.push_back(end);
                // The position is brought up to date now, though the phase stays Began until the
                // carried end is applied.
                t->deltaPosition += position - t->position;
                t->position = position;
                return;
            }
            t->deltaPosition += position - t->position;
            t->position = position;
            t->phase = phase;
            // Only the finger that pressed the simulated button releases it; lifting another
            // finger leaves the mouse alone.
            if (m_mouseFinger == fingerId) {
                m_mousePosition = position;
                m_mouseHeld &= ~1u;
                m_mouseUp |= 1u;
                m_mouseFinger = -1;
            }
            break;
        }
        case TouchPhase::Stationary:
            break;
    }
}

// Rebuilds the mouse's touch each frame from m_mouseTouch. A press makes it Active, or EndNext if
// the release came in the same frame; either one leads to a frame with Ended and then to None.
void InputSystem::UpdateMouseTouch() {
    // Remove last frame's stand-in; it is rebuilt from the mouse below.
    Vector2 previous;
    bool had = false;
    for (std::size_t i = 0; i < m_touches.size(); ++i)
        if (m_touches[i].type == TouchType::Indirect) {
            previous = m_touches[i].position;
            had = true;
            m_touches.erase(m_touches.begin() + static_cast<std::ptrdiff_t>(i));
            m_touchChangedAt.erase(m_touchChangedAt.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    // Without this, a finger that drives mouse button 0 would come back as a second, indirect
    // touch.
    if (!mouseActsAsTouch || m_mouseFinger >= 0 || PrimaryRealTouchId() >= 0) {
        m_mouseTouch = MouseTouch::None;
        return;
    }
    const bool down = (m_mouseDown & 1u) != 0;
    const bool up = (m_mouseUp & 1u) != 0;
    const bool held = (m_mouseHeld & 1u) != 0;
    Touch t;
    t.fingerId = 0;
    t.type = TouchType::Indirect;
    t.position = m_mousePosition;
    t.rawPosition = m_mouseTouchRaw;
    t.deltaTime = m_world.time().unscaledDeltaTime;
    t.deltaPosition = had ? m_mousePosition - previous : Vector2::zero();
    if (down) {
        t.phase = TouchPhase::Began;
        t.rawPosition = m_mouseTouchRaw = m_mousePosition;
        t.deltaPosition = Vector2::zero();
        // Pressed and released between two frames: the end shows next frame.
        m_mouseTouch = up ? MouseTouch::EndNext : MouseTouch::Active;
    } else if (m_mouseTouch == MouseTouch::EndNext || (m_mouseTouch == MouseTouch::Active && (up || !held))) {
        // A quick click shows Began in one frame and Ended here in the next, although the button
        // was already up by then.
        t.phase = TouchPhase::Ended;
        m_mouseTouch = MouseTouch::None;
    } else if (m_mouseTouch == MouseTouch::Active) {
        t.phase = t.deltaPosition == Vector2::zero() ? TouchPhase::Stationary : TouchPhase::Moved;
    } else {
        // No press is under way, so a hovering mouse produces no touch.
        return;
    }
    // Placed at the front so the mouse is touch index 0, with its time inserted at the same place.
    m_touches.insert(m_touches.begin(), t);
    m_touchChangedAt.insert(m_touchChangedAt.begin(), m_world.time().unscaledTime);
}

void InputSystem::UpdateAxes(float dt) {
    for (auto& a : m_axes) {
        float target = 0.0f;
        // Either key of a pair counts once, and opposite keys cancel to 0, which lets the value
        // drift back to the centre.
        if (GetKey(a.positive) || GetKey(a.altPositive)) target += 1.0f;
        if (GetKey(a.negative) || GetKey(a.altNegative)) target -= 1.0f;
        a.raw = target;
        // Snap: reversing direction starts from the centre.
        if (target != 0.0f && a.value != 0.0f && (target > 0.0f) != (a.value > 0.0f)) a.value = 0.0f;
        // With dt = 0.1 a held key takes the value through 0.3, 0.6 and 0.9, then stops at 1. The
        // caller passes unscaled time, so axes respond even when game time is slowed or paused.
        if (target != 0.0f)
            a.value = Mathf::MoveTowards(a.value, target, kAxisSensitivity * dt);
        else
            a.value = Mathf::MoveTowards(a.value, 0.0f, kAxisGravity * dt);
        // Snaps tiny remainders to exactly 0, so callers can compare with zero.
        if (std::fabs(a.value) < kAxisDead) a.value = 0.0f;
    }
}

// Compares the text of the name, case included. out is written on failure too, so callers need not
// initialise it.
bool InputSystem::ReadAxis(std::string_view name, bool raw, float& out) const {
    for (const auto& a : m_axes)
        if (name == a.name) {
            out = raw ? a.raw : a.value;
            return true;
        }
    out = 0.0f;
    return false;
}

}  // namespace platform
