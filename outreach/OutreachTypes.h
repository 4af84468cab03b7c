#pragma once

// Registers the cross-promotion package's types and the resets of its statics.
void RegisterOutreachTypes();
