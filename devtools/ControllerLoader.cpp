#include "devtools/ControllerLoader.h"

#include "platform/device/Input.h"

using namespace platform;

namespace {

// A key pressed this frame drives the joint in `dir`; released, it stops it. Later pairs of
// the frame win over earlier ones.
template <class Joint>
void Drive(Joint* joint, KeyCode key, int dir) {
    if (joint == nullptr) return;
    if (Input::GetKeyDown(key)) {
        joint->dir = dir;
        joint->isActive = true;
    }
    if (Input::GetKeyUp(key)) {
        joint->dir = 0;
        joint->isActive = false;
    }
}

}  // namespace

void ControllerLoader::Update() {
    Drive(craneJib.get(), KeyCode::R, -1);
    Drive(craneJib.get(), KeyCode::F, 1);
    Drive(shovels.get(), KeyCode::T, -1);
    Drive(shovels.get(), KeyCode::G, 1);
}
