/*
 * Drives a level's car along a recorded route, one decision a frame. LoadRoute reads the legs from
 * a JSON file. LateUpdate then picks the current car and either works a button through Press or
 * asks Decide for steer, gas and brake. Those controls reach the car directly through ThroughCar
 * or, when a display is set in touches, as finger touches on its wheel, pedals and selector
 * through ThroughTouches. Decide and Press share the place in the route, m_leg and m_point, and
 * move it forward. Both wait while the game, and not the player, has control.
 */
#include "game/level/Autopilot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/flow/MyGameManager.h"
#include "game/level/UI_Game.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/PanCtrl.h"
#include "platform/base/Mathf.h"
#include "platform/device/InputTesting.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/VehicleController.h"
#include "platform/render/Camera.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/sprite2d/ClickableItem.h"
#include "platform/sprite2d/SpriteButton.h"

using namespace platform;

namespace game_testing {

namespace {
// Each finger has its own id, so the wheel, a pedal and a tap can be down together. The ids start
// at 1 because an m_tapFinger of 0 means that no tap is under way.
constexpr int kWheelFinger = 1;
constexpr int kGasFinger = 2;
constexpr int kBrakeFinger = 3;
constexpr int kSelectorFinger = 4;
constexpr int kPressFinger = 5;
constexpr float kWheelGrip = 80.0f;  // pixels from the wheel's centre
}  // namespace

// A missing file or a route without legs fails the running test and gives an empty list, so the
// caller need not report it again.
std::vector<RouteLeg> LoadRoute(int level) {
    const auto file = std::filesystem::path(__FILE__).parent_path() / "routes" / ("Level" + std::to_string(level) + ".json");
    std::ifstream in(file);
    if (!in) {
        ADD_FAILURE() << "no route " << file;
        return {};
    }
    const auto j = nlohmann::json::parse(in, nullptr, false);
    std::vector<RouteLeg> legs;
    for (const auto& l : j.value("legs", nlohmann::json::array())) {
        RouteLeg leg;
        // A leg without a stage gets 0, which Decide takes as valid at any stage.
        leg.stage = l.value("stage", 0);
        leg.reverse = l.value("reverse", false);
        leg.speed = l.value("speed", 5.0f);
        leg.press = l.value("press", "");
        // Points are pairs of world x and z, on the ground plane; height is not part of a route.
        for (const auto& p : l.value("points", nlohmann::json::array())) leg.points.emplace_back(p[0].get<float>(), p[1].get<float>());
        if (l.contains("stopAt")) {
            leg.stops = true;
            leg.stopAt = Vector2(l["stopAt"][0].get<float>(), l["stopAt"][1].get<float>());
        }
        legs.push_back(std::move(leg));
    }
    if (legs.empty()) ADD_FAILURE() << "route " << file << " has no legs";
    return legs;
}

std::string Autopilot::where() const {
    const Car* c = car.get();
    if (c == nullptr) return "no car";
    const Vector3 p = c->transform()->position();
    return "leg " + std::to_string(m_leg) + " point " + std::to_string(m_point) + " at (" + std::to_string(p.x) + ", " +
           std::to_string(p.z) + ") yaw " + std::to_string(c->transform()->eulerAngles().y);
}

Autopilot::Controls Autopilot::Decide() {
    Controls stop;
    if (finished()) return stop;
    Car* c = car.get();
    const RouteLeg& leg = legs[m_leg];
    // A leg tied to a stage waits here until the game's targetIndex reaches that stage.
    if (leg.stage != 0 && MyGameManager::GetInstance()->targetIndex != leg.stage) return stop;
    Transform* t = c->transform();
    const Vector3 pos = t->position();
    const Vector2 here(pos.x, pos.z);
    Rigidbody* body = c->car() != nullptr ? c->car()->rigid() : nullptr;
    // Speed along the car's nose, so it is negative while the car rolls backwards.
    const float v = body != nullptr ? Vector3::Dot(body->velocity(), t->forward()) : 0.0f;
    const float dir = leg.reverse ? -1.0f : 1.0f;
    stop.reverse = leg.reverse;

    Vector2 goal = m_point < leg.points.size() ? leg.points[m_point] : leg.stopAt;
    // At most one point is passed in a call. The goal was read before that, so it is read again
    // further down for the point now ahead.
    if (m_point < leg.points.size() && Vector2::Distance(here, goal) < 2.5f) ++m_point;
    if (m_point >= leg.points.size()) {
        if (!leg.stops) {
            ++m_leg;
            m_point = 0;
            return stop;
        }
        // The stop point: brake once the origin has reached it along the way of travel, and
        // look past it meanwhile so the last metres stay straight.
        const Vector2 way = (leg.stopAt - leg.points.back()).normalized();
        // The product is the distance still to go along the way of travel. With the last point at
        // (0, 0) and the stop at (0, 10), a car at (0, 9.97) has 0.03 left and stops; one at (0,
        // 11) has -1 and stops too, so overshooting does not make it turn back. The way is
        // measured from the last point, so a leg that stops needs at least one.
        if (Vector2::Dot(leg.stopAt - here, way) <= 0.05f) {
            // The leg ends once the car is practically standing, so the next one does not begin
            // while it still rolls.
            if (std::fabs(v) < 0.05f) {
                ++m_leg;
                m_point = 0;
            }
            return stop;
        }
        goal = leg.stopAt + way * 4.0f;
    } else {
        goal = leg.points[m_point];
    }

    Controls out;
    out.reverse = leg.reverse;
    // Pure pursuit. Reversing with the wheel to the right swings the rear to the right too,
    // so the same steer serves both ways.
    const Vector3 local = t->InverseTransformPoint(Vector3(goal.x, pos.y, goal.y));
    // In reverse the sign of z is turned, so a goal behind the car counts as ahead. A goal at
    // local (1, -4) then gives atan2(1, 4), about 0.245 rad.
    const float angle = std::atan2(local.x, dir * local.z);
    const float maxSteer = c->car() != nullptr ? c->car()->maxSteerAngle * Mathf::Deg2Rad : 0.6f;
    // The factor 1.6 reaches full lock before the angle reaches the car's limit. With a limit of
    // 0.6 rad, 0.245 rad gives a steer of about 0.65, and anything from 0.375 rad up gives 1.
    out.steer = Mathf::Clamp(angle / maxSteer * 1.6f, -1.0f, 1.0f);
    // The pedal is full or nothing; slower near the stop point.
    float target = leg.speed;
    // The target falls with the distance to the stop: 2.5 m away it is 0.5 + 0.6 * 2.5 = 2.0. The
    // 0.5 keeps the car creeping over the last bit.
    if (leg.stops) target = std::min(target, 0.5f + 0.6f * Vector2::Distance(here, leg.stopAt));
    const float speed = dir * v;
    out.gas = speed < target;
    // Between the target and 1.5 above it the car coasts. Without that gap gas and brake would
    // take turns around the target.
    out.brake = speed > target + 1.5f;
    return out;
}

void Autopilot::ThroughCar(const Controls& c) {
    car->UpdateSteerInput(c.steer);
    car->UpdateHandBrakeFlag(c.brake);
    car->UpdateMotoInput(c.gas ? (c.reverse ? -1.0f : 1.0f) : 0.0f);
}

// Uses the camera of the steering wheel's display. Without a display, wheel, camera or component
// the result is the zero point.
Vector2 Autopilot::OnScreen(const Component* c) const {
    const UI_Game* ui = UI_Game::instance.get();
    const PanCtrl* wheel = ui != nullptr ? ui->pan.get() : nullptr;
    const Camera* cam = wheel != nullptr ? wheel->UIcamera.get() : nullptr;
    if (cam == nullptr || c == nullptr) return Vector2();
    const Vector3 s = cam->WorldToScreenPoint(c->transform()->position());
    return Vector2(s.x, s.y);
}

void Autopilot::ThroughTouches(const Controls& c) {
    using namespace platform::testing;
    UI_Game* ui = touches.get();
    PanCtrl* wheel = ui->pan.get();
    // A tap is ended one call after it began, so press and release fall in different frames.
    // m_reverseSelected was already changed when the tap began, so it names the same button here.
    if (m_tapFinger != 0) {
        TouchEnd(m_tapFinger, m_tapFinger == kSelectorFinger ? OnScreen(m_reverseSelected ? ui->RBtn.get() : ui->DBtn.get()) : Vector2());
        m_tapFinger = 0;
    } else if (c.reverse != m_reverseSelected) {
        // A tap on the selector; the pedal is let go first, as a player's foot would be.
        m_reverseSelected = c.reverse;
        TouchBegin(kSelectorFinger, OnScreen(c.reverse ? ui->RBtn.get() : ui->DBtn.get()));
        m_tapFinger = kSelectorFinger;
    }

    // Sends a touch when the wish changes and nothing in between, so a held pedal gets one begin
    // and one end.
    auto pedal = [&](bool want, bool& held, int finger, Component* button) {
        if (want == held) return;
        held = want;
        if (want)
            TouchBegin(finger, OnScreen(button));
        else
            TouchEnd(finger, OnScreen(button));
    };
    // Gas waits until the selector's tap is over and the display shows the direction wanted;
    // otherwise the car would pull away in the old one.
    pedal(c.gas && m_tapFinger == 0 && ui->isDriveSelected() != c.reverse, m_gasHeld, kGasFinger, ui->gasButton.get());
    pedal(c.brake, m_brakeHeld, kBrakeFinger, ui->breakeButton.get());

    // The wheel: one finger on its rim, moved around the centre by the turn still wanted.
    const Vector2 centre = OnScreen(wheel);
    auto fingerAt = [&] {
        const float a = m_fingerAngle * Mathf::Deg2Rad;
        return centre + Vector2(std::cos(a), std::sin(a)) * kWheelGrip;
    };
    // The wheel's angle grows counter-clockwise, opposite to steer. With a maxSteer of 400, a
    // steer of 0.5 asks for -200.
    const float wanted = -c.steer * static_cast<float>(wheel->maxSteer);
    if (!m_wheelHeld) {
        // Turns below 3 degrees are not worth taking hold of the wheel for. Once the finger is
        // down it stays on the rim, and this check no longer applies.
        if (std::fabs(wanted - wheel->angle) < 3.0f) return;
        m_fingerAngle = 90.0f;
        TouchBegin(kWheelFinger, fingerAt());
        m_wheelHeld = true;
        return;
    }
    // The finger moves by what the wheel still lacks, at most 25 degrees a call. With -200 wanted
    // and the wheel at 0, it goes from 90 to 65. Small steps keep the direction of the turn clear.
    m_fingerAngle += Mathf::Clamp(wanted - wheel->angle, -25.0f, 25.0f);
    TouchMove(kWheelFinger, fingerAt());
}

// Works through a press over several frames: finger down once the player has control, finger up on
// the next call, then a wait until the game takes control away. That loss of control is the proof
// that the button worked, and the leg does not end without it.
void Autopilot::Press(const RouteLeg& leg, bool control) {
    using namespace platform::testing;
    GameObject* button = GameObject::Find(leg.press);
    if (button == nullptr) {
        ADD_FAILURE() << "no button " << leg.press;
        // The leg is skipped, so a missing button is reported once and not every frame.
        ++m_leg;
        return;
    }
    const Vector2 at = OnScreen(button->transform());
    if (m_pressStep == 0 && control) {
        TouchBegin(kPressFinger, at);
        m_pressStep = 1;
    } else if (m_pressStep == 1) {
        TouchEnd(kPressFinger, at);
        m_pressStep = 2;
    } else if (m_pressStep == 2 && !control) {
        // The machine has the controls; the next leg waits until it hands them back.
        m_pressStep = 0;
        ++m_leg;
        m_point = 0;
    }
}

void Autopilot::LateUpdate() {
    // The display hands the controls to the next vehicle between stages.
    if (UI_Game* ui = UI_Game::instance.get())
        if (ui->carTarget && ui->carTarget.get() != car.get()) car = ui->carTarget;
    Car* c = car.get();
    if (c == nullptr) return;
    // The display's gas pedal does nothing while the game holds control.
    const bool control = MyGameManager::GetInstance()->isCanControll;
    if (!finished() && !legs[m_leg].press.empty()) {
        Press(legs[m_leg], control);
        // Empty controls keep the car from running on with its last input during a press.
        if (!touches) ThroughCar(Controls{});
        return;
    }
    const Controls controls = control ? Decide() : Controls{};
    // Touches are updated even without control, since the empty controls are what lifts a finger
    // from a held pedal. The direct way leaves the car alone then, so as not to write over the
    // input of whatever is driving it.
    if (touches)
        ThroughTouches(controls);
    else if (control || finished())
        ThroughCar(controls);
}

}  // namespace game_testing
