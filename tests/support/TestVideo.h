/*
 * Encodes generated pictures and a tone into an MP4 file, and offers helpers to read, rewrite and
 * damage such files. Write opens the encoders, writes the header, encodes the whole video and then
 * the whole audio, and finishes with the trailer; a shared drain step moves packets from either
 * encoder into the file. MakeCodecUnknown works on the finished file, through ReadAll and
 * WriteAll.
 */
#pragma once
// Short video files made on the spot with the ffmpeg encoders, for the video tests and the
// video benchmark: H.264 in MP4 (MPEG-4 part 2 where the H.264 encoder is missing), pictures
// of four coloured quadrants (red top left, green top right, blue bottom left, white bottom
// right) with a grey bar that moves one step a frame, and optionally an AAC sine tone.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testvideo {

// The defaults give 60 pictures and 88200 samples per channel. Width and height should be even,
// because YUV420P stores colour at half size, and the width at least 4, because the bar's position
// is taken modulo width / 4.
struct Options {
    int width = 160;
    int height = 96;
    int fps = 30;
    double seconds = 2.0;
    bool video = true;
    bool audio = true;
    bool faststart = false;  // the index before the data, so a cut file still opens
    const char* preset = "ultrafast";  // the H.264 encoder's speed (slower presets decode slower too)
};

