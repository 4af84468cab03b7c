#pragma once
// Background scene loads of one world, one after another. Each is prepared off to the side, in
// a scene of its own that never wakes, a slice per frame at the end of the frame; once prepared
// it waits at 0.9 for allowSceneActivation and is then put in place with the frame's other scene
// switches, after the deferred destroys.

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include "platform/runtime/AsyncOperation.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/World.h"

namespace platform {

class SceneFileReader;

class SceneLoadQueue : public WorldSystem {
public:
    explicit SceneLoadQueue(World& world);
    ~SceneLoadQueue() override;

    // Either a builder (runs in one go) or a data file (read `objectsPerFrame` objects a frame).
    std::shared_ptr<AsyncOperation> Enqueue(std::string name, int buildIndex, LoadSceneMode mode,
                                            SceneManager::Builder build, std::string file);
    std::size_t pendingCount() const { return m_jobs.size(); }

    // How many objects of a data file are prepared per frame.
    std::size_t objectsPerFrame = 256;

private:
    struct Job;
    void Tick();
    bool Prepare(Job& job);
    void Activate();
    void Fail(const std::string& why);

    World& m_world;
    std::deque<std::unique_ptr<Job>> m_jobs;
    World::HookId m_hook = 0;
};

}  // namespace platform
