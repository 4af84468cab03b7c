#include "platform/ui/UiTypes.h"

#include "platform/device/DeviceTypes.h"
#include "platform/runtime/EventList.h"
#include "platform/render/RenderTypes.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

namespace platform {

template <>
struct JsonCodec<EventTrigger::Entry, void> {
    static bool Read(const nlohmann::json& j, EventTrigger::Entry& out, SerializeContext& ctx) {
        if (!j.is_object()) return false;
        if (auto id = j.find("eventID"); id != j.end() && !JsonCodec<EventTriggerType>::Read(*id, out.eventID, ctx)) return false;
        if (auto cb = j.find("callback"); cb != j.end()) return ReadPersistentListeners(*cb, out.callback, ctx);
        return true;
    }
    static nlohmann::json Write(const EventTrigger::Entry& e, SerializeContext& ctx) {
        return {{"eventID", JsonCodec<EventTriggerType>::Write(e.eventID, ctx)}, {"callback", WritePersistentListeners(e.callback, ctx)}};
    }
};

void RegisterUiTypes() {
    RegisterDeviceTypes();
    RegisterRenderTypes();
    auto& r = TypeRegistry::Instance();
    if (r.FindEnum<RenderMode>() != nullptr) return;
    r.Type<RectTransform>();
    r.Type<UIBehaviour>();
    r.Enum<RenderMode>("RenderMode", {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}});
    r.Type<Canvas>()
        .Field("renderMode", &Canvas::renderMode)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("pixelPerfect", &Canvas::pixelPerfect)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit);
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
    r.Type<CanvasGroup>()
        .Property<float>("alpha", [](const CanvasGroup& g) { return g.alpha(); }, [](CanvasGroup& g, float v) { g.alpha(v); })
        .Property<bool>("interactable", [](const CanvasGroup& g) { return g.interactable(); }, [](CanvasGroup& g, bool v) { g.interactable(v); })
        .Property<bool>("blocksRaycasts", [](const CanvasGroup& g) { return g.blocksRaycasts(); }, [](CanvasGroup& g, bool v) { g.blocksRaycasts(v); })
        .Property<bool>("ignoreParentGroups", [](const CanvasGroup& g) { return g.ignoreParentGroups(); }, [](CanvasGroup& g, bool v) { g.ignoreParentGroups(v); });
    r.Type<Graphic>()
        .Property<Color>("color", [](const Graphic& g) { return g.color(); }, [](Graphic& g, Color c) { g.color(c); })
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("raycastPadding", &Graphic::raycastPadding)
        .Field("maskable", &Graphic::maskable);
    r.Enum<Image::Type>("Image.Type", {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}});
    r.Enum<Image::FillMethod>("Image.FillMethod", {{"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}});
    r.Type<Image>()
        .Property<Ref<Sprite>>("sprite", [](const Image& i) { return Ref<Sprite>(i.sprite()); }, [](Image& i, Ref<Sprite> s) { i.sprite(s.get()); })
        .Property<Image::Type>("type", [](const Image& i) { return i.type(); }, [](Image& i, Image::Type t) { i.type(t); })
        .Property<bool>("preserveAspect", [](const Image& i) { return i.preserveAspect(); }, [](Image& i, bool v) { i.preserveAspect(v); })
        .Field("fillCenter", &Image::fillCenter)
        .Property<Image::FillMethod>("fillMethod", [](const Image& i) { return i.fillMethod(); }, [](Image& i, Image::FillMethod m) {
            int origin = i.fillOrigin;
            i.fillMethod(m);
            i.fillOrigin = origin;
        })
        .Property<float>("fillAmount", [](const Image& i) { return i.fillAmount(); }, [](Image& i, float v) { i.fillAmount(v); })
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier)
        .Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold)
        .Method("SetNativeSize", &Image::SetNativeSize);
    r.Type<RawImage>()
        .Property<Ref<Texture2D>>("texture", [](const RawImage& i) { return Ref<Texture2D>(i.texture()); }, [](RawImage& i, Ref<Texture2D> t) { i.texture(t.get()); })
        .Method("SetNativeSize", &RawImage::SetNativeSize);
    r.Type<Mask>().Property<bool>("showMaskGraphic", [](const Mask& m) { return m.showMaskGraphic(); }, [](Mask& m, bool v) { m.showMaskGraphic(v); });
    r.Type<RectMask2D>();
    r.Type<GraphicRaycaster>().Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
    r.Type<EventSystem>()
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold)
        .Field("sendNavigationEvents", &EventSystem::sendNavigationEvents)
        .Field("firstSelectedGameObject", &EventSystem::firstSelectedGameObject);
    r.Enum<EventTriggerType>("EventTriggerType", {{"PointerEnter", 0}, {"PointerExit", 1}, {"PointerDown", 2}, {"PointerUp", 3},
                                                  {"PointerClick", 4}, {"Drag", 5}, {"Drop", 6}, {"Scroll", 7},
                                                  {"UpdateSelected", 8}, {"Select", 9}, {"Deselect", 10}, {"Move", 11},
                                                  {"InitializePotentialDrag", 12}, {"BeginDrag", 13}, {"EndDrag", 14},
                                                  {"Submit", 15}, {"Cancel", 16}});
    r.Type<EventTrigger>().Field("triggers", &EventTrigger::triggers);
    r.Enum<Selectable::Transition>("Selectable.Transition", {{"None", 0}, {"ColorTint", 1}, {"SpriteSwap", 2}, {"Animation", 3}});
    r.Type<Selectable>()
        .Property<bool>("interactable", [](const Selectable& s) { return s.interactable(); }, [](Selectable& s, bool v) { s.interactable(v); })
        .Field("transition", &Selectable::transition)
        .Property<Ref<Graphic>>("targetGraphic", [](const Selectable& s) { return Ref<Graphic>(s.targetGraphic()); },
                                [](Selectable& s, Ref<Graphic> g) { s.targetGraphic(g.get()); })
        .Method("Select", &Selectable::Select);
    r.Type<Button>().Field("onClick", &Button::onClick);
    r.Enum<Toggle::ToggleTransition>("Toggle.ToggleTransition", {{"None", 0}, {"Fade", 1}});
    r.Type<Toggle>()
        .Property<bool>("isOn", [](const Toggle& t) { return t.isOn(); }, [](Toggle& t, bool v) { t.SetIsOnWithoutNotify(v); })
        .Field("toggleTransition", &Toggle::toggleTransition)
        .Field("graphic", &Toggle::graphic)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Property<Ref<ToggleGroup>>("group", [](const Toggle& t) { return Ref<ToggleGroup>(t.group()); },
                                    [](Toggle& t, Ref<ToggleGroup> g) { t.group(g.get()); });
    r.Type<ToggleGroup>().Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

}  // namespace platform
