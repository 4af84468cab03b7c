/*
 * Decodes one video file on a background thread and passes pictures and sound to the threads that
 * show and play them. The thread loads the reader module, opens the file, reports Ready and waits
 * for Start; then the reader pulls buffers through PictureBuffer and PictureDone into m_frames,
 * while sound goes into one ring per track. The main thread drains m_frames with TakeDue, and
 * pixel storage circulates through m_pool. m_lock guards the shared queue and flags, m_signal
 * announces changes to them, and epoch numbers keep pictures from either side of a seek or loop
 * apart.
 */
#include "platform/video/VideoDecoder.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace platform {

// ---------------------------------------------------------------------------------------------
// Sound tracks

VideoAudioStream::VideoAudioStream(int frequency, int channels, double seconds)
    : m_frequency(frequency), m_channels(channels),
      m_ring(static_cast<std::size_t>(std::max(1.0, seconds * frequency)) * static_cast<std::size_t>(channels)) {}

// Positions count frames, so each is multiplied by the channel count to reach samples. With a
// capacity of 4, m_head 3 and 2 frames held, slots 3 and 0 are copied and m_head becomes 1. When
// fewer frames are held than asked for, the return value says how many were written; the rest of
// `out` is left untouched.
std::size_t VideoAudioStream::Read(std::int16_t* out, std::size_t frames) {
    std::lock_guard lock(m_lock);
    const std::size_t capacity = m_ring.size() / m_channels;
    const std::size_t n = std::min(frames, m_count);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t at = (m_head + i) % capacity;
        std::copy_n(m_ring.data() + at * m_channels, m_channels, out + i * m_channels);
    }
    m_head = (m_head + n) % capacity;
    m_count -= n;
    return n;
}

// An empty ring alone is not the end, since the decoder may just be behind; Finish(true) must have
// been called as well.
bool VideoAudioStream::AtEnd() const {
    std::lock_guard lock(m_lock);
    return m_finished && m_count == 0;
}

// Writes after the last held frame and never overwrites unread sound. With a capacity of 4, m_head
// 3 and m_count 2, the first free slot is (3 + 2) % 4 = 1; pushing 5 frames stores 2 and drops the
// last 3.
void VideoAudioStream::Push(const std::int16_t* samples, std::size_t frames) {
    std::lock_guard lock(m_lock);
    const std::size_t capacity = m_ring.size() / m_channels;
    const std::size_t n = std::min(frames, capacity - m_count);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t at = (m_head + m_count + i) % capacity;
        std::copy_n(samples + i * m_channels, m_channels, m_ring.data() + at * m_channels);
    }
    m_count += n;
}

void VideoAudioStream::Clear() {
    std::lock_guard lock(m_lock);
    m_head = m_count = 0;
    m_finished = false;
}

void VideoAudioStream::Finish(bool finished) {
    std::lock_guard lock(m_lock);
    m_finished = finished;
}

std::size_t VideoAudioStream::bufferedFrames() const {
    std::lock_guard lock(m_lock);
    return m_count;
}

// ---------------------------------------------------------------------------------------------
// The reader module, opened once for the process at the first video

namespace {

struct ReaderModule {
    std::mutex lock;
    std::string path;  // "" : the built one
    std::string loadedFrom;
    CreateMediaReaderFn create = nullptr;
};

// A function-local static is built on first use, and the language makes that safe when several
// decoder threads arrive together.
ReaderModule& Module() {
    static ReaderModule m;
    return m;
}

std::string BuiltModulePath() {
    // Beside the executable first (a game laid out for players), then where the build put it.
    std::error_code ec;
    // The link names the running executable, so the lookup does not depend on the working
    // directory.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto beside = exe.parent_path() / std::filesystem::path(PLATFORM_VIDEO_MODULE).filename();
        if (std::filesystem::exists(beside, ec)) return beside.string();
    }
    return PLATFORM_VIDEO_MODULE;
}

