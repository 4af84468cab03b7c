/*
 * Builds the pause, win and lose screens, each in a DataDoc of its own that is saved as one JSON
 * file under Resources. Each writer starts with ScreenRoot, hangs a panel with its title and
 * buttons under that root, then adds the screen's own component to the root and saves. That
 * component comes last because its fields refer to ids which the earlier steps return. The buttons
 * name it by its type string, so the string given to Item and SocialRow must match the component
 * added at the end.
 */
#include "tools/levelgen/Screens.h"

#include <string>

#include "tools/levelgen/DataDoc.h"
#include "tools/levelgen/SpritePieces.h"

namespace levelgen {

namespace fs = std::filesystem;

namespace {

// Green marks the first action of a screen (CONTINUE, NEXT LEVEL, TRY AGAIN). The other label
// buttons are blue on the pause and win screens and grey on the lose screen.
const json kGreen = Rgba(0.3f, 0.72f, 0.36f);
const json kBlue = Rgba(0.26f, 0.5f, 0.85f);
const json kGrey = Rgba(0.45f, 0.5f, 0.58f);
const json kTitle = Rgba(0.15f, 0.18f, 0.26f);

// A screen's root, its full-screen blocker and a shade over the display; answers the root and
// the blocker collider.
std::pair<int, int> ScreenRoot(DataDoc& d, const std::string& name) {
    // Depth runs towards smaller z: the shade sits at 0.2, the panels at -0.5, and a panel's
    // contents a further -0.05 from it.
    const int root = d.Object(name, 0, At(0, 100, -6));
    d.Layer(root, kHudLayer);
    // The blocker's id is handed back because each screen stores it in its "bg" field.
    const int blocker = d.Component(root, "BoxCollider", {{"size", Vec(30, 20, 0.1f)}});
    SpriteObject(d, "Shade", root, Place{{0, 0, 0.2f}, {0, 0, 0}, {220, 120, 1}}, "Common", "White", {{"color", Rgba(0, 0, 0, 0.55f)}});
    return {root, blocker};
}

// The button builders take a list of listeners, so the single call is wrapped in an array.
json Item(int root, const std::string& component, const std::string& method) { return json::array({Call(root, component, method)}); }

// The social and more-games buttons, in a row.
void SocialRow(DataDoc& d, int parent, int root, const std::string& component, float y) {
    // Letters and methods pair up by index, so both arrays must keep the same order and length.
    const char* letters[3] = {"f", "t", "+"};
    const char* methods[3] = {"PressFbBtn", "PressTtBtn", "PressMoreGamesBtn"};
    // Dropping the five letters of "Press" gives the object name, so "PressFbBtn" becomes "FbBtn".
    // The buttons stand at x = -0.9, 0 and 0.9; the empty icon name leaves just the letter on
    // each.
    for (int i = 0; i < 3; ++i)
        RoundButton(d, std::string(methods[i]).substr(5), parent, At(-0.9f + 0.9f * i, y, -0.05f), "", letters[i],
                    Item(root, component, methods[i]), 0.72f);
}

void WritePause(const fs::path& assets) {
    DataDoc d;
    auto [root, blocker] = ScreenRoot(d, "UI_Pause");
    // The panel's place is the same as showTargetPosition below, so move both together. It is 4.2
    // units wide and starts at x = -9.5, which is also where hidePosition sends it back.
    const int panel = SlicedObject(d, "Panel", root, At(-4.3f, 0, -0.5f), "Common", "Panel", 420, 720);
    // The panel slides in from the left on real time.
    d.Component(panel, "UITween",
                {{"tweenType", "uiPosition"}, {"isTransfromPosition", true}, {"autoPlay", true}, {"showTime", 0.35f}, {"showEase", "OutCubic"},
                 {"showStartPosition", Vec(-9.5f, 0, -0.5f)}, {"showTargetPosition", Vec(-4.3f, 0, -0.5f)},
                 {"hidePosition", Vec(-9.5f, 0, -0.5f)}});
    TextObject(d, "Title", panel, At(0, 2.9f, -0.05f), "DejaVuSansBold", "PAUSED", 0.62f, kTitle);
    const int star = SpriteObject(d, "Star", panel, At(0, 2.1f, -0.05f), "Common", "LightStar");
    const char* labels[4] = {"CONTINUE", "RESTART", "LEVELS", "MENU"};
    const char* methods[4] = {"PressContinueBtn", "PressReStartBtn", "PressSelectLevelBtn", "PressMainmenuBtn"};
    // Rows stand at y = 1.05, 0, -1.05 and -2.1. A button 88 pixels high is 0.88 units, which
    // leaves a gap of 0.17 between rows.
    for (int i = 0; i < 4; ++i)
        LabelButton(d, std::string(labels[i]), panel, At(0, 1.05f - 1.05f * i, -0.05f), labels[i], 340, 88, i == 0 ? kGreen : kBlue,
                    Item(root, "UI_Pause", methods[i]));
    SocialRow(d, panel, root, "UI_Pause", -3.0f);
    // "itemObj" is the panel that carries the tween, not the root.
    d.Component(root, "UI_Pause", {{"bg", Ref(blocker)}, {"itemObj", Ref(panel)}, {"star", Ref(star)}});
    d.Save(assets / "Resources" / "UI_Pause.json");
}

void WriteWin(const fs::path& assets) {
    DataDoc d;
    auto [root, blocker] = ScreenRoot(d, "UI_Win");
    const int panel = SlicedObject(d, "Panel", root, At(0, 0, -0.5f), "Common", "Panel", 680, 640);
    TextObject(d, "Title", panel, At(0, 2.55f, -0.05f), "DejaVuSansBold", "PARKED!", 0.8f, kTitle);
    json stars = json::array();
    // The middle star stands 0.3 higher than its neighbours.
    const float xs[3] = {-1.45f, 0, 1.45f}, ys[3] = {1.05f, 1.35f, 1.05f};
    // Each place gets a dark slot and a light star 0.05 in front of it. Just the light stars go
    // into the list, from left to right, so the component's "stars" index follows the screen
    // order.
    for (int i = 0; i < 3; ++i) {
        const json big = {{"scale", Vec(1.9f, 1.9f, 1)}};
        SpriteObject(d, "StarSlot", panel, At(xs[i], ys[i], -0.05f), "Common", "DarkStar", big);
        stars.push_back(Ref(SpriteObject(d, "Star" + std::to_string(i + 1), panel, At(xs[i], ys[i], -0.1f), "Common", "LightStar", big)));
    }
    // The buttons appear once the rate-me step is done.
    const int buttons = d.Object("WinButtons", panel, At(0, -0.75f, -0.15f));
    // A bare Object gets no layer by itself, unlike the sprite and text helpers, which set it.
    d.Layer(buttons, kHudLayer);
    // No autoPlay is set here, unlike the pause panel's tween; this one carries a tweenName
    // instead. The label buttons and the social row are children of this object, so they scale
    // with it.
    d.Component(buttons, "UITween",
                {{"tweenName", "winOverButton"}, {"tweenType", "uiScale"}, {"showTime", 0.3f}, {"showEase", "OutBack"},
                 {"showStartScale", Vec(0.3f, 0.3f, 1)}, {"showTargetScale", Vec(1, 1, 1)}, {"hideScale", Vec(0, 0, 1)}});
    LabelButton(d, "NEXT", buttons, At(0, 0, 0), "NEXT LEVEL", 420, 96, kGreen, Item(root, "UI_Win", "PressNextLevelBtn"));
    const char* labels[3] = {"RESTART", "LEVELS", "MENU"};
    const char* methods[3] = {"PressReStartBtn", "PressSelectLevelBtn", "PressMainmenuBtn"};
    // Buttons 2 units wide at x = -2.15, 0 and 2.15 leave gaps of 0.15. Their y counts from the
    // buttons' object, so -1.15 is -1.9 on the panel.
    for (int i = 0; i < 3; ++i)
        LabelButton(d, labels[i], buttons, At(-2.15f + 2.15f * i, -1.15f, 0), labels[i], 200, 80, kBlue, Item(root, "UI_Win", methods[i]));
    SocialRow(d, buttons, root, "UI_Win", -2.1f);
    d.Component(root, "UI_Win", {{"bg", Ref(blocker)}, {"stars", stars}});
    d.Save(assets / "Resources" / "UI_Win.json");
}

void WriteLose(const fs::path& assets) {
    DataDoc d;
    auto [root, blocker] = ScreenRoot(d, "UI_Lose");
    const int panel = SlicedObject(d, "Panel", root, At(0, 0, -0.5f), "Common", "Panel", 560, 600);
    TextObject(d, "Title", panel, At(0, 2.35f, -0.05f), "DejaVuSansBold", "LEVEL FAILED", 0.6f, Rgba(0.75f, 0.2f, 0.15f));
    const char* labels[3] = {"TRY AGAIN", "LEVELS", "MENU"};
    const char* methods[3] = {"PressReStartBtn", "PressSelectLevelBtn", "PressMainmenuBtn"};
    // Rows are 1.1 apart and 0.9 high, which leaves a gap of 0.2.
    for (int i = 0; i < 3; ++i)
        LabelButton(d, labels[i], panel, At(0, 1.1f - 1.1f * i, -0.05f), labels[i], 380, 90, i == 0 ? kGreen : kGrey,
                    Item(root, "UI_Lose", methods[i]));
    SocialRow(d, panel, root, "UI_Lose", -2.25f);
    d.Component(root, "UI_Lose", {{"bg", Ref(blocker)}});
    d.Save(assets / "Resources" / "UI_Lose.json");
}

}  // namespace

// The writers share no document, so their order is free. An exception from one leaves the later
// screens unwritten.
void WriteScreens(const fs::path& assets) {
    WritePause(assets);
    WriteWin(assets);
    WriteLose(assets);
}

}  // namespace levelgen
