#pragma once
// What the layout elements of one rect transform last reported, kept so a rebuild asks each
// element once. Sizes along an axis are kept for one layout pass, or (when every element marks
// each change of what it reports) until the next change; whether the object is out of layout
// is kept until the next change. Any mark of the object's layout, or a change of its
// component list, forgets it all.
//
// The pass numbers live here too: LayoutRebuilder opens a pass per axis (PassScope) and a pass
// number is never reused, so sizes kept by an earlier or a nested rebuild never pass for this
// one's.

#include <cstdint>

#include "platform/ui/LayoutInterfaces.h"

namespace platform {

class LayoutSizeCache {
public:
    // What was kept for the pass under way along `axis`, or nullptr.
    const LayoutSizes* sizes(int axis) const {
        const std::uint64_t kept = m_sizesPass[axis];
        return kept != 0 && (kept == s_pass[axis] || kept == kUntilForgotten) ? &m_sizes[axis] : nullptr;
    }
    // Keeps `sizes` for the pass under way (if any), or until forgotten.
    void Keep(int axis, const LayoutSizes& sizes, bool untilForgotten) {
        const std::uint64_t pass = untilForgotten ? kUntilForgotten : s_pass[axis];
        if (pass == 0) return;
        m_sizes[axis] = sizes;
        m_sizesPass[axis] = pass;
    }
    // -1: not kept.
    int ignoreLayout() const { return m_ignore; }
    void KeepIgnoreLayout(bool ignore) { m_ignore = ignore ? 1 : 0; }
    // Something its layout elements report may have changed: read them afresh.
    void Forget() {
        m_sizesPass[0] = m_sizesPass[1] = 0;
        m_ignore = -1;
    }

    // Opens a fresh pass along one axis for the length of a rebuild step, and puts back the one
    // it interrupted (a controller may rebuild another layout in the middle of ours).
    class PassScope {
    public:
        explicit PassScope(int axis) : m_axis(axis), m_was(s_pass[axis]) { s_pass[axis] = ++s_lastPass; }
        ~PassScope() { s_pass[m_axis] = m_was; }
        PassScope(const PassScope&) = delete;
        PassScope& operator=(const PassScope&) = delete;

    private:
        int m_axis;
        std::uint64_t m_was;
    };

private:
    static constexpr std::uint64_t kUntilForgotten = ~std::uint64_t{0};
    // The pass under way along each axis (0: none).
    static inline std::uint64_t s_lastPass = 0;
    static inline std::uint64_t s_pass[2] = {0, 0};

    LayoutSizes m_sizes[2];
    std::uint64_t m_sizesPass[2] = {0, 0};
    std::int8_t m_ignore = -1;
};

}  // namespace platform
