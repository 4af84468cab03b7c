// The video decoder's file reader on libavformat, libavcodec, libswscale and libswresample,
// built as a module that the decoder opens at its first video (see MediaReader.h). It uses
// nothing of the engine but that header, so it links against ffmpeg alone.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <thread>

#include "platform/video/MediaReader.h"

namespace platform {
namespace {

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// ffmpeg calls this during blocking reads; a nonzero result makes it give up, so setting the flag
// ends a long open or read.
int Interrupt(void* quit) { return static_cast<const std::atomic<bool>*>(quit)->load() ? 1 : 0; }

// Half the hardware threads, from 1 to 4: 6 gives 3, 16 gives 4, and an unknown count, reported as
// 0, gives 1.
int DecodeThreads() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2u, 1u, 4u)); }

// Reads one file packet by packet and hands pictures and sound to a MediaSink. Open has to succeed
// before Seek or Next is called, and the calls share one packet and one frame, so they must not
// overlap.
class FfmpegReader final : public MediaReader {
public:
    // These calls accept null, so a reader whose Open failed halfway can be destroyed like any
    // other.
    ~FfmpegReader() override {
        for (auto& t : m_tracks) {
            swr_free(&t.resampler);
            avcodec_free_context(&t.codec);
        }
        sws_freeContext(m_scaler);
        av_frame_free(&m_frame);
        av_packet_free(&m_packet);
        avcodec_free_context(&m_video);
        avformat_close_input(&m_format);
    }

    bool Open(const std::string& path, const std::atomic<bool>& quit, VideoInfo& info, std::string& error) override {
        m_format = avformat_alloc_context();
        // Set before opening, since opening already reads the file. The flag is kept by address
        // and has to outlive the reader's use of it.
        m_format->interrupt_callback = {&Interrupt, const_cast<std::atomic<bool>*>(&quit)};
        AVDictionary* options = nullptr;
        // A downloaded file is data, never a list of other files or addresses to fetch.
        av_dict_set(&options, "protocol_whitelist", "file", 0);
        // On failure this frees the context and sets m_format to null, so the destructor does not
        // free it twice.
        int rc = avformat_open_input(&m_format, path.c_str(), nullptr, &options);
        av_dict_free(&options);
        if (rc < 0) {
            error = "it is not a video file that can be read (" + AvError(rc) + ")";
            return false;
        }
        if ((rc = avformat_find_stream_info(m_format, nullptr)) < 0) {
            error = "its streams cannot be read (" + AvError(rc) + ")";
            return false;
        }
        m_videoStream = av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (m_videoStream < 0) {
            error = "it has no video stream";
            return false;
        }
        AVStream* vs = m_format->streams[m_videoStream];
        const AVCodec* codec = avcodec_find_decoder(vs->codecpar->codec_id);
        if (codec == nullptr) {
            char tag[AV_FOURCC_MAX_STRING_SIZE] = {};
            av_fourcc_make_string(tag, vs->codecpar->codec_tag);
            error = std::string("its video codec is unknown (") + avcodec_get_name(vs->codecpar->codec_id) + ", tag " + tag + ")";
            return false;
        }
        m_video = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(m_video, vs->codecpar);
        m_video->thread_count = DecodeThreads();
        if ((rc = avcodec_open2(m_video, codec, nullptr)) < 0) {
            error = std::string("its ") + codec->name + " video cannot be decoded (" + AvError(rc) + ")";
            return false;
        }
        if (m_video->width <= 0 || m_video->height <= 0) {
            error = "its video has no picture size";
            return false;
        }
        m_timeBase = av_q2d(vs->time_base);
        // File times may start anywhere. With a time base of 1/90000 and a start of 180000, the
        // offset is 2.0 s, and a picture stamped 270000 is delivered at 1.0 s.
        m_startTime = vs->start_time != AV_NOPTS_VALUE ? vs->start_time * m_timeBase : 0.0;
        AVRational rate = av_guess_frame_rate(m_format, vs, nullptr);
        info.width = m_video->width;
        info.height = m_video->height;
        // The fallback of 30 also keeps the divisions by the frame rate valid.
        info.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 30.0;
        if (vs->duration != AV_NOPTS_VALUE) m_videoLength = vs->duration * m_timeBase;
        else if (m_format->duration != AV_NOPTS_VALUE) m_videoLength = static_cast<double>(m_format->duration) / AV_TIME_BASE;
        // Without a stored count it is estimated: 10.01 s at 30 frames per second gives 300.
        info.frameCount = vs->nb_frames > 0 ? vs->nb_frames : std::llround(m_videoLength * info.frameRate);
        // Containers often leave the last picture's own duration out of the stream's length.
        info.length = vs->nb_frames > 0 ? std::max(m_videoLength, static_cast<double>(vs->nb_frames) / info.frameRate) : m_videoLength;
        m_width = info.width;
        m_height = info.height;
        m_frameRate = info.frameRate;

        // Both track lists grow together, so an index means the same track in info.audioTracks, in
        // m_tracks and to the sink. Skipped tracks leave no gap: if the second of three cannot be
        // decoded, the third gets index 1.
        for (unsigned i = 0; i < m_format->nb_streams; ++i) {
            AVStream* s = m_format->streams[i];
            if (s->codecpar->codec_type != AVMEDIA_TYPE_AUDIO) continue;
            const AVCodec* ac = avcodec_find_decoder(s->codecpar->codec_id);
            if (ac == nullptr) continue;  // a track we cannot decode is as good as none
            Track t;
            t.stream = static_cast<int>(i);
            t.codec = avcodec_alloc_context3(ac);
            avcodec_parameters_to_context(t.codec, s->codecpar);
            if (avcodec_open2(t.codec, ac, nullptr) < 0 || t.codec->sample_rate <= 0 || t.codec->ch_layout.nb_channels <= 0) {
                avcodec_free_context(&t.codec);
                continue;
            }
            // Mono stays mono and anything wider is mixed down to stereo. The sample rate is the
            // same on both sides, so the resampler only converts layout and sample format.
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
            info.audioTracks.push_back({t.channels, t.codec->sample_rate});
            m_tracks.push_back(std::move(t));
        }
        m_packet = av_packet_alloc();
        m_frame = av_frame_alloc();
        return true;
    }

