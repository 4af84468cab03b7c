/*
 * Builds two pop-up windows as object trees and writes them out as JSON: the quit question and the
 * five-day bonus panel. Each writer fills a fresh DataDoc, whose calls answer ids that later calls
 * use as parents or wrap in Ref, and saves it once everything has been added. The quit dialog
 * consists of world-space sprites with colliders and a camera of its own, while the bonus panel
 * consists of canvas rectangles and makes no canvas itself. The panel also needs a clip and a
 * controller, which are written before it and tied to it only by file and child names.
 */
#include <fstream>
#include <string>

#include "tools/frontgen/Pieces.h"
#include "tools/frontgen/Scenes.h"

namespace frontgen {

namespace fs = std::filesystem;
using levelgen::Asset;
using levelgen::kHudLayer;
using levelgen::SlicedObject;
using levelgen::SpriteObject;
using levelgen::TextObject;

void WriteExitDialog(const fs::path& assets) {
    DataDoc d;
    // Far below every scene's cameras, with a camera of its own drawn over them all, so it shows
    // the same in the menus and in a level.
    const int root = d.Object("ExitGame", 0, At(0, -500, 0));
    // The menu camera draws this same layer, so it is the distance of 500 units, not the layer,
    // that keeps the dialog out of its view.
    d.Layer(root, kHudLayer);
    const int camera = d.Object("DialogCamera", root, At(0, 0, -10));
    d.Layer(camera, kHudLayer);
    // Clearing only the depth leaves the scene's picture in place, so it shows through the shade.
    // From z -10 the clip planes cover z -9.9 to 10, which holds everything here up to the
    // collider at 1.
    d.Component(camera, "Camera",
                {{"orthographic", true}, {"orthographicSize", kHalfHeight}, {"nearClipPlane", 0.1f}, {"farClipPlane", 20.0f},
                 {"clearFlags", "Depth"}, {"depth", 50.0f}, {"cullingMask", 1 << kHudLayer}});
    d.Component(camera, "TouchCamera", {{"raycastLayerMask", 1 << kHudLayer}});
    // Takes every touch that misses the dialog's buttons.
    d.Component(root, "BoxCollider", {{"center", Vec(0, 0, 1)}, {"size", Vec(30, 20, 0.1f)}});
    // Lies at z 0.5, behind the panel at 0 and before the touch collider at 1: the camera looks
    // towards greater z, so a smaller z is nearer.
    SpriteObject(d, "Shade", root, Place{{0, 0, 0.5f}, {0, 0, 0}, {220, 120, 1}}, "Common", "White", {{"color", Rgba(0, 0, 0, 0.6f)}});
    // Sizes are in hundredths of a unit: 760 x 460 is 7.6 by 4.6 units. The 280 wide buttons at x
    // -1.6 and 1.6 reach from 0.2 to 3.0 on either side, inside the half width of 3.8.
    const int panel = SlicedObject(d, "Panel", root, At(0, 0, 0), "Common", "Panel", 760, 460);
    Ribbon(d, panel, At(0, 2.2f, -0.05f), "QUIT GAME?", 0.7f);
    TextObject(d, "Question", panel, At(0, 0.85f, -0.05f), "DejaVuSans", "Do you really want to leave the yard?", 0.32f, kNavy);
    // The closing false puts the click list into OnClick instead of OnClickItem, and the empty
    // icon name before it keeps the label centred.
    MenuButton(d, "YES", panel, At(-1.6f, -0.3f, -0.05f), "YES", 280, 110, kRed, Clicks(root, "ExitGame", "Yes"), "", false);
    MenuButton(d, "NO", panel, At(1.6f, -0.3f, -0.05f), "NO", 280, 110, kGreen, Clicks(root, "ExitGame", "No"), "", false);
    MenuButton(d, "MORE GAMES", panel, At(0, -1.55f, -0.05f), "MORE GAMES", 440, 96, kBlue, Clicks(root, "ExitGame", "ShowMoreGame"), "",
               false);
    // Added after the buttons that call it: Clicks refers to it by the root's id and this name, so
    // only the names have to agree.
    d.Component(root, "ExitGame");
    // ExitWatcher refers to this path, so the two must change together.
    d.Save(assets / "Resources" / "ExitGame.json");
}

}  // namespace frontgen

