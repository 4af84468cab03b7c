#include "platform/runtime/World.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/base/Mathf.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/BuildingScene.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/RoutineScheduler.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Transform.h"

namespace platform {

World* World::s_current = nullptr;

namespace {
std::vector<std::function<void()>>& StaticResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

std::string DescribeException(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown exception";
    }
}
}  // namespace

void World::AddStaticReset(std::function<void()> fn) { StaticResets().push_back(std::move(fn)); }

void World::RunStaticResets() {
    for (auto& fn : StaticResets()) fn();
}

World::World() {
    m_previous = s_current;
    s_current = this;
    RunStaticResets();
    // Smoothing helpers called without a frame time read the current frame's scaled time.
    Mathf::SetDeltaTimeSource([] { return World::CurrentOrNull() ? World::Current().time().deltaTime : 0.02f; });
    auto scene = std::make_unique<Scene>("", -1);
    scene->Place(WorldKey{}, m_nextSceneHandle++);
    scene->MarkLoaded(WorldKey{}, true);
    m_activeScene = scene.get();
    m_scenes.push_back(std::move(scene));
}

World::~World() {
    // Objects go while their systems still exist, so components can leave them cleanly; objects
    // made by their callbacks (in any scene) go as well.
    for (bool any = true; any;) {
        any = false;
        for (Scene* s : loadedScenes())
            while (!s->roots().empty()) {
                DestroyImmediate(s->roots().back().get());
                any = true;
            }
    }
    FreeReleased();
    m_scenes.clear();
    m_persistent.reset();
    for (auto it = m_systemOrder.rbegin(); it != m_systemOrder.rend(); ++it) m_systems.erase(*it);
    RunStaticResets();
    s_current = m_previous;
}

World& World::Current() {
    if (s_current == nullptr) throw std::logic_error("no engine world is running");
    return *s_current;
}

void World::ReportException(const Object* context, const char* what, std::exception_ptr e) {
    std::string text = std::string(what) + ": " + DescribeException(e);
    if (context != nullptr && !context->IsDestroyed())
        Log::Error(text, LogContext{context->name(), context->GetInstanceID()});
    else
        Log::Error(text);
}

// ---------------------------------------------------------------------------------------------
// Frame

World::HookId World::AddHook(FramePhase phase, std::function<void()> fn, int order) {
    auto& list = m_hooks[static_cast<int>(phase)];
    Hook h{++m_nextHook, order, std::move(fn)};
    auto pos = std::upper_bound(list.begin(), list.end(), order, [](int o, const Hook& e) { return o < e.order; });
    list.insert(pos, std::move(h));
    return m_nextHook;
}

void World::RemoveHook(HookId id) {
    for (auto& list : m_hooks)
        for (auto& h : list)
            if (h.id == id) h.removed = true;
}

void World::RunHooks(FramePhase phase) {
    auto& list = m_hooks[static_cast<int>(phase)];
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].removed) continue;
        auto fn = list[i].fn;  // the list may change inside
        Guard(nullptr, "frame hook", fn);
    }
    std::erase_if(list, [](const Hook& h) { return h.removed; });
}

