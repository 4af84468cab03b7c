#pragma once
// The tweens of one world. Root tweens are advanced once per frame: the usual ones in the
// frame's tween phase (after Update and the delayed calls, before LateUpdate), late ones after
// LateUpdate and fixed ones with each fixed step. Scaled tweens read Time::deltaTime(), those
// that ignore the time scale Time::unscaledDeltaTime().

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/runtime/World.h"
#include "platform/tween/TweenCore.h"

namespace platform::tween {

class TweenSystem : public WorldSystem {
public:
    explicit TweenSystem(World& world);
    ~TweenSystem() override;

    // The system of the current world, made on first use.
    static TweenSystem& Current();

    // Takes a new tween; it runs from the next pass of its kind (this frame's, if that has
    // not happened yet).
    TweenCore* Adopt(std::unique_ptr<TweenCore> tween);
    // Gives up a root tween (to a sequence); nullptr when it is not a live root here.
    std::unique_ptr<TweenCore> Release(TweenCore* tween);
    // The same, asking whichever system runs the tween.
    static std::unique_ptr<TweenCore> ReleaseFromOwner(TweenCore* tween);

    // One pass over the roots of one kind; the frame hooks call it.
    void Update(UpdateType type, float scaledDelta, float unscaledDelta);

    // Group operations over root tweens; each answers how many tweens it reached.
    int KillTarget(const Object* target, bool complete = false);
    int KillTarget(ObjectHandle target, bool complete = false);
    int KillId(const TweenId& id, bool complete = false);
    int KillName(std::string_view name, bool complete = false);
    int KillAll(bool complete = false);
    int CompleteTarget(const Object* target);
    int CompleteId(const TweenId& id);
    int PauseTarget(const Object* target);
    int PlayTarget(const Object* target);
    // A live tween (playing or paused) works on the target.
    bool IsTweening(const Object* target) const;
    bool IsTweening(const TweenId& id) const;

    // Runs op on every live root tween that pred accepts; tweens made meanwhile are seen too.
    template <class Pred, class Op>
    int ForEachRoot(Pred pred, Op op) {
        int n = 0;
        for (auto& list : m_roots) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                TweenCore* t = list[i].get();
                if (t == nullptr || t->isKilled() || !pred(*t)) continue;
                op(*t);
                ++n;
            }
        }
        return n;
    }

    // Live root tweens (not killed), all kinds.
    std::size_t ActiveCount() const;

private:
    friend class TweenCore;
    void Move(TweenCore* tween, UpdateType from, UpdateType to);
    void MarkDirty() { m_dirty = true; }
    void Compact();

    std::vector<std::unique_ptr<TweenCore>> m_roots[3];
    int m_updating = 0;
    bool m_dirty = false;
};

}  // namespace platform::tween
