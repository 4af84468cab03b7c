#pragma once
// A sequence: tweens and callbacks placed on one timeline, itself a tween (it can loop, be
// delayed, eased, killed, nested in another sequence).
//
// Items are placed when added: Append after everything so far, Join at the start of the last
// appended item, Insert at a given time; intervals push the end further. A tween's own delay
// and loops count towards its length, so give a tween its settings before adding it. A tween
// inside a sequence takes its start values when the sequence first reaches it, so two moves
// appended one after the other chain. Killing the sequence kills what it holds.

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace platform::tween {

class SequenceCore final : public TweenCore {
public:
    SequenceCore();
    ~SequenceCore() override;

    // Each takes ownership of a tween that is not running anywhere else; false (and nothing
    // changes) for one that cannot be added.
    bool Append(std::unique_ptr<TweenCore> tween);
    bool Join(std::unique_ptr<TweenCore> tween);
    bool Insert(double atTime, std::unique_ptr<TweenCore> tween);
    void AppendInterval(double seconds);
    // Shifts everything placed so far later by `seconds`.
    void PrependInterval(double seconds);
    void AppendCallback(Callback cb);
    void InsertCallback(double atTime, Callback cb);

    std::size_t itemCount() const { return m_items.size(); }

protected:
    void Render(double local, long long loopIndex) override;
    void OnKilled() override;
    void OnRestarted() override;

private:
    struct Item {
        double time = 0.0;
        std::unique_ptr<TweenCore> tween;  // or a callback
        Callback callback;
        double lastPos = -1.0;  // tween-local position last shown; -1 before it was reached
    };
    static double LengthOf(const TweenCore& t);
    bool Place(double atTime, std::unique_ptr<TweenCore> tween);
    void GotoPosition(double p);
    void Extend(double end);

    std::vector<Item> m_items;
    double m_lastAppendStart = 0.0;
    double m_end = 0.0;
    double m_pos = -1.0;  // -1: before the start, so callbacks at 0 run on the first step
    long long m_lastLoop = 0;
};

}  // namespace platform::tween
