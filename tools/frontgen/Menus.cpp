/*
 * Builds the splash, main menu, level choice and help screens and saves each as a JSON scene. The
 * splash is a canvas over an empty camera. The other three start with camera and backdrop, then
 * make a bare object whose id the buttons need for their clicks, and attach the screen's script to
 * it later, when the objects it refers to have ids. Depth orders these three: the camera looks
 * from z -10 towards greater z, so the touch blockers around -3 lie in front of the buttons around
 * 0.
 */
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

namespace {

// Calls Rgba instead of copying a colour from Pieces.cpp: C++ does not fix the order in which
// globals of different files are set up, so such a copy could be taken too early.
const json kSkyTop = Rgba(0.3f, 0.58f, 0.9f);

// A canvas over the whole screen, laid out for 1280 x 720.
int OverlayCanvas(DataDoc& d, const std::string& name) {
    const int canvas = d.Object(name, 0);
    d.Rect(canvas, json::object());
    d.Component(canvas, "Canvas", {{"renderMode", "ScreenSpaceOverlay"}, {"sortingOrder", 10}});
    // A match of 0.5 weighs width and height equally when the screen has another shape than 1280 x
    // 720.
    d.Component(canvas, "CanvasScaler", {{"uiScaleMode", "ScaleWithScreenSize"}, {"referenceResolution", Vec(1280, 720)}, {"matchWidthOrHeight", 0.5f}});
    // Without a raycaster, buttons on the canvas, such as the daily panel's close button, would
    // get no touches.
    d.Component(canvas, "GraphicRaycaster");
    return canvas;
}


}  // namespace

void WriteSplash(const fs::path& assets) {
    DataDoc d;
    const int camera = d.Object("SplashCamera", 0, At(0, 0, -10));
    // A culling mask of 0 draws no layer, so this camera does nothing but clear; an overlay canvas
    // is drawn without a camera.
    d.Component(camera, "Camera", {{"clearFlags", "SolidColor"}, {"backgroundColor", Rgba(0.97f, 0.97f, 0.98f)}, {"cullingMask", 0}});
    // The camera's clear is the splash's background: no full-screen picture to draw over it.
    const int canvas = OverlayCanvas(d, "SplashCanvas");
    // The logo template: each logo is a copy of it.
    const int logo = d.Object("Logo", canvas);
    d.Rect(logo, {{"sizeDelta", Vec(820, 420)}, {"anchoredPosition", Vec(0, 20)}});
    const int image = d.Component(logo, "Image", {{"preserveAspect", true}, {"raycastTarget", false}});
    // The template must not show up itself; SplashScreen is given its Image and the list of logos.
    d.Inactive(logo);
    // The three durations add up to a logo's whole stay: 0.5 + 1.0 + 0.4 = 1.9 here and 2.2 for
    // the next one.
    const json studio = {{"splashSprite", Asset("Resources/Splash/StudioLogo.png")}, {"showDuration", 0.5f}, {"keepDuration", 1.0f},
                         {"hideDuration", 0.4f}};
    const json game = {{"splashSprite", Asset("Resources/Splash/GameLogo.png")}, {"showDuration", 0.5f}, {"keepDuration", 1.2f},
                       {"hideDuration", 0.5f}, {"useScale", true}};
    const int splash = d.Object("SplashScreen", 0);
    d.Component(splash, "SplashScreen", {{"splashImage", Ref(image)}, {"splashAnims", json::array({studio, game})}});
    d.Save(assets / "Scenes" / "Splash.json");
}

