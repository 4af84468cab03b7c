/*
 * Sends a click sound to the player that was set, or else to the clip manager.
 */
#include "platform/sprite2d/ClickSounds.h"

#include "platform/audio/AudioClipManager.h"

namespace platform {

void ClickSounds::Play(const std::string& soundId) {
    if (!s_enabled || soundId.empty()) return;
    if (Slot()) {
        Slot()(soundId);
        return;
    }
    AudioClipManager::Play(soundId);
}

}  // namespace platform
