#pragma once
// The swipe pager the level chooser and the help screen share: pages stand pageInterval apart
// under pagesParent, which follows the pointer while it is pressed. A quick flick (at most
// 0.3 s, more than 0.5 units) turns one page in 0.2 s; any other release snaps to the page
// nearest the middle at once. The dot of the page shown lights up ("LightDot", the others
// "DarkDot"). A press while a page is turning takes over from where the pages stand.

#include <string_view>
#include <vector>

#include "game/classic/ClickHandlers.h"
#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

namespace platform {
class BaseSprite;
class ClickableItem;
}  // namespace platform

class SwipePager : public platform::Behaviour {
    PLATFORM_OBJECT(SwipePager, platform::Behaviour)
public:
    // World units the pointer must travel in a flick to turn a page.
    static constexpr float kFlickDistance = 0.5f;

    float pageInterval = 3.5f;
    std::vector<platform::Ref<platform::BaseSprite>> dots;
    platform::Ref<platform::GameObject> pagesParent;
    int currentPage = 0;
    // Seconds the current touch has lasted.
    float deltaTime = 0.0f;
    // World point where the touch began, and where the pages stood then.
    platform::Vector3 begin;
    platform::Vector3 tempPos;
    bool isTouch = false;
    platform::Ref<platform::ClickableItem> b_Goback;

    // The touch being followed has moved the pages further than a flick: it is no tap.
    bool Dragged() const;

    // The pages, children of pagesParent.
    virtual const std::vector<platform::Ref<platform::GameObject>>& Pages() const;

    void Update() override;

protected:
    void PlacePagesAtOnce();
    ClickHandlers m_clicks;

private:
    void TurnPage(int step);
    int NearestPage() const;
    void SetDot(int page, std::string_view sprite);
    static platform::Vector3 PointerWorld();
};
