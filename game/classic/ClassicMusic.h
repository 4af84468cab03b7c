#pragma once
// The first-generation front end's music plays from an audio source on the main camera; every
// screen of it mutes or unmutes that source from GameData::isOnBgm and sets its volume from
// GameData::bgmValue. A scene without a main camera or without a source there plays no music
// and is left alone.

namespace platform {
class AudioSource;
}

class ClassicMusic {
public:
    static platform::AudioSource* Source();
    // Mute and volume from GameData.
    static void Apply();
    static void Mute(bool mute);
    static void Volume(float volume);
    static void Stop();
};