// The reader factory, loading the module first if needed; nullptr with the reason when it
// cannot be loaded. The module stays loaded: readers made from it may outlive any one decoder.
CreateMediaReaderFn LoadReader(std::string& error) {
    ReaderModule& m = Module();
    // Held across dlopen, so decoders starting at the same time load the module once and the later
    // ones find it cached.
    std::lock_guard lock(m.lock);
    const std::string path = m.path.empty() ? BuiltModulePath() : m.path;
    // The cache is tied to the path it came from, so a changed modulePath loads again for the next
    // decoder.
    if (m.create != nullptr && m.loadedFrom == path) return m.create;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        error = "the video decoder cannot be loaded (" + std::string(why != nullptr ? why : path) + ")";
        return nullptr;
    }
    auto create = reinterpret_cast<CreateMediaReaderFn>(dlsym(handle, kCreateMediaReader));
    if (create == nullptr) {
        error = "the video decoder cannot be loaded (" + path + " has no " + kCreateMediaReader + ")";
        return nullptr;
    }
    // Stored only once both steps have succeeded; a failed load leaves the earlier factory and its
    // path in place.
    m.create = create;
    m.loadedFrom = path;
    return create;
}

}  // namespace

void VideoDecoder::modulePath(std::string path) {
    std::lock_guard lock(Module().lock);
    Module().path = std::move(path);
}

std::string VideoDecoder::modulePath() {
    std::lock_guard lock(Module().lock);
    return Module().path.empty() ? BuiltModulePath() : Module().path;
}

// ---------------------------------------------------------------------------------------------
// The decoder thread

VideoDecoder::VideoDecoder(std::string path) : m_path(std::move(path)) {
    m_thread = std::thread([this] { Run(); });
}

