#pragma once
// The running engine instance: scenes, the frame loop, time, deferred destruction, and the
// per-world systems (physics, tweens, interface) that hook into the frame.
//
// World drives every object's lifecycle; the state itself and the rules that move it on are in
// Lifecycle.h, and the objects open to it only the few detach operations that take a WorldKey.
// Anything built off to the side (scenes, templates, copies, background loads) goes through
// BuildingScene.h.
//
// One World is current at a time. The app makes one for the run; every test makes a fresh one
// (platform::testing::TestWorld), so no state leaks between tests: static state of the game
// registers a reset with AddStaticReset and is cleared whenever a world is made or dropped.
//
// Frame order (FramePhase names the points where systems join):
//   1. Input: devices are read into the input service; screen-space canvases follow the screen.
//   2. Pending Starts.
//   3. PointerEvents: input consumers turn this frame's input into events: the interface event
//      system (hook order 0) and the 2D sprite toolkit's touches. Every FixedUpdate and Update
//      of the frame sees what they did.
//   4. FixedUpdate 0..n times at the fixed step, each followed by FixedStep (physics and its
//      contacts, fixed-update tweens).
//   5. Update.
//   6. AfterUpdate: delayed calls, then routines.
//   7. Tweens.
//   8. LateUpdate.
//   9. Render: layouts rebuilt, then drawing.
//  10. EndOfFrame: end-of-frame routines, screen read-back, background loads advance.
//  11. Deferred destroys, then a requested scene switch.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"

namespace platform {

class Behaviour;
class Component;
class GameObject;
class Scene;

enum class FramePhase {
    Input,          // read devices, feed the input service
    PointerEvents,  // after the pending Starts, before FixedUpdate: input becomes events
    FixedStep,   // after each FixedUpdate pass: the physics step and its contacts
    AfterUpdate, // after Update: delayed calls, routines
    Tweens,      // after delayed calls, before LateUpdate
    Render,      // after LateUpdate
    EndOfFrame,  // after rendering: end-of-frame routines, screen read-back
    Count
};

enum class LoadSceneMode { Single, Additive };

// Per-world state of a subsystem; made on first use by World::System<T>().
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
};

struct TimeState {
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float deltaTime = 0.0f;          // scaled, capped
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;               // scaled game time at the start of this frame
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    double fixedTime = 0.0;
    double fixedAccumulator = 0.0;
    int frameCount = 0;
    bool inFixedTimeStep = false;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull() { return s_current; }

    // Runs one frame. `realDelta` is the wall time since the last frame (the app passes the
    // steady clock's reading, tests pass what they like).
    void Step(float realDelta);

    TimeState& time() { return m_time; }
    const TimeState& time() const { return m_time; }

