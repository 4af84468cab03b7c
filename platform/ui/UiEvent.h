#pragma once
// Events of the interface controls (clicks, value changes). Scene data binds listeners to them
// by target and method name once event lists bound in data are in place; code adds listeners
// with Add and removes them with Remove.

#include "platform/runtime/Event.h"

namespace platform {

template <class... Args>
using UiEvent = Event<Args...>;

}  // namespace platform
