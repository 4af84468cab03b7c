#pragma once
// The one owner of the game's time scale.
//
// Screens ask for a scale (0 to stop play, 1 to resume) through TimeManager::scale; scene
// objects may also hold freeze locks. While any lock is held the applied scale is 0 whatever was
// asked for; when the last lock goes, the requested scale comes back. The manager re-applies its
// answer every frame, so a scale changed behind its back is put right one frame later.

#include <mutex>
#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

class TimeManager : public platform::Behaviour {
    PLATFORM_OBJECT(TimeManager, platform::Behaviour)
public:
    // The requested scale; Init replaces it with the engine's scale of that moment.
    float preTimeScale = 1.0f;
    // Holders of freeze locks in the order they took them; no object twice.
    std::vector<platform::Ref<platform::GameObject>> lockTimeFreezeItems;
    bool initialised = false;
    // A duplicate whose object is on its way out: its frame step does nothing.
    bool willDestroy = false;

    inline static platform::Ref<TimeManager> instance;
    inline static const bool dontDestroyOnLoad = true;
    // Guards the search for and creation of the manager. Re-entrant, so a manager created from
    // inside a creation step cannot deadlock.
    inline static std::recursive_mutex instanceLock;

    // 0 while any lock is held, else the requested scale. Both forms create the manager.
    static float scale();
    static void scale(float value);
    static bool IsTimeFreeze();
    static TimeManager* Instance() { return GetInstance(); }
    // The current instance, possibly empty; never searches or creates.
    static TimeManager* UnSafeInstance() { return instance.get(); }
    static TimeManager* GetInstance();
    static void FreezeTime(platform::GameObject* item);
    static void UnFreezeTime(platform::GameObject* item);

    int lockTimeFreezeItemsCount() const { return static_cast<int>(lockTimeFreezeItems.size()); }
    bool WillBeDestroyed() const { return willDestroy; }
    void AddLockTimeFreezeItem(platform::GameObject* item);
    void RemoveLockTimeFreezeItem(platform::GameObject* item);
    void Init();

    void Awake() override;
    void Update() override;

    // Clears the class-wide state between runs (tests start as a fresh process would).
    static void ResetStatics();
};
