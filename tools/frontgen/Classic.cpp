// The first-generation front end: its start screen, level chooser, paged help, settings, the
// level scene with its in-level menus, the win menu and loading overlay templates, and the
// test builds' scene switcher.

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

namespace {

// Background colour of the menu camera, shared by the menu screens and the level scene.
const json kDusk = Rgba(0.3f, 0.58f, 0.9f);
// An empty click list, for buttons that name no target themselves: their clickable item is handed
// to the screen's control component instead.
const json kNone = json::array();

// SpriteObject answers the object; its sprite is the component made right after the transform.
int SpriteOf(int object) { return object + 2; }

// The menu camera with the front end's music on it: every first-generation screen mutes it or
// sets its volume from the player's settings.
void MusicCamera(DataDoc& d) {
    // The source sits on the camera object and starts with the scene, looping. The level scene
    // calls MenuCamera directly to stay without it.
    const int camera = MenuCamera(d, kDusk);
    d.Component(camera, "AudioSource", {{"clip", Asset("Sounds/mainmenuBgm.ogg")}, {"loop", true}, {"playOnAwake", true}, {"volume", 1.0f}});
}

// Adds a silent source to an object and answers the component's id, so that a menu can refer to
// it. The clip is named without folder or ending; one object may carry several sources, as the win
// menu does.
int Sound(DataDoc& d, int object, const std::string& clip) {
    return d.Component(object, "AudioSource", {{"clip", Asset("Sounds/" + clip + ".ogg")}, {"playOnAwake", false}});
}

// A page marker per page along the bottom, the first one lit.
json PageDots(DataDoc& d, int pages, float y) {
    // The dots come back in page order as references to their sprites, not their objects, ready
    // for the control's "dots" field.
    const int row = d.Object("Dots", 0, At(0, y, -0.1f));
    d.Layer(row, kHudLayer);
    json dots = json::array();
    for (int p = 0; p < pages; ++p) {
        // Centres the row on x = 0 with 0.6 between dots: two pages give -0.3 and 0.3, three give
        // -0.6, 0 and 0.6.
        const Place at{{-0.3f * (pages - 1) + 0.6f * p, 0, 0}, {0, 0, 0}, {1.3f, 1.3f, 1}};
        dots.push_back(levelgen::Ref(SpriteOf(SpriteObject(d, "Dot", row, at, "Common", p == 0 ? "LightDot" : "DarkDot"))));
    }
    return dots;
}

// A round back button in the top-left corner; answers its clickable item.
int BackButton(DataDoc& d) { return RoundButton(d, "Back", 0, At(-5.7f, 2.95f, -0.2f), kNavy, "Back", "", kNone, 0.8f).item; }

// A dark panel over the whole screen, in front of everything but the menus drawn over it.
void Shade(DataDoc& d, int parent, float alpha) {
    // Smaller z is nearer the viewer, so at 0.4 the panel lies behind menu parts near z 0 of the
    // same parent. Under the pause menu at -1.5 it comes to -1.1, still in front of the pause
    // button at -0.2.
    SpriteObject(d, "Shade", parent, Place{{0, 0, 0.4f}, {0, 0, 0}, {220, 120, 1}}, "Common", "White", {{"color", Rgba(0, 0, 0, alpha)}});
    // The collider goes on the parent itself, just behind the dark sprite, so it stands between
    // the menu's own buttons and the colliders of the screen behind.
    d.Component(parent, "BoxCollider", {{"center", Vec(0, 0, 0.5f)}, {"size", Vec(30, 20, 0.1f)}});
}

}  // namespace

// Writes the overlay that the start screen and the level chooser name as their loading template,
// so the file name here and the asset path there must agree. Its z of -4 puts it in front of the
// other menus, the nearest of which is at -1.6.
void WriteClassicLoading(const fs::path& assets) {
    DataDoc d;
    const int root = d.Object("ClassicLoading", 0, At(0, 0, -4));
    d.Layer(root, kHudLayer);
    Shade(d, root, 0.75f);
    ShadowText(d, "Loading", root, At(0, 0, 0), "LOADING...", 0.7f, Rgba(1, 1, 1));
    d.Save(assets / "Resources" / "Prefab" / "ClassicLoading.json");
}

