/*
 * Switches renderers rather than objects, so the stones stay active while unseen. The count must
 * be taken before the first Hide, because Enable reaches no further than it.
 */
#include "game/machines/Stone03.h"

#include <algorithm>

#include "platform/render/MeshRenderer.h"

void Stone03::Start() {
    count = static_cast<int>(stones.size());
    Hide();
}

void Stone03::Show() { Invoke("ShowItem", 1.0f); }
void Stone03::Hide() { Enable(false); }
void Stone03::ShowItem() { Enable(true); }

void Stone03::Enable(bool on) {
    // The smaller size keeps the loop inside a list shortened since start.
    const int n = std::min(count, static_cast<int>(stones.size()));
    for (int i = 0; i < n; ++i)
        if (platform::MeshRenderer* r = stones[i].get()) r->enabled(on);
}
