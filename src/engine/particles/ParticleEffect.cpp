/*
 * Spawns, moves and draws particles held in world space. Play emits the burst and starts the clock
 * `_elapsed`; OnAnimate then ages and moves the living, drops those past their life, and emits the
 * stream while the clock is set. Draw works out scale and fade afresh from each particle's age.
 * Stopping only clears the clock, so particles already born live on.
 */
#include "engine/particles/ParticleEffect.h"

#include "engine/core/Time.h"

namespace tavo {
namespace {

/// The shares of a particle's life in which it grows from nothing, and in which it fades away.
constexpr float growing = 0.12f;
constexpr float fading = 0.35f;

}  // namespace

void ParticleEffect::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprites", sprites);
    fields("colors", colors);
    fields("startColor", startColor);
    fields("burst", burst);
    fields("rate", rate);
    fields("duration", duration);
    fields("loop", loop);
    fields("playWhenCreated", playWhenCreated);
    fields("area", area);
    fields("life", life);
    fields("speed", speed);
    fields("direction", direction);
    fields("size", size);
    fields("endSize", endSize);
    fields("tilt", tilt);
    fields("spin", spin);
    fields("gravity", gravity);
    fields("drag", drag);
}

void ParticleEffect::OnCreated() {
    if (playWhenCreated) {
        Play();
    }
}

void ParticleEffect::Play() {
    // Playing again keeps the particles still alive and the fraction in `_owed`.
    _elapsed = 0;
    for (int i = 0; i < burst; ++i) {
        Emit();
    }
}

void ParticleEffect::Emit() {
    if (sprites.empty() || colors.empty()) {
        return;
    }
    const auto within = [this](Vec2 range) { return _random.Range(range.x, range.y); };
    const auto oneOf = [this](const auto& list) { return list[_random.Range(0, static_cast<int>(list.size()))]; };
    const Vec2 around = Direction(within({0, 360}));
    // The square root spreads births evenly over the ellipse, where a plain radius would crowd the
    // centre. An area of 4 by 2 gives offsets up to 2 across and 1 up.
    const Vec2 birthplace = around * std::sqrt(within({0, 1})) * area / 2;
    const Vec2 heading = Direction(within(direction));
    _particles.push_back({oneOf(sprites), oneOf(colors) * startColor, object().position() + birthplace,
                          heading * within(speed), within(size), within(tilt), within(spin), within(life)});
}

void ParticleEffect::OnAnimate() {
    const float dt = Time::delta();
    for (Particle& particle : _particles) {
        particle.age += dt;
        particle.velocity = (particle.velocity - Vec2{0, gravity * dt}) * std::exp(-drag * dt);
        particle.position += particle.velocity * dt;
        particle.angle += particle.spin * dt;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    // Tests whether the clock is set, so an elapsed time of 0 counts as playing.
    if (_elapsed) {
        // The fraction carries over between frames: with nothing owed, rate 10 and a step of 0.25
        // emit two and leave 0.5.
        for (_owed += rate * dt; _owed >= 1; --_owed) {
            Emit();
        }
        if (*_elapsed += dt; *_elapsed >= duration && !loop) {
            Stop();
        }
    }
}

void ParticleEffect::Draw(Painter& painter, const DrawState& state) {
    for (const Particle& particle : _particles) {
        const float t = particle.age / particle.life;
        const float scale = particle.size * Lerp(1, endSize, t) * Evaluate(Ease::OutQuad, t / growing);
        Color tint = particle.color * ColorIn(state);
        // Full until t is 0.65, then falling evenly: at t = 0.825 the factor is 0.5.
        tint.a *= std::min(1.0f, (1 - t) / fading);
        if (particle.sprite) {
            painter.Whole(*particle.sprite, Affine::From(particle.position, particle.angle, {scale, scale}), tint);
        }
    }
}

}  // namespace tavo
