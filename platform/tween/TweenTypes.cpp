#include "platform/tween/TweenTypes.h"

#include "platform/runtime/RuntimeTypes.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/tween/Ease.h"
#include "platform/tween/SeqTween.h"
#include "platform/tween/TweenEnums.h"

namespace platform {

void RegisterTweenTypes() {
    RegisterRuntimeTypes();
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = TypeRegistry::Instance();
    using tween::Ease;
    r.Enum<Ease>("Ease", {{"Linear", int(Ease::Linear)},
                          {"InSine", int(Ease::InSine)},         {"OutSine", int(Ease::OutSine)},
                          {"InOutSine", int(Ease::InOutSine)},   {"InQuad", int(Ease::InQuad)},
                          {"OutQuad", int(Ease::OutQuad)},       {"InOutQuad", int(Ease::InOutQuad)},
                          {"InCubic", int(Ease::InCubic)},       {"OutCubic", int(Ease::OutCubic)},
                          {"InOutCubic", int(Ease::InOutCubic)}, {"InQuart", int(Ease::InQuart)},
                          {"OutQuart", int(Ease::OutQuart)},     {"InOutQuart", int(Ease::InOutQuart)},
                          {"InQuint", int(Ease::InQuint)},       {"OutQuint", int(Ease::OutQuint)},
                          {"InOutQuint", int(Ease::InOutQuint)}, {"InExpo", int(Ease::InExpo)},
                          {"OutExpo", int(Ease::OutExpo)},       {"InOutExpo", int(Ease::InOutExpo)},
                          {"InCirc", int(Ease::InCirc)},         {"OutCirc", int(Ease::OutCirc)},
                          {"InOutCirc", int(Ease::InOutCirc)},   {"InElastic", int(Ease::InElastic)},
                          {"OutElastic", int(Ease::OutElastic)}, {"InOutElastic", int(Ease::InOutElastic)},
                          {"InBack", int(Ease::InBack)},         {"OutBack", int(Ease::OutBack)},
                          {"InOutBack", int(Ease::InOutBack)},   {"InBounce", int(Ease::InBounce)},
                          {"OutBounce", int(Ease::OutBounce)},   {"InOutBounce", int(Ease::InOutBounce)}});
    // The sequence engine's loop kinds; the fourth core kind belongs to the older engine.
    r.Enum<tween::LoopType>("LoopType", {{"Restart", 0}, {"Yoyo", 1}, {"Incremental", 2}});
    r.Enum<tween::UpdateType>("UpdateType", {{"Normal", 0}, {"Late", 1}, {"Fixed", 2}});
    r.Enum<seq::RotateMode>("RotateMode", {{"Fast", 0}, {"FastBeyond360", 1}, {"WorldAxisAdd", 2}, {"LocalAxisAdd", 3}});
}

}  // namespace platform
