#pragma once
// What the main and the secondary parking space share: the two gates, the marker, the win
// screen, the set-up that hides the space until its arrow or stage shows it, and the tests a
// space runs every frame (is the vehicle near, has it settled between the gates, how far off
// its heading is, and how full the precision bar is).
//
// The space counts as taken when the bed sensor has stayed inside both gates for more than
// half a second and the vehicle stands within maxXOffset sideways of the space's centre. No
// grading happens while the vehicle that entered the gate is gone.

#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

namespace platform {
class Image;
class Transform;
}  // namespace platform

class Car;
class StopCube;

class ParkingSpace : public platform::Behaviour {
    PLATFORM_OBJECT(ParkingSpace, platform::Behaviour)
public:
    platform::Ref<StopCube> cube1, cube2;
    // The gates stay visible (for trying a level out).
    bool isShowCube = false;
    // The win screen's template.
    platform::Ref<platform::GameObject> winObj;
    // Scale given to transferMatrix_2 when the space starts.
    platform::Vector3 localScale01 = platform::Vector3(1.0f, 1.0f, 1.0f);
    platform::Ref<platform::GameObject> transferMatrix_2;
    // Local z of the gates before they are moved apart by 1.25 each.
    float cube1_z = 0.0f;
    float cube2_z = 0.0f;

    // The precision bar's fill as the space last wrote it.
    float fill() const { return m_fill; }
    bool winItemsStarted() const { return isShowWin; }

    void Awake() override;
    void Start() override;

protected:
    // The driven vehicle of the running display, or nullptr.
    static Car* DrivenCar();
    bool IsNear(const Car& car) const;
    bool IsSettled(const Car& car) const;
    // Heading error of the vehicle that entered the second gate (see ParkingGrade.h).
    float HeadingErrorNow() const;
    // Moves the fill towards `target` by `speed` per second and writes it to the bar.
    void MoveFill(platform::Image* bar, float target, float speed);
    // The frame's first steps of either space with its own bar: the bar's background and
    // image show while the vehicle is near (until the level is won); without the vehicle
    // settled the bar drains and hides once almost empty. Answers whether it is settled, in
    // which case the bar shows (until the level is won).
    bool TrackVehicle(const Car& car, platform::Image* bar, platform::Image* bg, platform::Image* img);
    static void HideBar(platform::Image* bar, platform::Image* bg, platform::Image* img);
    // Stops the music, opens the win screen and plays "win".
    void OpenWinScreen();
    // The excavator on an object (or below it), logged when there is none.
    void StartScoop(platform::GameObject* machine, const char* which);
    void OpenCarriage(Car* car);

    float maxAngleOffset = 30.0f;
    float maxXOffset = 1.0f;
    bool isShowWin = false;
    platform::Ref<platform::Transform> mTransform;

private:
    float m_fill = 0.0f;
};
