/*
 * Slides a window between its shown and hidden places by tweening its position; only x differs
 * between the two, and Hide starts without the delay that Show has.
 */
#include "game/screens/LevelWindow.h"

#include "platform/tween/Hash.h"
#include "platform/tween/NamedTween.h"

using namespace platform;

void LevelWindow::Show() {
    named::MoveTo(gameObject(), named::Hash{{"position", Vector3(4.53f, 0.0f, -15.0f)}, {"time", 0.4f}, {"delay", 0.3f}});
}

void LevelWindow::Hide() { named::MoveTo(gameObject(), named::Hash{{"position", Vector3(8.3f, 0.0f, -15.0f)}, {"time", 0.3f}}); }
