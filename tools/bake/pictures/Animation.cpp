/*
 * Turns an animation written as keys and nested motions into the curves and events of a baked rig.
 * `Compile` fixes a row of sample times, and `Add` walks down through the motions in use, with
 * `Place` working out for each what its own clock shows at those samples. Their keys are blended
 * into one list of values for each target, and `Reduce` then drops the samples that can be told
 * from their neighbours. Bad input fails at the node that holds it.
 */
#include "bake/pictures/Animation.h"

#include "bake/source/Keys.h"

namespace tavo::bake {
namespace {

using nlohmann::json;

constexpr float samplesPerSecond = 60;
// Ends the recursion when a motion uses itself, directly or through others.
constexpr int deepestUse = 12;

/// A property that keys can move. `index` is its number among a bone's or a slot's in a baked rig.
struct Property {
    std::string_view name;
    int index;
    float unit;  ///< from the drawing's pixels and clockwise degrees to the engine's units
    // Whether motions combine by multiplying, starting from 1, or by adding, starting from 0.
    bool multiplies;
    // How far a left-out sample may be from the value implied for it, in the engine's units. At 0
    // the curve moves in steps and is not interpolated.
    float tolerance;
};

// "scale" is listed twice, so that its keys drive both axes. The units of y and rotate are
// negative because their directions turn round: a y of 50 pixels becomes -0.5.
constexpr Property boneProperties[] = {
    {"x", 0, 0.01f, false, 0.002f}, {"y", 1, -0.01f, false, 0.002f}, {"rotate", 2, -1, false, 0.05f},
    {"scaleX", 3, 1, true, 5e-4f},  {"scaleY", 4, 1, true, 5e-4f},   {"scale", 3, 1, true, 5e-4f},
    {"scale", 4, 1, true, 5e-4f},   {"alpha", 5, 1, true, 0.004f},
};
constexpr Property slotShown{"show", 0, 1, false, 0};
constexpr Property slotAlpha{"alpha", 1, 1, true, 0.004f};

/// How one motion lies within the animation.
struct Placement {
    /// For each sample: the motion's own time, and whether the sample falls inside the motion.
    std::vector<float> times;
    // Outside the motion `times` rests at its first or last moment, which suits numbers;
    // attachments need this flag to let go of the slot.
    std::vector<bool> inside;
    /// When each of its playings starts in the animation, and how much it is stretched.
    std::vector<float> starts{0};
    // Seconds of the animation for each second of the motion's own time, all outer stretches
    // included.
    float stretch = 1;
    // Strength of the motion, multiplied down through the nesting.
    float amount = 1;
    int depth = 0;
};

class Compiler {
public:
    // Keeps references, so the motions and the rig must outlive it. Samples, curves and events
    // pile up in the members, so one compiler serves one animation.
    Compiler(const Motions& motions, const RigParts& rig, bool inherited)
        : _motions(motions), _rig(rig), _inherited(inherited) {}

    json Compile(const Node& animation) {
        const float length = LengthOf(animation, 0);
        // The small deduction keeps a rounding error from adding a step: 0.5 s gives 30 steps even
        // if the product comes out a hair over 30. At least one step is needed, as the next loop
        // divides by their number.
        const int steps = std::max(1, static_cast<int>(std::ceil(length * samplesPerSecond - 0.01f)));
        for (int step = 0; step <= steps; ++step) {
            _times.push_back(length * static_cast<float>(step) / static_cast<float>(steps));
        }
        Add(animation, {_times, std::vector(_times.size(), true)});

        json curves = json::array();
        for (const auto& [target, curve] : _curves) {
            curves.push_back(Reduce(target, curve));
        }
        // A stable sort keeps events of the same moment in the order in which `Add` met them, used
        // motions before the one that uses them.
        std::ranges::stable_sort(_events, {}, [](const json& event) { return event["time"].get<float>(); });
        const bool entrance = animation.key == "appear" || animation.key == "born";
        // "appear" and "born" are cut unless they say otherwise; the rest are cut only if they ask
        // for it.
        return {{"length", length}, {"cut", animation["cut"].Flag(entrance)}, {"curves", curves}, {"events", _events}};
    }

private:
    /// "bone" or "slot", its number, and the property's.
    using Target = std::tuple<std::string, int, int>;
    // Has one value for each entry of `_times`.
    struct Curve {
        Property property;
        std::vector<float> values;
    };

