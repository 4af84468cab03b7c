#pragma once

// Registers the screenshot gallery's types (capture, pager, preview and buttons) and what they
// stand on.
void RegisterScreenshotTypes();
