/*
 * Runs once on start and passes its own object as the batching root.
 */
#include "game/flow/SceneStatic.h"

#include "platform/render/StaticBatchingUtility.h"

using namespace platform;

void SceneStatic::Start() { StaticBatchingUtility::Combine(gameObject()); }