void World::Step(float realDelta) {
    if (realDelta < 0.0f) realDelta = 0.0f;
    TimeState& t = m_time;
    ++t.frameCount;
    t.realtimeSinceStartup += realDelta;
    t.unscaledDeltaTime = realDelta;
    t.unscaledTime += realDelta;
    const float capped = std::min(realDelta, t.maximumDeltaTime);
    t.deltaTime = capped * t.timeScale;
    t.time += t.deltaTime;

    RunHooks(FramePhase::Input);
    RunPendingStarts();
    RunHooks(FramePhase::PointerEvents);

    // Whole fixed steps owed by scaled time; the remainder carries to the next frame.
    t.fixedAccumulator += t.deltaTime;
    const double step = t.fixedDeltaTime;
    if (step > 0.0) {
        int steps = static_cast<int>((t.fixedAccumulator + 1e-9) / step);
        const int maxSteps = static_cast<int>(t.maximumDeltaTime / step) + 1;
        if (steps > maxSteps) {
            steps = maxSteps;
            t.fixedAccumulator = steps * step;
        }
        const float frameDelta = t.deltaTime;
        for (int i = 0; i < steps; ++i) {
            t.inFixedTimeStep = true;
            t.fixedTime += step;
            t.deltaTime = static_cast<float>(step);
            Dispatch(kFixed, &Behaviour::FixedUpdate);
            RunHooks(FramePhase::FixedStep);
            t.inFixedTimeStep = false;
            t.fixedAccumulator -= step;
        }
        t.deltaTime = frameDelta;
        if (t.fixedAccumulator < 0.0) t.fixedAccumulator = 0.0;
    }

    Dispatch(kUpdate, &Behaviour::Update);
    RunHooks(FramePhase::AfterUpdate);
    RunHooks(FramePhase::Tweens);
    Dispatch(kLate, &Behaviour::LateUpdate);
    RunHooks(FramePhase::Render);
    RunHooks(FramePhase::EndOfFrame);
    FlushDestroys();

    auto endOfFrame = std::move(m_endOfFrame);
    m_endOfFrame.clear();
    for (auto& fn : endOfFrame) Guard(nullptr, "scene switch", fn);

    CompactLists();
}

void World::DispatchUpdateOnly() { Dispatch(kUpdate, &Behaviour::Update); }

void World::Dispatch(List list, void (Behaviour::*fn)()) {
    auto& v = m_lists[list];
    const std::size_t n = v.size();  // behaviours listed during this pass wait for the next one
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = v[i];
        if (b == nullptr) continue;
        try {
            (b->*fn)();
        } catch (...) {
            ReportException(b, "Exception in a frame callback", std::current_exception());
        }
    }
}

void World::RunPendingStarts() {
    // Starts may add components whose Start is due in the same frame; bounded in case of a loop.
    for (int pass = 0; pass < 64 && !m_pendingStart.empty(); ++pass) {
        auto batch = std::move(m_pendingStart);
        m_pendingStart.clear();
        for (auto& ref : batch) {
            Behaviour* b = ref.get();
            if (b == nullptr) continue;
            if (!b->lifecycle(WorldKey{}).BeginStart()) continue;
            try {
                b->Start();
            } catch (...) {
                ReportException(b, "Exception in Start", std::current_exception());
            }
            if (!b->IsDestroyed() && b->lifecycle().enabledNotified()) Register(b);
        }
    }
}

std::size_t World::updateListSize() const {
    return std::count_if(m_lists[kUpdate].begin(), m_lists[kUpdate].end(), [](Behaviour* b) { return b != nullptr; });
}

void World::Register(Behaviour* b) {
    std::int32_t* slots = b->dispatchSlots(WorldKey{});
    const std::uint32_t mask = b->GetType().callbacks();
    const std::uint32_t bits[kListCount] = {kCallbackFixedUpdate, kCallbackUpdate, kCallbackLateUpdate};
    for (int l = 0; l < kListCount; ++l) {
        if ((mask & bits[l]) == 0 || slots[l] >= 0) continue;
        slots[l] = static_cast<std::int32_t>(m_lists[l].size());
        m_lists[l].push_back(b);
    }
}

void World::Unregister(Behaviour* b) {
    std::int32_t* slots = b->dispatchSlots(WorldKey{});
    for (int l = 0; l < kListCount; ++l) {
        if (slots[l] < 0) continue;
        m_lists[l][static_cast<std::size_t>(slots[l])] = nullptr;
        slots[l] = -1;
    }
}

void World::CompactLists() {
    for (int l = 0; l < kListCount; ++l) {
        auto& v = m_lists[l];
        if (std::find(v.begin(), v.end(), nullptr) == v.end()) continue;
        std::erase(v, nullptr);
        for (std::size_t i = 0; i < v.size(); ++i) v[i]->dispatchSlots(WorldKey{})[l] = static_cast<std::int32_t>(i);
    }
}