// Builds the start screen from the back to the front, then adds its control last, because the
// control's fields need the ids of the buttons made before it.
void WriteStartSurface(const fs::path& assets) {
    DataDoc d;
    MusicCamera(d);
    Backdrop(d, false);
    Ribbon(d, 0, At(0, 2.55f, 0), "TRUCK PARKING", 0.95f);
    TextObject(d, "Tagline", 0, At(0, 1.7f, 0), "DejaVuSansBold", "CLASSIC YARD", 0.32f, kNavy);
    const int screen = d.Object("StartSurface", 0);
    d.Layer(screen, kHudLayer);

    // The opening box: the start button opens it while the start sound plays.
    const int box = SpriteObject(d, "Box", 0, Place{{-3.4f, -0.75f, 0}, {0, 0, 0}, {1.25f, 1.25f, 1}}, "Menu", "LockedTile");
    // This must stay the first component added after the box's sprite: the opener below refers to
    // the animator as box + 3, after the object, its transform and its sprite. Anything created in
    // between would shift that id.
    d.Component(box, "SpriteAnimator", {{"library", Asset("Sprites/Menu/Classic.spriteanim")}});
    // The picture shows at scale one: the holder above it gives it its size in the box.
    const int holder = d.Object("PictureHolder", box, Place{{0, 0.08f, -0.05f}, {0, 0, 0}, {0.17f, 0.17f, 1}});
    // Holder and picture are separate objects so that the picture's own scale stays 1 while it
    // shows at 0.17 of its size, times the box's 1.25.
    d.Layer(holder, kHudLayer);
    const int picture = SpriteObject(d, "Picture", holder, At(0, 0, 0), "Menu", "Truck");
    const int label = ShadowText(d, "Label", box, At(0, -0.72f, -0.05f), "GO!", 0.36f, Rgba(1, 1, 1));
    // These references are computed from the order of creation. The text is taken as the label's
    // id plus 2, the same step that SpriteOf uses for sprites.
    const int opener = d.Component(box, "StartSurfaceButtonControl",
                                   {{"t_Pic", levelgen::Ref(SpriteOf(picture))}, {"t_txt", levelgen::Ref(label + 2)}, {"animator", levelgen::Ref(box + 3)}});

    // This click targets the opener component by its id, so the opener has to exist before the
    // start button is made.
    json open = json::array({{{"target", levelgen::Ref(opener)}, {"method", "OpenBox"}, {"argument", 1.0f}}});
    // The start button works in two ways: its own click opens the box, and its item is also given
    // to StartSurfaceControl as b_StartGame.
    const levelgen::Button start = MenuButton(d, "START", 0, At(1.9f, 0.1f, 0), "START", 420, 150, kGreen, open, "Play", false);
    Sound(d, start.object, "start");
    // The round buttons carry no click of their own. Their items go to the control below, each
    // under its own field, so a new button needs a field there too.
    const int more = RoundButton(d, "MoreGames", 0, At(1.3f, -1.75f, 0), kOrange, "", "+", kNone, 0.8f).item;
    const int help = RoundButton(d, "Help", 0, At(2.5f, -1.75f, 0), kBlue, "", "?", kNone, 0.8f).item;
    const int setting = RoundButton(d, "Setting", 0, At(3.7f, -1.75f, 0), kNavy, "Gear", "", kNone, 0.8f).item;
    const int quit = RoundButton(d, "Quit", 0, At(5.7f, 2.95f, 0), kRed, "Close", "", kNone, 0.7f).item;
    d.Component(screen, "StartSurfaceControl",
                {{"b_StartGame", levelgen::Ref(start.item)}, {"b_MoreGame", levelgen::Ref(more)}, {"b_Setting", levelgen::Ref(setting)},
                 {"b_Help", levelgen::Ref(help)}, {"b_Quit", levelgen::Ref(quit)},
                 {"loadingOverlayTemplate", Asset("Resources/Prefab/ClassicLoading")}});

    // The box's one clip: closed, then open.
    const json clips = {{"clips", json::array({{{"name", "Open"}, {"fps", 6}, {"wrapMode", "Once"}, {"frames", json::array({"LockedTile", "LevelTile"})}}})}};
    // Two frames at 6 per second make the clip a third of a second long. The stream creates no
    // folders, so Sprites/Menu must already exist.
    std::ofstream(assets / "Sprites" / "Menu" / "Classic.spriteanim") << clips.dump(2) << "\n";
    d.Save(assets / "Scenes" / "StartSurface.json");
}

