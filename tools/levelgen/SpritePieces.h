#pragma once
// Pieces of the in-level display and its screens, made of the sprite toolkit: sprites from the
// "Hud" and "Common" collections, texts in the game's sprite fonts, and buttons (a sprite, a
// collider the toolkit camera's touches hit, a clickable item and a push button).

#include <string>

#include "tools/levelgen/DataDoc.h"

namespace levelgen {

// The layer the display and its screens draw on; only the display's camera sees it.
constexpr int kHudLayer = 5;

json Collection(const std::string& name);  // "Hud" or "Common"
json Font(const std::string& name);        // "Digits", "DejaVuSansBold"

int SpriteObject(DataDoc& d, const std::string& name, int parent, const Place& place, const std::string& collection,
                 const std::string& sprite, json extra = json::object());
// A sliced sprite of `w` x `h` atlas pixels (100 to a unit).
int SlicedObject(DataDoc& d, const std::string& name, int parent, const Place& place, const std::string& collection,
                 const std::string& sprite, float w, float h, json extra = json::object());
// Answers the text mesh component.
int TextObject(DataDoc& d, const std::string& name, int parent, const Place& place, const std::string& font, const std::string& text,
               float scale, json color, const std::string& anchor = "MiddleCenter");

struct Button {
    int object = 0;
    int item = 0;    // the ClickableItem
    int button = 0;  // the SpriteButton
};

// A sliced button with a label; its clicks go to `click` (a list of listeners with the item).
Button LabelButton(DataDoc& d, const std::string& name, int parent, const Place& place, const std::string& label, float w, float h,
                   json tint, json clickItem);
// A round button with an icon sprite or a letter.
Button RoundButton(DataDoc& d, const std::string& name, int parent, const Place& place, const std::string& icon,
                   const std::string& letter, json click, float size = 1.0f);


}  // namespace levelgen
