#pragma once
// Per-world state of the interface: the enabled canvases, scalers, raycasters and event
// systems, the layouts waiting to be rebuilt, and the colour cross-fades of graphics.
//
// Frame work: in the input phase (after the input service) scalers and screen-space canvases
// follow the screen; in the pointer-events phase the current event system dispatches (at
// kPointerEventsOrder; other input consumers order themselves around it); in the tween phase
// cross-fades advance; at the start of the render phase the pending layouts are rebuilt, so
// what is drawn (and hit next frame) is laid out.

#include <vector>

#include "platform/base/Color.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenHandle.h"

namespace platform {

class Canvas;
class CanvasScaler;
class EventSystem;
class Font;
class Graphic;
class GraphicRaycaster;
class RectTransform;

class UiSystem : public WorldSystem {
public:
    // Where the interface event system runs among the work of FramePhase::PointerEvents.
    static constexpr int kPointerEventsOrder = 0;

    explicit UiSystem(World& world);
    ~UiSystem() override;
    // The current world's interface state. Graphics ask for it on every resize, so the last
    // answer is kept (and forgotten when that system goes with its world).
    static UiSystem& Current() {
        World* w = World::CurrentOrNull();
        if (w != nullptr && w == s_lastWorld) return *s_last;
        return Lookup();
    }
    static UiSystem* CurrentOrNull();

    template <class T>
    static void AddUnique(std::vector<T*>& list, T* item) {
        for (T* x : list)
            if (x == item) return;
        list.push_back(item);
    }
    template <class T>
    static void Remove(std::vector<T*>& list, T* item) {
        std::erase(list, item);
    }

    std::vector<Canvas*> canvases;           // enabled, in enabling order
    std::vector<CanvasScaler*> scalers;
    std::vector<GraphicRaycaster*> raycasters;
    std::vector<EventSystem*> eventSystems;  // the last one is current

    // Layout roots waiting for a rebuild.
    void QueueLayout(RectTransform* root);
    // Rebuilds every pending layout now.
    void RebuildLayouts();
    bool rebuildingLayout() const { return m_rebuilding; }
    struct RebuildScope {
        explicit RebuildScope(UiSystem& ui) : m_ui(ui), m_was(ui.m_rebuilding) { ui.m_rebuilding = true; }
        ~RebuildScope() { m_ui.m_rebuilding = m_was; }
        RebuildScope(const RebuildScope&) = delete;
        RebuildScope& operator=(const RebuildScope&) = delete;

    private:
        UiSystem& m_ui;
        bool m_was;
    };

    // Screen-space canvases and their scalers follow the screen now.
    void UpdateCanvases();

    // Colour of a graphic's renderer tint moving to `target` over `duration` seconds, linearly,
    // on the tween core (a tween of no target, so killing a graphic's own tweens leaves it be).
    void StartCrossFade(Graphic* g, const Color& target, float duration, bool ignoreTimeScale, bool useRGB, bool useAlpha);
    void StopCrossFade(Graphic* g);

    int nextCanvasOrder = 0;
    Ref<Font> defaultFont;

private:
    static UiSystem& Lookup();
    static inline World* s_lastWorld = nullptr;
    static inline UiSystem* s_last = nullptr;

    struct Fade {
        Ref<Graphic> graphic;
        tween::Tween tween;
    };

    std::vector<Ref<RectTransform>> m_layoutQueue;
    std::vector<Fade> m_fades;
    bool m_rebuilding = false;
};

}  // namespace platform