    // A use is either a bare name or a map with a "motion" in it.
    const Node& MotionOf(const Node& use, int depth) const {
        const std::string name = use.kind == Node::Kind::Map ? use.Required("motion").Text() : use.Text();
        if (!_motions.contains(name) || depth > deepestUse) {
            use.Fail(fmt::format("the motion \"{}\" does not exist, or uses itself", name));
        }
        return _motions.at(name);
    }

    // A motion without a length of its own takes that of the first motion it uses; with neither,
    // the missing length is an error.
    float LengthOf(const Node& motion, int depth) const {
        const std::vector<Node> uses = motion["use"].Items();
        const float length = motion["length"] || uses.empty() ? motion.Required("length").Number()
                                                              : LengthOf(MotionOf(uses.front(), depth), depth + 1);
        if (length <= 0) {
            motion.Fail("the length must be above 0");
        }
        return length;
    }

    // Used motions go in before the motion's own keys. For numbers the order makes no difference,
    // but a later "show" replaces an earlier one, so the outer motion has the last word on what a
    // slot shows.
    void Add(const Node& motion, const Placement& placement) {
        motion.Allow({"length", "use", "keys", "events", "cut", "stretch"});
        const float length = LengthOf(motion, placement.depth);
        for (const Node& use : motion["use"].Items()) {
            Add(MotionOf(use, placement.depth), Place(use, length, placement));
        }
        for (const Node& keys : motion["keys"].children) {
            AddKeys(keys, placement);
        }
        for (const std::string& text : Split(motion["events"].Text(""), ",")) {
            std::vector<std::string> words = Split(text);
            if (words.size() < 2 || words.size() > 3) {
                motion["events"].Fail("an event is a time, a name and perhaps a text");
            }
            // An event without a text gets an empty one.
            words.resize(3);
            for (const float start : placement.starts) {
                // Fires once for each playing: with starts at 0 and 0.5 and a stretch of 0.5, an
                // event at 0.4 comes at 0.2 and 0.7.
                const float time = start + ParseNumber(words[0], motion["events"].where) * placement.stretch;
                _events.push_back({{"time", time}, {"name", words[1]}, {"text", words[2]}});
            }
        }
    }

    Placement Place(const Node& use, float outerLength, const Placement& outer) const {
        if (use.kind == Node::Kind::Map) {
            use.Allow({"motion", "at", "length", "repeat", "amount"});
        }
        const Node& motion = MotionOf(use, outer.depth);
        const float own = LengthOf(motion, outer.depth + 1);
        const float at = use["at"].Number(0);
        const float repeat = use["repeat"].Number(1);
        // The time of one playing, on the outer motion's clock. A given length covers all repeats
        // together. Without one, a motion stretches to fill what is left: in an outer 2 s, from
        // 0.5 and three times over, a lap is 0.5 s. With `stretch` off it keeps its own length.
        const float lap = use["length"].Number(motion["stretch"].Flag(true) ? outerLength - at : own * repeat) / repeat;
        // Put this way round, the test catches NaN as well as a start at or past the outer end.
        if (!(lap > 0)) {
            use.Fail("this leaves the motion no time");
        }

        // `starts` is emptied explicitly, since its default holds a 0 that would add a playing at
        // the very beginning.
        Placement inner{.starts = {},
                        .stretch = outer.stretch * lap / own,
                        .amount = outer.amount * use["amount"].Number(1),
                        .depth = outer.depth + 1};
        for (std::size_t i = 0; i < outer.times.size(); ++i) {
            const float laps = (outer.times[i] - at) / lap;
            const float held = std::clamp(laps, 0.0f, repeat);
            // Gives the time within the current lap. With `at` 0.5, laps of 0.5 and three repeats,
            // outer time 1.25 is 1.5 laps in, so half-way through the motion. At exactly 3 laps
            // the cap at 2 gives the motion's end, where the bare fraction would jump back to its
            // start.
            inner.times.push_back((held - std::min(std::floor(held), std::ceil(repeat) - 1)) * own);
            inner.inside.push_back(outer.inside[i] && std::abs(laps - held) < 1e-3f);
        }
        for (const float start : outer.starts) {
            // A broken repeat still starts its last lap: 2.5 gives three starts.
            for (int i = 0; static_cast<float>(i) < repeat; ++i) {
                inner.starts.push_back(start + (at + static_cast<float>(i) * lap) * outer.stretch);
            }
        }
        return inner;
    }

