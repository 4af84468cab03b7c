#pragma once
// A driver for the end-to-end runs: it follows a route of waypoints, leg by leg, forward or in
// reverse, and writes steering, gas, brake and reverse through the vehicle's Car as the
// in-level display does: the wheel's steer, the gas pedal as full or nothing (full reverse on
// the reverse selector), the brake pedal as the handbrake. It writes after the display each
// frame, so its steer is the one the vehicle takes, and it lets go whenever the game takes
// control away (a scripted stage, the win).
//
// Routes are data files beside this one (routes/Level<N>.json, written by level-gen with the
// levels):
//   {"legs": [{"stage": 1, "reverse": false, "speed": 6, "points": [[x, z], ...]},
//             {"stage": 1, "reverse": true, "speed": 2, "points": [...], "stopAt": [x, z]}]}
// A leg's last point ends it (or, with stopAt, the vehicle stops with its origin there). A leg
// {"press": "<button>"} taps that button of the display (a machine's control) and waits
// until the game has taken control and given it back. A leg
// of a stage waits, braked, until the level has moved on to that stage (its target number),
// and is driven with whichever vehicle the display drives then.
//
// With `touches` set it writes nothing itself: it plays a player's fingers on the display
// instead (one finger turning the wheel, one on each pedal, taps on the drive and reverse
// selectors), injected as touches the frame after it decides.

#include <string>
#include <vector>

#include "platform/base/Vector2.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

class Car;
class UI_Game;

namespace game_testing {

struct RouteLeg {
    int stage = 0;  // 0: any
    bool reverse = false;
    float speed = 5.0f;
    std::vector<platform::Vector2> points;
    bool stops = false;
    platform::Vector2 stopAt;
    std::string press;  // a button of the display to tap instead of driving
};

// The route of a level from its data file; empty (with a test failure) when unreadable.
std::vector<RouteLeg> LoadRoute(int level);

class Autopilot : public platform::Behaviour {
    PLATFORM_OBJECT(Autopilot, platform::Behaviour)
public:
    platform::Ref<Car> car;
    std::vector<RouteLeg> legs;
    // Drive through injected touches on this display instead of through Car.
    platform::Ref<UI_Game> touches;

    bool finished() const { return m_leg >= legs.size(); }
    std::string where() const;

    void LateUpdate() override;

private:
    struct Controls {
        float steer = 0.0f;
        bool gas = false;
        bool brake = true;
        bool reverse = false;
    };
    Controls Decide();
    void ThroughCar(const Controls& c);
    void ThroughTouches(const Controls& c);
    // The press leg: finger down, finger up, then the machine takes control.
    void Press(const RouteLeg& leg, bool control);
    // Where a display object is on the screen, in pixels.
    platform::Vector2 OnScreen(const platform::Component* c) const;

    std::size_t m_leg = 0;
    std::size_t m_point = 0;
    // The fingers of the touch run.
    bool m_wheelHeld = false;
    float m_fingerAngle = 90.0f;
    bool m_gasHeld = false;
    bool m_brakeHeld = false;
    int m_tapFinger = 0;  // 0: none; else the finger tapping a selector, lifted the next frame
    int m_pressStep = 0;  // of a press leg: 0 before, 1 finger down, 2 lifted
    bool m_reverseSelected = false;
};

}  // namespace game_testing
