// Decoding a 10 s 640x360 H.264 clip into a texture through the video player (its decoder
// thread, the hand-over at the render step, the texture upload) against a bare libavcodec
// loop over the same file that decodes every frame and converts it to RGBA the same way.
// The player runs synchronously, one picture per frame, so both do all 300 pictures.
// Prints "ratio: X", player over bare loop.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench/RatioReporter.h"
#include "platform/audio/AudioTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/RuntimeTypes.h"
#include "platform/runtime/World.h"
#include "platform/video/VideoPlayer.h"
#include "platform/video/VideoSystem.h"
#include "platform/video/VideoTypes.h"
#include "tests/support/TestVideo.h"

namespace {

const std::string& ClipPath() {
    // The initializer runs once, on the first call. Both benchmarks call this before their timed
    // loops, so encoding the clip is never part of a measurement.
    static const std::string path = [] {
        auto p = (std::filesystem::temp_directory_path() / "video-bench-640x360.mp4").string();
        testvideo::Options o;
        o.width = 640;
        o.height = 360;
        // The 300 pictures expected below, and the player's step of 1/30 second, both rest on this
        // length at 30 pictures a second.
        o.seconds = 10.0;
        o.audio = false;
        o.preset = "veryfast";
        std::string error;
        if (!testvideo::Write(p, o, &error)) std::fprintf(stderr, "cannot make the clip: %s\n", error.c_str());
        return p;
    }();
    return path;
}

// Half the hardware threads, kept within 1 to 4: 6 gives 3 and 16 gives 4. The lower bound also
// covers hardware_concurrency() returning 0 when the count is unknown.
int DecodeThreads() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2u, 1u, 4u)); }

void BareDecodeLoop(benchmark::State& state) {
    const std::string& path = ClipPath();
    // Kept outside the loop so that only the first picture allocates; later resizes to the same
    // size change nothing.
    std::vector<std::uint8_t> rgba;
    for (auto _ : state) {
        // Opening the file and setting up the decoder are timed in every iteration, just as the
        // player is given its url and started again each time.
        AVFormatContext* fmt = nullptr;
        avformat_open_input(&fmt, path.c_str(), nullptr, nullptr);
        avformat_find_stream_info(fmt, nullptr);
        const int vs = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        const AVCodec* codec = avcodec_find_decoder(fmt->streams[vs]->codecpar->codec_id);
        AVCodecContext* ctx = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(ctx, fmt->streams[vs]->codecpar);
        // Must be set before avcodec_open2, which sets up the decoder's threads.
        ctx->thread_count = DecodeThreads();
        avcodec_open2(ctx, codec, nullptr);
        AVPacket* pkt = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        SwsContext* sws = nullptr;
        int frames = 0;
        // Takes every picture that is ready. A packet may yield none or several, because the
        // decoder reorders pictures and holds some back, so the loop runs until the call returns a
        // negative code, either for more input needed or for the end of the stream.
        auto receive = [&] {
            while (avcodec_receive_frame(ctx, frame) >= 0) {
                // Creates the converter for the first picture and returns the same one while size
                // and format stay unchanged.
                sws = sws_getCachedContext(sws, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), frame->width,
                                           frame->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
                rgba.resize(static_cast<std::size_t>(frame->width) * frame->height * 4);
                // Writes the picture upside down: the destination starts at the last row and the
                // negative stride steps back. At 640x360 a row is 2560 bytes, so the first row
                // lands at offset 919040 and the last at 0.
                std::uint8_t* dst[4] = {rgba.data() + static_cast<std::size_t>(frame->width) * 4 * (frame->height - 1)};
                int stride[4] = {-4 * frame->width};
                sws_scale(sws, frame->data, frame->linesize, 0, frame->height, dst, stride);
                ++frames;
            }
        };
        while (av_read_frame(fmt, pkt) >= 0) {
            if (pkt->stream_index == vs) avcodec_send_packet(ctx, pkt);
            // Needed for skipped packets too, as av_read_frame hands over a new reference each
            // time. The decoder keeps its own reference to whatever it still needs.
            av_packet_unref(pkt);
            receive();
        }
        // A null packet starts draining, so the final receive() gets the pictures still held
        // inside the decoder. Without it the count would fall short of 300.
        avcodec_send_packet(ctx, nullptr);
        receive();
        benchmark::DoNotOptimize(rgba.data());
        // Marks the run as failed but doesn't leave the function, so the frees below still happen.
        if (frames != 300) state.SkipWithError("the bare loop did not see 300 pictures");
        sws_freeContext(sws);
        av_frame_free(&frame);
        av_packet_free(&pkt);
        avcodec_free_context(&ctx);
        avformat_close_input(&fmt);
    }
}

void PlayerIntoTexture(benchmark::State& state) {
    const std::string& path = ClipPath();
    platform::RegisterRuntimeTypes();
    platform::RegisterRenderTypes();
    platform::RegisterAudioTypes();
    platform::RegisterVideoTypes();
    platform::World world;
    platform::VideoSystem::Current().synchronous = true;
    auto* player = platform::GameObject::Create("Video")->AddComponent<platform::VideoPlayer>();
    bool ended = false;
    player->loopPointReached.Add([&](platform::VideoPlayer*) { ended = true; });
    for (auto _ : state) {
        player->url(path);
        // Cleared before Play(), since a true left from the previous iteration would end the inner
        // loop at once.
        ended = false;
        player->Play();
        // Starting `last` at -1 makes picture 0 count as a change.
        std::int64_t pictures = 0, last = -1;
        while (!ended) {
            world.Step(1.0f / 30.0f);
            // Counts changes of the index, not its value: a jump from 5 to 7 adds one, so skipped
            // pictures show up as a low total. The check below tolerates one missing change.
            if (player->frame() != last) ++pictures;
            last = player->frame();
        }
        benchmark::DoNotOptimize(player->texture()->GetPixels32().data());
        if (pictures < 299) state.SkipWithError("the player skipped pictures");
        player->Stop();
    }
}

// Wall time is used because decoding also runs on other threads, whose work the main thread's
// processor time would leave out.
BENCHMARK(BareDecodeLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(PlayerIntoTexture)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    av_log_set_level(AV_LOG_ERROR);
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The reporter has times to give only after the benchmarks have run.
    std::printf("10 s of 640x360 video: player into a texture %.1f ms, bare decode loop %.1f ms\n",
                reporter.Time("PlayerIntoTexture"), reporter.Time("BareDecodeLoop"));
    std::printf("ratio: %.2f\n", reporter.Ratio("PlayerIntoTexture", "BareDecodeLoop"));
    benchmark::Shutdown();
    return 0;
}