void WriteMainMenu(const fs::path& assets) {
    DataDoc d;
    MenuCamera(d, kSkyTop);
    Backdrop(d, true);
    // Comes before the buttons because their clicks need its id. Its component follows further
    // down, once the settings group and the blocker exist.
    const int menu = d.Object("UI_Conver", 0);
    d.Layer(menu, kHudLayer);

    Ribbon(d, 0, At(0, 2.6f, 0), "TRUCK PARKING", 0.95f);
    TextObject(d, "Tagline", 0, At(0, 1.75f, 0), "DejaVuSansBold", "PARK IT PERFECT", 0.32f, kNavy);
    // PLAY covers y -0.5 to 1.0 and HELP -1.9 to -0.8, which leaves 0.3 between them.
    MenuButton(d, "PLAY", 0, At(2.3f, 0.25f, 0), "PLAY", 420, 150, kGreen, Clicks(menu, "UI_Conver", "PressStartBtn"), "Play");
    MenuButton(d, "HELP", 0, At(2.3f, -1.35f, 0), "HELP", 320, 110, kBlue, Clicks(menu, "UI_Conver", "PressHelpBtn"));

    // The settings button and the switches it folds out to its right.
    RoundButton(d, "Settings", 0, At(-5.7f, 2.95f, 0), kNavy, "Gear", "", Clicks(menu, "UI_Conver", "PressSetBtn"), 0.8f);
    const int set = d.Object("SettingsGroup", 0, At(-5.05f, 2.95f, 0.05f));
    d.Layer(set, kHudLayer);
    // The tray is 2.6 wide around x 1.2, so it spans -0.1 to 2.5 in the group and holds the
    // switches at 0.65 and 1.75. Its z of 0.05 puts it behind them.
    SlicedObject(d, "Tray", set, At(1.2f, 0, 0.05f), "Common", "Panel", 260, 104, {{"color", Rgba(1, 1, 1, 0.85f)}});
    // Builds one switch and answers the id of its ToggleButton. The round button gets no icon and
    // an empty click list, because the switch reports through OnToggle to UI_Setting on the group.
    // The on and off icons share one spot, so only one of them should be visible at a time.
    auto toggle = [&](const char* name, float x, const char* on, const char* off, const char* method) {
        const levelgen::Button b = RoundButton(d, name, set, At(x, 0, 0), kBlue, "", "", json::array(), 0.72f);
        const int onIcon = SpriteObject(d, "On", b.object, Place{{0, 0, -0.02f}, {0, 0, 0}, {0.85f, 0.85f, 1}}, "Menu", on);
        const int offIcon = SpriteObject(d, "Off", b.object, Place{{0, 0, -0.02f}, {0, 0, 0}, {0.85f, 0.85f, 1}}, "Menu", off);
        return d.Component(b.object, "ToggleButton",
                           {{"onStateObject", Ref(onIcon)}, {"offStateObject", Ref(offIcon)}, {"OnToggle", Clicks(set, "UI_Setting", method)}});
    };
    const int sound = toggle("Sound", 0.65f, "SoundOn", "SoundOff", "PressSoundBtn");
    const int music = toggle("Music", 1.75f, "MusicOn", "MusicOff", "PressMusicBtn");
    d.Component(set, "UI_Setting", {{"soundBtn", Ref(sound)}, {"musicBtn", Ref(music)}});

    SocialRow(d, menu, "UI_Conver", 3.95f, -3.0f);
    // At z -3 this lies nearer to the camera than the buttons, so while enabled it takes their
    // touches. The daily blocker at -3.5 lies in front of this one.
    const int bg = Blocker(d, "bg", -3.0f);
    d.Component(menu, "UI_Conver", {{"uiSet", Ref(set)}, {"bg", Ref(bg)}});

    // The daily bonus window, on the widget stack over the menu.
    const int canvas = OverlayCanvas(d, "Canvas");
    d.Tag(canvas, "Parent");
    const int events = d.Object("EventSystem", 0);
    d.Component(events, "EventSystem");
    const int widgets = d.Object("Widgets", 0);
    // m_parent is given the canvas's transform, not the canvas object, hence TransformOf.
    d.Component(widgets, "Pallix.Widget.WidgetManager", {{"m_parent", Ref(d.TransformOf(canvas))}});
    const int dailyBlocker = Blocker(d, "DailyBlocker", -3.5f);
    d.Component(widgets, "DailyBonusGreeter", {{"blocker", Ref(dailyBlocker)}});
    ExitWatcher(d);
    d.Save(assets / "Scenes" / "Conver.json");
}

