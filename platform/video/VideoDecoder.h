#pragma once
// Decoding of one video file on a thread of its own, for the video player: the file is opened
// and probed, then frames are decoded ahead into a short queue of RGBA pictures (bottom row
// first, like every texture) and sound tracks into ring buffers that audio sources play. The
// main thread takes what is due at the frame's render step and never waits on the file,
// unless it asks to (tests and benchmarks, see VideoSystem::synchronous).
//
// Every seek, and every wrap of a looping video, starts a new epoch; frames carry the epoch
// they were decoded in, so pictures from before a seek are never shown after it.
//
// Only local files are opened (libavformat may read nothing but the file itself). The reading
// itself is a MediaReader from the ffmpeg module, opened on the decoder's thread at the first
// video; when it cannot be opened the decoder fails with the loader's reason.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioData.h"
#include "platform/base/Color.h"
#include "platform/video/MediaReader.h"

namespace platform {

// Sound of one track, from the decoder thread to the mixer.
class VideoAudioStream final : public PcmStream {
public:
    VideoAudioStream(int frequency, int channels, double seconds = 1.0);
    int frequency() const override { return m_frequency; }
    int channels() const override { return m_channels; }
    std::size_t Read(std::int16_t* out, std::size_t frames) override;
    bool AtEnd() const override;
    bool Seek(double) override { return false; }  // the video seeks; the stream only follows

    // Decoder side. Samples that do not fit (nobody is listening) are dropped.
    void Push(const std::int16_t* samples, std::size_t frames);
    void Clear();
    void Finish(bool finished);
    std::size_t bufferedFrames() const;

private:
    const int m_frequency;
    const int m_channels;
    mutable std::mutex m_lock;
    std::vector<std::int16_t> m_ring;
    std::size_t m_head = 0;   // first frame to read
    std::size_t m_count = 0;  // frames held
    bool m_finished = false;
};

struct VideoFrame {
    int epoch = 0;
    double time = 0.0;         // seconds from the start of the video
    std::int64_t index = 0;    // frame number
    std::vector<Color32> pixels;
};

class VideoDecoder : private MediaSink {
public:
    // The ffmpeg module's file, as built; tests point it elsewhere to see a decoder that cannot
    // be loaded ("" goes back to the built one). Read when a decoder starts.
    static void modulePath(std::string path);
    static std::string modulePath();

    // Pictures decoded ahead: up to 8, and no more than about 16 MB of them.
    std::size_t queueLength() const { return m_queueLength; }

    explicit VideoDecoder(std::string path);
    ~VideoDecoder();  // stops and joins the thread
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Main thread. Decoding begins once Start is called (after the video is prepared), with
    // one sink per sound track to decode (null entries are skipped).
    void Start(std::vector<std::shared_ptr<VideoAudioStream>> sinks);
    void SetLooping(bool looping);
    // Goes to `seconds` and answers the epoch its frames will carry; older ones are dropped.
    // A looping video's wrap starts the next epoch by itself.
    int Seek(double seconds);

    enum class Status { Opening, Ready, Failed };
    Status status() const;
    const VideoInfo& info() const { return m_info; }  // once Ready
    std::string error() const;                          // once Failed

    // Takes the newest frame of `epoch` that is due at `time` (older ones go back to the pool)
    // and drops frames of earlier epochs; true when `out` got a new picture.
    bool TakeDue(int epoch, double time, VideoFrame& out);
    // Whether the decoder has run out of frames for `epoch` (the file ended and it is not
    // looping into a next epoch).
    bool Finished(int epoch) const;
    // Whether a frame of `epoch` later than `time` is queued, or of a later epoch.
    bool HasBeyond(int epoch, double time) const;
    // Whether the picture due at `time` is known: a frame of `epoch` at or after it is queued
    // (frames come in order), or one of a later epoch.
    bool HasReached(int epoch, double time) const;
    // Waits until HasReached, the end of `epoch`, a failure or a full queue. False after `timeout`.
    bool WaitUntilReached(int epoch, double time, std::chrono::milliseconds timeout);
    bool WaitUntilOpened(std::chrono::milliseconds timeout);
    // Returns a picture's storage for reuse.
    void Recycle(std::vector<Color32>&& pixels);

private:
    void Run();
    bool Open(std::string& error);
    void DecodeLoop();
    void Fail(std::string error);

    // The reader's side, on the decoder thread.
    Color32* PictureBuffer(double time) override;
    void PictureDone() override;
    bool Stopping() const override { return m_quit; }
    bool WantsSound(std::size_t track) const override { return track < m_sinks.size() && m_sinks[track]; }
    void Sound(std::size_t track, const std::int16_t* samples, std::size_t frames) override { m_sinks[track]->Push(samples, frames); }

    const std::string m_path;
    std::unique_ptr<MediaReader> m_reader;
    VideoInfo m_info;
    int m_readEpoch = 0;        // the epoch of what the reader hands over
    double m_skipBefore = -1.0;  // after a seek, pictures before the target are decoded but not shown
    VideoFrame m_picture;       // the one being written
    std::size_t m_queueLength = 4;

    mutable std::mutex m_lock;
    std::condition_variable m_signal;
    Status m_status = Status::Opening;
    std::string m_error;
    bool m_started = false;
    bool m_looping = false;
    bool m_seekPending = false;
    double m_seekTo = 0.0;
    int m_epoch = 0;          // the epoch being decoded
    int m_finishedEpoch = -1;
    std::deque<VideoFrame> m_frames;
    std::vector<std::vector<Color32>> m_pool;
    std::vector<std::shared_ptr<VideoAudioStream>> m_sinks;
    std::atomic<bool> m_quit{false};
    std::thread m_thread;
};

}  // namespace platform
