/*
 * Describes the audio enums and types to the type registry, so that their members can be reached
 * by name. It also installs one clip loader under two sound file extensions. All of it happens in
 * a single call that does its work once.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/TypeBuilder.h"

namespace platform {

void RegisterAudioTypes() {
    auto& r = TypeRegistry::Instance();
    // AudioClipLoadType serves as the mark of a finished registration, so a repeated call adds no
    // type or loader twice.
    if (r.FindEnum<AudioClipLoadType>() != nullptr) return;
    r.Enum<AudioClipLoadType>("AudioClipLoadType", {{"DecompressOnLoad", 0}, {"CompressedInMemory", 1}, {"Streaming", 2}});
    r.Enum<AudioDataLoadState>("AudioDataLoadState", {{"Unloaded", 0}, {"Loading", 1}, {"Loaded", 2}, {"Failed", 3}});
    r.Type<AudioClip>();
    r.Type<AudioListener>();
    // Apart from playOnAwake, the values go through the getters and setters, so one set by name
    // obeys the same rules as one set in code: a volume of 1.5 is stored as 1, and a different
    // clip stops the current sound.
    r.Type<AudioSource>()
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Property<Ref<AudioClip>>("clip", [](const AudioSource& s) { return Ref<AudioClip>(s.clip()); },
                                  [](AudioSource& s, Ref<AudioClip> c) { s.clip(c.get()); })
        .Property<float>("volume", [](const AudioSource& s) { return s.volume(); }, [](AudioSource& s, float v) { s.volume(v); })
        .Property<float>("pitch", [](const AudioSource& s) { return s.pitch(); }, [](AudioSource& s, float v) { s.pitch(v); })
        .Property<bool>("loop", [](const AudioSource& s) { return s.loop(); }, [](AudioSource& s, bool v) { s.loop(v); })
        .Property<bool>("mute", [](const AudioSource& s) { return s.mute(); }, [](AudioSource& s, bool v) { s.mute(v); })
        .Property<float>("spatialBlend", [](const AudioSource& s) { return s.spatialBlend(); },
                         [](AudioSource& s, float v) { s.spatialBlend(v); })
        .Method("Play", &AudioSource::Play)
        .Method("PlayDelayed", &AudioSource::PlayDelayed)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
    // Only the controls without parameters are registered; the id, music flag and source still
    // come from Bind.
    r.Type<AudioObject>().Method("Stop", &AudioObject::Stop).Method("Pause", &AudioObject::Pause).Method("UnPause", &AudioObject::UnPause);

    // A broken sound file named in a scene is reported once, with the file; the field stays empty.
    for (const char* ext : {".ogg", ".wav"})
        Assets::RegisterLoader(ext, [](const std::string& filePath, const std::string&) -> Object* {
            std::string error;
            AudioClip* clip = AudioClip::Load(filePath, &error);
            if (clip == nullptr) Log::Error("Cannot load the sound: " + error);
            return clip;
        });
}

}  // namespace platform
