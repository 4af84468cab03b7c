/*
 * Forwards the request to SDKManager; without one, nothing happens.
 */
#include "services/FaceBookButton.h"

#include "services/SDKManager.h"

void FaceBookButton::OpenFacebook() {
    if (SDKManager* facade = SDKManager::Instance()) facade->OpenFacebook();
}