    // Per-world subsystem, made on first use.
    template <class T>
    T& System() {
        auto key = std::type_index(typeid(T));
        auto it = m_systems.find(key);
        if (it == m_systems.end()) {
            auto sys = std::make_unique<T>(*this);
            T& ref = *sys;
            m_systems.emplace(key, std::move(sys));
            m_systemOrder.push_back(key);
            return ref;
        }
        return static_cast<T&>(*it->second);
    }
    template <class T>
    T* FindSystem() {
        auto it = m_systems.find(std::type_index(typeid(T)));
        return it == m_systems.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    using HookId = std::uint64_t;
    // Work that runs at a point of every frame; lower `order` runs first within a phase.
    HookId AddHook(FramePhase phase, std::function<void()> fn, int order = 0);
    void RemoveHook(HookId id);

    // Scenes.
    Scene& activeScene() const { return *m_activeScene; }
    bool SetActiveScene(Scene* scene);
    std::size_t sceneCount() const;  // loaded scenes, the persistent one excluded
    Scene* GetSceneAt(std::size_t index) const;
    Scene* GetSceneByName(std::string_view name) const;
    Scene& persistentScene();
    // Scene that GameObject::Create places new roots in: the one being built, else the active one.
    Scene& creationScene() const { return m_buildingScene ? *m_buildingScene : *m_activeScene; }
    // Scenes, templates, copies and background loads are built off to the side through a
    // BuildingScene (BuildingScene.h), which sets what creationScene() answers while it lives.
    // Every loaded scene, the persistent one last.
    std::vector<Scene*> loadedScenes() const;

    // Builds a new scene with `build` and puts it in place; Single drops the other scenes
    // (except the persistent one) first. Objects wake once the whole scene is built.
    Scene* LoadSceneNow(const std::string& name, int buildIndex, LoadSceneMode mode,
                        const std::function<bool(Scene&)>& build);
    // Queues a call run after the deferred destroys at the end of this frame (scene switches).
    void RequestEndOfFrame(std::function<void()> fn);
    void UnloadScene(Scene* scene);

    Event<Scene*, LoadSceneMode> sceneLoaded;
    Event<Scene*> sceneUnloaded;
    Event<Scene*, Scene*> activeSceneChanged;
    // An object stopped being active in the hierarchy (raised before its components' OnDisable).
    Event<GameObject*> objectDeactivated;

    // Destruction.
    void Destroy(Object* obj, float delay);
    void DestroyImmediate(Object* obj);
    void DontDestroyOnLoad(Object* obj);

    // Activation and enabling; the runtime calls these when switches or parents change.
    void RefreshActive(GameObject* go);
    void RefreshComponent(Component* c);
    // Runs the lifecycle of a freshly attached component.
    void OnComponentAdded(Component* c);

    // Application notifications to every active behaviour.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // Runs fn, logging and swallowing what it throws, naming `context` (when it still exists:
    // fn may have destroyed it).
    template <class Fn>
    void Guard(const Object* context, const char* what, Fn&& fn) {
        const ObjectHandle handle = context != nullptr ? context->handle() : ObjectHandle{};
        try {
            fn();
        } catch (...) {
            ReportException(ObjectTable::Instance().Resolve(handle), what, std::current_exception());
        }
    }
    void ReportException(const Object* context, const char* what, std::exception_ptr e);

    // State of the game's statics: cleared whenever a world is made or dropped.
    static void AddStaticReset(std::function<void()> fn);
    static void RunStaticResets();

    // Frame-loop statistics for tests and benchmarks.
    std::size_t updateListSize() const;

    // For the benchmark: dispatch one Update pass without the rest of the frame.
    void DispatchUpdateOnly();

    // Frees destroyed objects whose memory waited for a routine's step to end (the scheduler
    // calls it when the outermost step returns).
    void FreeReleased();

private:
    friend class GameObject;
    friend class Behaviour;
    friend class BuildingScene;
    // Makes creationScene() answer `scene` (null: back to the active scene) and returns what it
    // answered before.
    Scene* SwapBuildingScene(Scene* scene) {
        Scene* previous = m_buildingScene;
        m_buildingScene = scene;
        return previous;
    }
    enum List { kFixed = 0, kUpdate = 1, kLate = 2, kListCount = 3 };

    void RunHooks(FramePhase phase);
    void RunPendingStarts();
    void Dispatch(List list, void (Behaviour::*fn)());
    void FlushDestroys();
    void CompactLists();
    void Register(Behaviour* b);
    void Unregister(Behaviour* b);
    void RunTeardownCallbacks(const std::vector<Ref<Component>>& comps);
    void DestroyObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void Release(std::unique_ptr<Object> gone);
    void ActivateScene(Scene& scene);
    void DropScene(Scene* scene, Scene* successor);
    bool RefuseSceneSwitchInTeardown(const std::string& what) const;

    static World* s_current;
    World* m_previous = nullptr;
    TimeState m_time;

    std::vector<std::unique_ptr<Scene>> m_scenes;  // loaded scenes, in load order
    std::unique_ptr<Scene> m_persistent;
    Scene* m_activeScene = nullptr;
    Scene* m_buildingScene = nullptr;
    int m_nextSceneHandle = 1;

    std::vector<Behaviour*> m_lists[kListCount];
    std::vector<Ref<Behaviour>> m_pendingStart;

    struct PendingDestroy {
        Ref<Object> target;
        double due;  // scaled game time
    };
    std::vector<PendingDestroy> m_pendingDestroy;
    int m_teardownDepth = 0;                        // destroys and scene drops under way
    std::vector<std::unique_ptr<Object>> m_released;  // freed once no routine is in its step
    std::vector<std::function<void()>> m_endOfFrame;

    struct Hook {
        HookId id;
        int order;
        std::function<void()> fn;
        bool removed = false;
    };
    std::vector<Hook> m_hooks[static_cast<int>(FramePhase::Count)];
    HookId m_nextHook = 0;

    std::unordered_map<std::type_index, std::unique_ptr<WorldSystem>> m_systems;
    std::vector<std::type_index> m_systemOrder;
};

}  // namespace platform