// Lays out two pages of five by two tiles, levels 1 to 20, side by side under one parent. Lock and
// stars are written the same for each tile, whatever the level; LevelButtonControl receives
// references to them.
void WriteChooseLevel(const fs::path& assets) {
    constexpr int kPages = 2, kColumns = 5, kRows = 2;
    constexpr float kPageWidth = 12.8f;
    DataDoc d;
    MusicCamera(d);
    Backdrop(d, false);
    Ribbon(d, 0, At(0, 2.85f, 0), "CHOOSE LEVEL", 0.8f);
    const int back = BackButton(d);
    const int more = RoundButton(d, "MoreGames", 0, At(5.7f, 2.95f, -0.2f), kOrange, "", "+", kNone, 0.8f).item;

    const int parent = d.Object("Pages", 0);
    d.Layer(parent, kHudLayer);
    json pages = json::array();
    for (int p = 0; p < kPages; ++p) {
        // The pages stand one page width apart, at x = 0 and 12.8. The same constant is given to
        // the control as pageInterval, so spacing and paging step cannot drift apart.
        const int page = d.Object("Page" + std::to_string(p + 1), parent, At(kPageWidth * p, 0.35f, 0));
        d.Layer(page, kHudLayer);
        // The order of this list is the page order and has to match the order of the dots.
        pages.push_back(levelgen::Ref(page));
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                // Levels count along a row, then down, then on to the next page, from 1. The third
                // tile of the second row on page two is 1 * 10 + 1 * 5 + 2 + 1 = 18.
                const int level = p * kColumns * kRows + r * kColumns + c + 1;
                // The button's level is read from its name, after the seven letters of "Button_".
                const int tile = SpriteObject(d, "Button_" + std::to_string(level), page, At(-4.4f + 2.2f * c, 0.95f - 2.15f * r, 0), "Menu",
                                              "LevelTile", {{"color", Rgba(1, 1, 1)}});
                // At 1.9 the collider is smaller than the tile spacing of 2.2 across and 2.15
                // down, so neighbours never share a press.
                d.Component(tile, "BoxCollider", {{"size", Vec(1.9f, 1.9f, 0.2f)}});
                // The item's id is kept because LevelButtonControl, added to the same tile at the
                // end, refers to it as its button.
                const int item = d.Component(tile, "ClickableItem");
                d.Component(tile, "SpriteButton", {{"pressScale", Vec(0.94f, 0.94f, 1)}, {"clickSoundId", "click"}});
                ShadowText(d, "Number", tile, At(0, 0.16f, -0.03f), std::to_string(level), 0.9f, Rgba(1, 1, 1));
                json stars = json::array();
                // The middle star hangs 0.07 lower than the outer two, giving a slight arc.
                const float xs[3] = {-0.52f, 0, 0.52f}, ys[3] = {-0.55f, -0.62f, -0.55f};
                for (int s = 0; s < 3; ++s)
                    stars.push_back(levelgen::Ref(SpriteOf(
                        SpriteObject(d, "Star", tile, Place{{xs[s], ys[s], -0.03f}, {0, 0, 0}, {0.62f, 0.62f, 1}}, "Common", "DarkStar"))));
                // At z -0.06 the lock lies in front of the number and the stars, which are at
                // -0.03.
                const int lock = SpriteObject(d, "Lock", tile, Place{{0, 0.05f, -0.06f}, {0, 0, 0}, {1.0f, 1.0f, 1}}, "Menu", "Lock");
                d.Component(tile, "LevelButtonControl", {{"button", levelgen::Ref(item)}, {"lockLevel", levelgen::Ref(SpriteOf(lock))},
                                                         {"star1", stars[0]}, {"star2", stars[1]}, {"star3", stars[2]}});
            }
    }
    // Takes the same page count as the loop above, so there is one dot for each page.
    const json dots = PageDots(d, kPages, -3.0f);
    TextObject(d, "Hint", 0, At(0, -2.5f, 0), "DejaVuSans", "Swipe for more levels", 0.3f, Rgba(1, 1, 1, 0.9f));
    const int screen = d.Object("ChooseLevel", 0);
    // Comes last because it gathers the ids of pages, dots and buttons made above. The parent is
    // passed as well as the pages, since it holds them all.
    d.Component(screen, "ChooseLevelControl",
                {{"pageInterval", kPageWidth}, {"dots", dots}, {"pages", pages}, {"pagesParent", levelgen::Ref(parent)},
                 {"b_Goback", levelgen::Ref(back)}, {"b_MoreGame", levelgen::Ref(more)},
                 {"loadingOverlayTemplate", Asset("Resources/Prefab/ClassicLoading")}});
    d.Save(assets / "Scenes" / "ChooseLevel.json");
}

