#pragma once
// Rays are shared with cameras, so they live with the maths types.
#include "platform/base/Ray.h"
