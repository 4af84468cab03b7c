#include "platform/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace platform {

// ---------------------------------------------------------------------------------------------
// Sound tracks

VideoAudioStream::VideoAudioStream(int frequency, int channels, double seconds)
    : m_frequency(frequency), m_channels(channels),
      m_ring(static_cast<std::size_t>(std::max(1.0, seconds * frequency)) * static_cast<std::size_t>(channels)) {}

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

bool VideoAudioStream::AtEnd() const {
    std::lock_guard lock(m_lock);
    return m_finished && m_count == 0;
}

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
// The libav state, touched by the decoder thread only

struct VideoDecoder::Av {
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    int videoStream = -1;
    double timeBase = 0.0;
    double startTime = 0.0;
    double videoLength = 0.0;  // what the file says; 0 when it does not say
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    struct Track {
        int stream = -1;
        AVCodecContext* codec = nullptr;
        SwrContext* resampler = nullptr;
        int channels = 0;
        std::vector<std::int16_t> out;
    };
    std::vector<Track> tracks;
    double lastTime = -1.0;

    ~Av() {
        for (auto& t : tracks) {
            swr_free(&t.resampler);
            avcodec_free_context(&t.codec);
        }
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&video);
        avformat_close_input(&format);
    }
};

namespace {
std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

int Interrupt(void* quit) { return static_cast<std::atomic<bool>*>(quit)->load() ? 1 : 0; }

int DecodeThreads() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2u, 1u, 4u)); }
}  // namespace

VideoDecoder::VideoDecoder(std::string path) : m_path(std::move(path)), m_av(std::make_unique<Av>()) {
    m_thread = std::thread([this] { Run(); });
}

