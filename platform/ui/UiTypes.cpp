/*
 * Tells the type registry which members of the interface components can be reached by name.
 * RegisterUiTypes first brings in the device and render types and the camera bridge, then fills
 * the registry once, from the rect transform and canvases through graphics, controls and layout
 * groups to text. Plain members are bound by member pointer; where a class has accessors, a pair
 * of lambdas passes the value through them. Event trigger entries are a struct of their own, so
 * they get a JSON codec here, which leaves their listener lists to the persistent listener
 * functions.
 */
#include "platform/ui/UiTypes.h"

#include "platform/device/DeviceTypes.h"
#include "platform/runtime/EventList.h"
#include "platform/render/RenderTypes.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/CameraBridge.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// C++ wants an explicit specialisation declared before the first use that would instantiate it, so
// this stands ahead of RegisterUiTypes, where the triggers of EventTrigger are registered.
template <>
struct JsonCodec<EventTrigger::Entry, void> {
    // Both keys may be missing: an empty object reads successfully and leaves the entry as it was.
    // A value that is not an object fails before anything is touched. The id is read first, so
    // when the callback then fails, eventID may already hold the new value; a caller should drop
    // the entry on false.
    static bool Read(const nlohmann::json& j, EventTrigger::Entry& out, SerializeContext& ctx) {
        if (!j.is_object()) return false;
        if (auto id = j.find("eventID"); id != j.end() && !JsonCodec<EventTriggerType>::Read(*id, out.eventID, ctx)) return false;
        // From here the result is that of the listener list alone, since a bad id has already
        // returned.
        if (auto cb = j.find("callback"); cb != j.end()) return ReadPersistentListeners(*cb, out.callback, ctx);
        return true;
    }
    // Puts out both keys whatever their values, so what it writes does not rely on the defaults
    // that Read leaves in place for a missing key.
    static nlohmann::json Write(const EventTrigger::Entry& e, SerializeContext& ctx) {
        return {{"eventID", JsonCodec<EventTriggerType>::Write(e.eventID, ctx)}, {"callback", WritePersistentListeners(e.callback, ctx)}};
    }
};