// ---------------------------------------------------------------------------------------------
// Activation

void World::RefreshComponent(Component* c) {
    if (c == nullptr || c->IsDestroyed() || c->gameObject() == nullptr) return;
    GameObject* go = c->gameObject();
    Lifecycle& life = c->lifecycle(WorldKey{});
    const bool objectActive = go->activeInHierarchy();
    auto* behaviour = dynamic_cast<Behaviour*>(c);
    Ref<Component> keep(c);

    if (objectActive && life.BeginAwake()) {
        Guard(c, "Exception in Awake", [&] { c->Awake(); });
        if (!keep) return;
    }
    const bool want = go->activeInHierarchy() && c->IsEnabledSelf() && !c->IsDestroyPending();
    if (want && life.BeginEnable()) {
        if (behaviour != nullptr) {
            if (life.started())
                Register(behaviour);
            else if (life.QueueStart())
                m_pendingStart.push_back(Ref<Behaviour>(behaviour));
        }
        Guard(c, "Exception in OnEnable", [&] { c->OnEnable(); });
    } else if (!want && life.BeginDisable()) {
        if (behaviour != nullptr) Unregister(behaviour);
        Guard(c, "Exception in OnDisable", [&] { c->OnDisable(); });
    }
}

void World::OnComponentAdded(Component* c) { RefreshComponent(c); }

void World::RefreshActive(GameObject* go) {
    if (go == nullptr || go->IsDestroyed()) return;
    // First settle every flag of the subtree, then deliver callbacks, so that callbacks see a
    // consistent hierarchy; each delivery re-checks its target, which a callback may destroy.
    std::vector<Ref<GameObject>> changed;
    // Depth first with a stack of its own (hierarchies may be thousands deep).
    auto settle = [&](GameObject* top, bool topParentActive) {
        std::vector<std::pair<GameObject*, bool>> pending{{top, topParentActive}};
        while (!pending.empty()) {
            auto [g, parentActive] = pending.back();
            pending.pop_back();
            const bool now = parentActive && g->activeSelf();
            if (g->lifecycle(WorldKey{}).SettleActive(now)) changed.emplace_back(g);
            const auto& children = g->transform()->children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) pending.emplace_back(it->get(), now);
        }
    };
    GameObject* parent = go->parentObject();
    bool parentActive;
    if (parent != nullptr) {
        parentActive = parent->activeInHierarchy();
    } else {
        Scene* s = go->scene();
        parentActive = s != nullptr && s->isLoaded() && s != m_buildingScene;
    }
    settle(go, parentActive);

    for (auto& ref : changed) {
        GameObject* g = ref.get();
        if (g == nullptr) continue;
        if (!g->activeInHierarchy()) {
            objectDeactivated.Raise(g);
            if (ref.get() == nullptr) continue;
        }
        std::vector<Ref<Component>> comps;
        for (auto& c : g->components()) comps.emplace_back(c.get());
        for (auto& cref : comps)
            if (Component* c = cref.get()) RefreshComponent(c);
    }
}

// ---------------------------------------------------------------------------------------------
// Destruction

void World::Destroy(Object* obj, float delay) {
    if (obj == nullptr || obj->IsDestroyed()) return;
    if (dynamic_cast<Transform*>(obj) != nullptr) {
        Log::Error("Destroying the transform of an object is not permitted; destroy the object instead");
        return;
    }
    if (delay <= 0.0f) {
        if (!obj->lifecycle(WorldKey{}).RequestDestroy()) return;
    }
    m_pendingDestroy.push_back({Ref<Object>(obj), m_time.time + std::max(0.0f, delay)});
}

