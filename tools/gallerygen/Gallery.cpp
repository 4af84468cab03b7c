/*
 * Builds two documents in memory and saves them as JSON: the screenshot template, with its gallery
 * and preview on one overlay canvas, and a demo scene that takes shots. Small helpers add an
 * object, its rectangle and its component, and answer ids that later components store as
 * references. Whatever a component refers to must therefore be added before it, which is why the
 * controlling components come last. Button clicks are wired the other way round: they name a
 * target object, a component type and a method, so they can be written before that component is
 * added. Ids belong to the document that gave them and are not carried from one to the other.
 */
#include <string>

#include "tools/gallerygen/Gallery.h"
#include "tools/levelgen/DataDoc.h"

namespace gallerygen {

namespace fs = std::filesystem;
using levelgen::Asset;
using levelgen::At;
using levelgen::Call;
using levelgen::DataDoc;
using levelgen::json;
using levelgen::Ref;
using levelgen::Rgba;
using levelgen::Vec;

namespace {

// Relative to the assets folder and the same folder WriteArt draws into, so the two must change
// together. The closing slash is needed because Picture joins the name straight on: "Button"
// becomes "Resources/UI/Screenshot/Button.png".
const std::string kPictures = "Resources/UI/Screenshot/";

json Picture(const std::string& name) { return Asset(kPictures + name + ".png"); }

// A rectangle centred at (x, y) of its parent's centre, w x h canvas units.
json Centred(float x, float y, float w, float h) { return {{"anchorMin", Vec(0.5f, 0.5f)}, {"anchorMax", Vec(0.5f, 0.5f)}, {"anchoredPosition", Vec(x, y)}, {"sizeDelta", Vec(w, h)}}; }
// Anchors on opposite corners with no extra size make the rectangle follow its parent, whatever
// the parent's size. On a child of the canvas that is the screen; for a button's label it is just
// the button.
json FullScreen() { return {{"anchorMin", Vec(0, 0)}, {"anchorMax", Vec(1, 1)}, {"sizeDelta", Vec(0, 0)}, {"anchoredPosition", Vec(0, 0)}}; }

int Element(DataDoc& d, const std::string& name, int parent, const json& rect) {
    const int o = d.Object(name, parent);
    d.Rect(o, rect);
    return o;
}

// Both ids are kept because they serve different uses: children are parented to the object, while
// references to the picture or text itself need the component.
struct Ids {
    int object = 0;
    int component = 0;
};

Ids ImageAt(DataDoc& d, const std::string& name, int parent, const json& rect, json fields) {
    const int o = Element(d, name, parent, rect);
    return {o, d.Component(o, "Image", std::move(fields))};
}

// The text takes no raycasts, so a label lying over a button leaves the touch to the image
// beneath. Overflow lets a long line run past the rectangle instead of wrapping.
Ids Label(DataDoc& d, const std::string& name, int parent, const json& rect, const std::string& text, int size, json color,
          const std::string& alignment = "MiddleCenter") {
    const int o = Element(d, name, parent, rect);
    return {o, d.Component(o, "Text", {{"text", text}, {"fontSize", size}, {"fontStyle", "Bold"}, {"alignment", alignment}, {"color", std::move(color)},
                                   {"raycastTarget", false}, {"horizontalOverflow", "Overflow"}})};
}

// The object is for parenting or for switching the whole button, the button id for references to
// the Button component. The image's component id is dropped, as no caller needs it.
struct ButtonIds {
    int object = 0;
    int button = 0;
};

// A tinted rounded button with a white label; its clicks go to `clicks`.
ButtonIds LabelButton(DataDoc& d, const std::string& name, int parent, const json& rect, const std::string& label, json tint, json clicks,
                      int fontSize = 26) {
    ButtonIds b;
    b.object = ImageAt(d, name, parent, rect, {{"sprite", Picture("Button")}, {"color", std::move(tint)}}).object;
    b.button = d.Component(b.object, "Button", {{"onClick", std::move(clicks)}});
    Label(d, "Label", b.object, FullScreen(), label, fontSize, Rgba(1, 1, 1));
    return b;
}

// Unlike LabelButton it sets no tint and adds no label: the picture carries the whole look.
ButtonIds PictureButton(DataDoc& d, const std::string& name, int parent, const json& rect, const std::string& picture, json clicks) {
    ButtonIds b;
    b.object = ImageAt(d, name, parent, rect, {{"sprite", Picture(picture)}}).object;
    b.button = d.Component(b.object, "Button", {{"onClick", std::move(clicks)}});
    return b;
}

// These names serve both to add the components and to aim the clicks at them. Sharing one constant
// keeps a Call matched to the component that is to receive it.
constexpr const char* kManager = "MobileScreenshot.MobileScreenshotManager";
constexpr const char* kPager = "MobileScreenshot.MobileScreenshotScrollView";
constexpr const char* kPreview = "MobileScreenshot.MobileScreenshotAutoShow";

// The gallery: a dark full screen with the strip of pages, arrows, the page text, the empty
// tip, the spinner and a close button. Answers the pager's component id.
int WriteGallery(DataDoc& d, int root) {
    const int gallery = ImageAt(d, "MobileScreenshotScrollView", root, FullScreen(), {{"color", Rgba(0.07f, 0.09f, 0.13f, 0.97f)}}).object;
    // Fully transparent, but still a raycast target, so that a drag can start anywhere on the
    // screen. It is added before the arrows and the close button, which therefore lie above it and
    // get their own touches first.
    const int area = ImageAt(d, "ScrollArea", gallery, FullScreen(), {{"color", Rgba(0, 0, 0, 0)}}).object;
    // A point without size that carries the pages; the scroll rect below moves it as its content.
    const int pageRoot = Element(d, "PageRoot", area, Centred(0, 10, 0, 0));
    // The page that the pager gets as its elementPrefab. 880 x 495 is 16:9 (880 * 9 / 16 = 495),
    // and shots of another shape keep their aspect inside it.
    const Ids templ = ImageAt(d, "ElementTemplate", pageRoot, Centred(0, 0, 880, 495), {{"preserveAspect", true}, {"raycastTarget", false}});
    const int page = d.Component(templ.object, "MobileScreenshot.MobileScreenshotElement", {{"image", Ref(templ.component)}});
    // The same point as PageRoot at rest, but a child of the gallery, so it stays put as a fixed
    // mark while the strip moves.
    const int showPosition = Element(d, "ShowPosition", gallery, Centred(0, 10, 10, 10));
    const int spinner = ImageAt(d, "Loading", gallery, Centred(0, 10, 96, 96), {{"sprite", Picture("Spinner")}, {"raycastTarget", false}}).object;
    const Ids tip = Label(d, "EmptyListTip", gallery, Centred(0, 10, 800, 80), "No screenshots yet", 34, Rgba(0.75f, 0.8f, 0.9f));
    const Ids text = Label(d, "PageIndexText", gallery, Centred(0, -300, 300, 50), "0 / 0", 30, Rgba(1, 1, 1));
    Label(d, "Title", gallery, Centred(-420, 318, 400, 50), "SCREENSHOTS", 30, Rgba(1, 0.8f, 0.2f), "MiddleLeft");
    // The arrows stand clear of the middle page: it ends 440 units from the centre, and an arrow
    // centred at 560 and 96 wide begins at 512.
    const ButtonIds left = PictureButton(d, "LeftButton", gallery, Centred(-560, 10, 96, 96), "ArrowLeft", json::array({Call(gallery, kPager, "PageLeft")}));
    const ButtonIds right = PictureButton(d, "RightButton", gallery, Centred(560, 10, 96, 96), "ArrowRight", json::array({Call(gallery, kPager, "PageRight")}));
    LabelButton(d, "CloseButton", gallery, Centred(545, 312, 150, 56), "CLOSE", Rgba(0.85f, 0.25f, 0.2f), json::array({Call(root, kManager, "Hide")}), 24);
    // Unrestricted movement without inertia means the scroll rect neither springs back nor glides
    // on after a release. Where the strip comes to rest is left to the pager, which hears of the
    // drag's start, moves and end through the three events.
    const int scroll = d.Component(area, "MobileScreenshot.MobileScreenshotScrollRect",
                                   {{"content", Ref(d.TransformOf(pageRoot))},
                                    {"horizontal", true},
                                    {"vertical", false},
                                    {"movementType", "Unrestricted"},
                                    {"inertia", false},
                                    {"onBeginDragEvent", json::array({Call(gallery, kPager, "OnBeginDrag")})},
                                    {"onDragEvent", json::array({Call(gallery, kPager, "OnDrag")})},
                                    {"onEndDragEvent", json::array({Call(gallery, kPager, "OnEndDrag")})}});
    // Added last, as it refers to the parts above. The kind of id differs by field: positions and
    // the spinner go in as transforms, the tip as an object, the page text and the buttons as
    // components.
    return d.Component(gallery, kPager,
                       {{"elementPrefab", Ref(page)},
                        {"showPosition", Ref(d.TransformOf(showPosition))},
                        {"pageRoot", Ref(d.TransformOf(pageRoot))},
                        {"pagesOffset", 60.0f},
                        {"pageMoveDuration", 0.35f},
                        {"loadingFlag", Ref(d.TransformOf(spinner))},
                        {"rotationSpeed", -360.0f},
                        {"leftButton", Ref(left.button)},
                        {"rightButton", Ref(right.button)},
                        {"emptyListTip", Ref(tip.object)},
                        {"pageIndexText", Ref(text.component)},
                        {"pageScrollRect", Ref(scroll)}});
}

// The preview: the shot in a white frame over a dimmed screen, with Save and Discard.
int WritePreview(DataDoc& d, int root) {
    const int preview = Element(d, "MobileScreenshotAutoShow", root, FullScreen());
    // One group on the panel's root, so that the whole preview can be faded together.
    const int group = d.Component(preview, "CanvasGroup");
    // Added first, so it lies behind the frame and the buttons. It stays a raycast target and so
    // keeps touches from reaching what is under the preview.
    const Ids mask = ImageAt(d, "BgMask", preview, FullScreen(), {{"color", Rgba(0, 0, 0, 0.6f)}});
    const int initPos = Element(d, "SaveInitPosition", preview, Centred(0, 60, 10, 10));
    // Far enough down to take the frame out of sight: centred at -900 and 410 high, its top edge
    // is at -695, while the 720-unit reference screen ends at -360.
    const int hidePos = Element(d, "HidePosition", preview, Centred(0, -900, 10, 10));
    const int frame = ImageAt(d, "AnimationRoot", preview, Centred(0, 60, 720, 410), {{"color", Rgba(1, 1, 1)}, {"raycastTarget", false}}).object;
    // A child of the frame, so it moves with it. The frame's white shows as a border of 12 units
    // at the sides (720 - 696, halved) and 9 above and below (410 - 392, halved).
    const Ids shot = ImageAt(d, "Shot", frame, Centred(0, 0, 696, 392), {{"preserveAspect", true}, {"raycastTarget", false}});
    const int element = d.Component(shot.object, "MobileScreenshot.MobileScreenshotElement", {{"image", Ref(shot.component)}});
    // The buttons hang on the panel, not on the frame, so moving the frame leaves them in place.
    // Their top edge, -215 + 42 = -173, is 28 units below the frame's bottom edge at -145.
    const ButtonIds save = LabelButton(d, "SaveButton", preview, Centred(-150, -215, 240, 84), "SAVE", Rgba(0.2f, 0.68f, 0.3f),
                                       json::array({Call(preview, kPreview, "SaveCurrentScreenshot")}));
    const ButtonIds discard = LabelButton(d, "DiscardButton", preview, Centred(150, -215, 240, 84), "DISCARD", Rgba(0.85f, 0.25f, 0.2f),
                                          json::array({Call(preview, kPreview, "DiscardCurrentScreenshot")}));
    return d.Component(preview, kPreview,
                       {{"showElement", Ref(element)},
                        {"canvasGroup", Ref(group)},
                        {"animationRoot", Ref(d.TransformOf(frame))},
                        {"animationHidePosition", Ref(d.TransformOf(hidePos))},
                        {"animationSaveInitPosition", Ref(d.TransformOf(initPos))},
                        {"buttons", json::array({Ref(save.object), Ref(discard.object)})},
                        {"bgMask", Ref(mask.component)}});
}

}  // namespace

// The root's id is needed early, since the gallery's close button already aims its click at the
// manager component that is added to the root at the end.
void WriteManagerTemplate(const fs::path& assets) {
    DataDoc d;
    const int root = d.Object("MobileScreenshotManager", 0);
    d.Rect(root, FullScreen());
    d.Component(root, "Canvas", {{"renderMode", "ScreenSpaceOverlay"}, {"sortingOrder", 100}});
    // Sets the units used by the rectangles above: at the reference size x runs from -640 to 640
    // and y from -360 to 360. The 0.5 weighs width and height equally on screens of another shape.
    d.Component(root, "CanvasScaler", {{"uiScaleMode", "ScaleWithScreenSize"}, {"referenceResolution", Vec(1280, 720)}, {"matchWidthOrHeight", 0.5f}});
    d.Component(root, "GraphicRaycaster");
    // The pages find the manager themselves, so it can come last, once its neighbours have ids.
    const int pager = WriteGallery(d, root);
    // Added after the gallery, so the preview is drawn over it when both are shown.
    const int preview = WritePreview(d, root);
    d.Component(root, kManager, {{"screenshotAutoShow", Ref(preview)}, {"scrollViewCanvas", Ref(pager)}, {"screenshotLogo", Picture("Logo")}});
    d.Save(assets / "Resources" / "MobileScreenshotManager.json");
}

// Holds a small 3D view to photograph and a canvas with the capture buttons. The demo object is
// made before the buttons, whose clicks need its id, but gets its component last, because that
// refers back to the buttons.
void WriteDemoScene(const fs::path& assets) {
    DataDoc d;
    // Four units up and tilted down by 18 degrees, the camera looks at the ground about 4 /
    // tan(18) = 12.3 units ahead, near z = 3.3, just behind the shapes.
    const int camera = d.Object("Main Camera", 0, levelgen::Place{{0, 4, -9}, {18, 0, 0}, {1, 1, 1}});
    d.Tag(camera, "MainCamera");
    const int cameraId = d.Component(camera, "Camera", {{"clearFlags", "SolidColor"}, {"backgroundColor", Rgba(0.52f, 0.72f, 0.92f)}, {"fieldOfView", 50.0f}});
    const int sun = d.Object("Sun", 0, levelgen::Place{{0, 10, 0}, {50, -30, 0}, {1, 1, 1}});
    d.Component(sun, "Light", {{"type", "Directional"}, {"color", Rgba(1, 0.96f, 0.88f)}, {"intensity", 1.0f}});
    auto shape = [&](const std::string& name, const std::string& mesh, const std::string& material, levelgen::Place place) {
        const int o = d.Object(name, 0, place);
        d.Component(o, "MeshFilter", {{"sharedMesh", Asset("Meshes/" + mesh + ".json")}});
        d.Component(o, "MeshRenderer", {{"sharedMaterials", json::array({Asset("Materials/Level/" + material)})}});
    };
    shape("Ground", "Plane", "Grass", levelgen::Place{{0, 0, 0}, {0, 0, 0}, {3, 1, 3}});
    // The boxes' heights are half their vertical scale, which rests a unit cube on the ground at y
    // = 0: this one is 2 high and centred at 1, the blue one 1.5 high and centred at 0.75.
    shape("RedBox", "Cube", "ContainerRed", levelgen::Place{{-2.5f, 1, 1}, {0, 20, 0}, {2, 2, 2}});
    shape("BlueBox", "Cube", "ContainerBlue", levelgen::Place{{1.5f, 0.75f, 2}, {0, -15, 0}, {1.5f, 1.5f, 3}});
    shape("Barrel", "Cylinder", "BarrelYellow", levelgen::Place{{3.5f, 0.6f, -0.5f}, {0, 0, 0}, {1, 0.6f, 1}});

    const int canvas = d.Object("Canvas", 0);
    d.Rect(canvas, FullScreen());
    // Below the template's order of 100, so the gallery and the preview cover these buttons.
    d.Component(canvas, "Canvas", {{"renderMode", "ScreenSpaceOverlay"}, {"sortingOrder", 10}});
    d.Component(canvas, "CanvasScaler", {{"uiScaleMode", "ScaleWithScreenSize"}, {"referenceResolution", Vec(1280, 720)}, {"matchWidthOrHeight", 0.5f}});
    d.Component(canvas, "GraphicRaycaster");
    // Canvas clicks need an event system. The template brings none, so a scene that uses it has to
    // have its own.
    const int events = d.Object("EventSystem", 0);
    d.Component(events, "EventSystem");
    d.Component(events, "StandaloneInputModule");

    const int demo = d.Object("MobileScreenshotDemo", 0);
    constexpr const char* kDemo = "MobileScreenshot.MobileScreenshotDemo";
    const json blue = Rgba(0.16f, 0.45f, 0.85f);
    // The four buttons of the bottom row are 280 units apart and 260 wide, which leaves gaps of
    // 20.
    const ButtonIds screen = LabelButton(d, "ScreenshotUIButton", canvas, Centred(-420, -300, 260, 72), "SCREEN", blue,
                                         json::array({Call(demo, kDemo, "GetScreenshot")}));
    // This click passes a fixed argument, so the call is completed here before it goes into the
    // button's list.
    json single = Call(demo, kDemo, "GetScreenshotWithSingleCamera");
    single["argument"] = 0;
    const ButtonIds one = LabelButton(d, "ScreenshotSingleCameraButton", canvas, Centred(-140, -300, 260, 72), "CAMERA", blue, json::array({single}));
    const ButtonIds list = LabelButton(d, "ScreenshotCameraListButton", canvas, Centred(140, -300, 260, 72), "CAMERAS", blue,
                                       json::array({Call(demo, kDemo, "GetScreenshotWithCameraList")}));
    LabelButton(d, "ClearButton", canvas, Centred(420, -300, 260, 72), "CLEAR ALL", Rgba(0.85f, 0.25f, 0.2f),
                json::array({Call(demo, kDemo, "ClearAllScreenshots")}));
    const Ids time = Label(d, "TimeText", canvas, Centred(-440, 318, 360, 50), "00:00:00  000", 30, Rgba(1, 1, 1), "MiddleLeft");
    // The gallery button with its badge in the top right corner.
    const int gallery = ImageAt(d, "MobileScreenshotBrowerButton", canvas, Centred(570, 270, 110, 110), {{"sprite", Picture("GalleryButton")}}).object;
    // No listeners are written for this button; the component added below sits on the same object.
    d.Component(gallery, "Button");
    // The button reaches 55 units from its centre and the badge 42 + 22 = 64, so the badge sticks
    // out 9 units past the corner. The count is its child, so hiding the badge hides the number
    // too.
    const int badge = ImageAt(d, "Badge", gallery, Centred(42, 42, 44, 44), {{"sprite", Picture("Badge")}, {"raycastTarget", false}}).object;
    const Ids count = Label(d, "Count", badge, FullScreen(), "0", 22, Rgba(1, 1, 1));
    d.Component(gallery, "MobileScreenshot.MobileScreenshotBrowerButton",
                {{"dotFlag", Ref(d.TransformOf(badge))}, {"targetElementCountText", Ref(count.component)}, {"rootTransform", Ref(d.TransformOf(gallery))}});
    // The camera list takes the Camera component's id, not its object's.
    d.Component(demo, kDemo,
                {{"screenshotSingleCameraButton", Ref(one.button)},
                 {"screenshotCameraListButton", Ref(list.button)},
                 {"screenshotUIButton", Ref(screen.button)},
                 {"cameraList", json::array({Ref(cameraId)})},
                 {"timeText", Ref(time.component)}});
    d.Save(assets / "Scenes" / "MobileScreenshotDemo.json");
}

}  // namespace gallerygen
