#include "services/TwitterButton.h"

#include "platform/base/Log.h"

void TwitterButton::OpenTwitter() { platform::Log::Info("TwitterButton.OpenTwitter (no publisher links yet)"); }