VideoDecoder::~VideoDecoder() {
    {
        std::lock_guard lock(m_lock);
        // m_quit is atomic, yet it is set under the lock: otherwise a waiter could test its
        // condition, miss this change and the notification, and sleep on while join waits for it.
        m_quit = true;
    }
    m_signal.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void VideoDecoder::Fail(std::string error) {
    {
        std::lock_guard lock(m_lock);
        m_status = Status::Failed;
        m_error = std::move(error);
    }
    m_signal.notify_all();
}

bool VideoDecoder::Open(std::string& error) {
    std::error_code ec;
    // MediaReader::Open requires an existing, non-empty file, so both are checked first, before
    // the module is loaded.
    if (!std::filesystem::is_regular_file(m_path, ec)) {
        error = "the file does not exist";
        return false;
    }
    if (std::filesystem::file_size(m_path, ec) == 0) {
        error = "the file is empty";
        return false;
    }
    CreateMediaReaderFn create = LoadReader(error);
    if (create == nullptr) return false;
    m_reader.reset(create());
    if (!m_reader->Open(m_path, m_quit, m_info, error)) return false;
    // Pictures that fit in 16 MB at 4 bytes a pixel, held between 2 and 8. 1280x720 takes
    // 3,686,400 bytes, giving 4; 640x360 would give 18 and is cut to 8; 3840x2160 gives 0 and is
    // raised to 2, so large pictures exceed the 16 MB.
    m_queueLength = std::clamp<std::size_t>((16u << 20) / (static_cast<std::size_t>(m_info.width) * m_info.height * 4), 2, 8);
    return true;
}

void VideoDecoder::Run() {
    std::string error;
    if (!Open(error)) {
        Fail(std::move(error));
        return;
    }
    {
        std::unique_lock lock(m_lock);
        // Setting the status under the lock publishes m_info and m_queueLength, which Open filled
        // without it; other threads may read them once they have seen Ready.
        m_status = Status::Ready;
        m_signal.notify_all();
        m_signal.wait(lock, [this] { return m_started || m_quit; });
    }
    if (!m_quit) DecodeLoop();
}

Color32* VideoDecoder::PictureBuffer(double time) {
    if (time < m_skipBefore) return nullptr;
    {
        std::unique_lock lock(m_lock);
        // This wait is what holds the decoder back: with a full queue the thread sleeps here,
        // inside reader.Next, until a picture is taken. A seek or shutdown must also wake it, and
        // the picture is then dropped.
        m_signal.wait(lock, [this] { return m_frames.size() < m_queueLength || m_quit || m_seekPending; });
        if (m_quit || m_seekPending) return nullptr;
        // m_picture still has its storage if the previous picture was discarded, so the pool is
        // used only when it has none.
        if (m_picture.pixels.empty() && !m_pool.empty()) {
            m_picture.pixels = std::move(m_pool.back());
            m_pool.pop_back();
        }
    }
    m_picture.epoch = m_readEpoch;
    m_picture.time = time;
    // Rounded rather than truncated because times are inexact: 0.1001 s at 29.97 frames a second
    // gives 2.999997, which is frame 3.
    m_picture.index = std::llround(time * m_info.frameRate);
    m_picture.pixels.resize(static_cast<std::size_t>(m_info.width) * m_info.height);
    return m_picture.pixels.data();
}

void VideoDecoder::PictureDone() {
    {
        std::lock_guard lock(m_lock);
        // Seek may have run while the pixels were being written without the lock; the picture then
        // belongs to an old epoch and must not enter the queue.
        if (m_seekPending || m_readEpoch != m_epoch) return;  // kept for the next picture
        m_frames.push_back(std::move(m_picture));
        m_picture = VideoFrame{};
    }
    m_signal.notify_all();
}

void VideoDecoder::DecodeLoop() {
    MediaReader& reader = *m_reader;
    bool atEnd = false;
    auto seek = [&](double seconds) {
        reader.Seek(seconds);
        for (auto& s : m_sinks)
            if (s) s->Clear();
        // Half a frame of slack keeps the target picture despite rounding. At 25 frames a second,
        // a seek to 2.0 sets 1.98: the picture at 1.96 is dropped, the one at 2.0 kept.
        m_skipBefore = seconds - 0.5 / m_info.frameRate;
        atEnd = false;
    };

    for (;;) {
        {
            std::unique_lock lock(m_lock);
            if (atEnd) m_signal.wait(lock, [this] { return m_quit || m_seekPending || m_looping; });
            if (m_quit) return;
            // Tested before the loop wrap, so a requested seek wins over returning to the start.
            // Several seeks made before this point collapse into one: after two from epoch 0, only
            // the last target is visited and its frames carry epoch 2.
            if (m_seekPending) {
                m_seekPending = false;
                m_readEpoch = m_epoch;
                const double to = m_seekTo;
                lock.unlock();
                seek(to);
                continue;
            }
            if (atEnd && m_looping) {
                // A wrap has no caller to hand the new epoch to; the main thread can notice it
                // through HasBeyond or HasReached, which also accept later epochs.
                m_readEpoch = ++m_epoch;
                lock.unlock();
                seek(0.0);
                continue;
            }
        }
        const MediaReader::Read read = reader.Next(*this);
        if (read == MediaReader::Read::Stopped) return;
        if (read == MediaReader::Read::Packet) continue;
        // Allows for stated lengths that differ slightly from the pictures: 0.25 s at 25 frames a
        // second, 0.3 s at 10. One frame is added to the last picture's time because it stays up
        // that long, so 9.96 counts as reaching 10.0.
        const double tolerance = std::max(0.25, 3.0 / m_info.frameRate);
        const double length = reader.statedLength(), reached = reader.lastPictureTime() + 1.0 / m_info.frameRate;
        if (length > 0.0 && reached < length - tolerance) {
            char text[160];
            std::snprintf(text, sizeof text, "the file ends after %.2f s of its %.2f s: it is truncated", std::max(0.0, reached), length);
            Fail(text);
            return;
        }
        {
            std::lock_guard lock(m_lock);
            if (!m_looping) {
                m_finishedEpoch = m_readEpoch;
                for (auto& s : m_sinks)
                    if (s) s->Finish(true);
            }
        }
        m_signal.notify_all();
        atEnd = true;
    }
}

// ---------------------------------------------------------------------------------------------
// Main thread

void VideoDecoder::Start(std::vector<std::shared_ptr<VideoAudioStream>> sinks) {
    {
        std::lock_guard lock(m_lock);
        if (m_started) return;
        m_sinks = std::move(sinks);
        // Gives every track a slot, null where no sink was passed. This relies on m_info being
        // filled, so Start belongs after Ready. m_sinks is not reassigned afterwards, which lets
        // the decoder thread read it without the lock.
        m_sinks.resize(m_info.audioTracks.size());
        m_started = true;
    }
    m_signal.notify_all();
}

void VideoDecoder::SetLooping(bool looping) {
    {
        std::lock_guard lock(m_lock);
        m_looping = looping;
    }
    m_signal.notify_all();
}

// Returns at once; the decoder thread moves the reader later. Queued pictures are dropped here
// already, which also frees a decoder sleeping on a full queue.
int VideoDecoder::Seek(double seconds) {
    int epoch;
    {
        std::lock_guard lock(m_lock);
        m_seekPending = true;
        m_seekTo = std::max(0.0, seconds);
        epoch = ++m_epoch;
        // Epochs count up from 0, so -1 matches none of them.
        m_finishedEpoch = -1;
        for (auto& f : m_frames) m_pool.push_back(std::move(f.pixels));
        m_frames.clear();
        for (auto& s : m_sinks)
            if (s) s->Finish(false);
    }
    m_signal.notify_all();
    return epoch;
}

VideoDecoder::Status VideoDecoder::status() const {
    std::lock_guard lock(m_lock);
    return m_status;
}

std::string VideoDecoder::error() const {
    std::lock_guard lock(m_lock);
    return m_error;
}

bool VideoDecoder::TakeDue(int epoch, double time, VideoFrame& out) {
    bool got = false;
    {
        std::lock_guard lock(m_lock);
        while (!m_frames.empty()) {
            VideoFrame& f = m_frames.front();
            if (f.epoch > epoch || (f.epoch == epoch && f.time > time + 1e-6)) break;
            if (f.epoch == epoch) {
                if (!out.pixels.empty()) m_pool.push_back(std::move(out.pixels));
                out = std::move(f);
                got = true;
            } else {
                m_pool.push_back(std::move(f.pixels));
            }
            m_frames.pop_front();
        }
    }
    if (got) m_signal.notify_all();
    return got;
}

// Reaching the end of the file is not enough: pictures of the epoch still queued have yet to be
// taken.
bool VideoDecoder::Finished(int epoch) const {
    std::lock_guard lock(m_lock);
    return m_finishedEpoch == epoch && std::none_of(m_frames.begin(), m_frames.end(), [epoch](auto& f) { return f.epoch == epoch; });
}

bool VideoDecoder::HasBeyond(int epoch, double time) const {
    std::lock_guard lock(m_lock);
    return std::any_of(m_frames.begin(), m_frames.end(),
                       [&](const VideoFrame& f) { return f.epoch > epoch || (f.epoch == epoch && f.time > time + 1e-6); });
}

bool VideoDecoder::HasReached(int epoch, double time) const {
    std::lock_guard lock(m_lock);
    return std::any_of(m_frames.begin(), m_frames.end(),
                       [&](const VideoFrame& f) { return f.epoch > epoch || (f.epoch == epoch && f.time >= time - 1e-6); });
}

// True means only that waiting is over, which includes failure, so the caller still has to check
// the state. The test from HasReached is repeated because calling it would lock m_lock a second
// time on this thread.
bool VideoDecoder::WaitUntilReached(int epoch, double time, std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_lock);
    return m_signal.wait_for(lock, timeout, [&] {
        if (m_status == Status::Failed || m_finishedEpoch == epoch) return true;
        if (m_frames.size() >= m_queueLength) return true;  // full: the caller must take some first
        return std::any_of(m_frames.begin(), m_frames.end(),
                           [&](const VideoFrame& f) { return f.epoch > epoch || (f.epoch == epoch && f.time >= time - 1e-6); });
    });
}

// Also true when opening failed; status() tells the two apart.
bool VideoDecoder::WaitUntilOpened(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_lock);
    return m_signal.wait_for(lock, timeout, [&] { return m_status != Status::Opening; });
}

void VideoDecoder::Recycle(std::vector<Color32>&& pixels) {
    std::lock_guard lock(m_lock);
    // Caps the idle storage kept here. Beyond the cap nothing is moved, and the pixels remain in
    // the caller's vector.
    if (m_pool.size() < m_queueLength + 2) m_pool.push_back(std::move(pixels));
}

}  // namespace platform
