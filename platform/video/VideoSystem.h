#pragma once
// The video players of one world, advanced once a frame at the render step (before drawing),
// when each hands its newest due picture to its texture. Video runs on real time, so a paused
// game (time scale 0) still plays its promotion videos.
//
// With `synchronous` set, each render step waits for the decoders to catch up with the clock
// (a file opened, the due frame decoded) instead of showing what is there; tests and
// benchmarks use it so that what a step shows does not depend on the machine's speed.

#include <vector>

#include "platform/runtime/Ref.h"
#include "platform/runtime/World.h"

namespace platform {

class VideoPlayer;

class VideoSystem : public WorldSystem {
public:
    explicit VideoSystem(World& world);
    ~VideoSystem() override;
    static VideoSystem& Current() { return World::Current().System<VideoSystem>(); }

    bool synchronous = false;

    void Add(VideoPlayer* player);
    void Remove(VideoPlayer* player);

private:
    void Step();
    World& m_world;
    World::HookId m_hook = 0;
    std::vector<Ref<VideoPlayer>> m_players;
};

}  // namespace platform
