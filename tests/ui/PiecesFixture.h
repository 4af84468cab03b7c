#pragma once
// A fresh world with the game's interface types and assets: an overlay canvas the size of an
// 800 x 600 screen, an event system, and helpers to hang elements under the canvas, click and
// find what is under a point.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/Application.h"
#include "platform/device/InputTesting.h"
#include "platform/runtime/GameObject.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "ui/InterfaceTypes.h"

namespace pieces_test {

// The game's own assets folder, so tests load the templates the game ships.
inline std::string GameAssets() {
    return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets").string();
}

class PiecesFixture : public ::testing::Test {
protected:
    platform::testing::TestWorld t{RegisterInterfaceTypes};
    platform::Canvas* canvas = nullptr;
    platform::EventSystem* events = nullptr;

    void SetUp() override {
        platform::ApplicationSettings s = platform::Application::settings();
        s.dataPath = GameAssets();
        platform::Application::Configure(s);
        platform::testing::SetScreenSize(800, 600);
        canvas = platform::GameObject::Create("Canvas")->AddComponent<platform::Canvas>();
        canvas->gameObject()->AddComponent<platform::GraphicRaycaster>();
        events = platform::GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
    }

    platform::RectTransform* canvasRect() { return canvas->rectTransform(); }

    // An element with point anchors at the parent's centre.
    platform::RectTransform* Element(const std::string& name, platform::Transform* parent, platform::Vector2 pos,
                                     platform::Vector2 size) {
        platform::RectTransform* rt = platform::RectTransform::Create(name, parent != nullptr ? parent : canvasRect());
        rt->sizeDelta(size);
        rt->anchoredPosition(pos);
        return rt;
    }
    template <class T>
    T* Add(platform::Transform* rt) {
        return rt->gameObject()->AddComponent<T>();
    }
    // Mouse press and release at a screen point, one frame each.
    void Click(platform::Vector2 at) {
        platform::testing::MoveMouse(at);
        platform::testing::PressMouse(0);
        t.Step();
        platform::testing::ReleaseMouse(0);
        t.Step();
    }
    // The screen point at the centre of an element.
    static platform::Vector2 CentreOf(platform::RectTransform* rt) {
        platform::Vector3 corners[4];
        rt->GetWorldCorners(corners);
        return platform::Vector2((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
    }
    std::size_t ErrorCount() { return t.log().Count(platform::LogLevel::Error); }
};

}  // namespace pieces_test
