/*
 * Publishes the sprite components to the runtime's type registry, so that data and scripts can
 * reach their members by string name. A call first brings in the device, render and physics types,
 * then leaves early if the sprite enums are known already. Otherwise it registers enums, assets,
 * sprites, text and controls, and last hooks the asset loaders and a static reset into the
 * runtime. Plain data goes in as fields through member pointers, while values with accessors go in
 * as properties, so that a write runs the component's own setter.
 */
#include "platform/sprite2d/Sprite2DTypes.h"

#include "platform/device/DeviceTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/runtime/World.h"
#include "platform/sprite2d/BaseSprite.h"
#include "platform/sprite2d/ClickSounds.h"
#include "platform/sprite2d/ClickableItem.h"
#include "platform/sprite2d/ClippedSprite.h"
#include "platform/sprite2d/SimpleSprite.h"
#include "platform/sprite2d/SlicedSprite.h"
#include "platform/sprite2d/SpriteAnimation.h"
#include "platform/sprite2d/SpriteAnimator.h"
#include "platform/sprite2d/SpriteButton.h"
#include "platform/sprite2d/SpriteCollection.h"
#include "platform/sprite2d/SpriteFont.h"
#include "platform/sprite2d/SpriteScrollbar.h"
#include "platform/sprite2d/TextMesh.h"
#include "platform/sprite2d/TiledSprite.h"
#include "platform/sprite2d/TouchCamera.h"
#include "platform/sprite2d/ToggleButton.h"