void RegisterUiTypes() {
    // These three calls stand before the check below, so they run again on a repeated call and
    // have to cope with that themselves.
    RegisterDeviceTypes();
    RegisterRenderTypes();
    InstallUiCameraBridge();
    auto& r = TypeRegistry::Instance();
    // The RenderMode enum, registered further down, serves as the mark that this list has been
    // done, so a second call adds nothing. Registering RenderMode somewhere else beforehand would
    // make this return early and leave the interface types out.
    if (r.FindEnum<RenderMode>() != nullptr) return;
    // Layout values of interface elements, so that templates set them and copies keep them.
    r.Type<RectTransform>()
        .Property<Vector2>("anchorMin", [](const RectTransform& t) { return t.anchorMin(); }, [](RectTransform& t, Vector2 v) { t.anchorMin(v); })
        .Property<Vector2>("anchorMax", [](const RectTransform& t) { return t.anchorMax(); }, [](RectTransform& t, Vector2 v) { t.anchorMax(v); })
        .Property<Vector2>("anchoredPosition", [](const RectTransform& t) { return t.anchoredPosition(); },
                           [](RectTransform& t, Vector2 v) { t.anchoredPosition(v); })
        .Property<Vector2>("sizeDelta", [](const RectTransform& t) { return t.sizeDelta(); }, [](RectTransform& t, Vector2 v) { t.sizeDelta(v); })
        .Property<Vector2>("pivot", [](const RectTransform& t) { return t.pivot(); }, [](RectTransform& t, Vector2 v) { t.pivot(v); });
    // Registered with no members of its own, like RectMask2D, the two linear layout groups and
    // Font below.
    r.Type<UIBehaviour>();
    // The numbers here and in the enums below are written out, not taken from the enumerators.
    // Renumbering or inserting a value in the C++ enum needs the same change in its list, or a
    // name will stand for the wrong value.
    r.Enum<RenderMode>("RenderMode", {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}});
    // Field takes a pointer to the member itself, so no setter of the canvas is involved in a
    // write. A member that gains a setter with side effects should move to Property, or values
    // from data will bypass it.
    r.Type<Canvas>()
        .Field("renderMode", &Canvas::renderMode)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("pixelPerfect", &Canvas::pixelPerfect)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit);
    // Enums nested in a class carry the class name as a prefix, which keeps short names such as
    // Unit, Type or Direction apart from others in the registry.
    r.Enum<CanvasScaler::ScaleMode>("CanvasScaler.ScaleMode", {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}, {"ConstantPhysicalSize", 2}});
    r.Enum<CanvasScaler::ScreenMatchMode>("CanvasScaler.ScreenMatchMode", {{"MatchWidthOrHeight", 0}, {"Expand", 1}, {"Shrink", 2}});
    r.Enum<CanvasScaler::Unit>("CanvasScaler.Unit", {{"Centimeters", 0}, {"Millimeters", 1}, {"Inches", 2}, {"Points", 3}, {"Picas", 4}});
    r.Type<CanvasScaler>()
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("physicalUnit", &CanvasScaler::physicalUnit)
        .Field("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI)
        .Field("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI)
        .Field("dynamicPixelsPerUnit", &CanvasScaler::dynamicPixelsPerUnit);
    // All four switches go through the accessors, so a value from data takes the same path as one
    // set in code.
    r.Type<CanvasGroup>()
        .Property<float>("alpha", [](const CanvasGroup& g) { return g.alpha(); }, [](CanvasGroup& g, float v) { g.alpha(v); })
        .Property<bool>("interactable", [](const CanvasGroup& g) { return g.interactable(); }, [](CanvasGroup& g, bool v) { g.interactable(v); })
        .Property<bool>("blocksRaycasts", [](const CanvasGroup& g) { return g.blocksRaycasts(); }, [](CanvasGroup& g, bool v) { g.blocksRaycasts(v); })
        .Property<bool>("ignoreParentGroups", [](const CanvasGroup& g) { return g.ignoreParentGroups(); }, [](CanvasGroup& g, bool v) { g.ignoreParentGroups(v); });
    // Color is passed through its accessor, while the raycast and masking members are plain
    // fields. Classes built on a registered one list just what they add: Toggle, for instance,
    // does not repeat the members of Selectable.
    r.Type<Graphic>()
        .Property<Color>("color", [](const Graphic& g) { return g.color(); }, [](Graphic& g, Color c) { g.color(c); })
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("raycastPadding", &Graphic::raycastPadding)
        .Field("maskable", &Graphic::maskable);
    r.Enum<Image::Type>("Image.Type", {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}});
    r.Enum<Image::FillMethod>("Image.FillMethod", {{"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}});
    // The registry handles object references as Ref, while the accessors take and return raw
    // pointers. The lambdas convert both ways, and a Ref with no object behind it reaches the
    // setter as null. The reference properties of the controls below follow the same pattern.
    r.Type<Image>()
        .Property<Ref<Sprite>>("sprite", [](const Image& i) { return Ref<Sprite>(i.sprite()); }, [](Image& i, Ref<Sprite> s) { i.sprite(s.get()); })
        .Property<Image::Type>("type", [](const Image& i) { return i.type(); }, [](Image& i, Image::Type t) { i.type(t); })
        .Property<bool>("preserveAspect", [](const Image& i) { return i.preserveAspect(); }, [](Image& i, bool v) { i.preserveAspect(v); })
        .Field("fillCenter", &Image::fillCenter)
        .Property<Image::FillMethod>("fillMethod", [](const Image& i) { return i.fillMethod(); }, [](Image& i, Image::FillMethod m) {
            // Keeps the fill origin across the change of method, whatever the setter does to it.
            // Say data gives fillOrigin 2 and then fillMethod Radial360: 2 is read here, the
            // method is set, and 2 is put back. The result is the same when the method comes
            // first, so the order of the two members in the data does not matter.
            int origin = i.fillOrigin;
            i.fillMethod(m);
            // Has to follow the setter call; put before it, the setter could still overwrite the
            // origin.
            i.fillOrigin = origin;
        })
        .Property<float>("fillAmount", [](const Image& i) { return i.fillAmount(); }, [](Image& i, float v) { i.fillAmount(v); })
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier)
        .Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold)
        .Method("SetNativeSize", &Image::SetNativeSize);
    // The image can hold a texture of another class, but the property deals in Texture2D. The
    // dynamic_cast gives null for anything else, so such a texture reads as an empty reference
    // through the registry.
    r.Type<RawImage>()
        .Property<Ref<Texture2D>>("texture", [](const RawImage& i) { return Ref<Texture2D>(dynamic_cast<Texture2D*>(i.texture())); }, [](RawImage& i, Ref<Texture2D> t) { i.texture(t.get()); })
        .Method("SetNativeSize", &RawImage::SetNativeSize);
    r.Type<Mask>().Property<bool>("showMaskGraphic", [](const Mask& m) { return m.showMaskGraphic(); }, [](Mask& m, bool v) { m.showMaskGraphic(v); });
    r.Type<RectMask2D>();
    r.Type<GraphicRaycaster>().Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
    r.Type<EventSystem>()
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold)
        .Field("sendNavigationEvents", &EventSystem::sendNavigationEvents)
        .Field("firstSelectedGameObject", &EventSystem::firstSelectedGameObject);
    // The values run from 0 to 16 without a gap. The codec above reads and writes an entry's
    // eventID through this enum type, so 4 there is a PointerClick entry.
    r.Enum<EventTriggerType>("EventTriggerType", {{"PointerEnter", 0}, {"PointerExit", 1}, {"PointerDown", 2}, {"PointerUp", 3},
                                                  {"PointerClick", 4}, {"Drag", 5}, {"Drop", 6}, {"Scroll", 7},
                                                  {"UpdateSelected", 8}, {"Select", 9}, {"Deselect", 10}, {"Move", 11},
                                                  {"InitializePotentialDrag", 12}, {"BeginDrag", 13}, {"EndDrag", 14},
                                                  {"Submit", 15}, {"Cancel", 16}});
    r.Type<EventTrigger>().Field("triggers", &EventTrigger::triggers);
    r.Enum<Selectable::Transition>("Selectable.Transition", {{"None", 0}, {"ColorTint", 1}, {"SpriteSwap", 2}, {"Animation", 3}});
    // Select is registered as a method so that it can be found by name, which is how scene data
    // names the target of a listener. The same holds for the other Method entries, such as
    // SetNativeSize and StopMovement.
    r.Type<Selectable>()
        .Property<bool>("interactable", [](const Selectable& s) { return s.interactable(); }, [](Selectable& s, bool v) { s.interactable(v); })
        .Field("transition", &Selectable::transition)
        .Property<Ref<Graphic>>("targetGraphic", [](const Selectable& s) { return Ref<Graphic>(s.targetGraphic()); },
                                [](Selectable& s, Ref<Graphic> g) { s.targetGraphic(g.get()); })
        .Method("Select", &Selectable::Select);
    r.Type<Button>().Field("onClick", &Button::onClick);
    r.Enum<Toggle::ToggleTransition>("Toggle.ToggleTransition", {{"None", 0}, {"Fade", 1}});
    // Writing isOn uses SetIsOnWithoutNotify, which ends in Set with sendCallback false. The plain
    // isOn setter passes true there, so filling a toggle from data would call the listeners of
    // onValueChanged as if a user had clicked. The group goes through its setter, since a toggle's
    // membership is also recorded in the group's own list.
    r.Type<Toggle>()
        .Property<bool>("isOn", [](const Toggle& t) { return t.isOn(); }, [](Toggle& t, bool v) { t.SetIsOnWithoutNotify(v); })
        .Field("toggleTransition", &Toggle::toggleTransition)
        .Field("graphic", &Toggle::graphic)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Property<Ref<ToggleGroup>>("group", [](const Toggle& t) { return Ref<ToggleGroup>(t.group()); },
                                    [](Toggle& t, Ref<ToggleGroup> g) { t.group(g.get()); });
    // Writing this switch does not check the group. EnsureValidState runs from Start and OnEnable,
    // so a change made after those takes no effect on the current toggles by itself.
    r.Type<ToggleGroup>().Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);

    r.Enum<Scrollbar::Direction>("Scrollbar.Direction", {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
    // The value is set without notifying, for the same reason as Toggle's isOn: restoring a stored
    // position is not a user's scroll. Size, direction and step count have no such variant in use
    // here and take their ordinary setters.
    r.Type<Scrollbar>()
        .Property<Ref<RectTransform>>("handleRect", [](const Scrollbar& b) { return Ref<RectTransform>(b.handleRect()); },
                                      [](Scrollbar& b, Ref<RectTransform> h) { b.handleRect(h.get()); })
        .Property<Scrollbar::Direction>("direction", [](const Scrollbar& b) { return b.direction(); }, [](Scrollbar& b, Scrollbar::Direction d) { b.direction(d); })
        .Property<float>("value", [](const Scrollbar& b) { return b.value(); }, [](Scrollbar& b, float v) { b.SetValueWithoutNotify(v); })
        .Property<float>("size", [](const Scrollbar& b) { return b.size(); }, [](Scrollbar& b, float v) { b.size(v); })
        .Property<int>("numberOfSteps", [](const Scrollbar& b) { return b.numberOfSteps(); }, [](Scrollbar& b, int v) { b.numberOfSteps(v); })
        .Field("onValueChanged", &Scrollbar::onValueChanged);
    r.Enum<ScrollRect::MovementType>("ScrollRect.MovementType", {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});
    r.Enum<ScrollRect::ScrollbarVisibility>("ScrollRect.ScrollbarVisibility", {{"Permanent", 0}, {"AutoHide", 1}, {"AutoHideAndExpandViewport", 2}});
    // Content and viewport are plain references written straight into the object, while the two
    // scrollbars go through accessors. Swapping those two Property entries for Field would skip
    // the scroll rect's setter when a bar is assigned.
    r.Type<ScrollRect>()
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("horizontalScrollbarVisibility", &ScrollRect::horizontalScrollbarVisibility)
        .Field("verticalScrollbarVisibility", &ScrollRect::verticalScrollbarVisibility)
        .Property<Ref<Scrollbar>>("horizontalScrollbar", [](const ScrollRect& s) { return Ref<Scrollbar>(s.horizontalScrollbar()); },
                                  [](ScrollRect& s, Ref<Scrollbar> b) { s.horizontalScrollbar(b.get()); })
        .Property<Ref<Scrollbar>>("verticalScrollbar", [](const ScrollRect& s) { return Ref<Scrollbar>(s.verticalScrollbar()); },
                                  [](ScrollRect& s, Ref<Scrollbar> b) { s.verticalScrollbar(b.get()); })
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Method("StopMovement", &ScrollRect::StopMovement);

    // The nine values go row by row from the top, left to right, so the row is the value divided
    // by 3 and the column is the remainder. MiddleRight is 5: row 1, column 2. Layout groups and
    // Text both use this enum for their alignment.
    r.Enum<TextAnchor>("TextAnchor", {{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3}, {"MiddleCenter", 4},
                                      {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8}});
    r.Type<LayoutGroup>().Property<TextAnchor>("childAlignment", [](const LayoutGroup& g) { return g.childAlignment(); },
                                               [](LayoutGroup& g, TextAnchor a) { g.childAlignment(a); });
    // Spacing has a setter; the expand, control, scale and reverse switches are bare fields. A
    // write to one of those through the registry calls nothing on the group, so it cannot ask for
    // a new layout by itself.
    r.Type<HorizontalOrVerticalLayoutGroup>()
        .Property<float>("spacing", [](const HorizontalOrVerticalLayoutGroup& g) { return g.spacing(); },
                         [](HorizontalOrVerticalLayoutGroup& g, float v) { g.spacing(v); })
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Field("childScaleWidth", &HorizontalOrVerticalLayoutGroup::childScaleWidth)
        .Field("childScaleHeight", &HorizontalOrVerticalLayoutGroup::childScaleHeight)
        .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
    // The horizontal and vertical groups add no members here; their spacing and switches are
    // listed on the shared class above.
    r.Type<HorizontalLayoutGroup>();
    r.Type<VerticalLayoutGroup>();
    r.Enum<GridLayoutGroup::Corner>("GridLayoutGroup.Corner", {{"UpperLeft", 0}, {"UpperRight", 1}, {"LowerLeft", 2}, {"LowerRight", 3}});
    r.Enum<GridLayoutGroup::Axis>("GridLayoutGroup.Axis", {{"Horizontal", 0}, {"Vertical", 1}});
    r.Enum<GridLayoutGroup::Constraint>("GridLayoutGroup.Constraint", {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}});
    // The cell size, spacing and constraint count go through accessors, while the corner, axis and
    // constraint are plain fields. The count is stored apart from the constraint, so data has to
    // give both to fix, say, 3 columns: FixedColumnCount and 3.
    r.Type<GridLayoutGroup>()
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Property<Vector2>("cellSize", [](const GridLayoutGroup& g) { return g.cellSize(); }, [](GridLayoutGroup& g, Vector2 v) { g.cellSize(v); })
        .Property<Vector2>("spacing", [](const GridLayoutGroup& g) { return g.spacing(); }, [](GridLayoutGroup& g, Vector2 v) { g.spacing(v); })
        .Field("constraint", &GridLayoutGroup::constraint)
        .Property<int>("constraintCount", [](const GridLayoutGroup& g) { return g.constraintCount(); }, [](GridLayoutGroup& g, int v) { g.constraintCount(v); });
    // All eight values are passed through accessors, unlike the switches of the layout groups, so
    // a size set from data is handled like one set in code.
    r.Type<LayoutElement>()
        .Property<bool>("ignoreLayout", [](const LayoutElement& e) { return e.ignoreLayout(); }, [](LayoutElement& e, bool v) { e.ignoreLayout(v); })
        .Property<float>("minWidth", [](const LayoutElement& e) { return e.minWidth(); }, [](LayoutElement& e, float v) { e.minWidth(v); })
        .Property<float>("minHeight", [](const LayoutElement& e) { return e.minHeight(); }, [](LayoutElement& e, float v) { e.minHeight(v); })
        .Property<float>("preferredWidth", [](const LayoutElement& e) { return e.preferredWidth(); }, [](LayoutElement& e, float v) { e.preferredWidth(v); })
        .Property<float>("preferredHeight", [](const LayoutElement& e) { return e.preferredHeight(); }, [](LayoutElement& e, float v) { e.preferredHeight(v); })
        .Property<float>("flexibleWidth", [](const LayoutElement& e) { return e.flexibleWidth(); }, [](LayoutElement& e, float v) { e.flexibleWidth(v); })
        .Property<float>("flexibleHeight", [](const LayoutElement& e) { return e.flexibleHeight(); }, [](LayoutElement& e, float v) { e.flexibleHeight(v); })
        .Property<int>("layoutPriority", [](const LayoutElement& e) { return e.layoutPriority(); }, [](LayoutElement& e, int v) { e.layoutPriority(v); });
    r.Enum<ContentSizeFitter::FitMode>("ContentSizeFitter.FitMode", {{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}});
    // The two axes are separate properties of one enum type, so a fitter can leave its width at
    // Unconstrained and set its height to PreferredSize.
    r.Type<ContentSizeFitter>()
        .Property<ContentSizeFitter::FitMode>("horizontalFit", [](const ContentSizeFitter& f) { return f.horizontalFit(); },
                                              [](ContentSizeFitter& f, ContentSizeFitter::FitMode m) { f.horizontalFit(m); })
        .Property<ContentSizeFitter::FitMode>("verticalFit", [](const ContentSizeFitter& f) { return f.verticalFit(); },
                                              [](ContentSizeFitter& f, ContentSizeFitter::FitMode m) { f.verticalFit(m); });

    r.Type<Font>();
    r.Enum<FontStyle>("FontStyle", {{"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldAndItalic", 3}});
    // Overflow is a name in both wrap enums, with the value 1 in each. They are registered as two
    // types, so the name is resolved within the type of the property being set.
    r.Enum<HorizontalWrapMode>("HorizontalWrapMode", {{"Wrap", 0}, {"Overflow", 1}});
    r.Enum<VerticalWrapMode>("VerticalWrapMode", {{"Truncate", 0}, {"Overflow", 1}});
    // The string, sizes and wrapping modes go through accessors, while fontStyle, supportRichText,
    // alignByGeometry and the best-fit limits are plain fields. Changing one of the latter by name
    // calls nothing on the text.
    r.Type<Text>()
        .Property<std::string>("text", [](const Text& t) { return t.text(); }, [](Text& t, std::string v) { t.text(v); })
        .Property<int>("fontSize", [](const Text& t) { return t.fontSize(); }, [](Text& t, int v) { t.fontSize(v); })
        .Field("fontStyle", &Text::fontStyle)
        .Property<float>("lineSpacing", [](const Text& t) { return t.lineSpacing(); }, [](Text& t, float v) { t.lineSpacing(v); })
        .Field("supportRichText", &Text::supportRichText)
        .Property<TextAnchor>("alignment", [](const Text& t) { return t.alignment(); }, [](Text& t, TextAnchor a) { t.alignment(a); })
        .Field("alignByGeometry", &Text::alignByGeometry)
        .Property<HorizontalWrapMode>("horizontalOverflow", [](const Text& t) { return t.horizontalOverflow(); },
                                      [](Text& t, HorizontalWrapMode m) { t.horizontalOverflow(m); })
        .Property<VerticalWrapMode>("verticalOverflow", [](const Text& t) { return t.verticalOverflow(); },
                                    [](Text& t, VerticalWrapMode m) { t.verticalOverflow(m); })
        .Property<bool>("resizeTextForBestFit", [](const Text& t) { return t.resizeTextForBestFit(); }, [](Text& t, bool v) { t.resizeTextForBestFit(v); })
        .Field("resizeTextMinSize", &Text::resizeTextMinSize)
        .Field("resizeTextMaxSize", &Text::resizeTextMaxSize);
    r.Enum<InputField::ContentType>("InputField.ContentType", {{"Standard", 0}, {"Autocorrected", 1}, {"IntegerNumber", 2}, {"DecimalNumber", 3},
                                                               {"Alphanumeric", 4}, {"Name", 5}, {"EmailAddress", 6}, {"Password", 7},
                                                               {"Pin", 8}, {"Custom", 9}});
    r.Enum<InputField::LineType>("InputField.LineType", {{"SingleLine", 0}, {"MultiLineSubmit", 1}, {"MultiLineNewline", 2}});
    // Text from data goes in by SetTextWithoutNotify rather than the text setter, the same choice
    // as for a toggle's isOn and a scrollbar's value. The limit and the content and line types are
    // plain fields, so writing them does not run over text that is already there.
    r.Type<InputField>()
        .Property<std::string>("text", [](const InputField& f) { return f.text(); }, [](InputField& f, std::string v) { f.SetTextWithoutNotify(v); })
        .Field("characterLimit", &InputField::characterLimit)
        .Field("contentType", &InputField::contentType)
        .Field("lineType", &InputField::lineType)
        .Field("readOnly", &InputField::readOnly)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
}

}  // namespace platform
