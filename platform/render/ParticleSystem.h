#pragma once
// Particles for smoke, dust and sparks: emitted at a rate per second from a cone along the
// object's forward, each with a start speed, size, lifetime and colour; colour (and alpha)
// may follow a gradient over each particle's life and the size may grow or shrink towards an
// end factor. Particles live in the object's space (they move with it) or in the world (they
// stay where they were emitted, like exhaust smoke behind a moving truck). The simulation
// runs on scaled game time, so it stands still while play is stopped.
//
// A ParticleSystemRenderer on the same object (added with the system when missing) draws the
// live particles as quads facing the camera.

#include <cstdint>
#include <random>
#include <vector>

#include "platform/base/Bounds.h"
#include "platform/base/Color.h"
#include "platform/base/Gradient.h"
#include "platform/base/Vector3.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Behaviour.h"

namespace platform {

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };

class ParticleSystem : public Behaviour {
    PLATFORM_OBJECT(ParticleSystem, Behaviour)
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::white();
        float gravityModifier = 0.0f;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        bool playOnAwake = true;
        int maxParticles = 1000;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
    };
    struct ShapeModule {
        bool enabled = true;
        float angle = 25.0f;   // half-angle of the cone, degrees
        float radius = 1.0f;   // of the disc particles start on
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Gradient color;
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        float endSize = 1.0f;  // factor on the start size at the end of life
    };
    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float startSize = 1.0f;
        Color startColor;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;

    // The older single-value face of the emission rate.
    float emissionRate() const { return emission.rateOverTime; }
    void emissionRate(float value) { emission.rateOverTime = value; }

    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    void Clear();
    // Emits `count` particles at once.
    void Emit(int count);
    bool isPlaying() const { return m_playing; }
    bool isStopped() const { return !m_playing && m_particles.empty(); }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    float time() const { return m_time; }
    const std::vector<Particle>& particles() const { return m_particles; }

    // Advances the simulation (Update does this with the frame's scaled time).
    void Simulate(float dt);

    // A particle's colour and size now.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;
    // World-space box around the live particles.
    const Bounds& worldBounds() const { return m_bounds; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void EmitOne();
    void UpdateBounds();

    std::vector<Particle> m_particles;
    bool m_playing = false;
    bool m_started = false;
    float m_time = 0.0f;
    float m_emitCarry = 0.0f;
    Bounds m_bounds;
    std::minstd_rand m_random{0x5EEDu};
};

class ParticleSystemRenderer : public Renderer {
    PLATFORM_OBJECT(ParticleSystemRenderer, Renderer)
public:
    ParticleSystemRenderer() : Renderer(RendererKind::Particles) {}
    ParticleSystem* system() const;
    Bounds bounds() const override;
};

}  // namespace platform