namespace frontgen {

namespace {

// A rectangle of the canvas centred at (x, y) of its parent's centre, w x h canvas units.
json Centred(float x, float y, float w, float h) { return {{"anchoredPosition", Vec(x, y)}, {"sizeDelta", Vec(w, h)}}; }

// Answers the id of the Image component, not of the object, so the result can go straight into a
// Ref. An empty picture name leaves the sprite out.
int CanvasImage(DataDoc& d, const std::string& name, int parent, const json& rect, const std::string& picture, json extra = json::object()) {
    const int o = d.Object(name, parent);
    d.Rect(o, rect);
    // Off by default, so that decoration does not catch touches meant for what lies under it.
    json fields = {{"raycastTarget", false}};
    if (!picture.empty()) fields["sprite"] = Asset("Resources/UI/Daily/" + picture + ".png");
    // Copied last, so a caller's field wins over the defaults above.
    for (auto& [k, v] : extra.items()) fields[k] = v;
    return d.Component(o, "Image", fields);
}

// Answers the Text component's id, as CanvasImage does for its Image. A long line runs past the
// rectangle sideways instead of wrapping.
int CanvasText(DataDoc& d, const std::string& name, int parent, const json& rect, const std::string& text, int size, json color,
               bool bold = true) {
    const int o = d.Object(name, parent);
    d.Rect(o, rect);
    return d.Component(o, "Text", {{"text", text}, {"fontSize", size}, {"fontStyle", bold ? "Bold" : "Normal"}, {"alignment", "MiddleCenter"},
                                   {"color", std::move(color)}, {"raycastTarget", false}, {"horizontalOverflow", "Overflow"}});
}

// The collect animation of a day cell: its coin pops, its reward text bounces in.
void WriteCellAnimation(const fs::path& folder) {
    // An ofstream does not create missing folders, so this must come before the two writes below.
    fs::create_directories(folder);
    auto curve = [](const char* path, const char* property, json keys) {
        return json{{"path", path}, {"component", "Transform"}, {"property", property}, {"keys", std::move(keys)}};
    };
    // Pairs of time and scale: the coin swells to 1.5 at 0.15, dips to 0.9 at 0.35 and is back at
    // 1 by 0.5. Both lists end on 1 before the clip's length of 0.6, so a cell is left at its
    // normal size.
    const json coin = json::array({json::array({0, 1}), json::array({0.15f, 1.5f}), json::array({0.35f, 0.9f}), json::array({0.5f, 1})});
    const json money = json::array({json::array({0, 0.4f}), json::array({0.25f, 1.3f}), json::array({0.45f, 1})});
    // Coin and Money are the names WriteDailyPanel gives to the children of a cell; renaming them
    // there would leave these curves without a target. x and y share a key list, which keeps the
    // proportions.
    const json clip = {{"length", 0.6f},
                       {"wrapMode", "Once"},
                       {"curves", json::array({curve("Coin", "localScale.x", coin), curve("Coin", "localScale.y", coin),
                                               curve("Money", "localScale.x", money), curve("Money", "localScale.y", money)})}};
    std::ofstream(folder / "DayCollect.anim") << clip.dump(2) << "\n";
    // GetCoins starts Collect from any state, and an exit time of 1 returns to Idle when the clip
    // has played through.
    const json controller = {{"defaultState", "Idle"},
                             {"triggers", json::array({"GetCoins"})},
                             {"states", json::array({{{"name", "Idle"}}, {{"name", "Collect"}, {"clip", "DayCollect.anim"}}})},
                             {"transitions", json::array({{{"from", "Any"}, {"to", "Collect"}, {"trigger", "GetCoins"}},
                                                          {{"from", "Collect"}, {"to", "Idle"}, {"exitTime", 1}}})}};
    std::ofstream(folder / "DayItem.controller") << controller.dump(2) << "\n";
}

}  // namespace

void WriteDailyPanel(const fs::path& assets) {
    WriteCellAnimation(assets / "Animations" / "Daily");
    DataDoc d;
    // The whole screen darkens behind the window; the window comes back on screen (and grows in)
    // a second after it is pushed, when its script has filled the cells.
    const int root = d.Object("DailyPanel", 0);
    // Anchors in opposite corners and no extra size make the root exactly as large as its parent.
    d.Rect(root, {{"anchorMin", Vec(0, 0)}, {"anchorMax", Vec(1, 1)}, {"sizeDelta", Vec(0, 0)}});
    // The fade below works on this group's alpha, which takes the window and its cells along with
    // the dark background.
    d.Component(root, "CanvasGroup");
    d.Component(root, "Image", {{"color", Rgba(0, 0, 0, 0.55f)}});
    const int fade = d.Component(root, "Pallix.Widget.UITween",
                                 {{"tweenType", "CanvasGroupAlpha"}, {"tweenName", "DailyPanel"}, {"showTime", 0.3f}, {"hideTime", 0.2f},
                                  {"showDelayTime", 1.0f}, {"startAlpha", 0}, {"showTargetAlpha", 1}, {"hideAlpha", 0}});
    (void)fade;
    const int window = d.Object("Window", root);
    d.Rect(window, Centred(0, 0, 920, 500));
    d.Component(window, "Image", {{"sprite", Asset("Resources/UI/Daily/Panel.png")}});
    // Has the same delay of 1.0 and hide time of 0.2 as the fade, so the two start and leave
    // together.
    const int grow = d.Component(window, "Pallix.Widget.UITween",
                                 {{"tweenType", "uiScale"}, {"showTime", 0.35f}, {"hideTime", 0.2f}, {"showDelayTime", 1.0f}, {"showEase", "OutBack"},
                                  {"hideEase", "InQuad"}, {"showStartScale", Vec(0.6f, 0.6f, 1)}, {"showTargetScale", Vec(1, 1, 1)},
                                  {"hideScale", Vec(0.6f, 0.6f, 1)}});
    CanvasText(d, "Title", window, Centred(0, 203, 600, 70), "DAILY BONUS", 44, Rgba(1, 1, 1));
    CanvasText(d, "Subtitle", window, Centred(0, 130, 800, 40), "Come back every day for a bigger reward!", 22, Rgba(0.2f, 0.27f, 0.42f),
               false);
    // The length of this array, the loop's limit and the days field of DailyBonusCtrl have to stay
    // equal.
    const int coins[5] = {100, 200, 300, 500, 1000};
    json cells = json::array();
    for (int i = 0; i < 5; ++i) {
        const int cell = d.Object("Day" + std::to_string(i + 1), window);
        // Centres run -340, -170, 0, 170, 340. Cells 150 wide leave gaps of 20, and the row ends
        // at 415, inside the window's half width of 460.
        d.Rect(cell, Centred(-340.0f + 170.0f * i, -52, 150, 196));
        const int open = CanvasImage(d, "Open", cell, Centred(0, 0, 150, 196), "Cell");
        // Lies exactly on Open and starts disabled; DayItem is given both.
        const int got = CanvasImage(d, "Got", cell, Centred(0, 0, 150, 196), "CellGot", {{"enabled", false}});
        const int label = CanvasText(d, "Label", cell, Centred(0, 70, 140, 36), "DAY " + std::to_string(i + 1), 22, Rgba(0.14f, 0.22f, 0.4f));
        CanvasImage(d, "Coin", cell, Centred(0, 8, 76, 76), "Coin");
        const int money = CanvasText(d, "Money", cell, Centred(0, -62, 140, 40), "", 26, Rgba(0.85f, 0.4f, 0.05f));
        d.Component(cell, "Animator", {{"controller", Asset("Animations/Daily/DayItem.controller")}});
        cells.push_back(Ref(d.Component(cell, "DayItem",
                                        {{"day", Ref(label)}, {"image", Ref(open)}, {"money", Ref(money)}, {"hasImage", Ref(got)},
                                         {"coins", coins[i]}, {"sound", Asset("Sounds/dailyBonus.ogg")}})));
    }
    const int close = d.Object("Close", window);
    // The edges reach 470 and 260 where the window ends at 460 and 250, so the button sticks out
    // of the corner by 10 each way.
    d.Rect(close, Centred(432, 222, 76, 76));
    d.Component(close, "Image", {{"sprite", Asset("Resources/UI/Daily/Close.png")}});
    d.Component(close, "Button", {{"onClick", Clicks(root, "DailyBonusCtrl", "Close")}});
    // Only the window's tween is listed; the fade sits on the root, beside this component.
    d.Component(root, "Pallix.Widget.Widget", {{"m_id", "DailyPanel"}, {"m_isDialog", true}, {"uiTweenList", json::array({Ref(grow)})}});
    d.Component(root, "DailyBonusCtrl", {{"list", cells}, {"days", 5}, {"closeButton", Ref(close)}});
    d.Save(assets / "Resources" / "Widget" / "DailyPanel.json");
}

}  // namespace frontgen
