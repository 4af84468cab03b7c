/*
 * Derives one time scale from a requested value and a list of freeze locks, and writes it to the
 * engine. Callers use static functions that reach the single instance; requests land in
 * preTimeScale, locks in lockTimeFreezeItems, and Update combines the two each frame. A request
 * made with no lock held is applied at once, whereas taking or dropping a lock reaches the
 * engine's scale at the next Update.
 */
#include "core/TimeManager.h"

#include <algorithm>

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/runtime/Find.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

using namespace platform;

void TimeManager::ResetStatics() { instance.Reset(); }

TimeManager* TimeManager::GetInstance() {
    if (TimeManager* live = instance.get()) return live;  // the fast path takes no lock
    std::lock_guard<std::recursive_mutex> guard(instanceLock);
    std::vector<TimeManager*> found = FindObjectsOfType<TimeManager>();
    // A duplicate already on its way out must not become the manager: it would vanish at the end
    // of the frame and take the requested scale and the locks with it.
    std::erase_if(found, [](TimeManager* m) { return m->willDestroy || m->gameObject()->IsDestroyPending(); });
    if (!found.empty()) {
        instance = found.front();
        for (std::size_t i = 1; i < found.size(); ++i) Object::Destroy(found[i]->gameObject());
    }
    if (!instance) {
        GameObject* go = GameObject::Create("TimeManager");
        TimeManager* created = go->AddComponent<TimeManager>();
        // If Awake has already run inside AddComponent, this assignment repeats its work and the
        // Init below returns on its flag.
        instance = created;
        created->Init();
    }
    return instance.get();
}

float TimeManager::scale() {
    TimeManager* m = GetInstance();
    if (m == nullptr) return Time::timeScale();
    // Any entry counts, even one whose holder is gone and not yet pruned.
    if (!m->lockTimeFreezeItems.empty()) return 0.0f;
    return m->preTimeScale;
}

void TimeManager::scale(float value) {
    TimeManager* m = GetInstance();
    if (m == nullptr) return;
    // Stored even while frozen: with a lock held, scale(1) records 1 and the engine stays at 0
    // until the lock goes.
    m->preTimeScale = value;
    if (m->lockTimeFreezeItems.empty() && Time::timeScale() != value) Time::timeScale(value);
}

// Judges the effective scale, so a requested 0 counts as frozen with no lock held.
bool TimeManager::IsTimeFreeze() { return scale() <= 0.001f; }

void TimeManager::FreezeTime(GameObject* item) {
    if (TimeManager* m = GetInstance()) m->AddLockTimeFreezeItem(item);
}

void TimeManager::UnFreezeTime(GameObject* item) {
    // Looks up without creating: where no manager exists there is no lock to drop, and a late
    // release does not spawn a new object.
    TimeManager* m = UnSafeInstance();
    if (m == nullptr) return;
    m->RemoveLockTimeFreezeItem(item);
}

void TimeManager::AddLockTimeFreezeItem(GameObject* item) {
    Ref<GameObject> ref(item);
    auto same = [&](const Ref<GameObject>& e) { return e == ref; };
    // Locks are not counted: two freezes by one object are undone by a single unfreeze.
    if (std::find_if(lockTimeFreezeItems.begin(), lockTimeFreezeItems.end(), same) == lockTimeFreezeItems.end())
        lockTimeFreezeItems.push_back(ref);
}

void TimeManager::RemoveLockTimeFreezeItem(GameObject* item) {
    Ref<GameObject> ref(item);
    auto it = std::find_if(lockTimeFreezeItems.begin(), lockTimeFreezeItems.end(), [&](const Ref<GameObject>& e) { return e == ref; });
    if (it != lockTimeFreezeItems.end()) lockTimeFreezeItems.erase(it);
}

void TimeManager::Init() {
    if (initialised) return;
    initialised = true;
    preTimeScale = Time::timeScale();
    gameObject()->name("TimeManager");
}

void TimeManager::Awake() {
    TimeManager* live = instance.get();
    if (live != nullptr && live != this) {
        willDestroy = true;
        Object::Destroy(gameObject());
        return;
    }
    if (live == nullptr) {
        instance = this;
        Init();
    }
    // The root is passed, so whatever shares the manager's hierarchy persists along with it.
    if (dontDestroyOnLoad && instance) Object::DontDestroyOnLoad(instance->transform()->root()->gameObject());
}

void TimeManager::Update() {
    if (willDestroy) return;
    if (lockTimeFreezeItems.empty()) {
        const float wanted = scale();
        // Equal scales return before the log line, so a correction from 0 to 1 is logged once and
        // later frames stay quiet.
        if (Time::timeScale() == wanted) return;
        Time::timeScale(wanted);
        Log::Info("Fix TimeSale :" + Format::ToString(wanted));
        return;
    }
    Time::timeScale(0.0f);
    // Pruning is the only release made here; the next frame brings the requested scale back.
    for (std::size_t i = 0; i < lockTimeFreezeItems.size();) {
        // After an erase the next entry has moved into slot i, so the index advances only when an
        // entry is kept.
        if (!lockTimeFreezeItems[i])
            lockTimeFreezeItems.erase(lockTimeFreezeItems.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}
