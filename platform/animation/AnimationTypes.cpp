/*
 * Makes the animation classes known to the type registry and ties the .anim and .controller
 * extensions to their loaders.
 */
#include "platform/animation/AnimationTypes.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/RenderTypes.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/TypeBuilder.h"

namespace platform {

void RegisterAnimationTypes() {
    RegisterRenderTypes();
    auto& r = TypeRegistry::Instance();
    // The enum is the first thing registered below, so finding it means the rest has been done.
    // RegisterRenderTypes comes before this test and is called each time.
    if (r.FindEnum<AnimationWrapMode>() != nullptr) return;
    r.Enum<AnimationWrapMode>("AnimationWrapMode", {{"Once", 0}, {"Loop", 1}});
    r.Type<AnimationClip>();
    r.Type<AnimatorController>();
    // The controller is a property so that writing it goes through the setter, which clears the
    // set triggers and starts the default state. The speed has no such effects and is a plain
    // field.
    r.Type<Animator>()
        .Property<Ref<AnimatorController>>("controller", [](const Animator& a) { return Ref<AnimatorController>(a.controller()); },
                                           [](Animator& a, Ref<AnimatorController> c) { a.controller(c.get()); })
        .Field("speed", &Animator::speed)
        .Method("SetTrigger", static_cast<void (Animator::*)(std::string_view)>(&Animator::SetTrigger))
        .Method("ResetTrigger", static_cast<void (Animator::*)(std::string_view)>(&Animator::ResetTrigger))
        .Method("Play", static_cast<bool (Animator::*)(std::string_view)>(&Animator::Play));
    Assets::RegisterLoader(".anim", &AnimationClip::LoadFile);
    Assets::RegisterLoader(".controller", &AnimatorController::LoadFile);
}

}  // namespace platform
