/*
 * Parses keys from text and interpolates between them. The constructor guarantees at least one key
 * and strictly rising times, and the other methods rely on both without checking. A key's curve
 * describes the way from the key before it, so a curve on the first key has no effect.
 */
#include "bake/source/Keys.h"

#include <algorithm>

namespace tavo::bake {

Keys::Keys(const Node& node) {
    for (const std::string& text : Split(node.Text(), ",")) {
        const std::vector<std::string> words = Split(text);
        if (words.empty() || words.size() > 3) {
            node.Fail(fmt::format("\"{}\" is not a time, a value and perhaps a curve", text));
        }
        // A lone number becomes a key at time 0, which At holds before and after.
        const bool constant = words.size() == 1;
        Key key{constant ? 0 : ParseNumber(words[0], node.where), ParseNumber(words[constant ? 0 : 1], node.where)};
        if (words.size() == 3) {
            key.step = words[2] == "step";
            key.curve = EaseNamed(words[2]);
            if (!key.step && !key.curve) {
                node.Fail(fmt::format("no curve \"{}\"", words[2]));
            }
        }
        // Equal times would make Slope and At divide by zero, and the binary search in At needs
        // sorted keys.
        if (!_keys.empty() && key.time <= _keys.back().time) {
            node.Fail("the keys' times must rise");
        }
        _keys.push_back(key);
    }
    if (_keys.empty()) {
        node.Fail("no keys");
    }
}

/// The harmonic mean of the slopes on both sides, which is flat at every peak and never overshoots.
float Keys::Slope(std::size_t key) const {
    if (key == 0 || key + 1 == _keys.size()) {
        return 0;
    }
    const auto between = [](const Key& a, const Key& b) { return (b.value - a.value) / (b.time - a.time); };
    const float before = between(_keys[key - 1], _keys[key]);
    const float after = between(_keys[key], _keys[key + 1]);
    // Slopes of 10 and 30 give 15. Slopes of opposite sign, or a flat one, give 0, which also
    // avoids a sum of zero below the line.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Keys::At(float time) const {
    // The first key later than `time`; at exactly a key's time that key is already `from`, so a
    // step takes its new value at once.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin());
    if (next == 0) {
        return _keys.front().value;
    }
    const Key& from = _keys[next - 1];
    if (next == _keys.size() || _keys[next].step) {
        return from.value;
    }
    const Key& to = _keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    if (to.curve) {
        return Lerp(from.value, to.value, Evaluate(*to.curve, t));
    }
    // A cubic through both values with the slopes of Slope at its ends. For "0 0, 1 10, 2 40" at
    // 0.5, the first term gives 5 and the slope of 15 at the second key takes off 1.875, which
    // leaves 3.125.
    return Lerp(from.value, to.value, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * (Slope(next - 1) * (1 - t) - Slope(next) * t);
}

}  // namespace tavo::bake
