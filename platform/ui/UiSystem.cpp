/*
 * Drives the interface's frame work from three world hooks and holds the layout queue and running
 * fades. Layout roots collect in the queue, without duplicates, until the render hook rebuilds
 * them after canvases have their sizes. Walks go over copied refs, since the calls they make can
 * change the lists or destroy an entry.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/runtime/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/tween/TweenFactory.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/RectTransform.h"

namespace platform {

UiSystem::UiSystem(World& world) {
    world.AddHook(FramePhase::Input, [this] { UpdateCanvases(); }, 100);
    world.AddHook(FramePhase::PointerEvents, [] {
        if (EventSystem* events = EventSystem::current()) events->Process();
    }, kPointerEventsOrder);
    // Order -1000 puts this early in the phase. Canvases are updated first, because the layouts
    // depend on their rects.
    world.AddHook(FramePhase::Render, [this] {
        UpdateCanvases();
        RebuildLayouts();
    }, -1000);
}

UiSystem::~UiSystem() {
    // The cache is static and may hold another world's system, which must stay.
    if (s_last == this) {
        s_last = nullptr;
        s_lastWorld = nullptr;
    }
}

UiSystem& UiSystem::Lookup() {
    World& w = World::Current();
    UiSystem& ui = w.System<UiSystem>();
    s_lastWorld = &w;
    s_last = &ui;
    return ui;
}

UiSystem* UiSystem::CurrentOrNull() {
    World* w = World::CurrentOrNull();
    return w != nullptr ? w->FindSystem<UiSystem>() : nullptr;
}

void UiSystem::UpdateCanvases() {
    std::vector<Ref<CanvasScaler>> s(scalers.begin(), scalers.end());
    for (auto& r : s)
        if (CanvasScaler* c = r.get()) c->Handle();
    std::vector<Ref<Canvas>> cs(canvases.begin(), canvases.end());
    for (auto& r : cs)
        if (Canvas* c = r.get()) c->UpdateRootRect();
}

void UiSystem::QueueLayout(RectTransform* root) {
    for (auto& r : m_layoutQueue)
        if (r.get() == root) return;
    m_layoutQueue.emplace_back(root);
}

void UiSystem::RebuildLayouts() {
    // The flag is also set by RebuildScope, so inside such a scope this does nothing and the queue
    // waits for a later call.
    if (m_rebuilding) return;
    m_rebuilding = true;
    // A rebuild may mark more layouts (a fitter resizing a group's child); take them in turn.
    for (int pass = 0; pass < 8 && !m_layoutQueue.empty(); ++pass) {
        // Marks made during this pass land in the emptied member queue and are seen by the next
        // one. Roots still queued after 8 passes stay for the next call.
        std::vector<Ref<RectTransform>> queue = std::move(m_layoutQueue);
        m_layoutQueue.clear();
        // Parents before children, so a nested root sees its final parent size.
        auto depthOf = [](RectTransform* r) {
            int d = 0;
            for (Transform* t = r->parent(); t != nullptr; t = t->parent()) ++d;
            return d;
        };
        std::vector<std::pair<int, RectTransform*>> roots;
        for (auto& r : queue)
            if (RectTransform* rt = r.get(); rt != nullptr && rt->gameObject() != nullptr) roots.emplace_back(depthOf(rt), rt);
        // Depths 2, 0, 2 become 0, 2, 2; roots of equal depth keep their queue order.
        std::stable_sort(roots.begin(), roots.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::vector<Ref<RectTransform>> order;
        for (auto& p : roots) order.emplace_back(p.second);
        for (auto& r : order)
            if (RectTransform* rt = r.get()) LayoutRebuilder::Rebuild(rt);
        // Rebuilding sets sizes, which marks the same roots again; those marks are satisfied.
        std::erase_if(m_layoutQueue, [&](const Ref<RectTransform>& q) {
            for (auto& r : order)
                if (r.get() == q.get()) return true;
            return false;
        });
    }
    m_rebuilding = false;
}

void UiSystem::StartCrossFade(Graphic* g, const Color& target, float duration, bool ignoreTimeScale, bool useRGB,
                              bool useAlpha) {
    // Two fades on one graphic would both write its tint.
    StopCrossFade(g);
    Color from = g->canvasRendererColor();
    Color to = target;
    // With useRGB off and useAlpha on, the colour channels end where they start and just the alpha
    // moves.
    if (!useRGB) to.r = from.r, to.g = from.g, to.b = from.b;
    if (!useAlpha) to.a = from.a;
    if (duration <= 0.0f || (from.r == to.r && from.g == to.g && from.b == to.b && from.a == to.a)) {
        g->canvasRendererColor(to);
        return;
    }
    const Ref<Graphic> graphic(g);
    // The start is the tint now, as read here; the tween only writes.
    auto fade = std::make_unique<tween::ValueTween<tween::LerpChannel<Color>>>(
        [from] { return from; },
        [graphic](Color c) {
            if (Graphic* live = graphic.get()) live->canvasRendererColor(c);
        },
        to);
    fade->ease(tween::Ease::Linear);
    fade->ignoreTimeScale(ignoreTimeScale);
    m_fades.push_back({graphic, tween::Start(std::move(fade), duration)});
}

void UiSystem::StopCrossFade(Graphic* g) {
    // Entries whose graphic or tween no longer tests true go too, so finished fades do not pile
    // up.
    std::erase_if(m_fades, [g](const Fade& f) {
        if (f.graphic.get() != g && f.graphic && f.tween) return false;
        f.tween.Kill();
        return true;
    });
}

}  // namespace platform