    double statedLength() const override { return m_videoLength; }
    double lastPictureTime() const override { return m_lastTime; }

    void Seek(double seconds) override {
        // The inverse of the conversion in Deliver: the start offset is added back before dividing
        // by the time base.
        const auto ts = static_cast<std::int64_t>((seconds + m_startTime) / m_timeBase);
        // Seeking backward lands on a key frame at or before the target, so pictures earlier than
        // `seconds` can be delivered first.
        av_seek_frame(m_format, m_videoStream, ts, AVSEEK_FLAG_BACKWARD);
        // The decoders still hold data from the old position, which would otherwise come out after
        // the seek.
        avcodec_flush_buffers(m_video);
        for (auto& t : m_tracks) avcodec_flush_buffers(t.codec);
        // Without this reset the maximum taken in Deliver would keep a time from before the seek.
        m_lastTime = -1.0;
    }

    Read Next(MediaSink& sink) override {
        const int rc = av_read_frame(m_format, m_packet);
        if (rc < 0) {
            // The end, or data that stops making sense: drain what the decoder holds.
            avcodec_send_packet(m_video, nullptr);
            if (!ReceiveVideo(sink)) return Read::Stopped;
            // After draining, the decoder refuses new packets until it is flushed; this readies it
            // for another pass.
            avcodec_flush_buffers(m_video);
            return Read::End;
        }
        if (m_packet->stream_index == m_videoStream) {
            avcodec_send_packet(m_video, m_packet);  // a damaged packet only costs its picture
            av_packet_unref(m_packet);
            return ReceiveVideo(sink) ? Read::Packet : Read::Stopped;
        }
        // Packets of streams that are not played match no track and are simply dropped.
        for (std::size_t i = 0; i < m_tracks.size(); ++i)
            if (m_tracks[i].stream == m_packet->stream_index) DecodeAudio(m_tracks[i], i, sink);
        av_packet_unref(m_packet);
        return Read::Packet;
    }

private:
    // The codec and resampler are freed by the reader's destructor, not by Track, so copies must
    // not be freed separately.
    struct Track {
        int stream = -1;
        AVCodecContext* codec = nullptr;
        SwrContext* resampler = nullptr;
        int channels = 0;
        // Kept between frames so that its memory is reused.
        std::vector<std::int16_t> out;
    };

