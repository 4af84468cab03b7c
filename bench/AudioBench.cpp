// 32 sources playing at once through the engine (audio sources on a world, the SDL2_mixer
// backend) against SDL2_mixer playing the same 32 chunks on its channels directly. Both run on
// SDL's "dummy" driver, which mixes at a real device's pace; the cost is CPU time per second
// of audio: the audio thread's (the mix) plus, for the engine, the main thread's frame work.
// Prints "ratio: X", engine over bare mixer.

#include <pthread.h>
#include <time.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "bench/RatioReporter.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTypes.h"
#include "platform/backend/SdlMixerBackend.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/RuntimeTypes.h"
#include "platform/runtime/World.h"

namespace {

constexpr int kSources = 32;
// Samples per second of the source tones, and also the length of each tone, which is why every
// clip lasts one second.
constexpr int kRate = 22050;

// One second of a different tone for each source.
std::vector<float> ToneSamples(int i) {
    std::vector<float> s(kRate);
    // Steps up a semitone per source from 110 Hz: source 12 plays 220 Hz and source 31 about 659
    // Hz.
    const float f = 110.0f * std::pow(2.0f, static_cast<float>(i) / 12.0f);
    for (int n = 0; n < kRate; ++n) s[n] = 0.2f * std::sin(6.2831853f * f * n / kRate);
    return s;
}

// CPU seconds used so far by the thread behind this clock. Time spent asleep does not count, so
// differences between two readings measure work, not waiting.
double ThreadCpu(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

// The audio thread, found from inside the mix.
std::atomic<bool> g_haveAudioThread{false};
pthread_t g_audioThread;
void Spot(int, void*, int, void*) {
    if (!g_haveAudioThread.exchange(true)) g_audioThread = pthread_self();
}
clockid_t AudioThreadClock() {
    while (!g_haveAudioThread) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    clockid_t c;
    pthread_getcpuclockid(g_audioThread, &c);
    return c;
}

// Frames mixed, counted after everything else.
std::atomic<std::uint64_t> g_mixed{0};
// Four bytes make one frame of 16-bit stereo, so a 4096-byte buffer adds 1024. The total is not
// reset between benchmarks; readers take a starting value and subtract.
void Count(int, void*, int len, void*) { g_mixed += static_cast<std::uint64_t>(len / 4); }

// Call this once the device is open and before AudioThreadClock, which waits until Spot has run in
// a mix. The flag is cleared because each benchmark opens its own device, whose audio thread is
// not the previous one.
void WatchMixer() {
    g_haveAudioThread = false;
    Mix_RegisterEffect(MIX_CHANNEL_POST, &Spot, nullptr, nullptr);
    Mix_RegisterEffect(MIX_CHANNEL_POST, &Count, nullptr, nullptr);
}

// Times the engine side. Each iteration runs sixty world steps while the device mixes about a
// second of audio, then reports the CPU time of both threads per second mixed.
void EngineSources(benchmark::State& state) {
    platform::RegisterRuntimeTypes();
    platform::RegisterAudioTypes();
    std::string error;
    auto device = platform::SdlMixerBackend::Open(&error);
    if (!device) {
        state.SkipWithError(error.c_str());
        return;
    }
    platform::AudioSystem::SetDefaultBackend(device);
    {
        platform::World world;
        for (int i = 0; i < kSources; ++i) {
            auto* clip = platform::AudioClip::Create("tone" + std::to_string(i), kRate, 1, kRate);
            clip->SetData(ToneSamples(i), 0);
            auto* s = platform::GameObject::Create("Source")->AddComponent<platform::AudioSource>();
            s->clip(clip);
            s->loop(true);
            // Volumes rise from 0.5 for source 0 to about 0.98 for source 31. The bare version
            // repeats this formula, so the two must be changed together.
            s->volume(0.5f + 0.5f * static_cast<float>(i) / kSources);
            s->Play();
        }
        WatchMixer();
        const clockid_t audio = AudioThreadClock();
        for (auto _ : state) {
            const std::uint64_t from = g_mixed;
            const double audioFrom = ThreadCpu(audio);
            double mainCpu = 0.0;
            // A second of the game at 60 frames a second, each frame paced by the device.
            for (int frame = 1; frame <= 60; ++frame) {
                const double a = ThreadCpu(CLOCK_THREAD_CPUTIME_ID);
                world.Step(1.0f / 60.0f);
                // Just the step is charged to the main thread; the polling and sleeping below stay
                // out of the cost.
                mainCpu += ThreadCpu(CLOCK_THREAD_CPUTIME_ID) - a;
                // Frame n ends once n/60 of a second has been mixed since the iteration began. At
                // 44100 Hz that is 735 audio frames after the first step and 1470 after the
                // second.
                while (g_mixed - from < static_cast<std::uint64_t>(frame) * device->frequency() / 60)
                    std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
            // Divides by what was really mixed, since audio arrives in whole buffers and can run
            // past one second.
            const double seconds = static_cast<double>(g_mixed - from) / device->frequency();
            // For example, 0.012 s on the audio thread plus 0.003 s on the main thread over 1.0 s
            // of audio is reported as 0.015 s.
            state.SetIterationTime((ThreadCpu(audio) - audioFrom + mainCpu) / seconds);
        }
    }
    // The inner scope has ended, so the world and its sources are gone before the default backend
    // is taken away.
    platform::AudioSystem::SetDefaultBackend(nullptr);
}

// The baseline: the same tones, loops and volumes handed straight to SDL2_mixer, with no world to
// step, so the audio thread's CPU time is the whole cost.
void BareMixerChunks(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        state.SkipWithError("no audio device");
        return;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may have been opened with another rate or channel count than asked for, so the
    // conversion below uses what it reports.
    Mix_QuerySpec(&rate, &format, &channels);
    // SDL2_mixer starts with 8 channels, too few for 32 sources; the backend's own constant is
    // used for the count.
    Mix_AllocateChannels(platform::SdlMixerBackend::kChannels);
    // The same chunks: each tone converted once to the device's format.
    std::vector<std::vector<Uint8>> bytes(kSources);
    // The chunks point into the buffers in bytes without copying them, so bytes must stay alive
    // and unresized while they play.
    std::vector<Mix_Chunk*> chunks;
    for (int i = 0; i < kSources; ++i) {
        std::vector<Sint16> pcm;
        for (float f : ToneSamples(i)) pcm.push_back(static_cast<Sint16>(std::lround(f * 32767.0f)));
        SDL_AudioStream* s = SDL_NewAudioStream(AUDIO_S16SYS, 1, kRate, format, static_cast<Uint8>(channels), rate);
        SDL_AudioStreamPut(s, pcm.data(), static_cast<int>(pcm.size() * 2));
        // Without the flush the converter may hold back its last samples, and the size asked for
        // next would come up short.
        SDL_AudioStreamFlush(s);
        bytes[i].resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(s)));
        SDL_AudioStreamGet(s, bytes[i].data(), static_cast<int>(bytes[i].size()));
        SDL_FreeAudioStream(s);
        chunks.push_back(Mix_QuickLoad_RAW(bytes[i].data(), static_cast<Uint32>(bytes[i].size())));
        Mix_PlayChannel(i, chunks.back(), -1);
        // The engine's volume on the mixer's scale of 0 to 128: source 0 gets 64 and source 31
        // gets 126.
        Mix_Volume(i, static_cast<int>(std::lround((0.5f + 0.5f * static_cast<float>(i) / kSources) * MIX_MAX_VOLUME)));
    }
    WatchMixer();
    const clockid_t audio = AudioThreadClock();
    for (auto _ : state) {
        const std::uint64_t from = g_mixed;
        const double audioFrom = ThreadCpu(audio);
        while (g_mixed - from < static_cast<std::uint64_t>(rate)) std::this_thread::sleep_for(std::chrono::microseconds(500));
        const double seconds = static_cast<double>(g_mixed - from) / rate;
        state.SetIterationTime((ThreadCpu(audio) - audioFrom) / seconds);
    }
    Mix_HaltChannel(-1);
    // Closing the device ends mixing before the chunks are freed, so the audio thread cannot read
    // one that is gone.
    Mix_CloseAudio();
    for (Mix_Chunk* c : chunks) Mix_FreeChunk(c);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The iteration count is fixed because the reported time is far shorter than the real one. With
// 0.015 s reported per iteration, the library would repeat second-long iterations until those
// small figures added up to its minimum time.
BENCHMARK(BareMixerChunks)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineSources)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

}  // namespace

// The dummy driver is set before SDL starts, and without overwriting, so a driver already named in
// the environment wins.
int main(int argc, char** argv) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("mixing cost per second of audio, 32 sources: engine %.0f us, bare SDL2_mixer %.0f us\n",
                reporter.Time("EngineSources"), reporter.Time("BareMixerChunks"));
    std::printf("ratio: %.2f\n", reporter.Ratio("EngineSources", "BareMixerChunks"));
    benchmark::Shutdown();
    return 0;
}
