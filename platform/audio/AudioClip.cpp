/*
 * Makes sound clips, from a file or as silence in code, and gives access to their samples. Load
 * asks a per-world cache first and decodes on a miss; Create allocates zeroed samples that SetData
 * can fill. Both hand the new clip to Assets and answer a plain pointer to it. Sample data is
 * shared with whoever plays it, so SetData swaps in a changed copy instead of writing in place.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/World.h"

namespace platform {

namespace {
// The clips of one world by file path, failures included, so a broken file is read (and
// reported by its caller) once.
class AudioClipCache : public WorldSystem {
public:
    explicit AudioClipCache(World&) {}
    struct Entry {
        Ref<AudioClip> clip;
        std::string error;
    };
    std::unordered_map<std::string, Entry> entries;
};

// Different spellings of one path share a key, such as Sounds/../Sounds/a.ogg and Sounds/a.ogg. A
// path that cannot be resolved is its own key.
std::string CacheKey(const std::string& path) {
    std::error_code ec;
    auto p = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : p.string();
}
}  // namespace

AudioClip* AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    if (lengthSamples <= 0 || channels <= 0 || channels > 8 || frequency <= 0) {
        Log::Error("AudioClip.Create: length, channels and frequency must be positive (clip \"" + name + "\")");
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>();
    clip->name(std::move(name));
    auto data = std::make_shared<AudioClipData>();
    data->frequency = frequency;
    data->channels = channels;
    data->frames = lengthSamples;
    data->samples.assign(static_cast<std::size_t>(lengthSamples) * channels, 0);
    clip->m_data = std::move(data);
    return static_cast<AudioClip*>(Assets::Adopt(std::move(clip)));
}

AudioClip* AudioClip::Load(const std::string& filePath, std::string* error) {
    auto& cache = World::Current().System<AudioClipCache>();
    const std::string key = CacheKey(filePath);
    // An entry answers with a living clip or a remembered error. One whose clip is gone and that
    // has no error falls through: the file is decoded again and the entry replaced.
    if (auto it = cache.entries.find(key); it != cache.entries.end()) {
        if (it->second.clip) return it->second.clip.get();
        if (!it->second.error.empty()) {
            if (error) *error = it->second.error;
            return nullptr;
        }
    }
    AudioDecodeResult r = DecodeAudioFile(filePath, kStreamLongerThan);
    if (!r.data) {
        cache.entries[key] = {nullptr, r.error};
        if (error) *error = r.error;
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>();
    clip->name(std::filesystem::path(filePath).stem().string());
    clip->m_data = std::move(r.data);
    auto* raw = static_cast<AudioClip*>(Assets::Adopt(std::move(clip)));
    cache.entries[key] = {raw, {}};
    return raw;
}

float AudioClip::length() const { return m_data ? static_cast<float>(m_data->length()) : 0.0f; }
int AudioClip::samples() const { return m_data ? static_cast<int>(m_data->frames) : 0; }
int AudioClip::channels() const { return m_data ? m_data->channels : 0; }
int AudioClip::frequency() const { return m_data ? m_data->frequency : 0; }

AudioClipLoadType AudioClip::loadType() const {
    return m_data && m_data->streamed() ? AudioClipLoadType::Streaming : AudioClipLoadType::DecompressOnLoad;
}

bool AudioClip::SetData(const std::vector<float>& data, int offsetSamples) {
    if (!m_data || m_data->streamed() || offsetSamples < 0 || offsetSamples >= m_data->frames) return false;
    auto copy = std::make_shared<AudioClipData>(*m_data);
    // Offsets count frames while the vector counts single samples: frame 100 of a stereo clip
    // starts at index 200.
    const std::size_t from = static_cast<std::size_t>(offsetSamples) * copy->channels;
    const std::size_t n = std::min(data.size(), copy->samples.size() - from);
    // Clamping comes first, so 1.5 is stored as 32767 instead of overflowing 16 bits.
    for (std::size_t i = 0; i < n; ++i)
        copy->samples[from + i] = static_cast<std::int16_t>(std::lround(std::clamp(data[i], -1.0f, 1.0f) * 32767.0f));
    m_data = std::move(copy);
    return true;
}

bool AudioClip::GetData(std::vector<float>& data, int offsetSamples) const {
    if (!m_data || m_data->streamed() || offsetSamples < 0 || offsetSamples >= m_data->frames) return false;
    const std::size_t from = static_cast<std::size_t>(offsetSamples) * m_data->channels;
    // The vector is filled, not resized: the caller sizes it first, and entries past the clip's
    // end keep their old values.
    const std::size_t n = std::min(data.size(), m_data->samples.size() - from);
    for (std::size_t i = 0; i < n; ++i) data[i] = m_data->samples[from + i] / 32768.0f;
    return true;
}

}  // namespace platform