VideoDecoder::~VideoDecoder() {
    {
        std::lock_guard lock(m_lock);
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
    if (!std::filesystem::is_regular_file(m_path, ec)) {
        error = "the file does not exist";
        return false;
    }
    if (std::filesystem::file_size(m_path, ec) == 0) {
        error = "the file is empty";
        return false;
    }
    Av& av = *m_av;
    av.format = avformat_alloc_context();
    av.format->interrupt_callback = {&Interrupt, &m_quit};
    AVDictionary* options = nullptr;
    // A downloaded file is data, never a list of other files or addresses to fetch.
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    int rc = avformat_open_input(&av.format, m_path.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (rc < 0) {
        error = "it is not a video file that can be read (" + AvError(rc) + ")";
        return false;
    }
    if ((rc = avformat_find_stream_info(av.format, nullptr)) < 0) {
        error = "its streams cannot be read (" + AvError(rc) + ")";
        return false;
    }
    av.videoStream = av_find_best_stream(av.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (av.videoStream < 0) {
        error = "it has no video stream";
        return false;
    }
    AVStream* vs = av.format->streams[av.videoStream];
    const AVCodec* codec = avcodec_find_decoder(vs->codecpar->codec_id);
    if (codec == nullptr) {
        char tag[AV_FOURCC_MAX_STRING_SIZE] = {};
        av_fourcc_make_string(tag, vs->codecpar->codec_tag);
        error = std::string("its video codec is unknown (") + avcodec_get_name(vs->codecpar->codec_id) + ", tag " + tag + ")";
        return false;
    }
    av.video = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(av.video, vs->codecpar);
    av.video->thread_count = DecodeThreads();
    if ((rc = avcodec_open2(av.video, codec, nullptr)) < 0) {
        error = std::string("its ") + codec->name + " video cannot be decoded (" + AvError(rc) + ")";
        return false;
    }
    if (av.video->width <= 0 || av.video->height <= 0) {
        error = "its video has no picture size";
        return false;
    }
    av.timeBase = av_q2d(vs->time_base);
    av.startTime = vs->start_time != AV_NOPTS_VALUE ? vs->start_time * av.timeBase : 0.0;
    AVRational rate = av_guess_frame_rate(av.format, vs, nullptr);
    m_info.width = av.video->width;
    m_info.height = av.video->height;
    m_queueLength = std::clamp<std::size_t>((16u << 20) / (static_cast<std::size_t>(m_info.width) * m_info.height * 4), 2, 8);
    m_info.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 30.0;
    if (vs->duration != AV_NOPTS_VALUE) av.videoLength = vs->duration * av.timeBase;
    else if (av.format->duration != AV_NOPTS_VALUE) av.videoLength = static_cast<double>(av.format->duration) / AV_TIME_BASE;
    m_info.frameCount = vs->nb_frames > 0 ? vs->nb_frames : std::llround(av.videoLength * m_info.frameRate);
    // Containers often leave the last picture's own duration out of the stream's length.
    m_info.length = vs->nb_frames > 0 ? std::max(av.videoLength, static_cast<double>(vs->nb_frames) / m_info.frameRate) : av.videoLength;

    for (unsigned i = 0; i < av.format->nb_streams; ++i) {
        AVStream* s = av.format->streams[i];
        if (s->codecpar->codec_type != AVMEDIA_TYPE_AUDIO) continue;
        const AVCodec* ac = avcodec_find_decoder(s->codecpar->codec_id);
        if (ac == nullptr) continue;  // a track we cannot decode is as good as none
        Av::Track t;
        t.stream = static_cast<int>(i);
        t.codec = avcodec_alloc_context3(ac);
        avcodec_parameters_to_context(t.codec, s->codecpar);
        if (avcodec_open2(t.codec, ac, nullptr) < 0 || t.codec->sample_rate <= 0 || t.codec->ch_layout.nb_channels <= 0) {
            avcodec_free_context(&t.codec);
            continue;
        }
        t.channels = std::min(t.codec->ch_layout.nb_channels, 2);
        AVChannelLayout outLayout;
        av_channel_layout_default(&outLayout, t.channels);
        swr_alloc_set_opts2(&t.resampler, &outLayout, AV_SAMPLE_FMT_S16, t.codec->sample_rate, &t.codec->ch_layout,
                            t.codec->sample_fmt, t.codec->sample_rate, 0, nullptr);
        if (t.resampler == nullptr || swr_init(t.resampler) < 0) {
            swr_free(&t.resampler);
            avcodec_free_context(&t.codec);
            continue;
        }
        m_info.audioTracks.push_back({t.channels, t.codec->sample_rate});
        av.tracks.push_back(std::move(t));
    }
    av.packet = av_packet_alloc();
    av.frame = av_frame_alloc();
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
        m_status = Status::Ready;
        m_signal.notify_all();
        m_signal.wait(lock, [this] { return m_started || m_quit; });
    }
    if (!m_quit) DecodeLoop();
}

void VideoDecoder::DecodeLoop() {
    Av& av = *m_av;
    int epoch = 0;
    double skipBefore = -1.0;  // after a seek, frames before the target are decoded but not shown
    bool atEnd = false;
    auto seek = [&](double seconds) {
        const auto ts = static_cast<std::int64_t>((seconds + av.startTime) / av.timeBase);
        av_seek_frame(av.format, av.videoStream, ts, AVSEEK_FLAG_BACKWARD);
        avcodec_flush_buffers(av.video);
        for (auto& t : av.tracks) avcodec_flush_buffers(t.codec);
        for (auto& s : m_sinks)
            if (s) s->Clear();
        skipBefore = seconds - 0.5 / m_info.frameRate;
        av.lastTime = -1.0;
        atEnd = false;
    };

    auto deliver = [&](AVFrame* f) -> bool {  // false: stop (quit)
        const std::int64_t pts = f->best_effort_timestamp != AV_NOPTS_VALUE ? f->best_effort_timestamp : f->pts;
        const double time = pts != AV_NOPTS_VALUE ? pts * av.timeBase - av.startTime : av.lastTime + 1.0 / m_info.frameRate;
        av.lastTime = std::max(av.lastTime, time);
        if (time < skipBefore) return true;
        VideoFrame out;
        out.epoch = epoch;
        out.time = time;
        out.index = std::llround(time * m_info.frameRate);
        {
            std::unique_lock lock(m_lock);
            m_signal.wait(lock, [this] { return m_frames.size() < m_queueLength || m_quit || m_seekPending; });
            if (m_quit || m_seekPending) return !m_quit;
            if (!m_pool.empty()) {
                out.pixels = std::move(m_pool.back());
                m_pool.pop_back();
            }
        }
        const int w = m_info.width, h = m_info.height;
        out.pixels.resize(static_cast<std::size_t>(w) * h);
        av.scaler = sws_getCachedContext(av.scaler, f->width, f->height, static_cast<AVPixelFormat>(f->format), w, h,
                                         AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (av.scaler == nullptr) return true;
        // Textures keep their bottom row first: write the picture upside down.
        std::uint8_t* dst[4] = {reinterpret_cast<std::uint8_t*>(out.pixels.data() + static_cast<std::size_t>(w) * (h - 1)), nullptr, nullptr, nullptr};
        int stride[4] = {-4 * w, 0, 0, 0};
        sws_scale(av.scaler, f->data, f->linesize, 0, f->height, dst, stride);
        {
            std::lock_guard lock(m_lock);
            if (m_seekPending || epoch != m_epoch) {
                m_pool.push_back(std::move(out.pixels));
                return true;
            }
            m_frames.push_back(std::move(out));
        }
        m_signal.notify_all();
        return true;
    };

    auto receiveVideo = [&]() -> bool {
        for (;;) {
            int rc = avcodec_receive_frame(av.video, av.frame);
            if (rc < 0) return true;
            bool go = deliver(av.frame);
            av_frame_unref(av.frame);
            if (!go) return false;
        }
    };

    auto decodeAudio = [&](Av::Track& t, std::size_t index, const AVPacket* p) {
        if (index >= m_sinks.size() || !m_sinks[index]) return;
        if (avcodec_send_packet(t.codec, p) < 0) return;
        while (avcodec_receive_frame(t.codec, av.frame) >= 0) {
            const int outFrames = swr_get_out_samples(t.resampler, av.frame->nb_samples);
            t.out.resize(static_cast<std::size_t>(std::max(outFrames, 0)) * t.channels);
            std::uint8_t* out = reinterpret_cast<std::uint8_t*>(t.out.data());
            const int n = swr_convert(t.resampler, &out, outFrames, const_cast<const std::uint8_t**>(av.frame->extended_data), av.frame->nb_samples);
            if (n > 0) m_sinks[index]->Push(t.out.data(), static_cast<std::size_t>(n));
            av_frame_unref(av.frame);
        }
    };

    for (;;) {
        {
            std::unique_lock lock(m_lock);
            if (atEnd) m_signal.wait(lock, [this] { return m_quit || m_seekPending || m_looping; });
            if (m_quit) return;
            if (m_seekPending) {
                m_seekPending = false;
                epoch = m_epoch;
                const double to = m_seekTo;
                lock.unlock();
                seek(to);
                continue;
            }
            if (atEnd && m_looping) {
                epoch = ++m_epoch;
                lock.unlock();
                seek(0.0);
                continue;
            }
        }
        const int rc = av_read_frame(av.format, av.packet);
        if (rc < 0) {
            // The end, or data that stops making sense: drain what the decoder holds.
            avcodec_send_packet(av.video, nullptr);
            if (!receiveVideo()) return;
            avcodec_flush_buffers(av.video);
            const double tolerance = std::max(0.25, 3.0 / m_info.frameRate);
            if (av.videoLength > 0.0 && av.lastTime + 1.0 / m_info.frameRate < av.videoLength - tolerance) {
                char text[160];
                std::snprintf(text, sizeof text, "the file ends after %.2f s of its %.2f s: it is truncated",
                              std::max(0.0, av.lastTime + 1.0 / m_info.frameRate), av.videoLength);
                Fail(text);
                return;
            }
            {
                std::lock_guard lock(m_lock);
                if (!m_looping) {
                    m_finishedEpoch = epoch;
                    for (auto& s : m_sinks)
                        if (s) s->Finish(true);
                }
            }
            m_signal.notify_all();
            atEnd = true;
            continue;
        }
        if (av.packet->stream_index == av.videoStream) {
            avcodec_send_packet(av.video, av.packet);  // a damaged packet only costs its picture
            av_packet_unref(av.packet);
            if (!receiveVideo()) return;
            continue;
        }
        for (std::size_t i = 0; i < av.tracks.size(); ++i)
            if (av.tracks[i].stream == av.packet->stream_index) decodeAudio(av.tracks[i], i, av.packet);
        av_packet_unref(av.packet);
    }
}

// ---------------------------------------------------------------------------------------------
// Main thread

void VideoDecoder::Start(std::vector<std::shared_ptr<VideoAudioStream>> sinks) {
    {
        std::lock_guard lock(m_lock);
        if (m_started) return;
        m_sinks = std::move(sinks);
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

int VideoDecoder::Seek(double seconds) {
    int epoch;
    {
        std::lock_guard lock(m_lock);
        m_seekPending = true;
        m_seekTo = std::max(0.0, seconds);
        epoch = ++m_epoch;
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

bool VideoDecoder::WaitUntilReached(int epoch, double time, std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_lock);
    return m_signal.wait_for(lock, timeout, [&] {
        if (m_status == Status::Failed || m_finishedEpoch == epoch) return true;
        if (m_frames.size() >= m_queueLength) return true;  // full: the caller must take some first
        return std::any_of(m_frames.begin(), m_frames.end(),
                           [&](const VideoFrame& f) { return f.epoch > epoch || (f.epoch == epoch && f.time >= time - 1e-6); });
    });
}

bool VideoDecoder::WaitUntilOpened(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_lock);
    return m_signal.wait_for(lock, timeout, [&] { return m_status != Status::Opening; });
}

void VideoDecoder::Recycle(std::vector<Color32>&& pixels) {
    std::lock_guard lock(m_lock);
    if (m_pool.size() < m_queueLength + 2) m_pool.push_back(std::move(pixels));
}

}  // namespace platform
