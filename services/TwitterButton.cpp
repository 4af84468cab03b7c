/*
 * Forwards the press to the facade; without one, nothing happens.
 */
#include "services/TwitterButton.h"

#include "services/SDKManager.h"

void TwitterButton::OpenTwitter() {
    if (SDKManager* facade = SDKManager::Instance()) facade->OpenTwitter();
}