void World::FlushDestroys() {
    if (m_pendingDestroy.empty()) return;
    auto pending = std::move(m_pendingDestroy);
    m_pendingDestroy.clear();
    std::vector<PendingDestroy> later;
    for (auto& p : pending) {
        Object* obj = p.target.get();
        if (obj == nullptr) continue;
        if (p.due > m_time.time + 1e-9 && !obj->IsDestroyPending()) {
            later.push_back(p);
            continue;
        }
        DestroyImmediate(obj);
    }
    // Destroys requested while flushing run at the end of the next frame.
    for (auto& p : m_pendingDestroy) later.push_back(p);
    m_pendingDestroy = std::move(later);
}

void World::DestroyImmediate(Object* obj) {
    if (obj == nullptr || obj->IsDestroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyObjectNow(go);
        return;
    }
    if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c) != nullptr) {
            Log::Error("Destroying the transform of an object is not permitted; destroy the object instead");
            return;
        }
        DestroyComponentNow(c);
        return;
    }
    // Assets and other plain objects: owners (resource caches) watch IsDestroyed.
    obj->MarkDestroyed(WorldKey{});
}

// The one way out of the lifecycle, for a lone component and for a whole subtree alike: OnDisable
// for each component still enabled (in order), then OnDestroy for each one not yet told (in
// reverse, children before parents) and the end of its routines. Any callback may destroy
// anything (this list's objects included, or an ancestor that takes them all), so every handle
// is read again before every callback, and nothing is touched through a raw pointer after one.
void World::RunTeardownCallbacks(const std::vector<Ref<Component>>& comps) {
    for (const Ref<Component>& ref : comps) {
        Component* c = ref.get();
        if (c == nullptr || !c->lifecycle(WorldKey{}).BeginDisable()) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c)) Unregister(b);
        Guard(c, "Exception in OnDisable", [c] { c->OnDisable(); });
    }
    for (auto it = comps.rbegin(); it != comps.rend(); ++it) {
        Component* c = it->get();
        if (c == nullptr || !c->lifecycle(WorldKey{}).BeginDestroyNotice()) continue;
        auto* b = dynamic_cast<Behaviour*>(c);
        if (b != nullptr) Unregister(b);
        if (c->awoken()) Guard(c, "Exception in OnDestroy", [c] { c->OnDestroy(); });
        // No frame of a routine outlives its behaviour: the frames go now, while the behaviour
        // their locals may refer to still exists.
        if (b != nullptr && it->get() != nullptr)
            if (RoutineScheduler* routines = FindSystem<RoutineScheduler>()) routines->StopAll(*b);
    }
}

void World::DestroyComponentNow(Component* c) {
    Ref<Component> ref(c);
    c->lifecycle(WorldKey{}).RequestDestroy();
    ++m_teardownDepth;
    RunTeardownCallbacks({ref});
    --m_teardownDepth;
    c = ref.get();
    if (c == nullptr) return;  // a callback destroyed its object, and the component with it
    c->MarkDestroyed(WorldKey{});
    if (GameObject* go = c->gameObject()) Release(go->TakeComponent(WorldKey{}, c));
}

void World::DestroyObjectNow(GameObject* go) {
    // Part of a subtree already on its way out (a callback asked again): that teardown ends it.
    if (go->tearingDown()) return;
    Ref<GameObject> root(go);
    ++m_teardownDepth;
    // Callbacks may add components or children (re-parenting into the subtree is refused);
    // whatever joined is taken down in another round, so nothing leaves without its callbacks.
    constexpr int kMaxRounds = 16;
    for (int round = 0;; ++round) {
        GameObject* g = root.get();
        if (g == nullptr) break;
        std::vector<Ref<Component>> batch;
        g->VisitSelfAndChildren(true, [&](const GameObject& visited) {
            auto& each = const_cast<GameObject&>(visited);
            each.lifecycle(WorldKey{}).BeginTeardown();
            for (auto& c : each.components()) {
                if (c->lifecycle().destroyNoticed() || c->IsDestroyed()) continue;
                c->lifecycle(WorldKey{}).RequestDestroy();
                batch.emplace_back(c.get());
            }
            return true;
        });
        if (batch.empty()) break;
        if (round == kMaxRounds) {
            Log::Error("Destroying " + g->name() + ": its destroy callbacks keep adding objects; the rest goes without callbacks");
            break;
        }
        RunTeardownCallbacks(batch);
    }
    --m_teardownDepth;
    go = root.get();
    if (go == nullptr) return;  // a callback destroyed an ancestor, which took this subtree with it

    // Every handle in the subtree goes empty before any memory does.
    go->VisitSelfAndChildren(true, [](const GameObject& visited) {
        auto& each = const_cast<GameObject&>(visited);
        for (auto& c : each.components()) c->MarkDestroyed(WorldKey{});
        each.MarkDestroyed(WorldKey{});
        return true;
    });
    Release(go->TakeFromOwner(WorldKey{}));
}

