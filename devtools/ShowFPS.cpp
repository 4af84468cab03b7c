/*
 * Update counts frames since the last reading and turns them into a rate once the interval has
 * passed.
 */
#include "devtools/ShowFPS.h"

#include "platform/base/Format.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

using namespace platform;

void ShowFPS::Start() {
    f_LastInterval = Time::realtimeSinceStartup();
    i_Frames = 0;
    transform()->localScale(Vector3::zero());
}

void ShowFPS::Update() {
    ++i_Frames;
    const float now = Time::realtimeSinceStartup();
    if (now > f_LastInterval + f_UpdateInterval) {
        // Divides by the time really elapsed, so 31 frames in 0.62 seconds give 50.
        f_Fps = static_cast<float>(i_Frames) / (now - f_LastInterval);
        i_Frames = 0;
        f_LastInterval = now;
    }
    if (TextMesh* text = fpsText.get()) text->text("FPS:" + Format::Composite("{0:f2}", f_Fps));
}
