// The authored trucks behind their chase camera, drawn through OpenGL on the offscreen driver.
// The pictures are kept under <build>/screenshots for a person to look at.

#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "game/cameras/SmoothFollow.h"
#include "game/flow/MyGameManager.h"
#include "game/vehicle/Car.h"
#include "platform/backend/GlFixture.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"

using namespace platform;

namespace {

// Drives an authored truck through a short scripted run on a sunlit yard and captures what its
// chase camera sees. The fixture supplies the window, the simulation and the asset setup. The test
// then pairs a level with a rig name, gives the rig one view and lets physics run before it takes
// a frame. The checks project the truck back into that frame, so they depend on the same camera
// state that drew the picture.
constexpr int kShotWidth = 640;
constexpr int kShotHeight = 400;

class ChaseCameraShot : public platform::testing::GlFixture, public ::testing::WithParamInterface<const char*> {
protected:
    ChaseCameraShot() : GlFixture(RegisterGameTypes, kShotWidth, kShotHeight) { game_testing::UseGameAssets(); }

    static void Paint(GameObject* go, const Color& c) {
        Material* m = Material::Create(Shader::Find("Diffuse"));
        m->color = c;
        go->GetComponent<MeshRenderer>()->sharedMaterial(m);
    }

    // A yard of asphalt with painted bays, lit by the sun.
    static void Yard() {
        game_testing::Ground();
        GameObject* asphalt = CreatePrimitive(PrimitiveType::Plane);
        asphalt->transform()->localScale(Vector3(12, 1, 12));
        Paint(asphalt, Color(0.33f, 0.34f, 0.36f, 1));
        for (int i = -3; i <= 3; ++i) {
            GameObject* line = CreatePrimitive(PrimitiveType::Cube);
            // The loop puts the lines at x = -10, -6 and so on up to 14. A height of 0.02 centred
            // at 0.01 rests each line on the ground with its top just above the asphalt, so the
            // two surfaces do not fight for the same depth.
            line->transform()->position(Vector3(i * 4.0f + 2.0f, 0.01f, 22));
            line->transform()->localScale(Vector3(0.15f, 0.02f, 8));
            Paint(line, Color(0.95f, 0.9f, 0.3f, 1));
        }
        RenderSettings::ambientLight(Color(0.42f, 0.44f, 0.5f, 1));
        auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
        sun->type = LightType::Directional;
        sun->intensity = 0.9f;
        sun->transform()->rotation(Quaternion::Euler(50, -35, 0));
    }
};

TEST_P(ChaseCameraShot, TruckBehindItsChaseCamera) {
    // With no window there is nothing to draw into, so the test ends here without a failure.
    if (!window) return;
    Yard();
    // The rig named "Camera2" only shows on a level the second truck drives.
    const bool second = std::string(GetParam()) == "Car02";
    MyGameManager::GetInstance()->curLevel = second ? 2 : 1;
    GameObject* truck = game_testing::Truck(GetParam(), Vector3(0, 1.2f, 0), 0.0f);
    GameObject* rig = camera->gameObject();
    rig->name(second ? "Camera2" : "Camera1");
    camera->backgroundColor = Color(0.55f, 0.72f, 0.9f, 1);
    camera->fieldOfView = 50;
    auto* follow = rig->AddComponent<SmoothFollow>();
    follow->updateType = SmoothFollowUpdateType::AfterFrame;
    SmoothFollowData view;
    // Both trucks use a view called "Camera1". This name is only the key into cameraList, while
    // the name of the rig object decides which vehicle is followed.
    view.name = "Camera1";
    view.distance = 10;
    view.height = 4.5f;
    view.rotationDamping = 3;
    view.heightDamping = 2;
    view.angleOffset = 25;
    follow->cameraList = {view};
    // The list has to be filled first because the view is looked up in it by name. The forced
    // update then puts the rig in place before any frame has run.
    follow->ChangeCameraByName("Camera1");
    follow->UpdateCamera(true);

    auto* car = truck->GetComponent<Car>();
    // One second lets the truck drop from its start height and settle. Then come 2.5 seconds of
    // throttle with some steering and 1.5 seconds on the hand brake.
    game_testing::PhysicsSeconds(t, 1);
    car->UpdateMotoInput(1);
    car->UpdateSteerInput(0.3f);
    game_testing::PhysicsSeconds(t, 2.5f);
    car->UpdateMotoInput(0);
    car->UpdateHandBrakeFlag(true);
    game_testing::PhysicsSeconds(t, 1.5f);
    Texture2D* shot = Frame();
    Keep(*shot, std::string("chase-camera-") + GetParam());

    // The truck stands in the middle of the picture, in front of the sky and the yard.
    const Vector3 centre = camera->WorldToScreenPoint(truck->transform()->position() + Vector3(0, 1, 0));
    EXPECT_GT(centre.z, 0.0f) << "the truck is in front of the camera";
    // The truck may sit anywhere from 160 to 480 across and from about 67 to 333 up, which leaves
    // room for the follow lag.
    EXPECT_NEAR(centre.x, kShotWidth / 2.0f, kShotWidth / 4.0f);
    EXPECT_NEAR(centre.y, kShotHeight / 2.0f, kShotHeight / 3.0f);
    // GetPixel counts rows from the bottom, so row 397 of 400 lies just under the top edge.
    const Color sky = shot->GetPixel(kShotWidth / 2, kShotHeight - 3);
    EXPECT_GT(sky.b, sky.r) << "blue sky at the top";
}

INSTANTIATE_TEST_SUITE_P(Trucks, ChaseCameraShot, ::testing::Values("Car", "Car02"));

}  // namespace