void World::Release(std::unique_ptr<Object> gone) {
    if (!gone) return;
    // A routine that destroyed its own behaviour's object is still in its step; its frame (and
    // the locals that may refer to the behaviour) goes when the step returns, and the memory
    // waits for that.
    RoutineScheduler* routines = FindSystem<RoutineScheduler>();
    if (routines != nullptr && routines->stepping()) {
        m_released.push_back(std::move(gone));
        return;
    }
    gone.reset();
}

void World::FreeReleased() {
    while (!m_released.empty()) {
        auto batch = std::move(m_released);
        m_released.clear();
        batch.clear();
    }
}

void World::DontDestroyOnLoad(Object* obj) {
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (go == nullptr)
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    if (go == nullptr || go->IsDestroyed() || go->tearingDown()) return;
    if (go->parentObject() != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root objects");
        return;
    }
    Scene& target = persistentScene();
    if (go->scene() == &target || go->scene() == nullptr) return;
    target.InsertRoot(WorldKey{}, go->TakeFromOwner(WorldKey{}));
}

// ---------------------------------------------------------------------------------------------
// Scenes

Scene& World::persistentScene() {
    if (!m_persistent) {
        m_persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
        m_persistent->Place(WorldKey{}, m_nextSceneHandle++);
        m_persistent->MarkLoaded(WorldKey{}, true);
    }
    return *m_persistent;
}

std::size_t World::sceneCount() const { return m_scenes.size(); }

Scene* World::GetSceneAt(std::size_t index) const { return index < m_scenes.size() ? m_scenes[index].get() : nullptr; }

Scene* World::GetSceneByName(std::string_view name) const {
    for (auto& s : m_scenes)
        if (s->name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> World::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : m_scenes) out.push_back(s.get());
    if (m_persistent) out.push_back(m_persistent.get());
    return out;
}

bool World::SetActiveScene(Scene* scene) {
    if (scene == nullptr || scene == m_persistent.get() || !scene->isLoaded()) return false;
    if (scene == m_activeScene) return true;
    Scene* previous = m_activeScene;
    m_activeScene = scene;
    activeSceneChanged.Raise(previous, scene);
    return true;
}

void World::RequestEndOfFrame(std::function<void()> fn) { m_endOfFrame.push_back(std::move(fn)); }

bool World::RefuseSceneSwitchInTeardown(const std::string& what) const {
    if (m_teardownDepth == 0) return false;
    // The objects whose callbacks are running belong to the scenes it would drop.
    Log::Error(what + " cannot happen at once inside a destroy callback or a scene unload; "
               "SceneManager::LoadScene switches at the end of the frame");
    return true;
}

// The scene stays what activeScene() answers (when it was) until its objects are gone, so their
// callbacks read and create in a scene that still exists; then `successor` (or another loaded
// scene, or a fresh empty one) takes its place before it is freed.
void World::DropScene(Scene* scene, Scene* successor) {
    ++m_teardownDepth;
    // Roots made by the callbacks of the ones going go as well.
    while (!scene->roots().empty()) DestroyImmediate(scene->roots().back().get());
    --m_teardownDepth;
    scene->MarkLoaded(WorldKey{}, false);
    if (scene == m_activeScene) {
        if (successor == nullptr)
            for (auto& s : m_scenes)
                if (s.get() != scene) {
                    successor = s.get();
                    break;
                }
        if (successor == nullptr) {
            auto empty = std::make_unique<Scene>("", -1);
            empty->Place(WorldKey{}, m_nextSceneHandle++);
            empty->MarkLoaded(WorldKey{}, true);
            successor = empty.get();
            m_scenes.push_back(std::move(empty));
        }
        m_activeScene = successor;
    }
    sceneUnloaded.Raise(scene);
    std::erase_if(m_scenes, [&](auto& s) { return s.get() == scene; });
}

