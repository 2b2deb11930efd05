#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace tavo {

/// A spray of small sprites: one burst when it starts, and a steady stream for as long as it lasts. The particles
/// stay in the world where they were born. Each pair of numbers is a range to draw from.
class ParticleEffect : public Renderer {
public:
    std::vector<Sprite> sprites;
    /// Each particle takes one of these, times `startColor`.
    std::vector<Color> colors{Color::White()};
    Color startColor;
    int burst = 0;
    float rate = 0;  ///< particles a second
    float duration = 1;
    bool loop = false;
    bool playWhenCreated = false;

    Vec2 area;  ///< the size of the ellipse around the object in which they are born
    Vec2 life{0.6f, 0.9f};
    Vec2 speed{2, 4};
    Vec2 direction{0, 360};  ///< degrees
    Vec2 size{1, 1};
    float endSize = 1;  ///< at the end of its life, as a factor of its size
    Vec2 tilt{0, 360};  ///< degrees at birth
    Vec2 spin;          ///< degrees a second
    float gravity = 0;
    float drag = 0;  ///< the share of its speed that a particle loses in a second

    void Play();
    /// Ends the stream and lets the living particles fly on.
    void Stop() { _elapsed.reset(); }
    bool isPlaying() const { return _elapsed || !_particles.empty(); }

    Rect localBounds() const override { return Rect::Around({}, area); }
    void Draw(Painter& painter, const DrawState& state) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;
    void OnAnimate() override;

private:
    struct Particle {
        Sprite sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float size;
        float angle;
        float spin;
        float life;
        float age = 0;
    };

    void Emit();

    RandomGenerator _random{Random::Seed()};
    std::optional<float> _elapsed;
    float _owed = 0;
    std::vector<Particle> _particles;
};

}  // namespace tavo
