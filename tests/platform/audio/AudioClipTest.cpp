/*
 * Feeds the sound loaders good, damaged and absent input and compares the results with known
 * sample values, error texts and log entries. DecodeAudioBytes and DecodeAudioFile give the
 * samples in memory, whereas AudioClip::Load caches by path and gives long files a stream instead;
 * one test reads a file both ways and expects equal samples. The sound table is tested as a
 * parser, with faulty entries, and as the game's real table, where the ids listed here must lead
 * to clips that load.
 */
#include "AudioFixture.h"

#include <random>

#include "platform/audio/AudioClipManager.h"
#include "platform/audio/SoundTable.h"
#include "platform/base/Application.h"
#include "platform/base/Files.h"
#include "platform/runtime/Assets.h"

namespace platform::testing {
namespace {

// One encoding of the same ramp. The format value goes into the WAV header unchanged and also
// decides how WavBytes writes the samples, so 3 has to go with 32 bits.
struct WavCase {
    const char* name;
    int channels;
    int bits;
    int format;  // 1 integer PCM, 3 float
};
// gtest finds PrintTo by argument lookup and then shows the case name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const WavCase& c, std::ostream* os) { *os << c.name; }

class WavDecodes : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavDecodes, ToTheSameSamplesWhateverTheEncoding) {
    const WavCase& c = GetParam();
    // 800 frames at 8000 Hz last 0.1 s for one channel as for two. The ramp climbs from sample to
    // sample and not from frame to frame, so the same sample indices can be checked for mono and
    // stereo.
    AudioDecodeResult r = DecodeAudioBytes(WavBytes(800, c.channels, 8000, c.bits, c.format), "ramp.wav");
    ASSERT_TRUE(r.data) << r.error;
    EXPECT_EQ(r.data->frequency, 8000);
    EXPECT_EQ(r.data->channels, c.channels);
    EXPECT_EQ(r.data->frames, 800);
    EXPECT_DOUBLE_EQ(r.data->length(), 0.1);
    // The ramp starts at -0.5 and climbs by 0.01 a sample.
    const double tolerance = c.bits == 8 ? 300 : 2;
    // Decoded samples are 16-bit: -0.5 comes out near -16384, sample 50 is zero and sample 99 is
    // 0.49 of full scale. One step of an 8-bit sample is worth 256 on that scale, which is why the
    // 8-bit case is allowed 300 and the others just 2 for rounding.
    EXPECT_NEAR(r.data->samples[0], -16384, tolerance);
    EXPECT_NEAR(r.data->samples[50], 0, tolerance);
    EXPECT_NEAR(r.data->samples[99], 16057, tolerance);
}

// The case names become part of the test names, where gtest accepts letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Encodings, WavDecodes,
                         ::testing::Values(WavCase{"Mono8", 1, 8, 1}, WavCase{"Mono16", 1, 16, 1}, WavCase{"Stereo16", 2, 16, 1},
                                           WavCase{"Mono24", 1, 24, 1}, WavCase{"Mono32", 1, 32, 1},
                                           WavCase{"StereoFloat", 2, 32, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bytes member is a plain function pointer, so the lambdas in the list can't capture anything,
// and the data is made when the test runs. The why text is a fragment that must occur in the
// error.
struct BadFile {
    const char* name;
    std::vector<std::uint8_t> (*bytes)();  // null: no file at all
    const char* why;
};
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

std::vector<std::uint8_t> GameSound(const char* name) { return ReadBytes(GameAssets() + "/Sounds/" + name); }

// The cases run from no file, through bytes of no known format, to sound files cut short or spoilt
// inside. The expected wording shows that the loader tells these groups apart.
const BadFile kBadFiles[] = {
    {"Missing", nullptr, "does not exist"},
    {"Empty", [] { return std::vector<std::uint8_t>{}; }, "is empty"},
    {"RandomBytes",
     [] {
         // A fixed seed gives the same 4096 bytes on each run, so a failure can be repeated.
         std::mt19937 rng(7);
         std::vector<std::uint8_t> b(4096);
         for (auto& x : b) x = static_cast<std::uint8_t>(rng());
         return b;
     },
     "is not a sound file"},
    {"Text", [] { auto s = std::string("{\"not\": \"a sound\"}"); return std::vector<std::uint8_t>(s.begin(), s.end()); },
     "is not a sound file"},
    {"TruncatedWav", [] { auto b = WavBytes(8000); b.resize(b.size() / 2); return b; }, "is truncated"},
    {"UnsupportedWav", [] { return WavBytes(100, 1, 8000, 16, 2); }, "WAV encoding"},
    {"TruncatedOgg", [] { auto b = GameSound("win.ogg"); b.resize(b.size() / 2); return b; }, "is truncated"},
    {"OggHeaderOnly", [] { auto b = GameSound("win.ogg"); b.resize(60); return b; }, "is truncated"},
    {"DamagedOgg",
     [] {
         auto b = GameSound("win.ogg");
         // The bytes before 30 stay intact, so the data still begins with the Ogg mark and gets as
         // far as the decoder. XOR with a non-zero value changes each byte it touches.
         for (std::size_t i = 30; i < 200; ++i) b[i] ^= 0x5A;  // the Vorbis headers
         return b;
     },
     "cannot be decoded"},
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second
// ::testing::Test base next to the one from AudioTest.
class BadSoundFiles : public AudioTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadSoundFiles, LoadAsNothingWithAReasonNamingTheFile) {
    TempFolder dir;
    // The name ends in .ogg for the WAV cases too, so the loader has to tell the kind of sound
    // from the bytes and not from the extension.
    const std::string path = dir.path() + "/Sounds/bad.ogg";
    if (GetParam().bytes != nullptr) dir.Write("Sounds/bad.ogg", GetParam().bytes());
    std::string error;
    EXPECT_EQ(AudioClip::Load(path, &error), nullptr);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().why), std::string::npos) << error;

    // Named from data, the field stays empty and the log has one error with the file.
    ApplicationSettings s;
    s.dataPath = dir.path();
    Application::Configure(s);
    EXPECT_EQ(Assets::Load("Sounds/bad.ogg"), nullptr);
    // Both loads above share this log, so they may leave one error between them. With no file at
    // all, just the null result is checked.
    if (GetParam().bytes != nullptr) {
        EXPECT_EQ(t.log().Count(LogLevel::Error), 1u);
        EXPECT_TRUE(t.log().Contains(path, LogLevel::Error));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadSoundFiles, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioTest, ClipsFromFilesAreCachedAndNamedAfterTheFile) {
    const std::string path = GameAssets() + "/Sounds/click.ogg";
    AudioClip* a = AudioClip::Load(path);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "click");
    // The cache must return the very same object for the path, not an equal one.
    EXPECT_EQ(AudioClip::Load(path), a);
    EXPECT_EQ(a->loadType(), AudioClipLoadType::DecompressOnLoad);
    EXPECT_EQ(a->frequency(), 22050);
    EXPECT_EQ(a->channels(), 1);
}

TEST_F(AudioTest, LongClipsStreamTheSameSamplesTheyWouldDecode) {
    const std::string path = GameAssets() + "/Sounds/gameBgm.ogg";
    AudioClip* music = AudioClip::Load(path);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->loadType(), AudioClipLoadType::Streaming);
    // A streamed clip keeps no samples in memory; they are fetched through OpenStream.
    EXPECT_TRUE(music->data()->samples.empty());
    EXPECT_NEAR(music->length(), 32.0f, 0.01f);

