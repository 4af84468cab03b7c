#include "tools/soundsynth/Sounds.h"

#include <array>

namespace soundsynth {

namespace {

constexpr int kRate = 22050;

Envelope Pluck(float decay) { return {0.003f, decay, 0.0f, 0.01f}; }
Envelope Held(float attack = 0.01f, float release = 0.08f) { return {attack, 0.05f, 0.85f, release}; }

// A brassy note: a saw and a square a few cents apart through a low-pass.
void Brass(Buffer& b, float start, float length, float freq, float amp, float vibrato = 0.0f) {
    Tone t;
    t.wave = Wave::Saw;
    t.from = freq;
    t.amp = amp;
    t.lowpass = freq * 4.0f;
    t.vibratoHz = 5.5f;
    t.vibratoDepth = vibrato;
    t.env = {0.02f, 0.08f, 0.75f, 0.06f};
    b.AddTone(start, length, t);
    t.wave = Wave::Square;
    t.from = freq * 1.004f;
    t.amp = amp * 0.4f;
    b.AddTone(start, length, t);
}

// A car horn: two notes a third apart, slightly buzzy.
void Horn(Buffer& b, float start, float length, float low, float amp) {
    for (float f : {low, low * 1.26f}) {
        Tone t;
        t.wave = Wave::Square;
        t.from = f;
        t.amp = amp;
        t.lowpass = 1800.0f;
        t.env = {0.01f, 0.05f, 0.8f, 0.05f};
        b.AddTone(start, length, t);
    }
}

void Bell(Buffer& b, float start, float freq, float amp, float decay) {
    // Bells ring at inharmonic partials; these are the usual small-bell ratios.
    const std::array<std::pair<float, float>, 4> partials{{{1.0f, 1.0f}, {2.76f, 0.45f}, {5.4f, 0.2f}, {2.0f, 0.3f}}};
    for (auto [ratio, level] : partials) {
        Tone t;
        t.from = freq * ratio;
        t.amp = amp * level;
        t.env = Pluck(decay / ratio * 1.5f);
        b.AddTone(start, decay * 1.5f, t);
    }
}

Buffer Click() {
    Buffer b(kRate, 0.06f);
    b.AddNoise(0.0f, 0.012f, 0.8f, Pluck(0.01f), 6000.0f, 6000.0f, 1500.0f);
    Tone t;
    t.from = 1900.0f;
    t.to = 1400.0f;
    t.amp = 0.6f;
    t.env = Pluck(0.03f);
    b.AddTone(0.0f, 0.05f, t);
    b.Normalize(0.8f);
    return b;
}

Buffer PageFlip() {  // "fanYe": a paper swish that brightens as the page turns
    Buffer b(kRate, 0.4f);
    b.AddNoise(0.0f, 0.32f, 1.0f, {0.12f, 0.1f, 0.3f, 0.1f}, 900.0f, 5000.0f, 400.0f);
    b.AddNoise(0.26f, 0.08f, 0.6f, Pluck(0.06f), 3000.0f, 2000.0f, 800.0f);  // the page lands
    b.Normalize(0.7f);
    return b;
}

Buffer GearChange() {  // "huanDang": a lever clunk, then the gears meshing
    Buffer b(kRate, 0.45f);
    b.AddKick(0.0f, 0.9f, 110.0f, 55.0f, 0.18f);
    b.AddNoise(0.0f, 0.03f, 0.7f, Pluck(0.025f), 3500.0f, 1500.0f, 300.0f);
    b.AddNoise(0.12f, 0.05f, 0.5f, Pluck(0.04f), 2500.0f, 1200.0f, 400.0f);
    Tone ring;
    ring.wave = Wave::Triangle;
    ring.from = 620.0f;
    ring.amp = 0.15f;
    ring.env = Pluck(0.15f);
    b.AddTone(0.12f, 0.3f, ring);  // a little metallic ring
    b.Normalize(0.85f);
    return b;
}

Buffer CarHit() {  // a bump and a short horn
    Buffer b(kRate, 0.7f);
    b.AddKick(0.0f, 1.0f, 120.0f, 40.0f, 0.3f);
    b.AddNoise(0.0f, 0.12f, 0.8f, Pluck(0.1f), 1200.0f, 300.0f);
    Horn(b, 0.1f, 0.45f, 392.0f, 0.35f);
    b.SoftClip(1.5f);
    b.Normalize(0.85f);
    return b;
}

Buffer CarHitMove() {  // a heavier crash with a lower, longer horn
    Buffer b(kRate, 0.95f);
    b.AddKick(0.0f, 1.0f, 90.0f, 32.0f, 0.4f);
    b.AddNoise(0.0f, 0.35f, 1.0f, {0.002f, 0.1f, 0.3f, 0.2f}, 4000.0f, 500.0f);
    b.AddNoise(0.08f, 0.25f, 0.4f, Pluck(0.2f), 6000.0f, 2500.0f, 1500.0f);  // rattle
    Horn(b, 0.15f, 0.7f, 311.0f, 0.35f);
    b.SoftClip(2.0f);
    b.Normalize(0.9f);
    return b;
}

Buffer StarChime() {
    Buffer b(kRate, 0.8f);
    Bell(b, 0.0f, Note(88), 0.6f, 0.5f);  // E7
    Bell(b, 0.04f, Note(95), 0.3f, 0.4f);  // B7
    b.Normalize(0.75f);
    return b;
}

Buffer Fanfare() {  // "win": a rising call and a held chord
    Buffer b(kRate, 2.0f);
    const std::array<int, 4> call{60, 64, 67, 72};
    for (std::size_t i = 0; i < call.size(); ++i) Brass(b, 0.14f * i, 0.16f, Note(call[i]), 0.4f);
    for (int n : {60, 64, 67, 72}) Brass(b, 0.62f, 1.3f, Note(n), 0.25f, 0.006f);
    for (float s : {0.0f, 0.14f, 0.28f, 0.42f, 0.62f}) b.AddKick(s, 0.35f, 160.0f, 60.0f, 0.15f);
    b.AddNoise(0.62f, 1.0f, 0.15f, {0.002f, 0.6f, 0.0f, 0.3f}, 9000.0f, 6000.0f, 4000.0f);  // cymbal
    b.SoftClip(1.3f);
    b.Normalize(0.85f);
    return b;
}

Buffer FallingTone() {  // "lose": two sad steps, then a long slide down
    Buffer b(kRate, 1.6f);
    Tone t;
    t.wave = Wave::Saw;
    t.lowpass = 1500.0f;
    t.amp = 0.45f;
    t.env = Held();
    t.from = Note(67);
    b.AddTone(0.0f, 0.22f, t);
    t.from = Note(66);
    b.AddTone(0.25f, 0.22f, t);
    t.from = Note(65);
    t.to = Note(65) / 4.0f;
    t.vibratoHz = 6.0f;
    t.vibratoDepth = 0.02f;
    t.env = {0.01f, 0.2f, 0.8f, 0.3f};
    b.AddTone(0.5f, 1.05f, t);
    b.AddKick(1.45f, 0.5f, 80.0f, 35.0f, 0.15f);
    b.Normalize(0.8f);
    return b;
}

Buffer Coins() {  // the daily bonus collected: two bright blips and a sparkle
    Buffer b(kRate, 0.6f);
    Tone t;
    t.wave = Wave::Square;
    t.lowpass = 6000.0f;
    t.amp = 0.35f;
    t.env = {0.002f, 0.05f, 0.6f, 0.04f};
    t.from = Note(83);
    b.AddTone(0.0f, 0.08f, t);
    t.from = Note(88);
    t.env = {0.002f, 0.3f, 0.0f, 0.05f};
    b.AddTone(0.08f, 0.4f, t);
    Bell(b, 0.1f, Note(100), 0.15f, 0.3f);
    b.Normalize(0.75f);
    return b;
}

Buffer EngineStart() {  // the start button: the starter cranks, the engine catches and revs
    Buffer b(kRate, 1.1f);
    for (int i = 0; i < 4; ++i) b.AddNoise(0.09f * i, 0.06f, 0.5f, Pluck(0.05f), 900.0f, 400.0f, 80.0f);
    Tone t;
    t.wave = Wave::Saw;
    t.from = 40.0f;
    t.to = 95.0f;
    t.amp = 0.55f;
    t.lowpass = 500.0f;
    t.vibratoHz = 14.0f;
    t.vibratoDepth = 0.08f;
    t.env = {0.05f, 0.2f, 0.8f, 0.25f};
    b.AddTone(0.36f, 0.7f, t);
    b.AddKick(0.36f, 0.5f, 90.0f, 40.0f, 0.2f);
    b.SoftClip(1.6f);
    b.Normalize(0.8f);
    return b;
}

Buffer GameOverJingle() {  // first-generation game over: a falling minor line
    Buffer b(kRate, 1.7f);
    const std::array<int, 4> line{67, 65, 63, 60};
    Tone t;
    t.wave = Wave::Triangle;
    t.amp = 0.55f;
    t.env = {0.01f, 0.1f, 0.6f, 0.1f};
    for (std::size_t i = 0; i < 3; ++i) {
        t.from = Note(line[i]);
        b.AddTone(0.25f * i, 0.24f, t);
    }
    t.from = Note(line[3]);
    t.vibratoHz = 5.0f;
    t.vibratoDepth = 0.01f;
    t.env = {0.01f, 0.3f, 0.5f, 0.4f};
    b.AddTone(0.75f, 0.9f, t);
    b.Normalize(0.75f);
    return b;
}

Buffer WinJingle() {  // first-generation win: a short bouncy major tune
    Buffer b(kRate, 1.5f);
    const std::array<std::pair<int, float>, 6> tune{{{72, 0.0f}, {76, 0.12f}, {79, 0.24f}, {76, 0.36f}, {79, 0.48f}, {84, 0.6f}}};
    Tone t;
    t.wave = Wave::Square;
    t.lowpass = 3000.0f;
    t.amp = 0.35f;
    t.env = {0.004f, 0.06f, 0.5f, 0.03f};
    for (auto [n, s] : tune) {
        t.from = Note(n);
        b.AddTone(s, n == 84 ? 0.8f : 0.11f, t);
    }
    for (int n : {48, 55}) {
        Tone bass;
        bass.wave = Wave::Triangle;
        bass.from = Note(n);
        bass.amp = 0.4f;
        bass.env = {0.01f, 0.3f, 0.5f, 0.3f};
        b.AddTone(0.6f, 0.85f, bass);
    }
    b.Normalize(0.8f);
    return b;
}

// A running engine, two seconds that loop: a low buzz pulsing at the firing rate. Every
// frequency makes whole cycles in the loop, so the seam is inaudible.
void EngineHum(Buffer& b, float amp, float base = 45.0f) {
    const float length = b.seconds();
    Tone t;
    t.wave = Wave::Saw;
    t.from = base;
    t.amp = amp;
    t.lowpass = 320.0f;
    t.vibratoHz = 4.0f / 2.0f;
    t.vibratoDepth = 0.0f;
    t.env = {0.0f, 0.0f, 1.0f, 0.0f};
    t.env.attack = 1e-4f;
    t.env.release = 1e-4f;
    b.AddTone(0.0f, length, t);
    t.wave = Wave::Square;
    t.from = base * 2.0f;
    t.amp = amp * 0.3f;
    t.lowpass = 500.0f;
    b.AddTone(0.0f, length, t);
    // the firing pulse: short noise puffs at 22.5 per second
    const int puffs = static_cast<int>(length * base / 2.0f);
    for (int i = 0; i < puffs; ++i)
        b.AddNoise(static_cast<float>(i) * length / puffs, 0.03f, amp * 0.5f, Pluck(0.025f), 700.0f, 300.0f, 60.0f);
}

Buffer EngineLoop() {
    Buffer b(kRate, 2.0f, true);
    EngineHum(b, 0.6f);
    b.SoftClip(1.4f);
    b.Normalize(0.7f);
    return b;
}

// Two bars of 4/4 at 120 beats a minute are four seconds; both tunes are 16 bars, 32 s, long
// enough that the game streams them.
constexpr float kBeat = 0.5f;

Buffer GameMusic() {  // in-level: an engine drone under a driving bass, drums and a riff
    Buffer b(kRate, 32.0f, true);
    EngineHum(b, 0.12f, 55.0f);
    const std::array<int, 4> roots{45, 41, 48, 43};  // A F C G
    for (int bar = 0; bar < 16; ++bar) {
        const int root = roots[static_cast<std::size_t>(bar / 2 % 4)];
        for (int beat = 0; beat < 8; ++beat) {  // eighth notes
            Tone bass;
            bass.wave = Wave::Triangle;
            bass.from = Note(beat % 4 == 3 ? root + 7 : root);
            bass.amp = 0.32f;
            bass.lowpass = 900.0f;
            bass.env = {0.005f, 0.12f, 0.4f, 0.03f};
            b.AddTone(bar * 4 * kBeat + beat * kBeat / 2.0f, kBeat / 2.0f, bass);
        }
        for (int beat = 0; beat < 4; ++beat) {
            const float at = (bar * 4 + beat) * kBeat;
            b.AddKick(at, beat % 2 == 0 ? 0.5f : 0.3f);
            b.AddNoise(at + kBeat / 2.0f, 0.04f, 0.12f, Pluck(0.03f), 9000.0f, 9000.0f, 5000.0f);  // hat
            if (beat % 2 == 1) b.AddNoise(at, 0.12f, 0.25f, Pluck(0.1f), 3000.0f, 1500.0f, 400.0f);  // snare
        }
        if (bar >= 4) {  // a riff joins after the first phrase
            const std::array<int, 8> riff{0, 3, 5, 7, 5, 3, 7, 10};
            for (int step = 0; step < 8; step += (bar % 2 == 0 ? 1 : 2)) {
                Tone lead;
                lead.wave = Wave::Square;
                lead.from = Note(root + 24 + riff[static_cast<std::size_t>(step)]);
                lead.amp = 0.1f;
                lead.lowpass = 2500.0f;
                lead.env = {0.005f, 0.08f, 0.5f, 0.05f};
                b.AddTone(bar * 4 * kBeat + step * kBeat / 2.0f, kBeat / 2.0f * 0.9f, lead);
            }
        }
    }
    b.SoftClip(1.2f);
    b.Normalize(0.75f);
    return b;
}

Buffer MenuMusic() {  // menus: a bright, relaxed tune over C G Am F
    Buffer b(kRate, 32.0f, true);
    const std::array<std::array<int, 3>, 4> chords{{{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}}};
    const std::array<int, 16> melody{76, 74, 72, 74, 76, 76, 76, 79, 77, 76, 74, 72, 74, 72, 71, 72};
    for (int bar = 0; bar < 16; ++bar) {
        const auto& chord = chords[static_cast<std::size_t>(bar % 4)];
        const float barStart = bar * 4 * kBeat;
        for (int step = 0; step < 8; ++step) {  // a plucked arpeggio in eighths
            Tone p;
            p.wave = Wave::Triangle;
            p.from = Note(chord[static_cast<std::size_t>(step % 3)] + (step >= 4 ? 12 : 0));
            p.amp = 0.18f;
            p.env = Pluck(0.25f);
            b.AddTone(barStart + step * kBeat / 2.0f, 0.35f, p);
        }
        Tone bass;
        bass.wave = Wave::Sine;
        bass.from = Note(chord[0] - 24);
        bass.amp = 0.4f;
        bass.env = {0.01f, 0.4f, 0.6f, 0.1f};
        b.AddTone(barStart, 4 * kBeat * 0.95f, bass);
        b.AddKick(barStart, 0.25f, 110.0f, 50.0f, 0.2f);
        b.AddKick(barStart + 2 * kBeat, 0.2f, 110.0f, 50.0f, 0.2f);
        if (bar >= 8) {  // the second half sings the tune
            for (int n = 0; n < 4; ++n) {
                Tone m;
                m.wave = Wave::Square;
                m.from = Note(melody[static_cast<std::size_t>((bar - 8) * 2 % 16 + n / 2)]);
                m.amp = 0.1f;
                m.lowpass = 2200.0f;
                m.vibratoHz = 5.0f;
                m.vibratoDepth = 0.004f;
                m.env = {0.02f, 0.1f, 0.7f, 0.08f};
                b.AddTone(barStart + n * kBeat, kBeat * 0.95f, m);
            }
        }
    }
    b.Normalize(0.7f);
    return b;
}

}  // namespace

const std::vector<Recipe>& GameSounds() {
    static const std::vector<Recipe> recipes{
        {"click", 0.4f, Click},
        {"fanYe", 0.3f, PageFlip},
        {"huanDang", 0.3f, GearChange},
        {"carHit", 0.3f, CarHit},
        {"carHit_move", 0.3f, CarHitMove},
        {"showStar", 0.4f, StarChime},
        {"win", 0.3f, Fanfare},
        {"lose", 0.3f, FallingTone},
        {"dailyBonus", 0.4f, Coins},
        {"start", 0.3f, EngineStart},
        {"gameOver", 0.3f, GameOverJingle},
        {"winJingle", 0.3f, WinJingle},
        {"engine", 0.2f, EngineLoop},
        {"gameBgm", 0.0f, GameMusic},
        {"mainmenuBgm", 0.0f, MenuMusic},
    };
    return recipes;
}

}  // namespace soundsynth
