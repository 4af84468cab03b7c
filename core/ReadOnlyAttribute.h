#pragma once
// Marks a serialised field as shown but not editable in the editor's inspector. It has no
// effect while the game runs.

struct ReadOnlyAttribute {};