    // False: stop (the sink is going).
    bool ReceiveVideo(MediaSink& sink) {
        for (;;) {
            // Usually this means that the decoder needs more input. One packet may yield no
            // picture or several, hence the loop.
            if (avcodec_receive_frame(m_video, m_frame) < 0) return true;
            const bool go = Deliver(*m_frame, sink);
            av_frame_unref(m_frame);
            if (!go) return false;
        }
    }

    bool Deliver(const AVFrame& f, MediaSink& sink) {
        const std::int64_t pts = f.best_effort_timestamp != AV_NOPTS_VALUE ? f.best_effort_timestamp : f.pts;
        // A picture without a timestamp is placed one frame after the latest: 2.0 s at 25 per
        // second gives 2.04 s.
        const double time = pts != AV_NOPTS_VALUE ? pts * m_timeBase - m_startTime : m_lastTime + 1.0 / m_frameRate;
        m_lastTime = std::max(m_lastTime, time);
        Color32* pixels = sink.PictureBuffer(time);
        // No buffer means this picture is skipped; decoding goes on unless the sink is stopping.
        if (pixels == nullptr) return !sink.Stopping();
        const int w = m_width, h = m_height;
        // The scaler is reused until the source size or format changes. The output keeps the size
        // given by Open, which the sink's buffers are made for.
        m_scaler = sws_getCachedContext(m_scaler, f.width, f.height, static_cast<AVPixelFormat>(f.format), w, h, AV_PIX_FMT_RGBA,
                                        SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (m_scaler == nullptr) return true;
        // Textures keep their bottom row first: write the picture upside down.
        std::uint8_t* dst[4] = {reinterpret_cast<std::uint8_t*>(pixels + static_cast<std::size_t>(w) * (h - 1)), nullptr, nullptr, nullptr};
        // Writing begins at the last row and each step goes back one row of four-byte pixels,
        // -2560 bytes at a width of 640.
        int stride[4] = {-4 * w, 0, 0, 0};
        sws_scale(m_scaler, f.data, f.linesize, 0, f.height, dst, stride);
        sink.PictureDone();
        return true;
    }

    void DecodeAudio(Track& t, std::size_t index, MediaSink& sink) {
        // Tested before decoding, so a track nobody listens to costs no decoding work.
        if (!sink.WantsSound(index)) return;
        if (avcodec_send_packet(t.codec, m_packet) < 0) return;
        while (avcodec_receive_frame(t.codec, m_frame) >= 0) {
            // This is an upper bound for each channel. The buffer holds interleaved samples: room
            // for 1024 stereo frames takes 2048 values. Only the n frames really written are
            // passed on.
            const int outFrames = swr_get_out_samples(t.resampler, m_frame->nb_samples);
            t.out.resize(static_cast<std::size_t>(std::max(outFrames, 0)) * t.channels);
            std::uint8_t* out = reinterpret_cast<std::uint8_t*>(t.out.data());
            const int n =
                swr_convert(t.resampler, &out, outFrames, const_cast<const std::uint8_t**>(m_frame->extended_data), m_frame->nb_samples);
            if (n > 0) sink.Sound(index, t.out.data(), static_cast<std::size_t>(n));
            av_frame_unref(m_frame);
        }
    }

    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_video = nullptr;
    int m_videoStream = -1;
    double m_timeBase = 0.0;
    double m_startTime = 0.0;
    double m_videoLength = 0.0;  // what the file says; 0 when it does not say
    double m_frameRate = 30.0;
    int m_width = 0, m_height = 0;
    SwsContext* m_scaler = nullptr;
    AVPacket* m_packet = nullptr;
    AVFrame* m_frame = nullptr;
    std::vector<Track> m_tracks;
    // -1 until a picture has been decoded since opening or the last seek.
    double m_lastTime = -1.0;
};

}  // namespace
}  // namespace platform

// C linkage keeps the symbol name unmangled and the visibility exports it, so the module can be
// searched for it by name. The caller owns the returned reader.
extern "C" __attribute__((visibility("default"))) platform::MediaReader* platform_CreateMediaReader() { return new platform::FfmpegReader(); }
