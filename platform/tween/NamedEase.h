#pragma once
// The ease names of the named-argument tween utility ("easeOutSine", "linear", any case) and
// their numbers, against the eases of the tween core.

#include "platform/runtime/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Hash.h"
#include "platform/tween/NamedTween.h"

namespace platform::named {

inline constexpr tween::Ease kDefaultEase = tween::Ease::OutExpo;

// The "easetype" argument, by name or by number; the default (with a warning naming
// `context`) for one it does not know.
tween::Ease ReadEase(const Hash& args, const Object* context);

}  // namespace platform::named
