/*
 * Does nothing each frame but write one fixed log line.
 */
#include "ui/animation/LoadingWidgetInstance.h"

#include "platform/base/Log.h"

void LoadingWidgetInstance::Update() { platform::Log::Info("Update Instantiate"); }
