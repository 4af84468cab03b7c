/*
 * Recolours the settings panel's image through a delayed call that finds DoChange by name, so the
 * string and the method must change together.
 */
#include "game/screens/SettingPanelW.h"

#include "platform/ui/Image.h"

void SettingPanelW::SetColor() { Invoke("DoChange", 2.0f); }

void SettingPanelW::DoChange() {
    if (platform::Image* image = colorImage.get()) image->color(platform::Color(0, 0, 1, 1));
}
