#pragma once
// A fresh world with an overlay canvas the size of the screen (scale 1), an event system and
// helpers to hang elements under it.

#include <gtest/gtest.h>

#include <string>

#include "platform/device/InputTesting.h"
#include "platform/runtime/GameObject.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"

namespace platform::uitest {

class UiFixture : public ::testing::Test {
protected:
    testing::TestWorld t{RegisterUiTypes};
    Canvas* canvas = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    EventSystem* events = nullptr;

    void SetUp() override {
        testing::SetScreenSize(800, 600);
        canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        raycaster = canvas->gameObject()->AddComponent<GraphicRaycaster>();
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }

    RectTransform* canvasRect() { return canvas->rectTransform(); }

    // An element with point anchors at the parent's centre.
    RectTransform* Element(const std::string& name, RectTransform* parent, Vector2 pos, Vector2 size) {
        RectTransform* rt = RectTransform::Create(name, parent != nullptr ? parent : canvasRect());
        rt->sizeDelta(size);
        rt->anchoredPosition(pos);
        return rt;
    }
    // Mouse press and release at a screen point, one frame each.
    void Click(Vector2 at) {
        testing::MoveMouse(at);
        testing::PressMouse(0);
        t.Step();
        testing::ReleaseMouse(0);
        t.Step();
    }
    // The topmost object under a screen point.
    GameObject* HitAt(Vector2 at) {
        PointerEventData data(events);
        data.position = at;
        std::vector<RaycastResult> hits;
        events->RaycastAll(data, hits);
        return hits.empty() ? nullptr : hits.front().gameObject.get();
    }
    template <class T>
    T* Add(RectTransform* rt) {
        return rt->gameObject()->AddComponent<T>();
    }
};

inline void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

inline void ExpectVec(const Vector2& v, float x, float y) {
    EXPECT_NEAR(v.x, x, 1e-3f);
    EXPECT_NEAR(v.y, y, 1e-3f);
}

}  // namespace platform::uitest