// On failure returns false and, if error is given, puts a short reason there.
inline bool Write(const std::string& path, const Options& o, std::string* error = nullptr) {
    auto fail = [&](const char* what) {
        if (error) *error = what;
        return false;
    };
    AVFormatContext* fmt = nullptr;
    if (avformat_alloc_output_context2(&fmt, nullptr, "mp4", path.c_str()) < 0) return fail("no mp4 muxer");
    AVCodecContext* venc = nullptr;
    AVCodecContext* aenc = nullptr;
    AVStream* vs = nullptr;
    AVStream* as = nullptr;
    if (o.video) {
        const AVCodec* c = avcodec_find_encoder_by_name("libx264");
        if (c == nullptr) c = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        if (c == nullptr) return fail("no video encoder");
        vs = avformat_new_stream(fmt, nullptr);
        venc = avcodec_alloc_context3(c);
        venc->width = o.width;
        venc->height = o.height;
        venc->pix_fmt = AV_PIX_FMT_YUV420P;
        venc->time_base = AVRational{1, o.fps};
        venc->framerate = AVRational{o.fps, 1};
        // At least one key frame a second, which gives seeking a place to land.
        venc->gop_size = o.fps;
        // Without B-frames packets leave the encoder in display order.
        venc->max_b_frames = 0;
        venc->bit_rate = 400000;
        // MP4 keeps the codec's set-up data in the file header, not in the stream. The flag must
        // be set before avcodec_open2 to have that effect.
        if (fmt->oformat->flags & AVFMT_GLOBALHEADER) venc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        // These two are private options of libx264. With crf set it aims at constant quality, so
        // the bit rate above matters for the MPEG-4 fallback.
        if (std::strcmp(c->name, "libx264") == 0) {
            av_opt_set(venc->priv_data, "preset", o.preset, 0);
            av_opt_set(venc->priv_data, "crf", "18", 0);
        }
        if (avcodec_open2(venc, c, nullptr) < 0) return fail("video encoder refused");
        // Copied only after opening, when the encoder has filled in its set-up data.
        avcodec_parameters_from_context(vs->codecpar, venc);
        vs->time_base = venc->time_base;
    }
    if (o.audio) {
        const AVCodec* c = avcodec_find_encoder(AV_CODEC_ID_AAC);
        if (c == nullptr) return fail("no AAC encoder");
        as = avformat_new_stream(fmt, nullptr);
        aenc = avcodec_alloc_context3(c);
        aenc->sample_rate = 44100;
        aenc->sample_fmt = AV_SAMPLE_FMT_FLTP;
        av_channel_layout_default(&aenc->ch_layout, 2);
        aenc->bit_rate = 96000;
        aenc->time_base = AVRational{1, 44100};
        if (fmt->oformat->flags & AVFMT_GLOBALHEADER) aenc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (avcodec_open2(aenc, c, nullptr) < 0) return fail("audio encoder refused");
        avcodec_parameters_from_context(as->codecpar, aenc);
        as->time_base = aenc->time_base;
    }
    if (avio_open(&fmt->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) return fail("cannot write the file");
    AVDictionary* mux = nullptr;
    if (o.faststart) av_dict_set(&mux, "movflags", "faststart", 0);
    if (avformat_write_header(fmt, &mux) < 0) return fail("header refused");
    // avformat_write_header leaves the options it did not use in the dictionary, which still has
    // to be freed.
    av_dict_free(&mux);

    AVPacket* pkt = av_packet_alloc();
    auto drain = [&](AVCodecContext* enc, AVStream* st) {
        // Ends when the encoder wants more input or has been flushed; both come back as negative
        // codes.
        while (avcodec_receive_packet(enc, pkt) >= 0) {
            // The muxer may choose another stream time base in avformat_write_header, so
            // timestamps are converted from the encoder's.
            av_packet_rescale_ts(pkt, enc->time_base, st->time_base);
            pkt->stream_index = st->index;
            // Takes over the packet's data and leaves pkt blank, so one packet serves every round.
            av_interleaved_write_frame(fmt, pkt);
        }
    };
    const int frames = static_cast<int>(std::lround(o.seconds * o.fps));
    if (venc != nullptr) {
        AVFrame* f = av_frame_alloc();
        f->format = AV_PIX_FMT_YUV420P;
        f->width = o.width;
        f->height = o.height;
        av_frame_get_buffer(f, 0);
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(o.width) * o.height * 4);
        SwsContext* sws = sws_getContext(o.width, o.height, AV_PIX_FMT_RGBA, o.width, o.height, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                                         nullptr, nullptr, nullptr);
        for (int i = 0; i < frames; ++i) {
            for (int y = 0; y < o.height; ++y)
                for (int x = 0; x < o.width; ++x) {
                    std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * o.width + x) * 4];
                    // For the bottom left quadrant top is false and left true, which gives (0, 0,
                    // 255), blue; bottom right gives 255 three times, white.
                    const bool top = y < o.height / 2, left = x < o.width / 2;
                    const std::uint8_t r = top ? (left ? 255 : 0) : (left ? 0 : 255);
                    const std::uint8_t g = top ? (left ? 0 : 255) : (left ? 0 : 255);
                    const std::uint8_t b = top ? 0 : 255;
                    p[0] = r; p[1] = g; p[2] = b; p[3] = 255;
                    // At 160 by 96 the bar covers rows 46 to 50 and is four pixels wide. There are
                    // 40 positions, so frame 41 is back at position 1.
                    if (std::abs(y - o.height / 2) < 3 && x / 4 == i % (o.width / 4)) p[0] = p[1] = p[2] = 128;  // moving bar
                }
            // The encoder may still hold the previous picture's buffer; this gives the frame one
            // of its own before it is overwritten.
            av_frame_make_writable(f);
            const std::uint8_t* src[1] = {rgba.data()};
            const int stride[1] = {o.width * 4};
            sws_scale(sws, src, stride, 0, o.height, f->data, f->linesize);
            // Counted in units of 1 / fps, so frame 45 at 30 fps is shown at 1.5 seconds.
            f->pts = i;
            avcodec_send_frame(venc, f);
            drain(venc, vs);
        }
        // A null frame flushes the encoder; the drain after it collects the packets held back so
        // far.
        avcodec_send_frame(venc, nullptr);
        drain(venc, vs);
        sws_freeContext(sws);
        av_frame_free(&f);
    }
    if (aenc != nullptr) {
        AVFrame* f = av_frame_alloc();
        f->format = AV_SAMPLE_FMT_FLTP;
        // The encoder sets its frame size when it is opened, and each frame sent must have that
        // many samples.
        f->nb_samples = aenc->frame_size;
        av_channel_layout_copy(&f->ch_layout, &aenc->ch_layout);
        f->sample_rate = 44100;
        av_frame_get_buffer(f, 0);
        const auto total = static_cast<std::int64_t>(o.seconds * 44100);
        // Only whole frames are sent, so the tone runs slightly over: at 1024 samples a frame,
        // 88200 samples take 87 frames, or 89088 samples.
        for (std::int64_t at = 0; at < total; at += aenc->frame_size) {
            av_frame_make_writable(f);
            for (int ch = 0; ch < 2; ++ch) {
                auto* d = reinterpret_cast<float*>(f->data[ch]);
                // The phase comes from the absolute sample position, so the 440 Hz wave continues
                // without a jump between frames.
                for (int s = 0; s < aenc->frame_size; ++s) d[s] = 0.3f * std::sin(2.0f * 3.14159265f * 440.0f * (at + s) / 44100.0f);
            }
            f->pts = at;
            avcodec_send_frame(aenc, f);
            drain(aenc, as);
        }
        avcodec_send_frame(aenc, nullptr);
        drain(aenc, as);
        av_frame_free(&f);
    }
    // Completes the index, without which the file cannot be played, so it must come before the
    // output is closed.
    av_write_trailer(fmt);
    av_packet_free(&pkt);
    avcodec_free_context(&venc);
    avcodec_free_context(&aenc);
    avio_closep(&fmt->pb);
    avformat_free_context(fmt);
    return true;
}

// A file that cannot be opened gives an empty vector.
inline std::vector<std::uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The same file with its video codec's tag replaced by one no decoder knows.
inline bool MakeCodecUnknown(const std::string& path) {
    auto bytes = ReadAll(path);
    bool changed = false;
    // The four bytes before a tag hold its box's size, highest byte first, so two leading zeros
    // mean a box under 64 KB. That passes over the same letters in the file's list of brands,
    // where another brand's letters stand before them. Starting at 4 keeps the look back inside
    // the data.
    for (const char* tag : {"avc1", "mp4v"})
        for (std::size_t i = 4; i + 4 <= bytes.size(); ++i)
            if (std::memcmp(&bytes[i], tag, 4) == 0 && (std::memcmp(&bytes[i - 4], "\0\0", 2) == 0)) {
                // Same length as the tag it replaces, so the sizes and offsets stored in the file
                // still hold.
                std::memcpy(&bytes[i], "qqzz", 4);
                changed = true;
            }
    WriteAll(path, bytes);
    return changed;
}

}  // namespace testvideo
