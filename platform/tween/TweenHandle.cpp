/*
 * Each call here resolves the handle to a live sequence core, forwards to it and returns the
 * handle for chaining; an empty handle, or one whose tween is no sequence, makes the call do
 * nothing. Adding a tween moves its ownership from the system that runs it into the sequence.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenSystem.h"

namespace platform::tween {

namespace {
SequenceCore* AsSequence(TweenCore* t) { return dynamic_cast<SequenceCore*>(t); }
}  // namespace

Sequence& Sequence::AddAt(Placement where, float atTime, TweenCore* tween) {
    SequenceCore* seq = AsSequence(core());
    if (seq == nullptr || tween == nullptr || tween == seq || tween->isNested()) return *this;
    // A sequence cannot take one of its own ancestors.
    for (const TweenCore* p = seq; p != nullptr; p = p->parentTween())
        if (p == tween) return *this;
    // All refusals that can be foreseen come before this line: from here `owned` is the tween's
    // only owner, so returning without passing it on would destroy the tween. `atTime` matters
    // only to Insert.
    std::unique_ptr<TweenCore> owned = TweenSystem::ReleaseFromOwner(tween);
    if (!owned) return *this;
    switch (where) {
        case Placement::Append: seq->Append(std::move(owned)); break;
        case Placement::Join: seq->Join(std::move(owned)); break;
        case Placement::Insert: seq->Insert(atTime, std::move(owned)); break;
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* seq = AsSequence(core())) seq->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (SequenceCore* seq = AsSequence(core())) seq->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> cb) {
    if (SequenceCore* seq = AsSequence(core())) seq->AppendCallback(std::move(cb));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> cb) {
    if (SequenceCore* seq = AsSequence(core())) seq->InsertCallback(atTime, std::move(cb));
    return *this;
}

}  // namespace platform::tween
