/*
 * Supplies the pieces that the menu and dialog writers share, from colours and the menu camera to
 * buttons, titles and touch blockers. The functions add objects to the caller's DataDoc and save
 * nothing, so order and file are up to the caller. Their answers differ: Ribbon and ShadowText
 * give an object's id, Blocker a component's, and the button makers a struct with the ids of the
 * object and two components. A smaller z is nearer to the camera, so labels and icons get slightly
 * negative values and shadows and scenery positive ones.
 */
#include "tools/frontgen/Pieces.h"

namespace frontgen {

using levelgen::Asset;
using levelgen::Collection;
using levelgen::kHudLayer;
using levelgen::SlicedObject;
using levelgen::SpriteObject;
using levelgen::TextObject;

const json kGreen = Rgba(0.35f, 0.78f, 0.3f);
const json kBlue = Rgba(0.25f, 0.55f, 0.95f);
const json kOrange = Rgba(1.0f, 0.62f, 0.15f);
const json kRed = Rgba(0.9f, 0.3f, 0.28f);
const json kNavy = Rgba(0.14f, 0.22f, 0.4f);
const json kSkyBlue = Rgba(0.4f, 0.7f, 1.0f);

// The component is given as text, so a button can be made before the component is attached to
// target. A misspelt name is not caught when compiling.
json Clicks(int target, const std::string& component, const std::string& method) {
    return json::array({Call(target, component, method)});
}

int MenuCamera(DataDoc& d, json background) {
    const int camera = d.Object("MainCamera", 0, At(0, 0, -10));
    d.Tag(camera, "MainCamera");
    d.Layer(camera, kHudLayer);
    // From z -10 these planes show z -9.9 to 30. Only the HUD layer is drawn, so an object on
    // another layer stays invisible in the menus.
    d.Component(camera, "Camera",
                {{"orthographic", true}, {"orthographicSize", kHalfHeight}, {"nearClipPlane", 0.1f}, {"farClipPlane", 40.0f},
                 {"clearFlags", "SolidColor"}, {"backgroundColor", std::move(background)}, {"cullingMask", 1 << kHudLayer}});
    d.Component(camera, "TouchCamera", {{"raycastLayerMask", 1 << kHudLayer}});
    return camera;
}

int Backdrop(DataDoc& d, bool truck) {
    const int root = d.Object("Backdrop", 0, At(0, 0, 6));
    d.Layer(root, kHudLayer);
    // Depths add to the root's 6: sky 12, clouds 11, hills 10, yard 9 and truck 8. Each lies in
    // front of the one before, and all lie behind the menu around 0.
    SpriteObject(d, "Sky", root, Place{{0, 0, 6}, {0, 0, 0}, {170, 2.9f, 1}}, "Menu", "Sky");
    const float clouds[4][3] = {{-4.6f, 2.4f, 1.0f}, {-0.6f, 3.0f, 0.7f}, {3.4f, 2.2f, 1.1f}, {5.9f, 3.1f, 0.6f}};
    for (const auto& c : clouds) SpriteObject(d, "Cloud", root, Place{{c[0], c[1], 5}, {0, 0, 0}, {c[2], c[2], 1}}, "Menu", "Cloud");
    SpriteObject(d, "Hills", root, Place{{0, -1.25f, 4}, {0, 0, 0}, {2.1f, 1.4f, 1}}, "Menu", "Hills");
    SpriteObject(d, "Yard", root, Place{{0, -2.95f, 3}, {0, 0, 0}, {2.05f, 1.0f, 1}}, "Menu", "Ground");
    if (truck) SpriteObject(d, "Truck", root, Place{{-3.55f, -1.6f, 2}, {0, 0, 0}, {0.78f, 0.78f, 1}}, "Menu", "Truck");
    return root;
}

int ShadowText(DataDoc& d, const std::string& name, int parent, const Place& place, const std::string& text, float scale, json color,
               const std::string& font, const std::string& anchor) {
    const int t = TextObject(d, name, parent, place, font, text, scale, std::move(color), anchor);
    // TextObject answers the component; the object is the one made just before it.
    const int object = t - 2;
    // The offset grows with the text: 0.035 right and 0.045 down at scale 0.6, 0.0525 and 0.0675
    // at 0.9. A z of 0.01 puts the shadow behind the letters.
    TextObject(d, "Shadow", object, At(0.035f * scale / 0.6f, -0.045f * scale / 0.6f, 0.01f), font, text, scale, Rgba(0, 0, 0, 0.35f),
               anchor);
    return object;
}

levelgen::Button MenuButton(DataDoc& d, const std::string& name, int parent, const Place& place, const std::string& label, float w, float h,
                            json tint, json click, const std::string& icon, bool itemClicks) {
    levelgen::Button b;
    b.object = SlicedObject(d, name, parent, place, "Menu", "Button", w, h, {{"color", std::move(tint)}});
    // w and h are hundredths of a unit, so a 420 x 150 button can be touched over 4.2 x 1.5 units.
    d.Component(b.object, "BoxCollider", {{"size", Vec(w / 100.0f, h / 100.0f, 0.2f)}});
    // itemClicks changes only the field that receives the list, not the calls in it.
    b.item = d.Component(b.object, "ClickableItem", {{itemClicks ? "OnClickItem" : "OnClick", std::move(click)}});
    b.button = d.Component(b.object, "SpriteButton", {{"pressScale", Vec(0.94f, 0.94f, 1)}, {"clickSoundId", "click"}});
    const float textScale = h / 100.0f * 0.5f;
    // The label moves right to make room for an icon: by 0.48 at a height of 150, where the text
    // scale is 0.75.
    const float textX = icon.empty() ? 0.0f : h / 100.0f * 0.32f;
    ShadowText(d, "Label", b.object, At(textX, 0.03f, -0.03f), label, textScale, Rgba(1, 1, 1));
    if (!icon.empty()) {
        const float s = h / 100.0f * 0.55f;
        // The icon's centre lies 0.55 of the height in from the left edge: -2.1 + 0.825 = -1.275
        // for 420 x 150.
        SpriteObject(d, "Icon", b.object, Place{{-w / 200.0f + h / 100.0f * 0.55f, 0.02f, -0.03f}, {0, 0, 0}, {s, s, 1}}, "Menu", icon);
    }
    return b;
}

levelgen::Button RoundButton(DataDoc& d, const std::string& name, int parent, const Place& place, json tint, const std::string& icon,
                             const std::string& letter, json click, float size, bool itemClicks) {
    levelgen::Button b;
    Place p = place;
    // Replaces any scale that place brings. The collider, icon and letter shrink with it: at size
    // 0.8 the collider is 0.96 wide.
    p.scale = {size, size, 1};
    b.object = SpriteObject(d, name, parent, p, "Menu", "Round", {{"color", std::move(tint)}});
    d.Component(b.object, "BoxCollider", {{"size", Vec(1.2f, 1.2f, 0.2f)}});
    b.item = d.Component(b.object, "ClickableItem", {{itemClicks ? "OnClickItem" : "OnClick", std::move(click)}});
    b.button = d.Component(b.object, "SpriteButton", {{"pressScale", Vec(0.92f, 0.92f, 1)}, {"clickSoundId", "click"}});
    if (!icon.empty()) SpriteObject(d, "Icon", b.object, Place{{0, 0, -0.02f}, {0, 0, 0}, {0.85f, 0.85f, 1}}, "Menu", icon);
    if (!letter.empty()) ShadowText(d, "Letter", b.object, At(0, 0.03f, -0.02f), letter, 0.62f, Rgba(1, 1, 1));
    return b;
}

int Ribbon(DataDoc& d, int parent, const Place& place, const std::string& title, float scale) {
    Place p = place;
    p.scale = {scale, scale, 1};
    const int ribbon = SpriteObject(d, "Ribbon", parent, p, "Menu", "Ribbon");
    // The title is a child of the ribbon, so its 0.56 is multiplied by the ribbon's scale.
    ShadowText(d, "Title", ribbon, At(0, 0.1f, -0.02f), title, 0.56f, Rgba(1, 1, 1));
    return ribbon;
}

// An invisible wall that catches touches for what lies behind it. It answers the collider's id,
// not the object's, so that a script can be handed the part to switch.
int Blocker(DataDoc& d, const std::string& name, float z, bool enabled) {
    const int o = d.Object(name, 0, At(0, 0, z));
    d.Layer(o, kHudLayer);
    json fields = {{"size", Vec(30, 20, 0.1f)}};
    // Written only when off; otherwise the field is left out and the default holds.
    if (!enabled) fields["enabled"] = false;
    return d.Component(o, "BoxCollider", fields);
}

// The named component on screen has to offer all three methods listed here.
void SocialRow(DataDoc& d, int screen, const std::string& component, float x, float y) {
    const char* letters[3] = {"f", "t", "+"};
    const char* methods[3] = {"PressFbBtn", "PressTtBtn", "PressMoreGamesBtn"};
    const json tints[3] = {Rgba(0.26f, 0.4f, 0.7f), Rgba(0.3f, 0.65f, 0.95f), Rgba(1.0f, 0.55f, 0.15f)};
    // substr(5) drops the word Press, giving FbBtn, TtBtn and MoreGamesBtn, so a new method needs
    // that prefix. Buttons 0.744 wide at steps of 0.85 leave about 0.1 between them.
    for (int i = 0; i < 3; ++i)
        RoundButton(d, std::string(methods[i]).substr(5), 0, At(x + 0.85f * i, y, -0.5f), tints[i], "", letters[i],
                    Clicks(screen, component, methods[i]), 0.62f);
}

void ExitWatcher(DataDoc& d) {
    const int o = d.Object("CheckExitGame", 0);
    // The path has no .json ending, though WriteExitDialog saves the file with one.
    d.Component(o, "CheckExitGame", {{"exitGameTemplate", Asset("Resources/ExitGame")}});
}

}  // namespace frontgen
