/*
 * Applies GameData's music settings to the audio source on the main camera.
 */
#include "game/classic/ClassicMusic.h"

#include "game/flow/GameData.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"

using namespace platform;

// Looked up on each call, so a change of main camera is followed; without a camera or a source the
// callers do nothing.
AudioSource* ClassicMusic::Source() {
    Camera* camera = Camera::main();
    return camera != nullptr ? camera->GetComponent<AudioSource>() : nullptr;
}

void ClassicMusic::Apply() {
    Mute(!GameData::isOnBgm);
    Volume(GameData::bgmValue);
}

void ClassicMusic::Mute(bool mute) {
    if (AudioSource* s = Source()) s->mute(mute);
}

void ClassicMusic::Volume(float volume) {
    if (AudioSource* s = Source()) s->volume(volume);
}

void ClassicMusic::Stop() {
    if (AudioSource* s = Source()) s->Stop();
}