    AudioDecodeResult whole = DecodeAudioFile(path);  // decoded in memory
    ASSERT_TRUE(whole.data);
    auto stream = music->data()->OpenStream();
    ASSERT_NE(stream, nullptr);
    // 100 spare samples let a stream that yields too much show up in the count instead of being
    // cut off at the expected length. Frames are used as sample counts here, which holds for a
    // mono file.
    std::vector<std::int16_t> streamed(static_cast<std::size_t>(whole.data->frames) + 100);
    std::size_t got = 0;
    while (!stream->AtEnd()) got += stream->Read(streamed.data() + got, std::min<std::size_t>(4096, streamed.size() - got));
    ASSERT_EQ(got, static_cast<std::size_t>(whole.data->frames));
    streamed.resize(got);
    EXPECT_EQ(streamed, whole.data->samples);

    // Seek takes seconds: at 22050 Hz mono, 16 s is sample 352800.
    ASSERT_TRUE(stream->Seek(16.0));
    std::int16_t first[8];
    ASSERT_EQ(stream->Read(first, 8), 8u);
    EXPECT_EQ(first[0], whole.data->samples[16 * 22050]);
}

TEST_F(AudioTest, ClipsMadeInCodeKeepTheirSamples) {
    AudioClip* clip = AudioClip::Create("blip", 4, 2, 8000);
    ASSERT_NE(clip, nullptr);
    // The offset counts frames, so 1 skips two samples of this stereo clip. The five values land
    // in samples 2 to 6, sample 0 stays zero and 1.0 and -1.0 fill frame 2.
    EXPECT_TRUE(clip->SetData({0.5f, -0.5f, 1.0f, -1.0f, 0.25f}, 1));
    std::vector<float> back(8);
    ASSERT_TRUE(clip->GetData(back, 0));
    EXPECT_FLOAT_EQ(back[0], 0.0f);
    EXPECT_NEAR(back[2], 0.5f, 1e-4f);
    EXPECT_NEAR(back[5], -1.0f, 1e-4f);
    EXPECT_NEAR(back[6], 0.25f, 1e-4f);
    // A clip of 4 frames takes offsets 0 to 3. The next check shows that a clip of zero frames is
    // refused with null.
    EXPECT_FALSE(clip->SetData({1.0f}, 4)) << "offset past the end";
    EXPECT_EQ(AudioClip::Create("bad", 0, 1, 8000), nullptr);
}

