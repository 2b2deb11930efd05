#pragma once

#include "bake/source/Node.h"
#include "engine/core/Ease.h"

namespace tavo::bake {

/// A value over time, written as "0 0, 0.3 10, 1 0 out-back": a time and a value for each key, and at will the
/// curve that leads to it ("step" for none). Without one the value flows through the keys and never overshoots
/// them. A lone number is a constant.
class Keys {
public:
    explicit Keys(const Node& node);

    float At(float time) const;
    float endTime() const { return _keys.back().time; }

private:
    struct Key {
        float time;
        float value;
        std::optional<Ease> curve;
        bool step = false;
    };

    float Slope(std::size_t key) const;

    std::vector<Key> _keys;
};

}  // namespace tavo::bake
