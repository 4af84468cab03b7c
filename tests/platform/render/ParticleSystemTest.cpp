/*
 * Steps particle systems through simulated time and checks how many particles live, where they are
 * and how they look. Each test sets up a TestWorld first, then takes emitters from one shared
 * helper, so the expected counts follow from 10 particles a second that live 2 seconds.
 */
#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTypes.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/testing/TestWorld.h"
#include "support/MathAssertions.h"

namespace platform {
namespace {

using testing::TestWorld;

ParticleSystem* Exhaust() {
    auto* ps = GameObject::Create("Exhaust")->AddComponent<ParticleSystem>();
    ps->main.startLifetime = 2.0f;
    ps->main.startSpeed = 1.0f;
    // With the shape off, particles start at the emitter's own position; the world-space test
    // counts on that when it expects them at the origin.
    ps->shape.enabled = false;
    ps->emissionRate(10.0f);
    return ps;
}

TEST(ParticleSystemTest, EmitsAtItsRateLivesItsLifetimeAndStops) {
    TestWorld t(RegisterRenderTypes);
    ParticleSystem* ps = Exhaust();
    EXPECT_NE(ps->GetComponent<ParticleSystemRenderer>(), nullptr) << "the renderer comes with it";
    EXPECT_TRUE(ps->isPlaying()) << "plays on awake";
    t.StepSeconds(1.0f, 0.1f);
    EXPECT_EQ(ps->particleCount(), 10);
    t.StepSeconds(2.0f, 0.1f);
    // 30 were emitted in 3 seconds, and the 10 of the first second have outlived their 2.
    EXPECT_EQ(ps->particleCount(), 20) << "those older than their lifetime are gone";
    ps->emissionRate(0.0f);  // the exhaust of a standing motor
    t.StepSeconds(1.0f, 0.1f);
    EXPECT_EQ(ps->particleCount(), 10);
    ps->emissionRate(10.0f);
    ps->Stop();
    // Longer than the 2 second lifetime, so no old particle is left to spoil the count of 5 below.
    t.StepSeconds(2.5f, 0.1f);
    EXPECT_TRUE(ps->isStopped());
    ps->Play();
    t.StepSeconds(0.5f, 0.1f);
    EXPECT_EQ(ps->particleCount(), 5);
}

TEST(ParticleSystemTest, StandsStillWhilePlayIsStopped) {
    TestWorld t(RegisterRenderTypes);
    ParticleSystem* ps = Exhaust();
    t.StepSeconds(0.5f, 0.1f);
    const Vector3 p = ps->particles().front().position;
    Time::timeScale(0.0f);
    t.StepSeconds(1.0f, 0.1f);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_EQ(ps->particles().front().position, p);
}

TEST(ParticleSystemTest, WorldSpaceSmokeStaysBehindAMovingEmitter) {
    TestWorld t(RegisterRenderTypes);
    ParticleSystem* world = Exhaust();
    world->main.simulationSpace = ParticleSystemSimulationSpace::World;
    world->main.startSpeed = 0.0f;
    ParticleSystem* local = Exhaust();
    local->main.startSpeed = 0.0f;
    t.StepSeconds(0.2f, 0.1f);
    // Start speed is 0 and both emitters have already emitted at the origin, so a difference in
    // position can come only from the simulation space.
    world->transform()->position(Vector3(10, 0, 0));
    local->transform()->position(Vector3(10, 0, 0));
    t.Step(0.01f);
    EXPECT_TRUE(testsupport::Near(world->particles().front().position, Vector3::zero()));
    EXPECT_LT(world->worldBounds().min().x, 1.0f);
    EXPECT_GT(local->worldBounds().min().x, 9.0f) << "local particles move with their object";
}

TEST(ParticleSystemTest, ColourAndSizeFollowTheParticlesLife) {
    TestWorld t(RegisterRenderTypes);
    ParticleSystem* ps = Exhaust();
    ps->main.startColor = Color(1, 1, 1, 1);
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color.SetKeys({{Color::white(), 0.0f}, {Color::gray(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.endSize = 3.0f;
    ParticleSystem::Particle p;
    p.lifetime = 2.0f;
    p.age = 1.0f;
    p.startColor = Color::white();
    p.startSize = 1.0f;
    // Age 1 of 2 is halfway: white to gray gives 0.75, alpha 1 to 0 gives 0.5, and size 1 to 3
    // gives 2.
    EXPECT_TRUE(testsupport::Near(ps->ColorOf(p), Color(0.75f, 0.75f, 0.75f, 0.5f)));
    EXPECT_FLOAT_EQ(ps->SizeOf(p), 2.0f);
}

}  // namespace
}  // namespace platform
