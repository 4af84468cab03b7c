/*
 * Plays music and sounds through AudioClipManager, asking MyGameManager's switches first, so a
 * call made while its switch is off does nothing. Started sounds then pass through Check2DSound.
 */
#include "game/flow/MySoundManager.h"

#include "game/flow/MyGameManager.h"
#include "platform/audio/AudioClipManager.h"
#include "platform/audio/AudioObject.h"
#include "platform/audio/AudioSource.h"

using namespace platform;

MySoundManager* MySoundManager::GetInstance() {
    if (!single) single = std::make_unique<MySoundManager>();
    return single.get();
}

void MySoundManager::ResetStatics() { single.reset(); }

void MySoundManager::PlayBgm(BgmType type) {
    if (!MyGameManager::GetInstance()->IsBgmOn) return;
    AudioClipManager::PlayMusic(type == BgmType::GameBgm ? gameBgmStr : mainmenuBgmStr);
}

// audioTime is used for the main menu music only; the game music starts with the default
// arguments.
void MySoundManager::PlayBgm(BgmType type, float audioTime) {
    if (!MyGameManager::GetInstance()->IsBgmOn) return;
    if (type == BgmType::GameBgm)
        AudioClipManager::PlayMusic(gameBgmStr);
    else
        AudioClipManager::PlayMusic(mainmenuBgmStr, 1.0f, 0.0f, audioTime);
}

// Does not ask IsBgmOn, so music already playing can still be stopped after the switch goes off.
void MySoundManager::StopBgm() { AudioClipManager::StopMusic(); }

void MySoundManager::PlaySound(const std::string& soundId) {
    if (!MyGameManager::GetInstance()->IsSoundOn) return;
    Check2DSound(AudioClipManager::Play(soundId));
}

void MySoundManager::PlaySound(const std::string& soundId, float dalayTime) {
    if (!MyGameManager::GetInstance()->IsSoundOn) return;
    Check2DSound(AudioClipManager::Play(soundId, 1.0f, dalayTime));
}

// A spatial blend of 0 makes a source fully 2D, so its distance from the listener does not change
// the loudness. Accepts null, and either source may be absent.
void MySoundManager::Check2DSound(AudioObject* audio) {
    if (audio == nullptr) return;
    if (AudioSource* s = audio->primaryAudioSource()) s->spatialBlend(0.0f);
    if (AudioSource* s = audio->secondaryAudioSource()) s->spatialBlend(0.0f);
}