    void AddKeys(const Node& keys, const Placement& placement) {
        // Splits at the last dot, so a part's name may have dots in it.
        const auto dot = keys.key.rfind('.');
        const std::string name = keys.key.substr(dot + 1);
        std::string part = keys.key.substr(0, dot);
        // A part may be missing from the rig if its name is marked with "?", or if the keys come
        // from a used motion or an inherited animation, which may be meant for other rigs too. A
        // wrong property name fails even then.
        const bool optional = part.ends_with('?') || placement.depth > 0 || _inherited;
        std::erase(part, '?');
        if (name != slotShown.name &&
            std::ranges::find(boneProperties, name, &Property::name) == std::end(boneProperties)) {
            keys.Fail("keys are for x, y, rotate, scale, scaleX, scaleY, alpha or show");
        }

        const auto bone = _rig.FindBone(part);
        const auto slot = _rig.FindSlot(part);
        if (slot && name == slotShown.name) {
            AddAttachments(keys, *slot, placement, optional);
        } else if (bone && name != slotShown.name) {
            // Runs on after a match, because "scale" has two entries.
            for (const Property& property : boneProperties) {
                if (property.name == name) {
                    AddNumbers(Keys(keys), {"bone", *bone, property.index}, property, placement);
                }
            }
        } else if (slot && name == slotAlpha.name) {
            // Reached only when no bone has this name; where bone and slot share one, alpha goes
            // to the bone.
            AddNumbers(Keys(keys), {"slot", *slot, slotAlpha.index}, slotAlpha, placement);
        } else if (!optional) {
            keys.Fail(fmt::format("the rig has no {} \"{}\"", name == slotShown.name ? "slot" : "bone", part));
        }
    }

    std::vector<float>& ValuesOf(const Target& target, const Property& property, float rest) {
        // Only the first motion to touch a target sets the resting values; later ones get the same
        // list and blend into it.
        return _curves.try_emplace(target, property, std::vector(_times.size(), rest)).first->second.values;
    }

    void AddNumbers(const Keys& keys, const Target& target, const Property& property, const Placement& placement) {
        std::vector<float>& values = ValuesOf(target, property, property.multiplies ? 1 : 0);
        // Making a motion larger must not leave a thing that it fades or shrinks away half there.
        const bool vanishes = std::ranges::any_of(placement.times, [&](float time) { return keys.At(time) == 0; });
        for (std::size_t i = 0; i < values.size(); ++i) {
            const float value = keys.At(placement.times[i]);
            if (property.multiplies) {
                // The amount scales the distance from 1: a value of 0.6 at an amount of 0.5 gives
                // 0.8. Keys that reach 0 at some sample are taken as written throughout, or at
                // that amount they would stop at 0.5.
                values[i] *= vanishes ? value : Lerp(1, value, placement.amount);
            } else {
                values[i] += value * placement.amount * property.unit;
            }
        }
    }