// Builds the help from a small table: each page gets a panel, a title and two lines with an icon.
// Paging uses the same fields as the level chooser, with helpPages in place of pages.
void WriteHelpPages(const fs::path& assets) {
    constexpr float kPageWidth = 12.8f;
    // One line of help: the sprite is looked up by collection and name, and scale is set per line
    // because the icons come from different collections.
    struct Line {
        const char* collection;
        const char* sprite;
        float scale;
        const char* text;
    };
    struct Page {
        const char* title;
        Line lines[2];
    };
    // The page count 3 is repeated in the loop and in the dots below, so a further page means
    // changing all three. Each page needs exactly two lines, or a null sprite name would reach
    // SpriteObject.
    const Page pages[3] = {
        {"DRIVE", {{"Hud", "Wheel", 0.34f, "Turn the wheel to steer the truck."}, {"Hud", "GasPedal", 0.46f, "Hold the pedal to drive on."}}},
        {"PARK", {{"Menu", "Truck", 0.2f, "Back the truck between both gates."}, {"Common", "LightStar", 0.8f, "Stand still a second to finish."}}},
        {"STARS", {{"Common", "LightStar", 0.8f, "Finish fast for up to three stars."}, {"Menu", "Lock", 0.9f, "A star opens the next level."}}},
    };
    DataDoc d;
    MusicCamera(d);
    Backdrop(d, false);
    Ribbon(d, 0, At(0, 2.85f, -0.1f), "HOW TO PLAY", 0.8f);
    const int back = BackButton(d);
    const int parent = d.Object("Pages", 0);
    d.Layer(parent, kHudLayer);
    json list = json::array();
    for (int p = 0; p < 3; ++p) {
        // The pages lie in a row along x, at 0, 12.8 and 25.6, and moving their shared parent
        // moves them together.
        const int page = d.Object("HelpPage" + std::to_string(p + 1), parent, At(kPageWidth * p, 0, 0));
        d.Layer(page, kHudLayer);
        list.push_back(levelgen::Ref(page));
        const int panel = SlicedObject(d, "Panel", page, At(0, -0.1f, 0), "Common", "Panel", 900, 440);
        ShadowText(d, "Title", panel, At(0, 1.55f, -0.05f), pages[p].title, 0.55f, kOrange);
        for (int i = 0; i < 2; ++i) {
            const Line& l = pages[p].lines[i];
            // The two lines stand at 0.45 and -0.75, below the title at 1.55.
            const float y = 0.45f - 1.2f * i;
            SpriteObject(d, "Icon", panel, Place{{-3.5f, y, -0.05f}, {0, 0, 0}, {l.scale, l.scale, 1}}, l.collection, l.sprite);
            // Anchored at its left edge, so lines of different length begin in the same column
            // beside the icon.
            TextObject(d, "Line", panel, At(-2.6f, y, -0.05f), "DejaVuSans", l.text, 0.33f, kNavy, "MiddleLeft");
        }
    }
    const json dots = PageDots(d, 3, -3.0f);
    const int screen = d.Object("HelpControl", 0);
    d.Component(screen, "HelpControl",
                {{"pageInterval", kPageWidth}, {"dots", dots}, {"helpPages", list}, {"pagesParent", levelgen::Ref(parent)}, {"b_Goback", levelgen::Ref(back)}});
    d.Save(assets / "Scenes" / "HelpPages.json");
}

// Builds the two volume rows. The clicks name the screen object, the component's type and a
// method, so they can be written before SettingControl exists; the control in turn needs the item
// ids of the rows. Hence the order: screen object, rows, control.
void WriteSetting(const fs::path& assets) {
    DataDoc d;
    MusicCamera(d);
    Backdrop(d, false);
    Ribbon(d, 0, At(0, 2.85f, -0.1f), "SETTINGS", 0.8f);
    const int back = BackButton(d);
    const int panel = SlicedObject(d, "Panel", 0, At(0, -0.2f, 0), "Common", "Panel", 820, 420);
    const int screen = d.Object("Setting", 0);
    d.Layer(screen, kHudLayer);
    // One row per switch: its name, the step down, the on and off pictures in one place, the step up.
    auto row = [&](const char* name, float y, const char* on, const char* off, const char* down, const char* up) {
        // The name serves both as the object's name and as the visible text, so renaming a row
        // changes what the player reads.
        TextObject(d, name, panel, At(-2.2f, y, -0.05f), "DejaVuSansBold", name, 0.42f, kNavy, "MiddleLeft");
        RoundButton(d, "Down", panel, At(0.6f, y, -0.05f), kBlue, "", "-", Clicks(screen, "SettingControl", down), 0.62f);
        const int onItem = RoundButton(d, std::string(name) + "On", panel, At(1.65f, y, -0.05f), kGreen, on, "", kNone, 0.8f).item;
        // The off button shares the on button's place but lies 0.01 nearer, which settles which of
        // the two is in front when both show.
        const int offItem = RoundButton(d, std::string(name) + "Off", panel, At(1.65f, y, -0.06f), kRed, off, "", kNone, 0.8f).item;
        RoundButton(d, "Up", panel, At(2.7f, y, -0.05f), kBlue, "", "+", Clicks(screen, "SettingControl", up), 0.62f);
        // The on item comes first and the off item second; the control's fields below rely on that
        // order.
        return std::make_pair(onItem, offItem);
    };
    // The last two arguments are method names on SettingControl, held as plain strings: down
    // first, then up. Nothing checks them when this compiles.
    const auto sound = row("SOUND", 0.7f, "SoundOn", "SoundOff", "DecreaseSound", "IncreaseSound");
    const auto music = row("MUSIC", -1.0f, "MusicOn", "MusicOff", "DecreaseBGM", "IncreaseBGM");
    d.Component(screen, "SettingControl",
                {{"soundOn", levelgen::Ref(sound.first)}, {"soundOff", levelgen::Ref(sound.second)}, {"BgmOn", levelgen::Ref(music.first)},
                 {"BgmOff", levelgen::Ref(music.second)}, {"b_Goback", levelgen::Ref(back)}});
    d.Save(assets / "Scenes" / "Setting.json");
}

