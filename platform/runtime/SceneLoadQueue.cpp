/*
 * Works through scene loads from the front of a queue. Tick runs at the end of the frame and gives
 * the front job a slice of work through Prepare; once that is done and the operation allows it,
 * Tick asks the world to call Activate, which moves the waiting roots into the real scene. A load
 * that goes wrong while preparing ends in Fail. Both Fail and Activate pop the front job, so a Job
 * reference is dead after either, and the next load starts on a later tick.
 */
#include "platform/runtime/SceneLoadQueue.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/BuildingScene.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneFileReader.h"

namespace platform {

namespace {
// Preparation reports up to this; the rest is activation.
constexpr float kPrepared = 0.9f;
}  // namespace

struct SceneLoadQueue::Job {
    std::shared_ptr<AsyncOperation> op;
    std::string name;
    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
    SceneManager::Builder build;
    std::string file;
    // Declared before `reader` so that it is destroyed after it: a reader that has not released
    // its objects destroys them as it goes, and they live in this scene.
    std::unique_ptr<Scene> holding;  // where the objects wait, asleep
    std::unique_ptr<SceneFileReader> reader;
    bool started = false;
    bool prepared = false;
    bool activationRequested = false;
};

SceneLoadQueue::SceneLoadQueue(World& world) : m_world(world) {
    m_hook = world.AddHook(FramePhase::EndOfFrame, [this] { Tick(); }, 900);
}

SceneLoadQueue::~SceneLoadQueue() {
    m_world.RemoveHook(m_hook);
    for (auto& job : m_jobs) {
        // The reader gives up its own objects first; the loop then clears whatever else is in the
        // holding scene, such as a builder's objects.
        if (job->reader) job->reader->Abort();
        while (!job->holding->roots().empty()) m_world.DestroyImmediate(job->holding->roots().back().get());
    }
}

std::shared_ptr<AsyncOperation> SceneLoadQueue::Enqueue(std::string name, int buildIndex, LoadSceneMode mode,
                                                        SceneManager::Builder build, std::string file) {
    auto job = std::make_unique<Job>();
    // Has to come before the next line, which moves `name` away.
    job->op = std::make_shared<AsyncOperation>("scene " + name);
    job->name = std::move(name);
    job->buildIndex = buildIndex;
    job->mode = mode;
    job->build = std::move(build);
    job->file = std::move(file);
    job->holding = std::make_unique<Scene>(job->name, buildIndex);
    auto op = job->op;
    m_jobs.push_back(std::move(job));
    return op;
}

void SceneLoadQueue::Fail(const std::string& why) {
    Job& job = *m_jobs.front();
    if (!why.empty()) Log::Error(why);
    if (job.reader) job.reader->Abort();
    BuildingScene::Discard(m_world, *job.holding);
    // Popping the job destroys it, so the operation is kept alive here and finished last, when the
    // queue no longer holds the failed load.
    auto op = job.op;
    m_jobs.pop_front();
    op->Finish(false);
}

// One slice of work; false when the load failed (and was dropped).
bool SceneLoadQueue::Prepare(Job& job) {
    if (!job.started) {
        job.started = true;
        if (job.build) {
            bool ok;
            {
                // The inner block ends this object's life before Fail discards the scene it refers
                // to.
                BuildingScene building(m_world, *job.holding);
                ok = building.Run("scene " + job.name, [&] { return job.build(*job.holding); });
            }
            if (!ok) {
                Fail("");
                return false;
            }
            job.prepared = true;
            job.op->ReportProgress(kPrepared);
            return true;
        }
        auto text = Files::ReadAllText(Assets::FilePath(job.file));
        if (!text) {
            Fail("Data file \"" + job.file + "\" cannot be read: " + Files::LastError());
            return false;
        }
        job.reader = std::make_unique<SceneFileReader>(job.file, std::move(*text), job.holding.get());
        if (!job.reader->Parse()) {
            Fail("");
            return false;
        }
    }
    // Also reached in the tick that parsed the file, so building starts at once. With 256 objects
    // a frame, a file of 600 takes three ticks.
    if (job.reader && !job.prepared) {
        job.prepared = job.reader->Step(objectsPerFrame);
        job.op->ReportProgress(kPrepared * job.reader->progress());
    }
    return true;
}

void SceneLoadQueue::Tick() {
    if (m_jobs.empty()) return;
    Job& job = *m_jobs.front();
    if (job.activationRequested) return;
    if (!job.prepared) {
        // Whatever goes wrong while preparing fails this load, never the queue behind it.
        bool going = false;
        try {
            going = Prepare(job);
        } catch (...) {
            m_world.ReportException(nullptr, ("Exception while loading scene " + job.name).c_str(), std::current_exception());
            Fail("");
            return;
        }
        if (!going) return;
    }
    if (!job.prepared || !job.op->allowSceneActivation()) return;
    // Keeps later ticks from asking again. The job stays at the front until Activate runs, so the
    // loads behind it wait.
    job.activationRequested = true;
    m_world.RequestEndOfFrame([this] { Activate(); });
}

void SceneLoadQueue::Activate() {
    if (m_jobs.empty()) return;
    Job& job = *m_jobs.front();
    // Without this the reader would destroy the objects when the job is popped, though they have
    // moved to the new scene by then.
    if (job.reader) job.reader->Release();
    Scene* holding = job.holding.get();
    Scene* scene = m_world.LoadSceneNow(job.name, job.buildIndex, job.mode, [holding](Scene& target) {
        while (!holding->roots().empty()) SceneManager::MoveGameObjectToScene(holding->roots().front().get(), &target);
        return true;
    });
    auto op = job.op;
    // Anything a failed activation left behind goes with the job.
    while (!holding->roots().empty()) m_world.DestroyImmediate(holding->roots().back().get());
    m_jobs.pop_front();
    op->Finish(scene != nullptr);
}

}  // namespace platform