    /// Keys such as "0 happy, 0.8 rest", where "none" is nothing and "rest" what the slot shows anyway.
    void AddAttachments(const Node& keys, int slotIndex, const Placement& placement, bool optional) {
        const RigParts::Slot& slot = _rig.slots[slotIndex];
        std::vector<float>& values = ValuesOf({"slot", slotIndex, slotShown.index}, slotShown, slot.shown);
        // Copied before the keys below write, so that "rest" brings back what lay underneath and
        // not what an earlier key of this list has shown.
        const std::vector<float> below = values;
        for (const std::string& key : Split(keys.Text(), ",")) {
            const std::vector<std::string> words = Split(key);
            // A key without a time counts from the motion's start.
            const float from = words.size() > 1 ? ParseNumber(words.front(), keys.where) : 0;
            const std::string& name = words.at(words.size() - 1);
            const auto found = std::ranges::find(slot.attachments, name);
            const bool known = found != slot.attachments.end();
            if (!known && name != "none" && name != "rest" && !optional) {
                keys.Fail(fmt::format("the slot \"{}\" has no attachment \"{}\"", slot.name, name));
            }
            for (std::size_t i = 0; i < values.size(); ++i) {
                // Each key fills everything from its time on and the next writes over it, so keys
                // have to be listed in order of time. The small margin makes up for rounding in
                // the sample times.
                if (placement.inside[i] && placement.times[i] + 1e-4f >= from) {
                    // The value is the attachment's place in the slot's list, or -1 for nothing.
                    // An unknown name that is allowed to be missing acts like "rest".
                    values[i] = known ? found - slot.attachments.begin() : name == "none" ? -1 : below[i];
                }
            }
        }
    }

    /// Leaves out the samples that those around them imply.
    json Reduce(const Target& target, const Curve& curve) const {
        const auto& [property, samples] = curve;
        const auto impliedUpTo = [&](std::size_t from, std::size_t to) {
            for (std::size_t i = from + 1; i < to; ++i) {
                // A share of 0 compares with the last kept value alone, as a stepped curve holds
                // it until the next key.
                const float share =
                    property.tolerance == 0 ? 0 : static_cast<float>(i - from) / static_cast<float>(to - from);
                if (std::abs(Lerp(samples[from], samples[to], share) - samples[i]) > property.tolerance) {
                    return false;
                }
            }
            return true;
        };
        const auto rounded = [](float value) { return std::round(double{value} * 1e4) / 1e4; };
        json reduced{{std::get<0>(target), std::get<1>(target)}, {"property", property.index}};
        for (std::size_t i = 0, kept = 0; i < samples.size(); ++i) {
            // A sample is kept when a line from the last kept one to the sample after it would
            // miss something in between. Of 0, 1, 2, 2, 2 the first, third and fifth remain. The
            // test for the last sample comes first, so that `i + 1` stays within the list.
            if (i == 0 || i + 1 == samples.size() || !impliedUpTo(kept, i + 1)) {
                kept = i;
                // Rounded down, so that a key never comes later than its sample: 1/60 s becomes
                // 0.0166, not 0.0167.
                reduced["times"].push_back(std::floor(double{_times[i]} * 1e4) / 1e4);
                reduced["values"].push_back(rounded(samples[i]));
            }
        }
        return reduced;
    }

    const Motions& _motions;
    const RigParts& _rig;
    bool _inherited;
    std::vector<float> _times;
    // Ordered by target, which puts the curves in the same order at each bake.
    std::map<Target, Curve> _curves;
    std::vector<json> _events;
};

}  // namespace

json CompileAnimation(const Node& animation, const Motions& motions, const RigParts& rig, bool inherited) {
    return Compiler(motions, rig, inherited).Compile(animation);
}

}  // namespace tavo::bake
