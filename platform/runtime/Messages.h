#pragma once
// Messages by method name: every component of an object whose type registers the method gets
// the call, in component order, disabled behaviours included. Objects inactive in the hierarchy
// receive nothing. The optional argument is converted to what the method takes (CoerceVariant);
// a method that needs an argument is not called without one.
//
// The game mostly sends messages that need no receiver, so that is the default here; pass
// SendMessageOptions::RequireReceiver to have a message nobody takes logged as an error.
//
// Calls are not guarded: what a receiver throws reaches the sender (and, from there, the frame
// loop's own catch).

#include <string_view>

#include "platform/runtime/Variant.h"

namespace platform {

class Component;
class GameObject;
class Object;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// The argument form of an object (what methods taking Object* or Ref<T> receive).
inline Variant ObjectArg(const Object* obj) { return obj != nullptr ? Variant(obj->handle()) : Variant(ObjectHandle{}); }

// To the components of `target`. Answers whether some component took the message.
bool SendMessage(GameObject* target, std::string_view methodName,
                 SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
bool SendMessage(GameObject* target, std::string_view methodName, const Variant& argument,
                 SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
// To `target` and then each of its ancestors.
bool SendMessageUpwards(GameObject* target, std::string_view methodName, const Variant& argument = {},
                        SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
// To `target` and every object below it, in hierarchy order.
bool BroadcastMessage(GameObject* target, std::string_view methodName, const Variant& argument = {},
                      SendMessageOptions options = SendMessageOptions::DontRequireReceiver);

// The same, to the object a component sits on.
bool SendMessage(const Component* target, std::string_view methodName,
                 SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
bool SendMessage(const Component* target, std::string_view methodName, const Variant& argument,
                 SendMessageOptions options = SendMessageOptions::DontRequireReceiver);

// Calls one method of one object by name (event lists, tween completions); an empty variant is no
// argument. Logs and answers false when the type has no such method or the argument does not fit.
bool CallMethod(Object& target, std::string_view methodName, const Variant& argument = {});

}  // namespace platform
