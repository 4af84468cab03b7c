/*
 * Adds sprites, texts and buttons to a DataDoc as objects on the display's layer. The sprite and
 * text helpers each create an object, set its layer and attach one drawing component; the button
 * builders start from a sprite object and add a collider, a clickable item, a push button and a
 * caption. The sprite helpers answer the object's id while TextObject answers its component's, so
 * the two kinds of id must not be mixed up.
 */
#include "tools/levelgen/SpritePieces.h"

namespace levelgen {

// The name serves as both folder and file: "Hud" gives "Sprites/Hud/Hud".
json Collection(const std::string& name) { return Asset("Sprites/" + name + "/" + name); }
json Font(const std::string& name) { return Asset("Fonts/" + name); }

int SpriteObject(DataDoc& d, const std::string& name, int parent, const Place& place, const std::string& collection,
                 const std::string& sprite, json extra) {
    const int o = d.Object(name, parent, place);
    d.Layer(o, kHudLayer);
    json fields = {{"collection", Collection(collection)}, {"spriteName", sprite}};
    // Extra fields are applied last, so one with the same key replaces the default set above.
    for (auto& [k, v] : extra.items()) fields[k] = v;
    d.Component(o, "SimpleSprite", fields);
    return o;
}

int SlicedObject(DataDoc& d, const std::string& name, int parent, const Place& place, const std::string& collection,
                 const std::string& sprite, float w, float h, json extra) {
    const int o = d.Object(name, parent, place);
    d.Layer(o, kHudLayer);
    // With the middle as anchor, `place` is the centre of the sliced sprite, not a corner.
    json fields = {{"collection", Collection(collection)}, {"spriteName", sprite}, {"dimensions", Vec(w, h)}, {"anchor", "MiddleCenter"}};
    for (auto& [k, v] : extra.items()) fields[k] = v;
    d.Component(o, "SlicedSprite", fields);
    return o;
}

int TextObject(DataDoc& d, const std::string& name, int parent, const Place& place, const std::string& font, const std::string& text,
               float scale, json color, const std::string& anchor) {
    const int o = d.Object(name, parent, place);
    d.Layer(o, kHudLayer);
    return d.Component(o, "TextMesh",
                {{"font", Font(font)}, {"text", text}, {"anchor", anchor}, {"alignment", "Center"}, {"scale", Vec(scale, scale, 1)},
                 {"color", std::move(color)}});
}

Button LabelButton(DataDoc& d, const std::string& name, int parent, const Place& place, const std::string& label, float w, float h,
                   json tint, json clickItem) {
    Button b;
    b.object = SlicedObject(d, name, parent, place, "Common", "Button", w, h, {{"color", std::move(tint)}});
    // Dimensions are in atlas pixels but the collider is in units, 100 pixels to one: a 340 x 88
    // button gets a 3.4 x 0.88 collider.
    d.Component(b.object, "BoxCollider", {{"size", Vec(w / 100.0f, h / 100.0f, 0.2f)}});
    // The listeners go under "OnClickItem" here, while RoundButton uses "OnClick".
    b.item = d.Component(b.object, "ClickableItem", {{"OnClickItem", std::move(clickItem)}});
    b.button = d.Component(b.object, "SpriteButton", {{"pressScale", Vec(0.95f, 0.95f, 1)}, {"clickSoundId", "click"}});
    // The text scale follows the height: 96 pixels give 0.96 * 0.42, about 0.4. The width is not
    // considered, so a long label needs a wider button.
    TextObject(d, "Label", b.object, At(0, 0, -0.02f), "DejaVuSansBold", label, h / 100.0f * 0.42f, Rgba(1, 1, 1));
    return b;
}

Button RoundButton(DataDoc& d, const std::string& name, int parent, const Place& place, const std::string& icon, const std::string& letter,
                   json click, float size) {
    Button b;
    Place p = place;
    // `size` replaces whatever scale the caller put in `place`.
    p.scale = {size, size, 1};
    b.object = SpriteObject(d, name, parent, p, "Hud", "RoundButton");
    d.Component(b.object, "BoxCollider", {{"size", Vec(1, 1, 0.2f)}});
    b.item = d.Component(b.object, "ClickableItem", {{"OnClick", std::move(click)}});
    b.button = d.Component(b.object, "SpriteButton", {{"pressScale", Vec(0.92f, 0.92f, 1)}, {"clickSoundId", "click"}});
    // Icon and letter are independent: passing both draws both at the same depth, passing neither
    // leaves the plain round sprite.
    if (!icon.empty()) SpriteObject(d, "Icon", b.object, At(0, 0, -0.02f), "Hud", icon);
    if (!letter.empty()) TextObject(d, "Letter", b.object, At(0, 0.02f, -0.02f), "DejaVuSansBold", letter, 0.62f, Rgba(1, 1, 1));
    return b;
}

}  // namespace levelgen
