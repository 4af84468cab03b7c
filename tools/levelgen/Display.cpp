/*
 * Assembles the whole level scene in one DataDoc and saves it as LevelAll.json. The helpers add a
 * group of objects and return component ids, which later components store as references, so
 * whatever is referred to has to be created first. That is why UI_Game, which ties the controls,
 * bars and cameras together, is added near the end. Sprites and text are placed in display units
 * under GameDisplay, while the precision bars use canvas pixels. The layer masks keep the display
 * out of the chase cameras' picture and the level out of the display camera's.
 */
#include "tools/levelgen/Display.h"

#include "tools/levelgen/DataDoc.h"
#include "tools/levelgen/SpritePieces.h"

namespace levelgen {

namespace fs = std::filesystem;

namespace {

// The chase camera presets: behind, close behind, and high above for a view of the space.
json Presets() {
    // The first preset repeats the distance, height and damping that ChaseRig gives SmoothFollow
    // directly, so a change to one needs the same change in the other.
    auto preset = [](const char* name, float distance, float height, float angle) {
        return json{{"name", name},          {"distance", distance}, {"height", height}, {"rotationDamping", 2.5f},
                    {"heightDamping", 2.0f}, {"angleOffset", angle}, {"positionOffset", Vec(0, 0, 0)}};
    };
    return json::array({preset("Camera1", 11.0f, 5.5f, 0.0f), preset("Camera2", 7.5f, 3.4f, 0.0f), preset("Camera3", 9.0f, 15.0f, 0.0f)});
}

int ChaseRig(DataDoc& d, const char* name) {
    const int rig = d.Object(name, 0, At(0, 6, -30));
    const int follow = d.Component(rig, "SmoothFollow", {{"updateType", "AfterFrame"}, {"cameraName", "Camera1"}, {"cameraList", Presets()},
                                                         {"distance", 11.0f}, {"height", 5.5f}, {"rotationDamping", 2.5f}, {"heightDamping", 2.0f}});
    const int anchor = d.Object("AnchorPoint", rig);
    d.Tag(anchor, "MainCamera");
    // The mask clears just the display layer's bit; HudCamera's mask has only that bit set.
    d.Component(anchor, "Camera",
                {{"fieldOfView", 55.0f}, {"nearClipPlane", 0.3f}, {"farClipPlane", 400.0f}, {"clearFlags", "SolidColor"},
                 {"backgroundColor", Rgba(0.56f, 0.73f, 0.9f)}, {"cullingMask", ~(1 << kHudLayer)}});
    return follow;
}

// One precision bar on the canvas: background frame, fill and parking sign, at `y` pixels
// below the top edge.
struct Bar {
    // These are ids of the Image components, not of the objects that carry them.
    int frame, fill, icon;
};

Bar PrecisionBar(DataDoc& d, int canvas, const std::string& name, float y, json iconTint) {
    auto image = [&](const std::string& part, float x, float w, float h, json fields) {
        const int o = d.Object(name + part, canvas);
        d.Layer(o, kHudLayer);
        d.Rect(o, {{"anchorMin", Vec(0.5f, 1)}, {"anchorMax", Vec(0.5f, 1)}, {"anchoredPosition", Vec(x, y)}, {"sizeDelta", Vec(w, h)}});
        return d.Component(o, "Image", std::move(fields));
    };
    Bar b;
    // Taking each rect about its centre, the frame spans x -190 to 230 and the fill -180 to 220, a
    // margin of 10 pixels at each end and 8 above and below. The icon spans -251 to -193, leaving
    // 3 pixels before the frame.
    b.frame = image("Frame", 20, 420, 46, {{"sprite", Asset("Resources/UI/BarFrame.png")}});
    b.fill = image("Fill", 20, 400, 30,
                   {{"sprite", Asset("Resources/UI/BarFill.png")}, {"type", "Filled"}, {"fillMethod", "Horizontal"}, {"fillOrigin", 0},
                    {"fillAmount", 0.0f}});
    b.icon = image("Icon", -222, 58, 58, {{"sprite", Asset("Resources/UI/ParkIcon.png")}, {"color", std::move(iconTint)}});
    return b;
}

// The toolkit's camera over the display's layer: orthographic, 8 units from top to bottom.
// Answers the camera component; with `touches` the toolkit casts touches from it.
int HudCamera(DataDoc& d, const std::string& name, int parent, json clear, bool touches = false) {
    const int object = d.Object(name, parent, At(0, 0, -10));
    d.Layer(object, kHudLayer);
    // orthographicSize is half the height. At 16:9 the view reaches about 7.1 units either side of
    // the centre, which bounds the x positions used for the controls. From z = -10 the clip planes
    // cover local z from -9.9 to 30.
    json fields = {{"orthographic", true}, {"orthographicSize", 4.0f}, {"nearClipPlane", 0.1f}, {"farClipPlane", 40.0f},
                   {"cullingMask", 1 << kHudLayer}};
    // The caller's settings go in last, so they win over the defaults above.
    for (auto& [k, v] : clear.items()) fields[k] = v;
    const int camera = d.Component(object, "Camera", fields);
    if (touches) d.Component(object, "TouchCamera", {{"raycastLayerMask", 1 << kHudLayer}});
    return camera;
}

}  // namespace

void WriteGameScene(const fs::path& assets) {
    DataDoc d;
    const int display = d.Object("GameDisplay", 0, At(0, 100, 0));
    d.Layer(display, kHudLayer);

    // Drawn after the chase cameras, over their picture.
    const int camera = HudCamera(d, "HudCamera", display, {{"depth", 10.0f}, {"clearFlags", "Depth"}}, true);

    // Behind everything: a free drag here may turn the camera.
    const int touch = d.Object("TouchArea", display, At(0, 0, 8));
    d.Layer(touch, kHudLayer);
    // This is larger than the view, about 14.2 by 8 units at 16:9. At z = 8 it lies farther from
    // the camera than the controls near z = 0, so a ray meets their colliders first.
    d.Component(touch, "BoxCollider", {{"size", Vec(40, 20, 0.1f)}});
    // Call names the component by type on an object id, so these bindings can be written before
    // UI_Game is added to the display.
    d.Component(touch, "ClickableItem", {{"OnDown", json::array({Call(display, "UI_Game", "OnTouchDown")})},
                                         {"OnUp", json::array({Call(display, "UI_Game", "OnTouchUp")})}});

    const int wheel = SpriteObject(d, "SteeringWheel", display, At(-5.3f, -2.25f, 0), "Hud", "Wheel");
    d.Component(wheel, "BoxCollider", {{"size", Vec(2.5f, 2.5f, 0.2f)}});
    // PanCtrl needs the Camera component, which is why HudCamera returns that id and not the
    // object's.
    const int pan = d.Component(wheel, "PanCtrl", {{"maxSteer", 270}, {"backSpeed", 240.0f}, {"UIcamera", Ref(camera)}});

    auto pedal = [&](const char* name, const char* sprite, float x, float y, float w, float h) {
        const int o = SpriteObject(d, name, display, At(x, y, 0), "Hud", sprite);
        d.Component(o, "BoxCollider", {{"size", Vec(w, h, 0.2f)}});
        d.Component(o, "ClickableItem");
        return d.Component(o, "SpriteButton", {{"pressScale", Vec(0.94f, 0.94f, 1)}});
    };
    // The colliders span x 5.55 to 6.75 for the gas and 3.6 to 5.3 for the brake, so they do not
    // overlap, and both end at y = -3.3.
    const int gas = pedal("GasPedal", "GasPedal", 6.15f, -2.3f, 1.2f, 2.0f);
    const int brake = pedal("BrakePedal", "BrakePedal", 4.45f, -2.65f, 1.7f, 1.3f);

    auto selector = [&](const char* name, const char* letter, float x) {
        const int o = SpriteObject(d, name, display, At(x, -0.25f, 0), "Hud", "Selector");
        d.Component(o, "BoxCollider", {{"size", Vec(1.1f, 1.1f, 0.2f)}});
        // The selector hands back its ClickableItem, whereas a pedal hands back its SpriteButton;
        // UI_Game's fields below are filled accordingly.
        const int item = d.Component(o, "ClickableItem");
        d.Component(o, "ToggleButton", {{"OnToggle", json::array({Call(display, "UI_Game", "PressTierodBtn")})}});
        TextObject(d, "Letter", o, At(0, 0.02f, -0.02f), "DejaVuSansBold", letter, 0.8f, Rgba(0.12f, 0.14f, 0.18f));
        return item;
    };
    const int drive = selector("DBtn", "D", 6.15f);
    const int reverse = selector("RBtn", "R", 4.85f);

    RoundButton(d, "PauseBtn", display, At(6.45f, 3.35f, 0), "PauseIcon", "", json::array({Call(display, "UI_Game", "PressPauseBtn")}));
    RoundButton(d, "ViewBtn", display, At(5.3f, 3.35f, 0), "ViewIcon", "", json::array({Call(display, "UI_Game", "PressChangeViewBtn")}));

    // The countdown: minutes and seconds either side of a colon, on a dark panel.
    const int timer = SlicedObject(d, "Timer", display, At(-5.75f, 3.35f, 0), "Hud", "HudPanel", 230, 90);
    const Place digitsAt = At(0, 0.02f, -0.02f);
    // Minutes are right-aligned to x = -0.12 and seconds left-aligned from 0.12, so text of a
    // different width grows away from the colon and never into it.
    Place minutesAt = digitsAt, secondsAt = digitsAt;
    minutesAt.position[0] = -0.12f;
    secondsAt.position[0] = 0.12f;
    const int minutes = TextObject(d, "Minutes", timer, minutesAt, "Digits", "07", 0.62f, Rgba(1, 1, 1), "MiddleRight");
    TextObject(d, "Colon", timer, At(0, 0.06f, -0.02f), "Digits", ":", 0.62f, Rgba(1, 0.85f, 0.3f));
    const int seconds = TextObject(d, "Seconds", timer, secondsAt, "Digits", "30", 0.62f, Rgba(1, 1, 1), "MiddleLeft");
    d.Component(timer, "GameTime", {{"timeText_min", Ref(minutes)}, {"timeText_sec", Ref(seconds)}});

    // The rubbish bar shows only on the levels with a rubbish box.
    const int rubbish = d.Object("RubbishBar", display, At(-5.75f, 2.2f, 0));
    d.Layer(rubbish, kHudLayer);
    d.Inactive(rubbish);
    const int clipped = d.Component(rubbish, "ClippedSprite",
                                    {{"collection", Collection("Hud")}, {"spriteName", "Selector"}, {"clipRect", json::array({0, 0, 1, 0})}});
    d.Component(rubbish, "Process", {{"cs", Ref(clipped)}});

    // The precision bars, on a canvas over the whole screen.
    const int canvas = d.Object("HudCanvas", 0);
    // Empty fields change only the transform's type, giving the bars a rect transform as their
    // parent.
    d.Rect(canvas, json::object());
    d.Component(canvas, "Canvas", {{"renderMode", "ScreenSpaceOverlay"}});
    d.Component(canvas, "CanvasScaler", {{"uiScaleMode", "ScaleWithScreenSize"}, {"referenceResolution", Vec(1280, 720)}, {"matchWidthOrHeight", 0.5f}});
    const Bar main = PrecisionBar(d, canvas, "MainBar", -60, Rgba(1, 1, 1));
    // The bars sit 58 pixels apart, exactly the icon's height: the icons cover 31 to 89 and 89 to
    // 147 pixels below the top edge, and the 46-pixel frames keep a gap of 12.
    const Bar second = PrecisionBar(d, canvas, "SecondBar", -118, Rgba(1, 0.7f, 0.3f));

    const int follow = ChaseRig(d, "Camera1");
    const int follow02 = ChaseRig(d, "Camera2");

    // The fields without a suffix take the second bar and those ending in 02 take the main bar.
    // Fill, icon and frame of one bar must stay together when this is edited.
    d.Component(display, "UI_Game",
                {{"progressBar", Ref(second.fill)}, {"p_img", Ref(second.icon)}, {"p_bg", Ref(second.frame)},
                 {"progressBar02", Ref(main.fill)}, {"p_img02", Ref(main.icon)}, {"p_bg02", Ref(main.frame)},
                 {"ui_pause", Asset("Resources/UI_Pause")}, {"pan", Ref(pan)}, {"gasButton", Ref(gas)}, {"breakeButton", Ref(brake)},
                 {"DBtn", Ref(drive)}, {"RBtn", Ref(reverse)}, {"sf", Ref(follow)}, {"sf02", Ref(follow02)}});

    // At() can set only a yaw, so the lights spell out a Place to get a pitch. Their yaws, -38 and
    // 150, are 188 degrees apart, so the weaker fill shines from nearly the opposite side.
    const int sun = d.Object("Sun", 0, Place{{0, 30, 0}, {48, -38, 0}});
    d.Component(sun, "Light", {{"type", "Directional"}, {"color", Rgba(1, 0.96f, 0.88f)}, {"intensity", 1.0f}});
    const int sky = d.Object("SkyFill", 0, Place{{0, 30, 0}, {35, 150, 0}});
    d.Component(sky, "Light", {{"type", "Directional"}, {"color", Rgba(0.55f, 0.65f, 0.85f)}, {"intensity", 0.35f}});

    // The back key opens the exit dialog in a level too.
    const int exitWatcher = d.Object("CheckExitGame", 0);
    d.Component(exitWatcher, "CheckExitGame", {{"exitGameTemplate", Asset("Resources/ExitGame")}});
    d.Save(assets / "Scenes" / "LevelAll.json");
}

}  // namespace levelgen
