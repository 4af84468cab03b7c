/*
 * Translates option values of one tween engine into those of another. Loop and ease modes go by
 * name through the registry's enum tables, so their numbers need not agree; update modes go
 * through a fixed switch. A failed lookup yields a default without any error, so the enums must be
 * registered before use, or every loop turns into yoyo and every ease into linear.
 */
#include "core/TweenAdditionBroadex.h"

#include <string>

#include "platform/runtime/TypeRegistry.h"

using namespace platform;

namespace {
// The value the registry's table for `To` gives the name of `from` in the table for `From`,
// after `rewrite`; nullptr when either side has no such name.
template <class From, class To, class Rewrite>
const int* Counterpart(From from, Rewrite rewrite) {
    auto& registry = TypeRegistry::Instance();
    const EnumInfo* source = registry.FindEnum<From>();
    const EnumInfo* target = registry.FindEnum<To>();
    if (source == nullptr || target == nullptr) return nullptr;
    const std::string* name = source->NameOf(static_cast<int>(from));
    if (name == nullptr) return nullptr;
    return target->ValueOf(rewrite(*name));
}
}  // namespace

tween::LoopType TweenAdditionBroadex::ConvertLoopType(classic::LoopType loopType) {
    const int* v = Counterpart<classic::LoopType, tween::LoopType>(loopType, [](const std::string& n) { return n; });
    return v ? static_cast<tween::LoopType>(*v) : tween::LoopType::Yoyo;
}

tween::Ease TweenAdditionBroadex::ConvertEase(classic::EaseType easeType) {
    const int* v = Counterpart<classic::EaseType, tween::Ease>(easeType, [](std::string n) {
        // Removes the first "Ease" only; a name without it is looked up unchanged.
        if (auto at = n.find("Ease"); at != std::string::npos) n.erase(at, 4);
        return n;
    });
    return v ? static_cast<tween::Ease>(*v) : tween::Ease::Linear;
}

tween::UpdateType TweenAdditionBroadex::ConvertUpdateType(classic::UpdateType updateType) {
    switch (updateType) {
        case classic::UpdateType::LateUpdate: return tween::UpdateType::Late;
        case classic::UpdateType::FixedUpdate: return tween::UpdateType::Fixed;
        // TimeScaleIndependentUpdate would land here as Normal; SetUpdateType handles that mode
        // before calling.
        default: return tween::UpdateType::Normal;
    }
}
