/*
 * Keeps a list of weak references to players and, through a hook on the render phase, advances
 * each living one by the unscaled frame time.
 */
#include "platform/video/VideoSystem.h"

#include <algorithm>

#include "platform/video/VideoPlayer.h"

namespace platform {

VideoSystem::VideoSystem(World& world) : m_world(world) {
    m_hook = world.AddHook(FramePhase::Render, [this] { Step(); }, -100);
}

VideoSystem::~VideoSystem() { m_world.RemoveHook(m_hook); }

void VideoSystem::Add(VideoPlayer* player) {
    // A player listed twice would have its clock advanced twice in a frame, so a repeated Add does
    // nothing.
    if (std::none_of(m_players.begin(), m_players.end(), [player](auto& r) { return r.get() == player; })) m_players.emplace_back(player);
}

void VideoSystem::Remove(VideoPlayer* player) {
    std::erase_if(m_players, [player](auto& r) { return r.get() == player || !r; });
}

void VideoSystem::Step() {
    const float dt = m_world.time().unscaledDeltaTime;
    auto players = m_players;  // events raised here may start or stop others
    for (auto& ref : players)
        if (VideoPlayer* p = ref.get()) p->RenderStep(dt, synchronous);
    std::erase_if(m_players, [](auto& r) { return !r; });
}

}  // namespace platform
