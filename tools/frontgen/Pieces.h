#pragma once
// The pieces the front end's scenes share, made of the sprite toolkit on the display layer: the
// menu camera, the sky-and-yard backdrop, glossy label buttons and round icon buttons in the
// "Menu" collection, the title ribbon, full-screen touch blockers, the social row and the
// back-key watcher.

#include <string>

#include "tools/levelgen/DataDoc.h"
#include "tools/levelgen/SpritePieces.h"

namespace frontgen {

using levelgen::At;
using levelgen::Call;
using levelgen::DataDoc;
using levelgen::json;
using levelgen::Place;
using levelgen::Ref;
using levelgen::Rgba;
using levelgen::Vec;

// A 16:9 screen shows 12.8 x 7.2 units of the display layer.
constexpr float kHalfHeight = 3.6f;

extern const json kGreen, kBlue, kOrange, kRed, kNavy, kSkyBlue;

// The main camera of a menu scene (tagged "MainCamera"), which the toolkit's touches come from.
int MenuCamera(DataDoc& d, json background);
// Sky, clouds, hills and the yard; `truck` parks the truck picture on the left.
int Backdrop(DataDoc& d, bool truck);
// A glossy label button tinted `tint`, w x h pixels, with an optional icon of the "Menu"
// collection before its label; its clicks go to the listeners in `click`, bound to OnClickItem
// (each is handed the button's item) or, without `itemClicks`, to OnClick.
levelgen::Button MenuButton(DataDoc& d, const std::string& name, int parent, const Place& place, const std::string& label, float w,
                            float h, json tint, json click, const std::string& icon = "", bool itemClicks = true);
// A round button tinted `tint` with an icon of the "Menu" collection or a letter; clicks go to
// OnClick (`itemClicks` false) or OnClickItem.
levelgen::Button RoundButton(DataDoc& d, const std::string& name, int parent, const Place& place, json tint, const std::string& icon,
                             const std::string& letter, json click, float size = 0.9f, bool itemClicks = false);
// The red ribbon with a title on it.
int Ribbon(DataDoc& d, int parent, const Place& place, const std::string& title, float scale = 1.0f);
// A full-screen collider in front of the screen's buttons (disabled unless `enabled`); answers
// the collider.
int Blocker(DataDoc& d, const std::string& name, float z, bool enabled = false);
// The more-games, Facebook and Twitter buttons of `component` on `screen`, in a row to the right
// of (x, y).
void SocialRow(DataDoc& d, int screen, const std::string& component, float x, float y);
// The back-key watcher with the exit dialog's template.
void ExitWatcher(DataDoc& d);
// A text with a soft dark shadow below it; answers the text's object (the shadow is its child,
// so it scales with it).
int ShadowText(DataDoc& d, const std::string& name, int parent, const Place& place, const std::string& text, float scale,
               json color, const std::string& font = "DejaVuSansBold", const std::string& anchor = "MiddleCenter");

json Clicks(int target, const std::string& component, const std::string& method);

}  // namespace frontgen