namespace {

// A menu panel under `parent`, `height` atlas pixels high, with a ribbon title and one row of
// buttons; answers the buttons' clickable items in order.
std::vector<int> MenuPanel(DataDoc& d, int parent, const std::string& title, const std::vector<std::pair<std::string, json>>& buttons,
                           float buttonY, float height = 480) {
    // Sizes here are in atlas pixels while places are in units, at 100 pixels to the unit: 880 by
    // 480 is 8.8 by 4.8.
    const int panel = SlicedObject(d, "Panel", parent, At(0, 0, 0), "Common", "Panel", 880, height);
    // Half the height in units plus 0.05 centres the ribbon on the panel's upper edge: 2.45 for a
    // height of 480 and 1.55 for 300.
    Ribbon(d, panel, At(0, height / 200.0f + 0.05f, -0.05f), title, 0.75f);
    std::vector<int> items;
    const float step = 2.08f;
    // Centres the row on the panel. Four buttons stand at -3.12, -1.04, 1.04 and 3.12, three at
    // -2.08, 0 and 2.08. Each is 1.96 wide, so four take 8.2 of the 8.8 units and a fifth would
    // not fit.
    const float first = -step * 0.5f * static_cast<float>(buttons.size() - 1);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const levelgen::Button b = MenuButton(d, buttons[i].first, panel, At(first + step * static_cast<float>(i), buttonY, -0.05f), buttons[i].first,
                                              196, 80, buttons[i].second, kNone, "", false);
        // Callers pick the items by index, so the order of this list must stay that of the buttons
        // passed in.
        items.push_back(b.item);
    }
    return items;
}

}  // namespace

// Writes the win menu as a template of its own, not as part of the level scene. Shade, panel,
// stars and sounds all hang under one root at z -1.
void WriteWinMenu(const fs::path& assets) {
    DataDoc d;
    const int root = d.Object("WinMenu", 0, At(0, 0, -1));
    d.Layer(root, kHudLayer);
    Shade(d, root, 0.55f);
    const std::vector<int> b = MenuPanel(d, root, "WELL PARKED!", {{"NEXT", kGreen}, {"RETRY", kOrange}, {"MENU", kNavy}, {"LEVELS", kBlue}}, -1.2f);
    json stars = json::array();
    const float xs[3] = {-1.4f, 0, 1.4f}, ys[3] = {0.45f, 0.7f, 0.45f};
    for (int s = 0; s < 3; ++s) {
        // A dark star stays in each place as the empty slot, with the light one 0.05 in front at
        // the same size, so hiding a light star uncovers the slot.
        SpriteObject(d, "StarSlot", root, Place{{xs[s], ys[s], -0.1f}, {0, 0, 0}, {1.7f, 1.7f, 1}}, "Common", "DarkStar");
        // These references are to the star objects themselves, unlike the level tiles, where the
        // fields take the sprite components.
        stars.push_back(levelgen::Ref(SpriteObject(d, "Star" + std::to_string(s + 1), root, Place{{xs[s], ys[s], -0.15f}, {0, 0, 0}, {1.7f, 1.7f, 1}}, "Common", "LightStar")));
    }
    // Both sources sit on the root, so the component ids are what tells them apart.
    const int starSound = Sound(d, root, "showStar");
    const int winSound = Sound(d, root, "winJingle");
    // The indices follow the button list above: 2 is MENU and 3 is LEVELS. The pause menu has
    // these two the other way round, so its mapping cannot be copied here.
    d.Component(root, "GameWinMenu",
                {{"s1", stars[0]}, {"s2", stars[1]}, {"s3", stars[2]}, {"nextButton", levelgen::Ref(b[0])}, {"resetButton", levelgen::Ref(b[1])},
                 {"backButton", levelgen::Ref(b[2])}, {"chooseButton", levelgen::Ref(b[3])}, {"starSound", levelgen::Ref(starSound)},
                 {"winSound", levelgen::Ref(winSound)}});
    d.Save(assets / "Resources" / "Prefab" / "WinMenu.json");
}

