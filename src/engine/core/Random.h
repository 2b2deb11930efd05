#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/core/Ambient.h"

namespace tavo {

/// A small generator (SplitMix64) whose draws depend on its seed alone, whatever the standard library.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = _state += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    /// From `min` up to but not including `max`; `min` when there is nothing between them.
    int Range(int min, int max) {
        return max > min ? min + static_cast<int>(Next() % static_cast<std::uint64_t>(max - min)) : min;
    }

    /// From `min` to `max`, both included.
    float Range(float min, float max) {
        constexpr std::uint64_t steps = (1 << 24) - 1;
        return min + (max - min) * static_cast<float>(Next() & steps) / static_cast<float>(steps);
    }

private:
    std::uint64_t _state;
};

/// The engine's source of chance. Any other generator takes its seed from here.
class Random : public Ambient<Random> {
public:
    explicit Random(std::uint64_t seed) : _generator(seed) {}

    static int Range(int min, int max) { return Get()._generator.Range(min, max); }
    static float Range(float min, float max) { return Get()._generator.Range(min, max); }
    static bool Coin() { return Range(0, 2) == 1; }
    static std::uint64_t Seed() { return Get()._generator.Next(); }

    template <class List>
    static const auto& Pick(const List& list) {
        if (std::empty(list)) {
            throw std::logic_error("nothing to pick from");
        }
        return list[static_cast<std::size_t>(Range(0, static_cast<int>(std::size(list))))];
    }

private:
    RandomGenerator _generator;
};

}  // namespace tavo
