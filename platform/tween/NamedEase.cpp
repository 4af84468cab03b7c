/*
 * Turns the "easetype" argument of a tween table into an ease of the tween core, and an ease
 * number back into its text name. Both directions search one constant table that ties each name to
 * its number and core ease, so a row added there serves both. Whatever matches no row ends as
 * easeOutExpo.
 */
#include "platform/tween/NamedEase.h"

#include <array>
#include <string>

#include "platform/base/Log.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/tween/NamedArgs.h"

namespace platform::named {

namespace {

struct EaseName {
    const char* name;
    EaseType type;
    tween::Ease core;
};

// The size is fixed at 31, one row for each EaseType value. A row dropped without lowering the
// size would leave a last row with a null name, which the name search would then read.
constexpr std::array<EaseName, 31> kEases{{
    {"linear", EaseType::Linear, tween::Ease::Linear},
    {"easeInQuad", EaseType::EaseInQuad, tween::Ease::InQuad},
    {"easeOutQuad", EaseType::EaseOutQuad, tween::Ease::OutQuad},
    {"easeInOutQuad", EaseType::EaseInOutQuad, tween::Ease::InOutQuad},
    {"easeInCubic", EaseType::EaseInCubic, tween::Ease::InCubic},
    {"easeOutCubic", EaseType::EaseOutCubic, tween::Ease::OutCubic},
    {"easeInOutCubic", EaseType::EaseInOutCubic, tween::Ease::InOutCubic},
    {"easeInQuart", EaseType::EaseInQuart, tween::Ease::InQuart},
    {"easeOutQuart", EaseType::EaseOutQuart, tween::Ease::OutQuart},
    {"easeInOutQuart", EaseType::EaseInOutQuart, tween::Ease::InOutQuart},
    {"easeInQuint", EaseType::EaseInQuint, tween::Ease::InQuint},
    {"easeOutQuint", EaseType::EaseOutQuint, tween::Ease::OutQuint},
    {"easeInOutQuint", EaseType::EaseInOutQuint, tween::Ease::InOutQuint},
    {"easeInSine", EaseType::EaseInSine, tween::Ease::InSine},
    {"easeOutSine", EaseType::EaseOutSine, tween::Ease::OutSine},
    {"easeInOutSine", EaseType::EaseInOutSine, tween::Ease::InOutSine},
    {"easeInExpo", EaseType::EaseInExpo, tween::Ease::InExpo},
    {"easeOutExpo", EaseType::EaseOutExpo, tween::Ease::OutExpo},
    {"easeInOutExpo", EaseType::EaseInOutExpo, tween::Ease::InOutExpo},
    {"easeInCirc", EaseType::EaseInCirc, tween::Ease::InCirc},
    {"easeOutCirc", EaseType::EaseOutCirc, tween::Ease::OutCirc},
    {"easeInOutCirc", EaseType::EaseInOutCirc, tween::Ease::InOutCirc},
    {"easeInBounce", EaseType::EaseInBounce, tween::Ease::InBounce},
    {"easeOutBounce", EaseType::EaseOutBounce, tween::Ease::OutBounce},
    {"easeInOutBounce", EaseType::EaseInOutBounce, tween::Ease::InOutBounce},
    {"easeInBack", EaseType::EaseInBack, tween::Ease::InBack},
    {"easeOutBack", EaseType::EaseOutBack, tween::Ease::OutBack},
    {"easeInOutBack", EaseType::EaseInOutBack, tween::Ease::InOutBack},
    {"easeInElastic", EaseType::EaseInElastic, tween::Ease::InElastic},
    {"easeOutElastic", EaseType::EaseOutElastic, tween::Ease::OutElastic},
    {"easeInOutElastic", EaseType::EaseInOutElastic, tween::Ease::InOutElastic},
}};

}  // namespace

// An absent argument gives the default silently; only one that is present but not matched is
// logged.
tween::Ease ReadEase(const Hash& args, const Object* context) {
    const Variant* v = args.Find("easetype");
    if (v == nullptr) return kDefaultEase;
    if (const std::string* s = std::get_if<std::string>(v)) {
        for (const EaseName& e : kEases)
            if (SameText(*s, e.name)) return e.core;
        Log::Warning("Unknown easetype '" + *s + "'; using easeOutExpo", context);
        return kDefaultEase;
    }
    // A number is compared with the EaseType value, counted from Linear as 0: 14 is EaseOutSine
    // and gives OutSine, while 31 or -1 matches no row and falls through to the warning. A value
    // that is neither text nor int ends there too.
    if (const int* i = std::get_if<int>(v)) {
        for (const EaseName& e : kEases)
            if (static_cast<int>(e.type) == *i) return e.core;
    }
    Log::Warning("Unreadable easetype; using easeOutExpo", context);
    return kDefaultEase;
}

const char* NameOf(EaseType e) {
    for (const EaseName& n : kEases)
        if (n.type == e) return n.name;
    // For a value outside the enum. The text has to be kept in step with kDefaultEase by hand.
    return "easeOutExpo";
}

}  // namespace platform::named