// Writes the fixed parts of the level scene: backdrop, parking space, and an interface root with
// the pause and game-over menus. Each menu is built as object, shade, panel and then control,
// since the control refers to the panel's buttons.
void WriteLoadLevelScene(const fs::path& assets) {
    DataDoc d;
    // No menu music in a level: only the menus' jingles play here.
    MenuCamera(d, kDusk);
    Backdrop(d, true);

    // The parking space: two gates the truck's bed sensor must stand in.
    const int space = d.Object("ParkingSpace", 0, At(2.6f, -2.2f, 1));
    d.Layer(space, kHudLayer);
    SlicedObject(d, "Bay", space, At(0, 0, 0.5f), "Common", "Panel", 300, 120, {{"color", Rgba(1, 0.85f, 0.2f, 0.6f)}});
    ShadowText(d, "P", space, At(0, 0.02f, 0), "P", 0.6f, Rgba(1, 1, 1));
    auto gate = [&](const char* name, float x) {
        const int g = d.Object(name, space, At(x, 0, 0));
        d.Layer(g, kHudLayer);
        // As a trigger the collider reports what enters it without blocking the truck. It is 0.4
        // wide and as high as the bay, 1.2 units.
        d.Component(g, "BoxCollider", {{"isTrigger", true}, {"size", Vec(0.4f, 1.2f, 2)}});
        // Answers the StopCube component rather than the gate object, because that is what
        // StopStage's fields refer to.
        return d.Component(g, "StopCube");
    };
    // The gates reach from 0.9 to 1.3 on either side of the middle, within the bay's half width of
    // 1.5.
    const int cube1 = gate("Gate1", -1.1f);
    const int cube2 = gate("Gate2", 1.1f);
    d.Component(space, "StopStage", {{"cube1", levelgen::Ref(cube1)}, {"cube2", levelgen::Ref(cube2)}});

    // The interface root the win menu opens under.
    const int ui = d.Object("UIManager", 0);
    d.Tag(ui, "UIManager");
    d.Layer(ui, kHudLayer);

    // The pause menu, then the toggle that brings it up.
    const int pause = d.Object("StopMenu", ui, At(0, 0, -1.5f));
    d.Layer(pause, kHudLayer);
    Shade(d, pause, 0.45f);
    // A lower panel than the usual 480, as there is nothing but the row of buttons on it.
    const std::vector<int> p = MenuPanel(d, pause, "PAUSED", {{"RESUME", kGreen}, {"RETRY", kOrange}, {"LEVELS", kBlue}, {"MENU", kNavy}}, -0.25f, 300);
    // Made without icon or sign, since the two pictures below take that place and are switched
    // with the state.
    const levelgen::Button toggle = RoundButton(d, "Pause", ui, At(5.7f, 2.95f, -0.2f), kNavy, "", "", kNone, 0.8f);
    const int playing = SpriteObject(d, "PauseIcon", toggle.object, Place{{0, 0, -0.02f}, {0, 0, 0}, {1.1f, 1.1f, 1}}, "Hud", "PauseIcon");
    const int paused = SpriteObject(d, "PlayIcon", toggle.object, Place{{0.05f, 0, -0.02f}, {0, 0, 0}, {0.85f, 0.85f, 1}}, "Menu", "Play");
    // The toggle and the pause menu refer to each other. The toggle names its target by object and
    // type, which works before StopMenu is added; StopMenu then takes the toggle's finished id.
    // Swapping the two steps would leave that id undefined.
    const int toggleButton = d.Component(toggle.object, "ToggleButton",
                                         {{"onStateObject", levelgen::Ref(playing)}, {"offStateObject", levelgen::Ref(paused)},
                                          {"OnToggle", Clicks(pause, "StopMenu", "FollowToggle")}});
    // The items follow the list passed to MenuPanel: 2 is LEVELS for chooseButton and 3 is MENU
    // for backButton.
    d.Component(pause, "StopMenu",
                {{"continueButton", levelgen::Ref(p[0])}, {"retryButton", levelgen::Ref(p[1])}, {"chooseButton", levelgen::Ref(p[2])},
                 {"backButton", levelgen::Ref(p[3])}, {"stopButton", levelgen::Ref(toggleButton)}});

    // The game-over menu.
    const int over = d.Object("GameOverMenu", ui, At(0, 0, -1.6f));
    d.Layer(over, kHudLayer);
    Shade(d, over, 0.55f);
    // Three buttons here, with RETRY first, so the indices below are one less than in the pause
    // menu. The row at -0.6 leaves room for the sentence at 0.75.
    const std::vector<int> o = MenuPanel(d, over, "TIME IS UP!", {{"RETRY", kOrange}, {"LEVELS", kBlue}, {"MENU", kNavy}}, -0.6f);
    TextObject(d, "Why", over, At(0, 0.75f, -0.1f), "DejaVuSans", "The truck did not make it to the bay.", 0.34f, kNavy);
    const int jingle = Sound(d, over, "gameOver");
    // The jingle's source does not play on awake; the menu holds a reference to it instead.
    d.Component(over, "GameOverMenu", {{"retryButton", levelgen::Ref(o[0])}, {"chooseButton", levelgen::Ref(o[1])}, {"backButton", levelgen::Ref(o[2])},
                                       {"gameOverSound", levelgen::Ref(jingle)}});
    d.Save(assets / "Scenes" / "LoadLevelScene.json");
}

}  // namespace frontgen