void WriteLevelSelect(const fs::path& assets) {
    // The offsets below are centred for these counts: -3.75 for four columns 2.5 apart and -0.6
    // for three markers 0.6 apart. Other counts need other offsets.
    constexpr int kPages = 3, kColumns = 4, kRows = 2;
    DataDoc d;
    MenuCamera(d, kSkyTop);
    Backdrop(d, false);
    const int screen = d.Object("UI_LevelSelect", 0);
    d.Layer(screen, kHudLayer);
    Ribbon(d, 0, At(0, 2.85f, 0), "SELECT LEVEL", 0.8f);
    RoundButton(d, "Back", 0, At(-5.7f, 2.95f, 0), kNavy, "Back", "", Clicks(screen, "UI_LevelSelect_new01", "PressBackBtn"), 0.8f, true);

    // The carousel: pages 12.8 units apart, each with eight level buttons in two rows.
    const int carousel = d.Object("SelectCars", 0, At(0, 0.47f, 0));
    d.Layer(carousel, kHudLayer);
    json pages = json::array(), levels = json::array(), dots = json::array();
    for (int p = 0; p < kPages; ++p) {
        const int page = d.Object("Page" + std::to_string(p + 1), carousel, At(12.8f * p, 0, 0));
        d.Layer(page, kHudLayer);
        pages.push_back(Ref(page));
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                // Counts from 1 through columns, rows and pages: p 1, r 1, c 2 gives 8 + 4 + 2 + 1
                // = 15, and the last is 24. Tiles enter levels in this order, so level n is at
                // index n - 1.
                const int level = p * kColumns * kRows + r * kColumns + c + 1;
                // Pads to two digits: Level09 is followed by Level10.
                const std::string name = (level < 10 ? "Level0" : "Level") + std::to_string(level);
                const int tile = SpriteObject(d, name, page, At(-3.75f + 2.5f * c, 0.8f - 2.2f * r, 0), "Menu", "LevelTile");
                // Columns are 2.5 apart, so a width of 1.9 leaves 0.6 between neighbours where a
                // touch hits no tile.
                d.Component(tile, "BoxCollider", {{"size", Vec(1.9f, 1.9f, 0.2f)}});
                d.Component(tile, "ClickableItem");
                d.Component(tile, "SpriteButton", {{"pressScale", Vec(0.94f, 0.94f, 1)}, {"clickSoundId", "click"}});
                const int number = ShadowText(d, "Number", tile, At(0, 0.16f, -0.03f), std::to_string(level), 0.9f, Rgba(1, 1, 1));
                json stars = json::array();
                const float xs[3] = {-0.52f, 0, 0.52f}, ys[3] = {-0.55f, -0.62f, -0.55f};
                for (int s = 0; s < 3; ++s) {
                    const Place at{{xs[s], ys[s], -0.03f}, {0, 0, 0}, {0.62f, 0.62f, 1}};
                    SpriteObject(d, "StarSlot", tile, at, "Common", "DarkStar", {{"color", Rgba(1, 1, 1, 0.55f)}});
                    // The lit star lies 0.01 in front of its slot and covers it when shown. Only
                    // the lit ones go into gainStars, from left to right; the slots stay as they
                    // are.
                    Place lit = at;
                    lit.position[2] = -0.04f;
                    stars.push_back(Ref(SpriteObject(d, "Star", tile, lit, "Common", "LightStar")));
                }
                // At z -0.06 the lock lies in front of the number and the stars, so its shade
                // covers them while it is active.
                const int lock = d.Object("Lock", tile, At(0, 0, -0.06f));
                d.Layer(lock, kHudLayer);
                SpriteObject(d, "Shade", lock, At(0, 0, 0), "Menu", "LockedTile");
                SpriteObject(d, "Padlock", lock, Place{{0, 0.08f, -0.01f}, {0, 0, 0}, {0.9f, 0.9f, 1}}, "Menu", "Lock");
                // ShadowText answers the number's object, and the text component has the id two
                // further on. This is the same step ShadowText subtracts, so both depend on how
                // TextObject numbers its entries.
                levels.push_back(Ref(d.Component(tile, "Level_new01", {{"lockObj", Ref(lock)}, {"levelIndexText", Ref(number + 2)}, {"gainStars", stars}})));
            }
    }
    // The page markers, and the marker of the current page over them.
    const int markers = d.Object("Dots", 0, At(0, -3.02f, 0));
    d.Layer(markers, kHudLayer);
    for (int p = 0; p < kPages; ++p)
        dots.push_back(Ref(SpriteObject(d, "DotPlace", markers, Place{{-0.6f + 0.6f * p, 0, 0}, {0, 0, 0}, {1.3f, 1.3f, 1}}, "Common",
                                        "LightDot", {{"color", Rgba(0.1f, 0.15f, 0.3f, 0.55f)}})));
    // Placed in the scene itself and not under Dots, hence the repeated y of -3.02. It starts at x
    // 0, on the second marker.
    const int dot = SpriteObject(d, "Dot", 0, Place{{0, -3.02f, -0.05f}, {0, 0, 0}, {1.3f, 1.3f, 1}}, "Common", "LightDot");
    TextObject(d, "Hint", 0, At(0, -2.55f, 0), "DejaVuSans", "Swipe for more levels", 0.3f, Rgba(1, 1, 1, 0.9f));
    d.Component(carousel, "SelectCars", {{"levelWindows", pages}, {"dots", dots}, {"dot", Ref(dot)}, {"levels", levels}});

    SocialRow(d, screen, "UI_LevelSelect_new01", 4.0f, -3.0f);
    const int bg = Blocker(d, "bg", -3.0f);
    // Comes up over everything (from scale zero) once a level starts.
    const int notTouch = d.Object("NotTouch", 0, Place{{0, 0, -3.2f}, {0, 0, 0}, {0, 0, 0}});
    d.Tag(notTouch, "notTouch");
    d.Layer(notTouch, kHudLayer);
    d.Component(notTouch, "BoxCollider", {{"size", Vec(30, 20, 0.1f)}});
    // The clicks above look for this component name, which differs from the name of the object.
    d.Component(screen, "UI_LevelSelect_new01", {{"bg", Ref(bg)}});
    ExitWatcher(d);
    d.Save(assets / "Scenes" / "LevelSelect.json");
}

