/*
 * Delivers calls by method name to the components of one object, of its ancestors or of its
 * subtree. The SendMessage forms check that the target is alive, let Deliver call the components
 * through TryCall, and hand the count of receivers to Finish, which logs an unanswered message if
 * asked to and turns the count into the answer. Receivers may destroy or move what is being
 * walked, so lists are copied into Refs before the calls and resolved one by one. CallMethod skips
 * the lists and calls a single object directly.
 */
#include "platform/runtime/Messages.h"

#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/TypeRegistry.h"

namespace platform {

namespace {

// Refused means the method exists but the argument did not fit, which TryCall has already logged.
enum class CallResult { NoMethod, Called, Refused };

CallResult TryCall(Object& target, const MethodInfo& method, const Variant& argument) {
    const bool given = !std::holds_alternative<std::monostate>(argument);
    if (method.arg != ArgKind::None && !given) {
        Log::Error("Failed to call function " + method.name + " of class " + target.GetType().name() +
                       ": it takes an argument (" + ToString(method.arg) + ") and none was given",
                   &target);
        return CallResult::Refused;
    }
    Variant coerced;
    if (!CoerceVariant(argument, method.arg, coerced)) {
        Log::Error("Failed to call function " + method.name + " of class " + target.GetType().name() +
                       ": the argument does not convert to " + ToString(method.arg),
                   &target);
        return CallResult::Refused;
    }
    method.invoke(target, coerced);
    return CallResult::Called;
}

// Components of one object; the list is taken first, so receivers may add or destroy components.
int Deliver(GameObject& go, std::string_view methodName, const Variant& argument) {
    if (go.IsDestroyed() || !go.activeInHierarchy()) return 0;
    std::vector<Ref<Component>> targets;
    targets.reserve(go.components().size());
    for (auto& c : go.components())
        if (!c->IsDestroyed()) targets.emplace_back(c.get());
    int received = 0;
    for (auto& ref : targets) {
        Component* c = ref.get();
        // Empty when an earlier receiver has destroyed this component; components added meanwhile
        // are not in the list.
        if (c == nullptr) continue;
        const MethodInfo* m = c->GetType().FindMethod(methodName);
        if (m == nullptr) continue;
        // A refused call counts as received, so its error is not followed by a second one about a
        // missing receiver.
        if (TryCall(*c, *m, argument) != CallResult::NoMethod) ++received;
    }
    return received;
}

bool Finish(GameObject* target, std::string_view methodName, int received, SendMessageOptions options) {
    // The target is read only when the count is 0, so no receiver has run that could have
    // destroyed it.
    if (received == 0 && options == SendMessageOptions::RequireReceiver)
        Log::Error("SendMessage " + std::string(methodName) + " has no receiver!", target);
    return received > 0;
}

// Goes depth first: A with children B and C, and D under B, is visited as A, B, D, C. An inactive
// object ends its branch.
void Broadcast(GameObject& go, std::string_view methodName, const Variant& argument, int& received) {
    if (go.IsDestroyed() || !go.activeInHierarchy()) return;
    Ref<GameObject> keep(&go);
    received += Deliver(go, methodName, argument);
    // The object's own receivers may have destroyed it, and its transform must not be touched
    // then.
    if (!keep) return;
    // Taken after the object's own receivers ran, so children they added are included.
    std::vector<Ref<GameObject>> children;
    for (auto& child : go.transform()->children()) children.emplace_back(child.get());
    for (auto& child : children)
        if (GameObject* c = child.get()) Broadcast(*c, methodName, argument, received);
}

}  // namespace

bool SendMessage(GameObject* target, std::string_view methodName, SendMessageOptions options) {
    return SendMessage(target, methodName, Variant{}, options);
}

bool SendMessage(GameObject* target, std::string_view methodName, const Variant& argument, SendMessageOptions options) {
    if (!Object::IsAlive(target)) return false;
    return Finish(target, methodName, Deliver(*target, methodName, argument), options);
}

bool SendMessageUpwards(GameObject* target, std::string_view methodName, const Variant& argument, SendMessageOptions options) {
    if (!Object::IsAlive(target)) return false;
    // The chain is taken first: a receiver may re-parent or destroy objects on the way.
    std::vector<Ref<GameObject>> chain;
    for (GameObject* g = target; g != nullptr; g = g->parentObject()) chain.emplace_back(g);
    int received = 0;
    // An inactive target takes nothing itself, but active ancestors still do.
    for (auto& ref : chain)
        if (GameObject* g = ref.get()) received += Deliver(*g, methodName, argument);
    return Finish(target, methodName, received, options);
}

bool BroadcastMessage(GameObject* target, std::string_view methodName, const Variant& argument, SendMessageOptions options) {
    if (!Object::IsAlive(target)) return false;
    int received = 0;
    Broadcast(*target, methodName, argument, received);
    return Finish(target, methodName, received, options);
}

bool SendMessage(const Component* target, std::string_view methodName, SendMessageOptions options) {
    return SendMessage(target, methodName, Variant{}, options);
}

bool SendMessage(const Component* target, std::string_view methodName, const Variant& argument, SendMessageOptions options) {
    if (!Object::IsAlive(target)) return false;
    return SendMessage(target->gameObject(), methodName, argument, options);
}

// Unlike Deliver, does not ask whether the object is active in the hierarchy.
bool CallMethod(Object& target, std::string_view methodName, const Variant& argument) {
    if (target.IsDestroyed()) return false;
    const MethodInfo* m = target.GetType().FindMethod(methodName);
    if (m == nullptr) {
        Log::Error("The type " + target.GetType().name() + " has no method " + std::string(methodName) + " that can be called by name", &target);
        return false;
    }
    return TryCall(target, *m, argument) == CallResult::Called;
}

}  // namespace platform
