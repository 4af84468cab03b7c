/*
 * Turns the output of a decoder into a picture, sound and a clock that move on with the render
 * step. Prepare creates the decoder and registers with VideoSystem, whose step calls RenderStep;
 * that polls until the file is open, sets up the texture, then advances m_clock and lets ShowDue
 * take the picture due. m_epoch, renewed by a seek and counted up by a loop, tells the decoder
 * which pass over the file is meant. Stop drops the decoder and the playback state, so the file
 * has to be prepared again afterwards.
 */
#include "platform/video/VideoPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/video/VideoSystem.h"

namespace platform {

namespace {
constexpr auto kSyncTimeout = std::chrono::seconds(20);
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

std::string VideoPlayer::FilePath() const {
    constexpr std::string_view scheme = "file://";
    if (m_url.rfind(scheme, 0) == 0) return m_url.substr(scheme.size());
    return m_url;
}

void VideoPlayer::url(std::string value) {
    // Setting the same file again leaves a running video alone.
    if (value == m_url) return;
    if (m_decoder) Stop();
    m_url = std::move(value);
}

void VideoPlayer::isLooping(bool value) {
    m_looping = value;
    if (m_decoder) m_decoder->SetLooping(value);
}

void VideoPlayer::playbackSpeed(float value) {
    // At speed 0 the clock stands still while the player still counts as playing. Sources already
    // playing are told here; later ones get m_speed in BeginPlayback.
    m_speed = std::clamp(value, 0.0f, 10.0f);
    for (auto& ref : m_playingSources)
        if (AudioSource* s = ref.get()) s->streamRate(m_speed);
}

void VideoPlayer::controlledAudioTrackCount(std::uint16_t value) { m_controlledTracks = value; }

AudioSource* VideoPlayer::GetTargetAudioSource(std::uint16_t track) const {
    return track < m_targets.size() ? m_targets[track].get() : nullptr;
}

void VideoPlayer::SetTargetAudioSource(std::uint16_t track, AudioSource* source) {
    // The list only grows here: setting track 2 on an empty list leaves tracks 0 and 1 without a
    // source.
    if (m_targets.size() <= track) m_targets.resize(track + 1u);
    m_targets[track] = source;
}

void VideoPlayer::targetAudioSources(std::vector<Ref<AudioSource>> sources) { m_targets = std::move(sources); }

bool VideoPlayer::IsAudioTrackEnabled(std::uint16_t track) const { return track >= m_trackEnabled.size() || m_trackEnabled[track]; }

void VideoPlayer::EnableAudioTrack(std::uint16_t track, bool enabled) {
    // Filling with true keeps the tracks in between enabled, as IsAudioTrackEnabled reports for
    // tracks past the end. Disabling track 2 first gives {true, true, false}. BeginPlayback reads
    // the list, so a change does not affect sound already playing.
    if (m_trackEnabled.size() <= track) m_trackEnabled.resize(track + 1u, true);
    m_trackEnabled[track] = enabled;
}

std::uint16_t VideoPlayer::audioTrackCount() const {
    // m_prepared implies a decoder, since Stop clears both together; the getters below rely on
    // this too.
    return m_prepared ? static_cast<std::uint16_t>(m_decoder->info().audioTracks.size()) : 0;
}

Texture2D* VideoPlayer::texture() const { return m_prepared ? m_texture.get() : nullptr; }
std::uint64_t VideoPlayer::frameCount() const { return m_prepared ? static_cast<std::uint64_t>(m_decoder->info().frameCount) : 0; }
float VideoPlayer::frameRate() const { return m_prepared ? static_cast<float>(m_decoder->info().frameRate) : 0.0f; }
double VideoPlayer::length() const { return m_prepared ? m_decoder->info().length : 0.0; }
int VideoPlayer::width() const { return m_prepared ? m_decoder->info().width : 0; }
int VideoPlayer::height() const { return m_prepared ? m_decoder->info().height : 0; }

void VideoPlayer::time(double seconds) {
    if (!m_prepared) return;
    const double len = length();
    // A length of 0 means it is not known, so the wanted time then serves as its own upper bound.
    seconds = std::clamp(seconds, 0.0, len > 0.0 ? len : seconds);
    m_epoch = m_decoder->Seek(seconds);
    m_clock = seconds;
}

void VideoPlayer::frame(std::int64_t value) {
    // At 30 frames per second, frame 90 becomes 3.0 seconds.
    if (m_prepared && frameRate() > 0.0f) time(static_cast<double>(value) / frameRate());
}

void VideoPlayer::Prepare() {
    if (m_decoder) return;
    if (m_url.empty()) {
        Log::Warning("The video player has no file to play", this);
        return;
    }
    // Without this registration RenderStep would not run and the player would never notice that
    // the file is open.
    VideoSystem::Current().Add(this);
    m_decoder = std::make_unique<VideoDecoder>(FilePath());
}

void VideoPlayer::Play() {
    // Remembered because opening takes time: RenderStep reads it once the file is ready and begins
    // playback then.
    m_playWanted = true;
    if (!m_decoder) {
        Prepare();
        return;
    }
    if (!m_prepared) return;  // starts once prepared
    if (m_paused) {
        m_paused = false;
        for (auto& ref : m_playingSources)
            if (AudioSource* s = ref.get()) s->UnPause();
        // A player paused before its playback began has nothing to resume and goes on to
        // BeginPlayback.
        if (m_playing) return;
    }
    if (m_playing) return;
    BeginPlayback();
}

void VideoPlayer::BeginPlayback() {
    const VideoInfo& info = m_decoder->info();
    // m_frame is still -1 before the first picture, so a time set between preparing and the first
    // Play is kept.
    if (m_frame >= 0) {  // played before, to its end: from the start again
        m_epoch = m_decoder->Seek(0.0);
        m_clock = 0.0;
    }
    // One slot for each sound track of the file, so that indices match; a slot stays null when no
    // source plays its track.
    std::vector<std::shared_ptr<VideoAudioStream>> sinks(info.audioTracks.size());
    m_playingSources.clear();
    if (audioOutputMode == VideoAudioOutputMode::AudioSource) {
        const std::size_t tracks = std::min<std::size_t>(m_controlledTracks, info.audioTracks.size());
        for (std::size_t t = 0; t < tracks; ++t) {
            AudioSource* source = GetTargetAudioSource(static_cast<std::uint16_t>(t));
            if (source == nullptr || !IsAudioTrackEnabled(static_cast<std::uint16_t>(t))) continue;
            sinks[t] = std::make_shared<VideoAudioStream>(info.audioTracks[t].frequency, info.audioTracks[t].channels);
            source->PlayStream(sinks[t], m_speed);
            // Pause may have been called while the file was still opening; the new source has to
            // start out paused as well.
            if (m_paused) source->Pause();
            m_playingSources.emplace_back(source);
        }
    }
    m_decoder->Start(std::move(sinks));
    m_decoder->SetLooping(m_looping);
    m_playing = true;
    // When waiting for the first picture, the clock is left stopped here and ShowDue starts it.
    m_clockRunning = !waitForFirstFrame;
    started.Raise(this);
}

void VideoPlayer::Pause() {
    // Pausing an unopened player prepares it without setting m_playWanted, so it does not start by
    // itself.
    if (!m_decoder) Prepare();
    if (m_paused) return;
    m_paused = true;
    for (auto& ref : m_playingSources)
        if (AudioSource* s = ref.get()) s->Pause();
}

void VideoPlayer::Stop() {
    for (auto& ref : m_playingSources)
        if (AudioSource* s = ref.get()) s->Stop();
    m_playingSources.clear();
    m_decoder.reset();
    // The settings, target sources and texture object survive; the next preparation reuses the
    // texture, resized if needed.
    m_shown = {};
    m_prepared = m_playWanted = m_playing = m_paused = m_clockRunning = false;
    m_epoch = 0;
    m_clock = 0.0;
    m_frame = -1;
}

void VideoPlayer::Fail(const std::string& why) {
    // The text is put together before Stop, which destroys the decoder that `why` came from. The
    // event comes last, so a handler finds a stopped player and may start it again.
    const std::string message = "The video \"" + FilePath() + "\" cannot be played: " + why;
    Log::Error(message, this);
    Stop();
    errorReceived.Raise(this, message);
}

void VideoPlayer::ReachEnd() {
    // The decoder stays open, so a later Play only has to seek. The flags are cleared before the
    // event so that a handler can call Play at once.
    m_playing = false;
    m_clockRunning = false;
    for (auto& ref : m_playingSources)
        if (AudioSource* s = ref.get()) s->Stop();
    m_playingSources.clear();
    loopPointReached.Raise(this);
}

void VideoPlayer::ShowDue(bool synchronous) {
    // Half a frame ahead is enough to reach the first picture but not the second: at 25 frames per
    // second and clock 0, due is 0.02 and the second picture comes at 0.04.
    const double fps = std::max(1.0, m_decoder->info().frameRate);
    // Before the clock runs, the first picture of the epoch is what is due.
    const double due = m_clockRunning ? m_clock : m_clock + 0.5 / fps;
    bool got = false;
    // Synchronously, the picture due is known once one at or after the clock has arrived.
    while (synchronous && !m_decoder->HasReached(m_epoch, due) && !m_decoder->Finished(m_epoch) &&
           m_decoder->status() != VideoDecoder::Status::Failed) {
        if (!m_decoder->WaitUntilReached(m_epoch, due, kSyncTimeout)) {
            Log::Error("The video decoder fell behind for more than 20 s", this);
            break;
        }
        // `got` keeps a picture taken while waiting, even if the last TakeDue below finds nothing
        // newer.
        if (m_decoder->TakeDue(m_epoch, due, m_shown)) got = true;
    }
    if (m_decoder->TakeDue(m_epoch, due, m_shown)) got = true;
    if (!got) return;
    if (Texture2D* tex = m_texture.get()) {
        tex->SwapPixels32(m_shown.pixels);  // the texture's old pixels go back to the decoder's pool
        tex->Apply(false);
    }
    m_frame = m_shown.index;
    if (!m_clockRunning && m_playing) {
        m_clockRunning = true;
        // The clock starts from the picture's own time, so time spent waiting for it is not
        // counted.
        m_clock = m_shown.time;
    }
}

void VideoPlayer::RenderStep(float realDelta, bool synchronous) {
    if (!m_decoder) return;
    if (synchronous && !m_prepared) m_decoder->WaitUntilOpened(kSyncTimeout);
    // Checked before the pause and play tests, so a failure is reported even when the player is
    // paused or idle.
    if (m_decoder->status() == VideoDecoder::Status::Failed) {
        Fail(m_decoder->error());
        return;
    }
    if (!m_prepared) {
        if (m_decoder->status() != VideoDecoder::Status::Ready) return;
        m_prepared = true;
        const VideoInfo& info = m_decoder->info();
        Texture2D* tex = m_texture.get();
        if (tex == nullptr) {
            tex = Texture2D::Create(info.width, info.height, TextureFormat::RGBA32, false);
            tex->name(name() + " video");
            m_texture = tex;
        } else if (tex->width() != info.width || tex->height() != info.height) {
            tex->Reinitialize(info.width, info.height);
        }
        // Opaque black until the first picture arrives, also when a texture from an earlier file
        // is reused.
        tex->SetPixels32(std::vector<Color32>(static_cast<std::size_t>(info.width) * info.height, Color32(0, 0, 0, 255)));
        tex->Apply(false);
        // A handler may destroy or stop the player; the reference tells whether the members may
        // still be touched.
        Ref<VideoPlayer> self(this);
        prepareCompleted.Raise(this);
        if (!self || !m_decoder) return;
        if (m_playWanted) BeginPlayback();
        if (m_playing) ShowDue(synchronous);
        return;
    }
    if (!m_playing || m_paused) return;

    const VideoInfo& info = m_decoder->info();
    const double fps = std::max(1.0, info.frameRate);
    if (m_clockRunning) {
        // A step of 0.02 s at speed 2 moves the clock by 0.04 s. The limit below holds it at most
        // one frame past the picture shown while later ones are missing.
        double next = m_clock + static_cast<double>(realDelta) * m_speed;
        // Without skipping, the clock waits for pictures that are late.
        if (!skipOnDrop && !synchronous && !m_decoder->HasBeyond(m_epoch, m_clock) && !m_decoder->Finished(m_epoch))
            next = std::min(next, m_shown.time + 1.0 / fps);
        m_clock = next;
    }
    const double len = info.length;
    if (len > 0.0 && m_clock >= len) {
        if (!m_looping) {
            // Holding the clock at the length lets the last picture be shown before playback ends.
            m_clock = len;
            ShowDue(synchronous);
            ReachEnd();
            return;
        }
        Ref<VideoPlayer> self(this);
        // One long step can cross several ends: with length 2 and clock 5 the clock becomes 1, the
        // epoch rises by 2 and the event is raised twice.
        while (m_clock >= len) {
            m_clock -= len;
            ++m_epoch;
            loopPointReached.Raise(this);
            if (!self || !m_decoder || !m_playing) return;
        }
    }
    ShowDue(synchronous);
    // A file shorter than it says ends with its last picture.
    if (!m_looping && m_decoder->Finished(m_epoch) && m_clock >= m_shown.time + 1.0 / fps) ReachEnd();
}

void VideoPlayer::OnEnable() {
    if (playOnAwake && !m_url.empty()) Play();
}

void VideoPlayer::OnDisable() {
    if (m_decoder) Stop();
}

void VideoPlayer::OnDestroy() {
    if (m_decoder) Stop();
    // The world or its video system may not exist at this point, so both are looked up and tested.
    if (World* w = World::CurrentOrNull())
        if (auto* sys = w->FindSystem<VideoSystem>()) sys->Remove(this);
}

}  // namespace platform
