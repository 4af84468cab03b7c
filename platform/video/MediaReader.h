#pragma once
// What the video decoder asks of the library that reads video files: open and probe one file,
// then read it packet by packet, handing pictures and sound back through a MediaSink.
//
// The ffmpeg-backed reader is a module of its own (FfmpegReader.cpp, built as a shared object
// beside this library) that the decoder opens on its thread when the first video is prepared:
// ffmpeg's libraries are well over a hundred shared objects, and a game that shows no video,
// or none yet, should not pay for mapping them at start-up. Both sides are built together
// from this header; the module exports one function, named by kCreateMediaReader.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Color.h"

namespace platform {

struct VideoInfo {
    int width = 0;
    int height = 0;
    double frameRate = 0.0;
    std::int64_t frameCount = 0;
    double length = 0.0;  // seconds
    struct Track {
        int channels = 0;   // as played: 1 or 2
        int frequency = 0;
    };
    std::vector<Track> audioTracks;  // the file's sound tracks that can be decoded, in order
};

// Where a reader's output goes; called on the reader's (the decoder's) thread.
class MediaSink {
public:
    // A picture at `time` (seconds from the start of the video) is decoded: where to write it
    // (width x height RGBA pixels, bottom row first), or nullptr to drop it.
    virtual Color32* PictureBuffer(double time) = 0;
    // The picture last asked for is written.
    virtual void PictureDone() = 0;
    // Whether reading should stop now (the decoder is going away).
    virtual bool Stopping() const = 0;
    // Sound of a track (an index into VideoInfo::audioTracks), interleaved 16-bit frames.
    virtual bool WantsSound(std::size_t track) const = 0;
    virtual void Sound(std::size_t track, const std::int16_t* samples, std::size_t frames) = 0;

protected:
    ~MediaSink() = default;
};

class MediaReader {
public:
    virtual ~MediaReader() = default;
    // Opens and probes an existing, non-empty local file; false with the reason. A read that
    // blocks breaks off once `quit` is true.
    virtual bool Open(const std::string& path, const std::atomic<bool>& quit, VideoInfo& info, std::string& error) = 0;
    // The video's length as the file states it (0 when it does not).
    virtual double statedLength() const = 0;
    // The time of the last picture decoded since the last seek; -1 when none.
    virtual double lastPictureTime() const = 0;
    // Goes to the key frame at or before `seconds` and forgets what the decoders held.
    virtual void Seek(double seconds) = 0;

    enum class Read { Packet, End, Stopped };
    // Reads and decodes the next packet into `sink`. At the end of the file (or where its data
    // stops making sense) it drains the video decoder into `sink` and answers End.
    virtual Read Next(MediaSink& sink) = 0;
};

using CreateMediaReaderFn = MediaReader* (*)();
inline constexpr const char* kCreateMediaReader = "platform_CreateMediaReader";

}  // namespace platform
