#pragma once
// Plays a local video file into a texture: the picture at the right time, its sound through
// audio sources, looping, a playback speed, and a frame counter.
//
// - `url` names the file ("file://" followed by a path, or a plain path). Prepare opens it on
//   the decoder's thread; prepareCompleted is raised at a later render step, with width,
//   height, frameRate, frameCount, length and the sound tracks known from then on. Play
//   prepares first when needed.
// - The clock runs on real time times playbackSpeed. With waitForFirstFrame it starts once the
//   first picture is there; with skipOnDrop off it never runs ahead of the pictures decoded.
//   `frame` is the number of the picture shown (-1 before the first).
// - At the end, loopPointReached is raised; a looping video goes on from the start, another
//   stops there (isPlaying false, the last picture kept). Play afterwards starts it over.
// - Sound: with audioOutputMode AudioSource, each of the first controlledAudioTrackCount
//   tracks that is enabled and has a target source plays through that source, so its mute,
//   volume and the listener's volume apply. The other modes play no sound.
// - A file that is missing, empty, truncated, not a video or in an unknown codec raises
//   errorReceived with a message naming the file, logs it once, and stops the player.
// - The texture is the player's own (texture() while prepared), RGBA, bottom row first.
// - Disabling the player, deactivating or destroying its object stops it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/video/VideoDecoder.h"

namespace platform {

class AudioSource;
class Texture2D;

enum class VideoAudioOutputMode { None = 0, AudioSource = 1, Direct = 2, APIOnly = 3 };
enum class VideoRenderMode { CameraFarPlane = 0, CameraNearPlane = 1, RenderTexture = 2, MaterialOverride = 3, APIOnly = 4 };

class VideoPlayer : public Behaviour {
    PLATFORM_OBJECT(VideoPlayer, Behaviour)
public:
    VideoPlayer();
    ~VideoPlayer() override;

    bool playOnAwake = true;
    bool waitForFirstFrame = true;
    bool skipOnDrop = true;
    VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::AudioSource;
    VideoRenderMode renderMode = VideoRenderMode::APIOnly;

    const std::string& url() const { return m_url; }
    void url(std::string value);  // a new file stops the one playing
    bool isLooping() const { return m_looping; }
    void isLooping(bool value);
    float playbackSpeed() const { return m_speed; }
    void playbackSpeed(float value);  // 0..10

    std::uint16_t controlledAudioTrackCount() const { return m_controlledTracks; }
    void controlledAudioTrackCount(std::uint16_t value);
    AudioSource* GetTargetAudioSource(std::uint16_t track) const;
    void SetTargetAudioSource(std::uint16_t track, AudioSource* source);
    bool IsAudioTrackEnabled(std::uint16_t track) const;
    void EnableAudioTrack(std::uint16_t track, bool enabled);
    const std::vector<Ref<AudioSource>>& targetAudioSources() const { return m_targets; }
    void targetAudioSources(std::vector<Ref<AudioSource>> sources);
    // Sound tracks of the file (once prepared).
    std::uint16_t audioTrackCount() const;

    Texture2D* texture() const;
    std::int64_t frame() const { return m_frame; }
    void frame(std::int64_t value);
    std::uint64_t frameCount() const;
    float frameRate() const;
    double time() const { return m_clock; }
    void time(double seconds);
    double length() const;
    int width() const;
    int height() const;

    bool isPlaying() const { return m_playing && !m_paused; }
    bool isPaused() const { return m_paused; }
    bool isPrepared() const { return m_prepared; }

    void Prepare();
    void Play();
    void Pause();
    void Stop();

    Event<VideoPlayer*> prepareCompleted;
    Event<VideoPlayer*> started;
    Event<VideoPlayer*> loopPointReached;
    Event<VideoPlayer*, const std::string&> errorReceived;

    // Called by the world's VideoSystem at the render step.
    void RenderStep(float realDelta, bool synchronous);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BeginPlayback();
    void Fail(const std::string& why);
    void ShowDue(bool synchronous);
    void ReachEnd();
    void ForEachTrackSource(const std::function<void(AudioSource&)>& fn) const;
    std::string FilePath() const;

    std::string m_url;
    bool m_looping = false;
    float m_speed = 1.0f;
    std::uint16_t m_controlledTracks = 1;
    std::vector<Ref<AudioSource>> m_targets;
    std::vector<bool> m_trackEnabled;

    std::unique_ptr<VideoDecoder> m_decoder;
    Ref<Texture2D> m_texture;
    VideoFrame m_shown;
    std::vector<Ref<AudioSource>> m_playingSources;
    bool m_prepared = false;
    bool m_playWanted = false;
    bool m_playing = false;
    bool m_paused = false;
    bool m_clockRunning = false;
    int m_epoch = 0;
    double m_clock = 0.0;
    std::int64_t m_frame = -1;
};

}  // namespace platform
