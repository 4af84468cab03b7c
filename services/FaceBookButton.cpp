#include "services/FaceBookButton.h"

#include "platform/base/Log.h"

void FaceBookButton::OpenFacebook() { platform::Log::Info("FaceBookButton.OpenFacebook (no publisher links yet)"); }
