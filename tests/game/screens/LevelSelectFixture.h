#pragma once
// A level select made in code: a carousel of three pages of eight paged level buttons (named
// "Level01" to "Level24", each with its number, three stars and a lock), the page markers and
// the marker of the current page, the screen's blocker "bg" and the "notTouch" blocker, seen by
// an orthographic main camera over a 1024 x 1024 screen, eight units high, so that a pixel is
// exactly 1/128 of a unit.

#include <string>
#include <vector>

#include "game/flow/FlowFixture.h"
#include "game/screens/Level_new01.h"
#include "game/screens/SelectCars.h"
#include "platform/device/InputTesting.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Transform.h"
#include "platform/sprite2d/ClickableItem.h"
#include "platform/sprite2d/TextMesh.h"

namespace game_testing {

class LevelSelectTest : public FlowTest {
protected:
    static constexpr int kPages = 3;
    static constexpr int kPerPage = 8;

    LevelSelectTest() {
        platform::testing::SetScreenSize(1024, 1024);
        platform::GameObject* camera = platform::GameObject::Create("Camera");
        camera->tag("MainCamera");
        camera->transform()->position(platform::Vector3(0, 0, -10));
        auto* c = camera->AddComponent<platform::Camera>();
        c->orthographic = true;
        c->orthographicSize = 4.0f;
    }

    // Blockers of the scene; either may be left out.
    void Blockers(bool bg = true, bool notTouch = true) {
        if (bg) platform::GameObject::Create("bg")->AddComponent<platform::BoxCollider>()->enabled(false);
        if (notTouch) {
            platform::GameObject* n = platform::GameObject::Create("NotTouch");
            n->tag("notTouch");
            n->transform()->localScale(platform::Vector3::zero());
        }
    }

    // One paged level button named `name`, woken once its parts are set (under a sleeping
    // parent it wakes with the parent).
    static Level_new01* Button(const std::string& name, platform::Transform* parent = nullptr) {
        using namespace platform;
        GameObject* go = GameObject::Create(name, parent);
        go->SetActive(false);
        go->AddComponent<ClickableItem>();
        auto* b = go->AddComponent<Level_new01>();
        b->lockObj = GameObject::Create("Lock", go->transform());
        b->levelIndexText = GameObject::Create("Number", go->transform())->AddComponent<TextMesh>();
        for (int s = 0; s < 3; ++s) b->gainStars.emplace_back(GameObject::Create("Star", go->transform()));
        go->SetActive(true);
        return b;
    }

    static std::string LevelName(int level) { return (level < 10 ? "Level0" : "Level") + std::to_string(level); }

    // The carousel, made asleep and woken whole, as a scene file does.
    SelectCars* MakeCarousel() {
        using namespace platform;
        GameObject* root = GameObject::Create("SelectCars");
        root->SetActive(false);
        auto* cars = root->AddComponent<SelectCars>();
        for (int p = 0; p < kPages; ++p) {
            GameObject* page = GameObject::Create("Page" + std::to_string(p + 1), root->transform());
            page->transform()->localPosition(Vector3(SelectCars::kPageWidth * p, 0, 0));
            cars->levelWindows.emplace_back(page);
            GameObject* marker = GameObject::Create("DotPlace");
            marker->transform()->position(Vector3(-1.0f + p, -3.0f, 0));
            cars->dots.emplace_back(marker);
            for (int i = 0; i < kPerPage; ++i) cars->levels.emplace_back(Button(LevelName(p * kPerPage + i + 1), page->transform()));
        }
        cars->dot = GameObject::Create("Dot");
        root->SetActive(true);
        return cars;
    }

    static float Scale(const platform::Ref<platform::GameObject>& go) { return go ? go->transform()->localScale().x : -1.0f; }
    static float Scale(const platform::Component* c) { return c != nullptr ? c->transform()->localScale().x : -1.0f; }
};

}  // namespace game_testing
