#pragma once
// The input service of one world: the devices' raw events, queued between frames by the window
// backend (or a test), become the state of one frame in the world's input phase. Game code
// reads that state through the static Input facade; it stays the same for the whole frame.
//
// A key pressed and released between two frames reads as down and up in the same frame. A
// touch that begins and ends between two frames is reported as began in one frame and ended in
// the next, so nobody misses either phase. On a desktop the left mouse button also acts as
// touch 0 (reported as an indirect touch) while no finger is on the screen; on a touch screen
// the first finger also drives mouse button 0 and the mouse position.

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/device/DeviceOrientation.h"
#include "platform/device/KeyCode.h"
#include "platform/device/Touch.h"
#include "platform/runtime/World.h"

namespace platform {

class InputSystem : public WorldSystem {
public:
    explicit InputSystem(World& world);
    ~InputSystem() override;

    static InputSystem& Of(World& world) { return world.System<InputSystem>(); }
    static InputSystem& Current() { return Of(World::Current()); }

    // --- Feed: raw device events, applied at the next input phase, in order. ---
    void QueueKey(KeyCode key, bool down);
    void QueueMouseButton(int button, bool down);
    void QueueMousePosition(const Vector2& position);
    void QueueScroll(const Vector2& delta);
    // Began, Moved, Ended or Canceled; Stationary is worked out per frame.
    void QueueTouch(int fingerId, TouchPhase phase, const Vector2& position);
    void QueueText(std::string_view utf8);
    void SetDeviceOrientation(DeviceOrientation orientation) { m_pendingOrientation = orientation; }
    void SetMousePresent(bool present) { m_mousePresent = present; }
    void SetTouchSupported(bool supported) { m_touchSupported = supported; }

    // --- State of the current frame. ---
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool anyKey() const { return m_held.any() || m_mouseHeld != 0; }
    bool anyKeyDown() const { return m_down.any() || m_mouseDown != 0; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector3 mousePosition() const { return Vector3(m_mousePosition.x, m_mousePosition.y, 0.0f); }
    Vector2 mouseScrollDelta() const { return m_scrollDelta; }
    bool mousePresent() const { return m_mousePresent; }
    bool touchSupported() const { return m_touchSupported; }
    const std::vector<Touch>& touches() const { return m_touches; }
    int touchCount() const { return static_cast<int>(m_touches.size()); }
    const std::string& inputString() const { return m_inputString; }
    DeviceOrientation deviceOrientation() const { return m_orientation; }

    // Smoothed axis (-1..1) and its raw form (-1, 0 or 1); false for an unknown axis name.
    bool ReadAxis(std::string_view name, bool raw, float& out) const;

    bool mouseActsAsTouch = true;         // desktop: left button is touch 0
    bool simulateMouseWithTouches = true; // touch screen: first finger is mouse button 0
    bool multiTouchEnabled = true;

    // Advances the state by one frame (the world's input phase calls this).
    void BeginFrame();

private:
    enum class EventKind { Key, MouseButton, MousePosition, Scroll, Touch, Text };
    struct RawEvent {
        explicit RawEvent(EventKind k, int c = 0, bool d = false) : kind(k), code(c), down(d) {}
        EventKind kind;
        int code = 0;
        bool down = false;
        TouchPhase phase = TouchPhase::Began;
        Vector2 value;
        std::string text;
    };
    struct AxisState {
        const char* name;
        KeyCode negative, positive, altNegative, altPositive;
        float value = 0.0f;
        float raw = 0.0f;
    };

    void Apply(const RawEvent& e);
    void ApplyTouch(int fingerId, TouchPhase phase, const Vector2& position);
    void UpdateMouseTouch();
    void UpdateAxes(float dt);
    Touch* FindTouch(int fingerId);
    int PrimaryRealTouchId() const;

    World& m_world;
    World::HookId m_hook = 0;
    std::vector<RawEvent> m_queue;
    std::vector<RawEvent> m_carry;  // ends of touches that began this frame

    std::bitset<kKeyCodeLimit> m_held, m_down, m_up;
    unsigned m_mouseHeld = 0, m_mouseDown = 0, m_mouseUp = 0;
    Vector2 m_mousePosition;
    Vector2 m_scrollDelta;
    bool m_mousePresent = true;
    bool m_touchSupported = false;
    std::vector<Touch> m_touches;
    std::vector<double> m_touchChangedAt;  // unscaled time of each touch's last change
    std::vector<int> m_beganThisFrame;
    std::string m_inputString;
    DeviceOrientation m_orientation = DeviceOrientation::Unknown;
    DeviceOrientation m_pendingOrientation = DeviceOrientation::Unknown;
    // The mouse standing in for touch 0.
    enum class MouseTouch { None, Active, EndNext };
    MouseTouch m_mouseTouch = MouseTouch::None;
    Vector2 m_mouseTouchRaw;
    // The finger standing in for mouse button 0.
    int m_mouseFinger = -1;
    std::vector<AxisState> m_axes;
};

}  // namespace platform