namespace platform {

// A registered property over the component's reader and writer of the same name.
#define SPRITE2D_PROPERTY(builder, T, V, member) \
    (builder).template Property<V>(#member, [](const T& o) { return V(o.member()); }, [](T& o, V v) { o.member(v); })

void RegisterSprite2DTypes() {
    // These three run on each call, ahead of the early return below, so they have to tolerate
    // repeated calls themselves.
    RegisterDeviceTypes();
    RegisterRenderTypes();
    RegisterPhysicsTypes();
    auto& r = TypeRegistry::Instance();
    // SpriteAnchor stands for the whole registration: once it is found, nothing below runs again.
    // That keeps the loaders and the static reset at the end from being added twice, so new
    // registrations belong after this line.
    if (r.FindEnum<SpriteAnchor>() != nullptr) return;

    // The values run row by row, three to a row: row * 3 + column. MiddleRight is row 1, column 2,
    // which gives 5. They have to match the enumerators in the C++ enum, because the table pairs
    // names with bare numbers.
    r.Enum<SpriteAnchor>("SpriteAnchor", {{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
                                          {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7},
                                          {"LowerRight", 8}});
    r.Enum<TextAlignment>("TextAlignment", {{"Left", 0}, {"Center", 1}, {"Right", 2}});
    // Same spellings as SpriteAnimation::LoadFile accepts for wrapMode; that loader compares the
    // strings itself and does not consult this table, so a new mode has to be added in both
    // places.
    r.Enum<SpriteWrapMode>("SpriteWrapMode", {{"Loop", 0}, {"Once", 1}});

    // The three asset types get no properties here: their contents come from their data files
    // through the loaders registered at the end.
    r.Type<SpriteCollection>();
    r.Type<SpriteAnimation>();
    r.Type<SpriteFont>();

    auto base = r.Type<BaseSprite>();
    // The accessors deal in raw pointers while the property deals in Ref, so both lambdas convert.
    // An empty reference reaches the setter as a null pointer.
    base.Property<Ref<SpriteCollection>>("collection", [](const BaseSprite& s) { return Ref<SpriteCollection>(s.collection()); },
                                         [](BaseSprite& s, Ref<SpriteCollection> c) { s.collection(c.get()); });
    // The macro turns the accessor's name into the property's string, so renaming spriteId in C++
    // also renames it for data that uses it. The getter builds a V from the result, which makes
    // the property hand out a value even where an accessor returns a reference.
    SPRITE2D_PROPERTY(base, BaseSprite, int, spriteId);
    // Data names the sprite; it is looked up once the collection is there too.
    base.Property<std::string>("spriteName", [](const BaseSprite& s) { return s.spriteName(); },
                               [](BaseSprite& s, std::string n) { s.pendingSpriteName(n); });
    SPRITE2D_PROPERTY(base, BaseSprite, Color, color);
    SPRITE2D_PROPERTY(base, BaseSprite, Vector3, scale);
    // SetSprite is overloaded (the animator also calls it with a collection and an id), so the
    // cast is needed to pick the version that takes only a name.
    base.Method("SetSprite", static_cast<bool (BaseSprite::*)(std::string_view)>(&BaseSprite::SetSprite));

    r.Type<SpriteMeshComponent>();
    r.Type<SimpleSprite>();
    auto sliced = r.Type<SlicedSprite>();
    SPRITE2D_PROPERTY(sliced, SlicedSprite, Vector2, dimensions);
    SPRITE2D_PROPERTY(sliced, SlicedSprite, SpriteAnchor, anchor);
    // Border settings exist on the sliced sprite alone; the tiled one below shares only dimensions
    // and anchor with it.
    SPRITE2D_PROPERTY(sliced, SlicedSprite, bool, useSpriteBorder);
    SPRITE2D_PROPERTY(sliced, SlicedSprite, Vector4, border);
    SPRITE2D_PROPERTY(sliced, SlicedSprite, bool, centerVisible);
    auto tiled = r.Type<TiledSprite>();
    SPRITE2D_PROPERTY(tiled, TiledSprite, Vector2, dimensions);
    SPRITE2D_PROPERTY(tiled, TiledSprite, SpriteAnchor, anchor);
    auto clipped = r.Type<ClippedSprite>();
    // Written out by hand because the component stores a Rect and the property is a Vector4. Width
    // travels in z and height in w, so Rect(0, 0, 1, 0.5) reads as (0, 0, 1, 0.5) and is rebuilt
    // from the same four numbers on writing.
    clipped.Property<Vector4>("clipRect", [](const ClippedSprite& s) {
        const Rect& c = s.clipRect();
        return Vector4(c.x, c.y, c.width, c.height);
    }, [](ClippedSprite& s, Vector4 v) { s.clipRect(Rect(v.x, v.y, v.z, v.w)); });

    // Writing library or defaultClipName only stores the value. A clip that is under way keeps its
    // own library reference, so the change shows at the next Play or Start. The cast on Play
    // selects the overload by name out of three.
    r.Type<SpriteAnimator>()
        .Field("library", &SpriteAnimator::library)
        .Field("defaultClipName", &SpriteAnimator::defaultClipName)
        .Field("playAutomatically", &SpriteAnimator::playAutomatically)
        .Field("AnimationCompleted", &SpriteAnimator::AnimationCompleted)
        .Method("Play", static_cast<bool (SpriteAnimator::*)(std::string_view)>(&SpriteAnimator::Play))
        .Method("Stop", &SpriteAnimator::Stop)
        .Method("Pause", &SpriteAnimator::Pause)
        .Method("Resume", &SpriteAnimator::Resume);

    auto text = r.Type<TextMesh>();
    // Converts between Ref and raw pointer in the same way as the sprite's collection property.
    text.Property<Ref<SpriteFont>>("font", [](const TextMesh& t) { return Ref<SpriteFont>(t.font()); },
                                   [](TextMesh& t, Ref<SpriteFont> f) { t.font(f.get()); });
    SPRITE2D_PROPERTY(text, TextMesh, std::string, text);
    SPRITE2D_PROPERTY(text, TextMesh, Color, color);
    SPRITE2D_PROPERTY(text, TextMesh, Color, bottomColor);
    SPRITE2D_PROPERTY(text, TextMesh, bool, useGradient);
    SPRITE2D_PROPERTY(text, TextMesh, SpriteAnchor, anchor);
    SPRITE2D_PROPERTY(text, TextMesh, TextAlignment, alignment);
    SPRITE2D_PROPERTY(text, TextMesh, Vector3, scale);
    SPRITE2D_PROPERTY(text, TextMesh, int, maxChars);
    SPRITE2D_PROPERTY(text, TextMesh, float, spacing);
    SPRITE2D_PROPERTY(text, TextMesh, float, lineSpacing);
    // Exposed next to the properties so that callers working by name can reach Commit too.
    text.Method("Commit", &TextMesh::Commit);

    // Each of the three events is registered twice, plain and with the suffix Item. SpriteButton
    // subscribes to the Item variants, whose listeners receive the ClickableItem.
    r.Type<ClickableItem>()
        .Field("OnDown", &ClickableItem::OnDown)
        .Field("OnUp", &ClickableItem::OnUp)
        .Field("OnClick", &ClickableItem::OnClick)
        .Field("OnDownItem", &ClickableItem::OnDownItem)
        .Field("OnUpItem", &ClickableItem::OnUpItem)
        .Field("OnClickItem", &ClickableItem::OnClickItem)
        .Field("keepPressWhenDraggedOff", &ClickableItem::keepPressWhenDraggedOff)
        .Method("SimulateClick", &ClickableItem::SimulateClick);

    // uiItem belongs to the base class of SpriteButton, so it is registered here and not repeated
    // in the button's own list.
    r.Type<ItemControl>().Field("uiItem", &ItemControl::uiItem);
    // Plain fields are enough for the button, because it reads them when it is pressed, released
    // or clicked and keeps no copy of the names, colours or press scale.
    r.Type<SpriteButton>()
        .Field("targetSprite", &SpriteButton::targetSprite)
        .Field("pressedSpriteName", &SpriteButton::pressedSpriteName)
        .Field("normalSpriteName", &SpriteButton::normalSpriteName)
        .Field("useColors", &SpriteButton::useColors)
        .Field("pressedColor", &SpriteButton::pressedColor)
        .Field("normalColor", &SpriteButton::normalColor)
        .Field("pressScale", &SpriteButton::pressScale)
        .Field("clickSoundId", &SpriteButton::clickSoundId)
        .Field("OnPress", &SpriteButton::OnPress)
        .Field("OnRelease", &SpriteButton::OnRelease)
        .Field("OnClick", &SpriteButton::OnClick);

    auto toggle = r.Type<ToggleButton>();
    toggle.Field("onStateObject", &ToggleButton::onStateObject)
        .Field("offStateObject", &ToggleButton::offStateObject)
        .Field("OnToggle", &ToggleButton::OnToggle);
    // The state a scene stores is where the toggle starts, not a change to announce.
    toggle.Property<bool>("IsOn", [](const ToggleButton& t) { return t.IsOn(); }, [](ToggleButton& t, bool v) { t.initialIsOn(v); });

    auto bar = r.Type<SpriteScrollbar>();
    bar.Field("thumb", &SpriteScrollbar::thumb)
        .Field("thumbItem", &SpriteScrollbar::thumbItem)
        .Field("trackStart", &SpriteScrollbar::trackStart)
        .Field("trackEnd", &SpriteScrollbar::trackEnd)
        .Field("OnScroll", &SpriteScrollbar::OnScroll);
    // Value goes through the accessor pair, unlike the references above it, so a write from data
    // runs the setter.
    bar.Property<float>("Value", [](const SpriteScrollbar& s) { return s.Value(); }, [](SpriteScrollbar& s, float v) { s.Value(v); });

    r.Type<TouchCamera>().Field("raycastLayerMask", &TouchCamera::raycastLayerMask);

    // Each loader receives the file path and the asset path and returns nullptr on failure. The
    // extension selects the loader, which lets a .sprites and a .spriteanim file share one base
    // name.
    Assets::RegisterLoader(".sprites", &SpriteCollection::LoadFile);
    Assets::RegisterLoader(".spriteanim", &SpriteAnimation::LoadFile);
    Assets::RegisterLoader(".font", &SpriteFont::LoadFile);
    // ClickSounds keeps static state, which outlives the objects of a world unless it is reset
    // explicitly.
    World::AddStaticReset(&ClickSounds::ResetStatics);
}

#undef SPRITE2D_PROPERTY

}  // namespace platform
