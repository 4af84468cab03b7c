/*
 * Turns a press, drag and release into page changes by moving the pages' parent along x. A press
 * records the pointer and parent positions, each held frame places the parent relative to them and
 * picks the nearest page, and the release either turns a page or snaps. The parent rests at
 * -pageInterval * currentPage, so page 2 at an interval of 3.5 rests at x = -7.
 */
#include "game/classic/SwipePager.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Input.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/sprite2d/BaseSprite.h"
#include "platform/tween/NamedTween.h"

using namespace platform;

namespace {
constexpr float kFlickSeconds = 0.3f;
constexpr float kTurnSeconds = 0.2f;
}  // namespace

const std::vector<Ref<GameObject>>& SwipePager::Pages() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<Ref<GameObject>> none;
    return none;
}

Vector3 SwipePager::PointerWorld() {
    Camera* camera = Camera::main();
    return camera != nullptr ? camera->ScreenToWorldPoint(Input::mousePosition()) : Vector3::zero();
}

bool SwipePager::Dragged() const { return isTouch && std::fabs(PointerWorld().x - begin.x) > kFlickDistance; }

void SwipePager::Update() {
    GameObject* parent = pagesParent.get();
    if (parent == nullptr) return;
    if (Input::GetMouseButtonDown(0)) {
        begin = PointerWorld();
        tempPos = parent->transform()->position();
        isTouch = true;
        deltaTime = 0.0f;
        // A turn still running would otherwise keep moving the parent against the pointer.
        named::Stop(parent, "move");
    }
    // isTouch is still set on the release frame, so the last movement and its time are counted
    // before the release is judged below.
    if (Input::GetMouseButton(0) || isTouch) {
        parent->transform()->position(Vector3(tempPos.x + (PointerWorld().x - begin.x), 0.0f, 0.0f));
        SetDot(currentPage, "DarkDot");
        currentPage = NearestPage();
        SetDot(currentPage, "LightDot");
        deltaTime += Time::deltaTime();
    }
    if (Input::GetMouseButtonUp(0)) {
        isTouch = false;
        const float moved = PointerWorld().x - begin.x;
        // Moving right brings in the page to the left, hence the step of -1.
        if (deltaTime <= kFlickSeconds && moved > kFlickDistance)
            TurnPage(-1);
        else if (deltaTime <= kFlickSeconds && moved < -kFlickDistance)
            TurnPage(1);
        else
            PlacePagesAtOnce();
    }
}

void SwipePager::PlacePagesAtOnce() {
    if (GameObject* parent = pagesParent.get()) parent->transform()->position(Vector3(-pageInterval * currentPage, 0.0f, 0.0f));
}

void SwipePager::TurnPage(int step) {
    SetDot(currentPage, "DarkDot");
    // The floor of 0 keeps the clamp range valid when there are no pages.
    const int last = std::max(0, static_cast<int>(Pages().size()) - 1);
    currentPage = std::clamp(currentPage + step, 0, last);
    SetDot(currentPage, "LightDot");
    if (GameObject* parent = pagesParent.get())
        named::MoveTo(parent, Vector3(-pageInterval * currentPage, 0.0f, 0.0f), kTurnSeconds);
}

int SwipePager::NearestPage() const {
    const auto& pages = Pages();
    int nearest = -1;
    float best = 0.0f;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        GameObject* page = pages[i].get();
        if (page == nullptr) continue;
        // World x 0 is the middle, so the distance is simply the size of x.
        const float distance = std::fabs(page->transform()->position().x);
        // Strictly nearer: on a tie the first page keeps it.
        if (nearest < 0 || distance < best) {
            nearest = static_cast<int>(i);
            best = distance;
        }
    }
    return nearest < 0 ? currentPage : nearest;
}

void SwipePager::SetDot(int page, std::string_view sprite) {
    // Pages without a matching dot are passed over, so the dot list may be shorter than the page
    // list.
    if (page < 0 || page >= static_cast<int>(dots.size())) return;
    if (BaseSprite* dot = dots[static_cast<std::size_t>(page)].get()) dot->SetSprite(sprite);
}
