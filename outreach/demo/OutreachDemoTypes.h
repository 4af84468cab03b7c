#pragma once

// Registers the promotion test panel.
void RegisterOutreachDemoTypes();
