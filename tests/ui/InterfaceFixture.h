#pragma once
// A fresh world with the game's interface types, an overlay canvas tagged "Parent" the size of
// the screen, an event system, and the game's time scale at 0: everything the interface
// animates must still move, on unscaled time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/InputTesting.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "ui/InterfaceTypes.h"
#include "ui/SpriteColor.h"

namespace interfacetest {

// Stands in for a sprite renderer: any component with a colour.
class TestSprite : public platform::Component {
    PLATFORM_OBJECT_NAMED(TestSprite, platform::Component, "Test.Sprite")
public:
    platform::Color color() const { return m_color; }
    void color(const platform::Color& c) { m_color = c; }

private:
    platform::Color m_color = platform::Color::white();
};

// Counts the named messages the show/hide tweens send to their object.
class MessageCounter : public platform::Behaviour {
    PLATFORM_OBJECT_NAMED(MessageCounter, platform::Behaviour, "Test.MessageCounter")
public:
    int shows = 0, hides = 0;
    void QUAVUIShow() { ++shows; }
    void QUAVUIHide() { ++hides; }
};

inline void RegisterInterfaceTestTypes() {
    RegisterInterfaceTypes();
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = platform::TypeRegistry::Instance();
    r.Type<TestSprite>();
    r.Type<MessageCounter>().Method("QUAVUIShow", &MessageCounter::QUAVUIShow).Method("QUAVUIHide", &MessageCounter::QUAVUIHide);
    SpriteColor::Register<TestSprite>();
}

class InterfaceFixture : public ::testing::Test {
protected:
    platform::testing::TestWorld t{RegisterInterfaceTestTypes};
    platform::Canvas* canvas = nullptr;
    platform::EventSystem* events = nullptr;

    void SetUp() override {
        platform::testing::SetScreenSize(800, 600);
        platform::GameObject* root = platform::GameObject::Create("Canvas");
        root->tag("Parent");
        canvas = root->AddComponent<platform::Canvas>();
        root->AddComponent<platform::GraphicRaycaster>();
        events = platform::GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
        platform::Time::timeScale(0.0f);
    }

    platform::RectTransform* Element(const std::string& name, platform::Transform* parent = nullptr) {
        return platform::RectTransform::Create(name, parent != nullptr ? parent : canvas->rectTransform());
    }
    template <class T>
    T* Add(platform::Component* on) {
        return on->gameObject()->AddComponent<T>();
    }
    // Frames of 0.05 s until `seconds` have passed.
    void Run(float seconds) { t.StepSeconds(seconds, 0.05f); }
    // Mouse press and release at a screen point, one frame each.
    void Click(platform::Vector2 at) {
        platform::testing::MoveMouse(at);
        platform::testing::PressMouse(0);
        t.Step(0.05f);
        platform::testing::ReleaseMouse(0);
        t.Step(0.05f);
    }
};

}  // namespace interfacetest