// Every sound the game's scripts and scenes ask for is in the table and its file plays.
TEST_F(AudioTest, TheGameSoundTableHasEverySoundTheGamePlays) {
    ApplicationSettings s;
    s.dataPath = GameAssets();
    Application::Configure(s);
    // The flag says whether the id must be marked as music in the table. The list is kept by hand,
    // so a sound added to the game is covered once it is added here.
    const std::vector<std::pair<const char*, bool>> ids{
        {"gameBgm", true}, {"mainmenuBgm", true}, {"win", false},   {"lose", false},      {"carHit", false},
        {"carHit_move", false}, {"huanDang", false}, {"fanYe", false}, {"showStar", false}, {"click", false},
        {"dailyBonus", false}, {"start", false}, {"gameOver", false}, {"winJingle", false}, {"engine", false}};
    for (auto [id, music] : ids) {
        // The test installs no table itself, so table() has to find the game's own one under the
        // data path set above.
        const SoundEntry* entry = AudioClipManager::table().Find(id);
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_EQ(entry->music, music) << id;
        AudioClip* clip = AudioClip::Load(Assets::FilePath(entry->clip));
        ASSERT_NE(clip, nullptr) << id;
        // Music has to be long enough to be streamed; effects have to stay under 3 s.
        if (music) {
            EXPECT_EQ(clip->loadType(), AudioClipLoadType::Streaming) << id;
        } else {
            EXPECT_LT(clip->length(), 3.0f) << id << " should be short";
        }
    }
    // An empty log shows that no table entry was faulty and no clip failed on the way.
    EXPECT_EQ(t.log().size(), 0u);
}

TEST(SoundTableTest, BadEntriesAreLeftOutAndNamed) {
    std::vector<std::string> errors;
    // Entries are counted from 0. Entry 1 has no id, "lose" has no clip and the second "win" is a
    // duplicate, so three of the six are dropped and the first "win" stands. The volume of 7 ends
    // up as 1 and adds no error.
    auto table = SoundTable::Parse(R"({"sounds": [
        {"id": "win", "clip": "Sounds/win.ogg", "volume": 0.5},
        {"clip": "Sounds/x.ogg"},
        {"id": "lose"},
        {"id": "win", "clip": "Sounds/other.ogg"},
        {"id": "bgm", "clip": "Sounds/bgm.ogg", "music": true, "volume": 7},
        {"id": "hum", "clip": "Sounds/hum.ogg", "loop": true}
    ]})", "T.json", errors);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->entries.size(), 3u);
    EXPECT_FLOAT_EQ(table->Find("win")->volume, 0.5f);
    EXPECT_EQ(table->Find("win")->clip, "Sounds/win.ogg");
    EXPECT_TRUE(table->Find("bgm")->loop) << "music loops";
    EXPECT_FLOAT_EQ(table->Find("bgm")->volume, 1.0f);
    EXPECT_TRUE(table->Find("hum")->loop);
    EXPECT_FALSE(table->Find("hum")->music);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("T.json, entry 1: no id"), std::string::npos);
    EXPECT_NE(errors[1].find("\"lose\""), std::string::npos);
    EXPECT_NE(errors[2].find("listed twice"), std::string::npos);

    errors.clear();
    // Broken JSON and a top level that is not an object give no table at all, unlike a bad entry,
    // which costs just itself.
    EXPECT_FALSE(SoundTable::Parse("{\"sounds\": ", "T.json", errors));
    EXPECT_FALSE(SoundTable::Parse("[]", "T.json", errors));
    EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
}  // namespace platform::testing
