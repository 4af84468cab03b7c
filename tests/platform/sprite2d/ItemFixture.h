#pragma once
// Clickable items in front of the toolkit's camera: an orthographic camera on an 800 x 600
// screen, 100 pixels a world unit, looking down +z from z = -10 with the screen's lower-left
// corner on the world's origin, so an item at world (1, 2) is under the screen point (100, 200),
// and the one nearer z = -10 is in front.

#include <memory>
#include <string>
#include <vector>

#include "SpriteFixture.h"
#include "platform/device/InputTesting.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/SceneFileReader.h"
#include "platform/runtime/Transform.h"
#include "platform/sprite2d/ClickableItem.h"
#include "platform/sprite2d/ItemInputSystem.h"
#include "platform/sprite2d/TouchCamera.h"
#include "platform/render/Camera.h"

namespace platform::testing {

class ItemTest : public SpriteTest {
protected:
    ItemTest() {
        SetScreenSize(800, 600);
        GameObject* go = GameObject::Create("UICamera");
        go->transform()->position(Vector3(4.0f, 3.0f, -10.0f));
        camera = go->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 3.0f;
        camera->nearClipPlane = 0.1f;
        camera->farClipPlane = 100.0f;
        touchCamera = go->AddComponent<TouchCamera>();
    }

    // A 1 x 1 box collider at (x, y, z), with a clickable item unless `item` is false.
    GameObject* Box(const std::string& name, float x, float y, float z = 0.0f, bool item = true) {
        GameObject* go = GameObject::Create(name);
        go->transform()->position(Vector3(x, y, z));
        go->AddComponent<BoxCollider>()->size(Vector3(1.0f, 1.0f, 0.2f));
        if (item) Record(go->AddComponent<ClickableItem>());
        return go;
    }
    // Every event of the item, in order, as "<name>.<event>". The list outlives the fixture's
    // own members: items still held when the test ends are let go as the world goes.
    void Record(ClickableItem* item) {
        const std::string n = item->gameObject()->name();
        auto log = m_log;
        item->OnDown.AddListener([log, n] { log->push_back(n + ".Down"); });
        item->OnUp.AddListener([log, n] { log->push_back(n + ".Up"); });
        item->OnClick.AddListener([log, n] { log->push_back(n + ".Click"); });
        item->OnClickItem.AddListener([log, n](ClickableItem* i) { log->push_back(n + ".ClickItem:" + i->gameObject()->name()); });
    }
    // A scene from data, added to the loaded ones and woken.
    bool Load(const std::string& name, const std::string& text, std::vector<GameObject*>& roots) {
        return t.world().LoadSceneNow(name, -1, LoadSceneMode::Additive, [&](Scene& s) {
            return SceneFileReader::Build(name + ".json", text, &s, &roots);
        }) != nullptr;
    }
    void Tap(const Vector2& p, int finger = 0) {
        TouchBegin(finger, p);
        t.Step();
        TouchEnd(finger, p);
        t.Step();
    }

    Camera* camera;
    TouchCamera* touchCamera;
    std::shared_ptr<std::vector<std::string>> m_log = std::make_shared<std::vector<std::string>>();
    std::vector<std::string>& events = *m_log;
};

}  // namespace platform::testing