void World::UnloadScene(Scene* scene) {
    if (scene == nullptr || scene == m_persistent.get()) return;
    if (std::none_of(m_scenes.begin(), m_scenes.end(), [&](auto& s) { return s.get() == scene; })) return;
    if (RefuseSceneSwitchInTeardown("Unloading scene " + scene->name())) return;
    DropScene(scene, nullptr);
}

void World::ActivateScene(Scene& scene) {
    std::vector<Ref<GameObject>> roots;
    for (auto& r : scene.roots()) roots.emplace_back(r.get());
    for (auto& r : roots)
        if (GameObject* g = r.get()) RefreshActive(g);
}

Scene* World::LoadSceneNow(const std::string& name, int buildIndex, LoadSceneMode mode,
                           const std::function<bool(Scene&)>& build) {
    if (mode == LoadSceneMode::Single && RefuseSceneSwitchInTeardown("Loading scene " + name)) return nullptr;
    auto owned = std::make_unique<Scene>(name, buildIndex);
    Scene* scene = owned.get();
    scene->Place(WorldKey{}, m_nextSceneHandle++);

    // Build off to the side: nothing wakes until every object of the scene exists.
    {
        BuildingScene building(*this, *scene);
        const bool ok = building.Run("scene " + name, [&] { return build(*scene); });
        building.End();
        if (!ok) {
            // No half-built scene is left behind: nothing in it ever woke.
            building.Discard();
            return nullptr;
        }
    }

    if (mode == LoadSceneMode::Single) {
        // The others first, the active one last: their objects' callbacks see the scene they were
        // active in. Scenes added by those callbacks go too.
        for (;;) {
            Scene* next = nullptr;
            for (auto& s : m_scenes)
                if (s.get() != m_activeScene) next = s.get();
            if (next == nullptr && !m_scenes.empty()) next = m_scenes.front().get();
            if (next == nullptr) break;
            DropScene(next, scene);
        }
    }
    scene->MarkLoaded(WorldKey{}, true);
    m_scenes.push_back(std::move(owned));
    if (mode == LoadSceneMode::Single) {
        m_activeScene = scene;
        activeSceneChanged.Raise(nullptr, scene);
    }
    ActivateScene(*scene);
    sceneLoaded.Raise(scene, mode);
    return scene;
}

// ---------------------------------------------------------------------------------------------
// Application notifications

namespace {
template <class Fn>
void ForEachActiveBehaviour(World& w, Fn&& fn) {
    std::vector<Ref<Behaviour>> targets;
    for (Scene* s : w.loadedScenes())
        for (auto& root : s->roots())
            root->VisitSelfAndChildren(false, [&](const GameObject& g) {
                for (auto& c : g.components())
                    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled()) targets.emplace_back(b);
                return true;
            });
    for (auto& t : targets)
        if (Behaviour* b = t.get()) w.Guard(b, "Exception in an application notification", [&] { fn(*b); });
}
}  // namespace

void World::SendApplicationPause(bool paused) {
    ForEachActiveBehaviour(*this, [&](Behaviour& b) { b.OnApplicationPause(paused); });
}
void World::SendApplicationFocus(bool focused) {
    ForEachActiveBehaviour(*this, [&](Behaviour& b) { b.OnApplicationFocus(focused); });
}
void World::SendApplicationQuit() {
    ForEachActiveBehaviour(*this, [&](Behaviour& b) { b.OnApplicationQuit(); });
}

}  // namespace platform
