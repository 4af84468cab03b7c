/*
 * Ages, moves, retires and spawns particles, and keeps a world-space box around the live ones.
 * Update passes scaled frame time to Simulate, which moves the particles, drops the expired ones,
 * emits new ones while playing and finishes by refreshing the box. Play and Stop only change the
 * clock and flags, so particles already alive carry on either way. Positions and velocities are
 * stored in the simulation space set in main, so emission, gravity and bounds must each convert to
 * match it.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Mathf.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

namespace platform {

namespace {
constexpr float kGravity = 9.81f;
}

void ParticleSystem::Awake() {
    if (GetComponent<ParticleSystemRenderer>() == nullptr) gameObject()->AddComponent<ParticleSystemRenderer>();
}

void ParticleSystem::OnEnable() {
    // Both Play and Stop set m_started, so a Stop before the first enable cancels the automatic
    // start, and enabling the component again later does not restart it.
    if (main.playOnAwake && !m_started) Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Play() {
    m_started = true;
    if (!m_playing) {
        m_playing = true;
        m_time = 0.0f;
        m_emitCarry = 0.0f;
    }
}

void ParticleSystem::Stop() {
    m_started = true;
    m_playing = false;
}

void ParticleSystem::Clear() {
    m_particles.clear();
    UpdateBounds();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
    UpdateBounds();
}

void ParticleSystem::EmitOne() {
    // At the cap the particle is dropped, not queued: Simulate has already taken it out of the
    // carry.
    if (static_cast<int>(m_particles.size()) >= main.maxParticles) return;
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    // Draws points in the square until one lands in the unit disc, which spreads them evenly over
    // its area. Scaling random angles and radii directly would crowd the centre.
    auto inCircle = [&] {
        for (;;) {
            Vector2 p(unit(m_random), unit(m_random));
            if (p.sqrMagnitude() <= 1.0f) return p;
        }
    };
    Vector3 position = Vector3::zero();
    Vector3 direction = Vector3::forward();
    if (shape.enabled) {
        const Vector2 start = inCircle() * shape.radius;
        position = Vector3(start.x, start.y, 0.0f);
        // The clamp stops short of 90 degrees, where the tangent blows up. At 25 degrees the
        // sideways part reaches about 0.47 for each unit forward.
        const Vector2 spread = inCircle() * std::tan(std::clamp(shape.angle, 0.0f, 89.0f) * Mathf::Deg2Rad);
        direction = Vector3(spread.x, spread.y, 1.0f).normalized();
    }
    Particle p;
    // The floor keeps age / lifetime in ColorOf and SizeOf from dividing by zero.
    p.lifetime = std::max(main.startLifetime, 1e-3f);
    p.startSize = main.startSize;
    p.startColor = main.startColor;
    p.velocity = direction * main.startSpeed;
    p.position = position;
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
        p.position = transform()->TransformPoint(position);
        p.velocity = transform()->TransformDirection(direction) * main.startSpeed;
    }
    m_particles.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0.0f) dt = 0.0f;
    Vector3 gravity = Vector3(0.0f, -kGravity * main.gravityModifier, 0.0f);
    // Gravity points down in the world. Local particles need it in the object's axes, or they
    // would fall sideways when the object is tilted.
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local && main.gravityModifier != 0.0f)
        gravity = transform()->InverseTransformDirection(gravity);
    for (Particle& p : m_particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before emission, so their places under maxParticles are free for this
    // step's new ones.
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (m_playing) {
        m_time += dt;
        if (emission.enabled && emission.rateOverTime > 0.0f) {
            // Fractions carry over between frames: at 10 per second and 0.016 s steps each frame
            // adds 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
            m_emitCarry += emission.rateOverTime * dt;
            // A hair over, so that ten frames of a tenth at 10 per second make ten, not nine.
            const int n = static_cast<int>(m_emitCarry + 1e-4f);
            m_emitCarry -= static_cast<float>(n);
            for (int i = 0; i < n; ++i) EmitOne();
        }
        if (m_time >= main.duration) {
            // The overshoot is kept, so 5.1 s into a 5 s loop becomes 0.1. The floor avoids fmod
            // by zero, which gives NaN.
            if (main.loop) m_time = std::fmod(m_time, std::max(main.duration, 1e-3f));
            else m_playing = false;
        }
    }
    UpdateBounds();
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    if (!colorOverLifetime.enabled) return p.startColor;
    return p.startColor * colorOverLifetime.color.Evaluate(std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

float ParticleSystem::SizeOf(const Particle& p) const {
    if (!sizeOverLifetime.enabled) return p.startSize;
    return p.startSize * Mathf::Lerp(1.0f, sizeOverLifetime.endSize, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

void ParticleSystem::UpdateBounds() {
    const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4 toWorld = local ? transform()->localToWorldMatrix() : Matrix4x4::identity();
    if (m_particles.empty()) {
        // With nothing alive the box shrinks to a point at the object.
        m_bounds = Bounds(transform()->position(), Vector3::zero());
        return;
    }
    Vector3 lo = toWorld.MultiplyPoint3x4(m_particles[0].position), hi = lo;
    float size = 0.0f;
    for (const Particle& p : m_particles) {
        const Vector3 w = toWorld.MultiplyPoint3x4(p.position);
        lo = Vector3::Min(lo, w);
        hi = Vector3::Max(hi, w);
        size = std::max(size, SizeOf(p));
    }
    const Vector3 pad = Vector3::one() * (size * 0.5f);
    m_bounds.SetMinMax(lo - pad, hi + pad);
}

ParticleSystem* ParticleSystemRenderer::system() const { return GetComponent<ParticleSystem>(); }

Bounds ParticleSystemRenderer::bounds() const {
    const ParticleSystem* ps = system();
    return ps != nullptr ? ps->worldBounds() : Renderer::bounds();
}

}  // namespace platform