void WriteHelp(const fs::path& assets) {
    DataDoc d;
    MenuCamera(d, kSkyTop);
    Backdrop(d, false);
    const int screen = d.Object("UI_Help", 0);
    d.Layer(screen, kHudLayer);
    const int panel = SlicedObject(d, "Panel", 0, At(0, -0.1f, 0), "Common", "Panel", 1040, 540);
    Ribbon(d, 0, At(0, 2.8f, -0.1f), "HOW TO PLAY", 0.8f);
    struct Row {
        const char* collection;
        const char* sprite;
        float scale;
        const char* text;
    };
    const Row rows[5] = {{"Hud", "Wheel", 0.3f, "Turn the steering wheel to steer."},
                         {"Hud", "GasPedal", 0.42f, "Hold the gas pedal to drive, the brake to stop."},
                         {"Hud", "Selector", 0.55f, "Tap R to reverse, D to drive forward."},
                         {"Common", "LightStar", 0.75f, "Park straight in the bay: straighter earns more stars."},
                         {"Menu", "Truck", 0.2f, "Beat the clock and hit nothing on the way!"}};
    for (int i = 0; i < 5; ++i) {
        // Rows lie at 1.65, 0.73, -0.19, -1.11 and -2.03, within the panel's half height of 2.7.
        const float y = 1.65f - 0.92f * i;
        const int icon = SpriteObject(d, "Icon", panel, Place{{-4.25f, y, -0.05f}, {0, 0, 0}, {rows[i].scale, rows[i].scale, 1}},
                                      rows[i].collection, rows[i].sprite);
        // Index 2 is the selector's row, so reordering the rows means changing it. The letter is a
        // child of the icon and shrinks with it; dividing by the icon's scale cancels that. With
        // 0.55 the value is 0.62, which appears as 0.62 x 0.55 = 0.341, and any other icon scale
        // gives the same.
        if (i == 2) TextObject(d, "Letter", icon, At(0, 0.02f, -0.02f), "DejaVuSansBold", "R", 0.62f / rows[i].scale * 0.55f, kNavy);
        TextObject(d, "Line", panel, At(-3.45f, y, -0.05f), "DejaVuSans", rows[i].text, 0.31f, kNavy, "MiddleLeft");
    }
    // Sits on the panel's top right corner at (5.2, 2.6), with a z in front of both panel and
    // ribbon.
    RoundButton(d, "Close", 0, At(5.05f, 2.45f, -0.2f), kRed, "Close", "", Clicks(screen, "UI_Help", "CloseBtn"), 0.75f, true);
    SocialRow(d, screen, "UI_Help", 4.0f, -3.15f);
    const int bg = Blocker(d, "bg", -3.0f);
    d.Component(screen, "UI_Help", {{"bg", Ref(bg)}});
    ExitWatcher(d);
    d.Save(assets / "Scenes" / "Help.json");
}

}  // namespace frontgen
