#pragma once

// Registers the developer and test tools' types and what they stand on.
void RegisterDevToolsTypes();
