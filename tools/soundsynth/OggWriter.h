#pragma once
// Mono float samples to an Ogg Vorbis file, the same bytes for the same samples.

#include <string>
#include <vector>

namespace soundsynth {

// quality: Vorbis VBR quality, -0.1 (smallest) .. 1.0. False (with `error`) when the encoder
// or the file fails.
bool WriteOggVorbis(const std::string& path, const std::vector<float>& samples, int rate, float quality, std::string& error);

}  // namespace soundsynth
