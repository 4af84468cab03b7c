/*
 * Describes the stand-alone tween, its kind enumeration and its companion to the type registry,
 * once per process however often it is called.
 */
#include "ui/ShowHideTypes.h"

#include "platform/tween/TweenTypes.h"
#include "ui/ShowHideFields.h"
#include "ui/UITween.h"

using namespace platform;

void RegisterShowHideTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterTweenTypes();
    auto& r = TypeRegistry::Instance();
    // The numbers repeat UITweenType's, which Kind() casts straight to ShowHideKind, so the three
    // lists change together.
    r.Enum<UITween::UITweenType>("UITween.UITweenType",
                                 {{"uiPosition", 0}, {"uiScale", 1}, {"uiRotate", 2}, {"uiRectTransfrom", 3}, {"uiColor", 4}});
    RegisterShowHideCommon(r.Type<UITween>());
    r.Type<TweenSaver>().Field("tween", &TweenSaver::tween);
}