namespace frontgen {

namespace {

// A rectangle given by place and size alone. Elements that must stretch with their parent spell
// out their anchors instead.
json Box(float x, float y, float w, float h) { return {{"anchoredPosition", Vec(x, y)}, {"sizeDelta", Vec(w, h)}}; }

// Answers the Text component's id, not the object's, as that is what the fields of an entry refer
// to. The text takes no raycasts, so a click on the words reaches the bar behind them.
int UiText(DataDoc& d, const std::string& name, int parent, const json& rect, const std::string& text, int size, json color) {
    const int o = d.Object(name, parent);
    d.Rect(o, rect);
    return d.Component(o, "Text", {{"text", text}, {"fontSize", size}, {"fontStyle", "Bold"}, {"alignment", "MiddleCenter"},
                                   {"color", std::move(color)}, {"raycastTarget", false}, {"horizontalOverflow", "Overflow"}});
}

// A row of the list (or the box showing the choice): a tinted bar, its text and a check mark.
// A click on the bar goes to `click`, or, when `drop` is given, toggles the entry, whose change
// goes to that drop-down. Answers the element.
int Entry(DataDoc& d, const std::string& name, int parent, const json& rect, json tint, json click, int dropObject = 0, bool mark = true) {
    // The parts are created in a fixed order, because the element's id is worked out ahead of its
    // creation from the id of the check image.
    const int o = d.Object(name, parent);
    d.Rect(o, rect);
    const int image = d.Component(o, "Image", {{"color", std::move(tint)}});
    // Anchors from 0 to 1 with no extra size make the text fill the bar, whatever its width.
    const int text = UiText(d, "Text", o, {{"anchorMin", Vec(0, 0)}, {"anchorMax", Vec(1, 1)}, {"sizeDelta", Vec(0, 0)}}, name, 26, Rgba(1, 1, 1));
    const int checkObject = d.Object("Check", o);
    d.Rect(checkObject, {{"anchorMin", Vec(0, 0.5f)}, {"anchorMax", Vec(0, 0.5f)}, {"anchoredPosition", Vec(24, 0)}, {"sizeDelta", Vec(14, 14)}});
    // Without a mark the image is still made, with alpha 0, because the element's checkImage field
    // refers to it.
    const int check = d.Component(checkObject, "Image", {{"color", Rgba(1, 0.85f, 0.2f, mark ? 1.0f : 0.0f)}, {"raycastTarget", false}});
    json fields = {{"elementText", levelgen::Ref(text)}, {"checkImage", levelgen::Ref(check)}};
    // The element's id is the next one: the toggle hands the element itself to the drop-down.
    const int element = check + 1;
    // Object ids are never 0 here, since 0 stands for no parent, so it can also mean that no
    // drop-down is given.
    if (dropObject != 0) {
        fields["toggleEvent"] = json::array(
            {{{"target", levelgen::Ref(dropObject)}, {"component", "DropDownItem"}, {"method", "OnElementToggle"}, {"argument", levelgen::Ref(element)}}});
        // Replaces the click passed in, which is why the template's caller hands over an empty
        // list. A click then runs Toggle, and the toggle event carries the element to the
        // drop-down.
        click = Clicks(o, "DropDownItemElement", "Toggle");
    }
    // Has to be the first thing created after the check image, so that it receives the id foreseen
    // in element.
    d.Component(o, "DropDownItemElement", fields);
    d.Component(o, "Button", {{"targetGraphic", levelgen::Ref(image)}, {"onClick", std::move(click)}});
    return element;
}

}  // namespace

// Builds the scene from canvas elements instead of sprites. The drop-down's parts come first and
// its component last, and the scene loader after that, because each step refers to ids from the
// one before.
void WriteSceneSwitcher(const fs::path& assets) {
    DataDoc d;
    const int camera = d.Object("MainCamera", 0, At(0, 0, -10));
    d.Tag(camera, "MainCamera");
    // An empty culling mask means the camera draws no objects and just fills the background; the
    // canvas is laid over the screen by itself.
    d.Component(camera, "Camera", {{"clearFlags", "SolidColor"}, {"backgroundColor", kNavy}, {"cullingMask", 0}});
    const int canvas = d.Object("Canvas", 0);
    d.Rect(canvas, json::object());
    const int canvasComponent = d.Component(canvas, "Canvas", {{"renderMode", "ScreenSpaceOverlay"}, {"sortingOrder", 10}});
    // Places and sizes below are in units of a 1280 by 720 screen, and the scaler fits them to the
    // real one, weighing width and height equally.
    d.Component(canvas, "CanvasScaler", {{"uiScaleMode", "ScaleWithScreenSize"}, {"referenceResolution", Vec(1280, 720)}, {"matchWidthOrHeight", 0.5f}});
    // Clicks on the canvas need both this raycaster and the event system below.
    d.Component(canvas, "GraphicRaycaster");
    const int events = d.Object("EventSystem", 0);
    d.Component(events, "EventSystem");
    UiText(d, "Title", canvas, Box(0, 280, 800, 60), "TEST BUILD - OPEN A SCENE", 34, Rgba(1, 1, 1));

    // The drop-down: the box with the choice, its arrow, the background that closes an open
    // list, and the list that unfolds below the box.
    const int root = d.Object("SceneSwitcher", canvas);
    d.Rect(root, Box(0, 170, 420, 56));
    // The box showing the choice reuses the list's entry, with no drop-down to report to and no
    // visible mark. Its click names DropDownItem by type, as that component is added to the root
    // only further down.
    const int box = Entry(d, "Choice", root, {{"anchorMin", Vec(0, 0)}, {"anchorMax", Vec(1, 1)}, {"sizeDelta", Vec(0, 0)}}, Rgba(0.25f, 0.55f, 0.95f),
                          Clicks(root, "DropDownItem", "ToggleFold"), 0, false);
    const int arrow = d.Object("Arrow", root);
    d.Rect(arrow, {{"anchorMin", Vec(1, 0.5f)}, {"anchorMax", Vec(1, 0.5f)}, {"anchoredPosition", Vec(-30, 0)}, {"sizeDelta", Vec(44, 44)}});
    // A "v" that turns to ">" while the list is folded.
    d.Component(arrow, "Text", {{"text", "v"}, {"fontSize", 26}, {"fontStyle", "Bold"}, {"alignment", "MiddleCenter"}, {"color", Rgba(1, 1, 1)},
                                {"raycastTarget", false}, {"horizontalOverflow", "Overflow"}, {"verticalOverflow", "Overflow"}});
    // Created before the menu, so it is drawn behind the list but over the box and arrow. A click
    // on it folds the list again.
    const int mask = d.Object("BgMask", root);
    d.Rect(mask, Box(0, 0, 10, 10));
    d.Component(mask, "Image", {{"color", Rgba(0, 0, 0, 0.35f)}});
    d.Component(mask, "Button", {{"onClick", Clicks(root, "DropDownItem", "ToggleFold")}});
    // Written inactive, so the scene starts without the dark background and without it catching
    // clicks.
    d.Inactive(mask);
    const int menu = d.Object("Menu", root);
    d.Rect(menu, Box(0, 0, 420, 56));
    const int list = d.Object("List", menu);
    d.Rect(list, Box(0, 0, 420, 56));
    d.Component(list, "Image", {{"color", Rgba(0.1f, 0.15f, 0.3f, 0.95f)}, {"raycastTarget", false}});
    // The entry template: a click toggles the entry, whose change the drop-down takes.
    const int entry = Entry(d, "Entry", list, Box(0, 0, 400, 48), Rgba(0.2f, 0.3f, 0.5f), json::array(), root);
    // The arrow, mask, menu and list are passed as their transforms, while the box and the entry
    // are passed as components. A bare object id in the transform fields would refer to something
    // of another kind.
    const int drop = d.Component(root, "DropDownItem",
                                 {{"direction", "Down"}, {"selectValue", levelgen::Ref(box)}, {"itemPrefab", levelgen::Ref(entry)},
                                  {"foldArrowFlag", levelgen::Ref(d.TransformOf(arrow))}, {"menuBgMask", levelgen::Ref(d.TransformOf(mask))},
                                  {"_menuRoot", levelgen::Ref(d.TransformOf(menu))}, {"itemButtonRoot", levelgen::Ref(d.TransformOf(list))},
                                  {"_rootCanvas", levelgen::Ref(canvasComponent)}});
    const int loader = d.Object("SceneLoading", 0);
    // The names are scene files without folder or ending. The list is kept by hand: the first five
    // are the scenes written above and the last is this scene itself, so renaming one means
    // changing it here as well.
    const int names = d.Component(loader, "SceneLoadingList",
                                  {{"sceneList", json::array({"StartSurface", "ChooseLevel", "HelpPages", "Setting", "LoadLevelScene", "Conver",
                                                              "LevelSelect", "SceneSwitcher"})}});
    // Joins the two halves: the loader gets the list of names and, in an array, the drop-down
    // component through which a scene is picked.
    d.Component(loader, "SceneLoading", {{"sceneListPrefa", levelgen::Ref(names)}, {"changeButton", json::array({levelgen::Ref(drop)})}});
    UiText(d, "Hint", canvas, Box(0, -300, 900, 40), "Pick a scene to open it.", 24, Rgba(1, 1, 1, 0.8f));
    d.Save(assets / "Scenes" / "SceneSwitcher.json");
}

}  // namespace frontgen
