#pragma once
// A sound asset: its length, rate and channel count, and the samples behind it. Clips come
// from sound files (Ogg Vorbis or WAV) under the assets folder, referred to from data as
// {"asset": "Sounds/click.ogg"}, or are made in code with Create and SetData. Clips longer
// than kStreamLongerThan seconds (the music) stay on disk and are decoded while they play;
// shorter ones are decoded once, when loaded.
//
// A clip loaded from a file lives as long as the world; one path gives one clip.

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioData.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeRegistry.h"

namespace platform {

enum class AudioClipLoadType { DecompressOnLoad = 0, CompressedInMemory = 1, Streaming = 2 };
enum class AudioDataLoadState { Unloaded = 0, Loading = 1, Loaded = 2, Failed = 3 };

class AudioClip : public Object {
    PLATFORM_OBJECT(AudioClip, Object)
public:
    static constexpr double kStreamLongerThan = 10.0;

    AudioClip() = default;

    // A silent clip of `lengthSamples` frames, owned by the current world; nullptr (with an
    // error line) for a non-positive length, channel count or rate.
    static AudioClip* Create(std::string name, int lengthSamples, int channels, int frequency);
    // The clip of a sound file on disk, cached per world (a second call answers the same clip,
    // or the same failure). nullptr when the file is missing or unreadable; `error` then says
    // why, naming the file. Nothing is logged: the caller words the line.
    static AudioClip* Load(const std::string& filePath, std::string* error = nullptr);

    float length() const;
    int samples() const;    // frames per channel
    int channels() const;
    int frequency() const;
    AudioClipLoadType loadType() const;
    AudioDataLoadState loadState() const { return m_data ? AudioDataLoadState::Loaded : AudioDataLoadState::Unloaded; }

    // Samples in -1..1, interleaved, from `offsetSamples` on; false for streamed clips and
    // offsets outside the clip. SetData writes as many as fit; sounds already playing keep
    // the samples they started with.
    bool SetData(const std::vector<float>& data, int offsetSamples);
    bool GetData(std::vector<float>& data, int offsetSamples) const;

    // What the mixer plays.
    const AudioClipDataPtr& data() const { return m_data; }
    void SetClipData(AudioClipDataPtr data) { m_data = std::move(data); }

private:
    AudioClipDataPtr m_data;
};

}  // namespace platform
