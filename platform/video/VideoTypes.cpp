/*
 * Describes the video player and its two enums to the type registry, so that fields, properties
 * and methods can be reached by name. The enums are registered ahead of the player, whose fields
 * use them.
 */
#include "platform/video/VideoTypes.h"

#include "platform/audio/AudioSource.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/video/VideoPlayer.h"

namespace platform {

void RegisterVideoTypes() {
    auto& r = TypeRegistry::Instance();
    // The first enum marks the whole set as registered, so calling this again changes nothing.
    if (r.FindEnum<VideoAudioOutputMode>() != nullptr) return;
    // The numbers repeat those in the enum declarations and have to be changed together with them.
    r.Enum<VideoAudioOutputMode>("VideoAudioOutputMode", {{"None", 0}, {"AudioSource", 1}, {"Direct", 2}, {"APIOnly", 3}});
    r.Enum<VideoRenderMode>("VideoRenderMode",
                            {{"CameraFarPlane", 0}, {"CameraNearPlane", 1}, {"RenderTexture", 2}, {"MaterialOverride", 3}, {"APIOnly", 4}});
    // Properties go through the setters to keep their effects, such as stopping playback on a new
    // url. The track count is limited to 0..64 before it is narrowed: -1 becomes 0 instead of
    // wrapping to 65535.
    r.Type<VideoPlayer>()
        .Field("playOnAwake", &VideoPlayer::playOnAwake)
        .Field("waitForFirstFrame", &VideoPlayer::waitForFirstFrame)
        .Field("skipOnDrop", &VideoPlayer::skipOnDrop)
        .Field("audioOutputMode", &VideoPlayer::audioOutputMode)
        .Field("renderMode", &VideoPlayer::renderMode)
        .Property<std::string>("url", [](const VideoPlayer& p) { return p.url(); }, [](VideoPlayer& p, std::string v) { p.url(std::move(v)); })
        .Property<bool>("isLooping", [](const VideoPlayer& p) { return p.isLooping(); }, [](VideoPlayer& p, bool v) { p.isLooping(v); })
        .Property<float>("playbackSpeed", [](const VideoPlayer& p) { return p.playbackSpeed(); },
                         [](VideoPlayer& p, float v) { p.playbackSpeed(v); })
        .Property<int>("controlledAudioTrackCount", [](const VideoPlayer& p) { return static_cast<int>(p.controlledAudioTrackCount()); },
                       [](VideoPlayer& p, int v) { p.controlledAudioTrackCount(static_cast<std::uint16_t>(std::clamp(v, 0, 64))); })
        .Property<std::vector<Ref<AudioSource>>>(
            "targetAudioSources", [](const VideoPlayer& p) { return p.targetAudioSources(); },
            [](VideoPlayer& p, std::vector<Ref<AudioSource>> v) { p.targetAudioSources(std::move(v)); })
        .Method("Prepare", &VideoPlayer::Prepare)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop);
}

}  // namespace platform
