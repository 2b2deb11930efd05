/*
 * Turns the YAML description of a character into jobs that cut its drawing and write its skeleton,
 * slots and animations. PlanRig goes through the variants and skins and calls Plan for each, where
 * Resolve follows "extends" down to the deepest base and lays each rig over the one below it. The
 * result, a RigSource, gives the job its inputs and is kept for Bake, which runs later and only if
 * the job is needed. LoadMotionLibrary must come before any planning, since every RigSource starts
 * with a copy of the shared motions.
 */
#include "bake/pictures/Rig.h"

#include <set>

#include "bake/pictures/Animation.h"

namespace tavo::bake {
namespace {

using nlohmann::json;

// Filled by LoadMotionLibrary and only read afterwards, which lets several threads plan rigs at
// once without a lock.
Motions motionLibrary;

/// A rig's source together with those that it extends.
struct RigSource {
    std::optional<Drawing> drawing;
    // A copy, so a rig can replace a shared motion for itself alone.
    Motions motions = motionLibrary;
    Motions animations;
    // Names of the animations that come from a base and that the rig has not defined anew.
    std::set<std::string> inherited;
    Node bounds;
};

RigSource Resolve(const Node& raw, Values values, const Content& content) {
    raw.Allow({"path", "extends", "art", "without", "values", "variants", "skins", "bounds", "motions", "animations"});
    for (const Node& fallback : raw["values"].children) {
        // A value that was handed in wins over the fallback, so a variant, a skin or an extending
        // rig can override it. A fallback may use the values known before it.
        values.try_emplace(fallback.key, Substitute(fallback.Text(), values, fallback.where));
    }
    const Node rig = raw.Without("skins").Without("variants").Without("values").Without("path").Expanded(values);

    RigSource source;
    if (const Node& base = rig["extends"]) {
        // The base gets the values of this rig, ahead of its own fallbacks. Its result is the
        // starting point that everything below adds to or replaces.
        source = Resolve(Node::Load(content.Resolve(base.Text() + ".rig.yaml", base.where)), values, content);
        for (const auto& [name, animation] : source.animations) {
            // Lets a rig that redefines "walk" still use the old one as "base/walk". An entry that
            // exists stays, so along a longer chain the name keeps the version of the deepest base
            // that has it.
            source.motions.try_emplace("base/" + name, animation);
            source.inherited.insert(name);
        }
    }
    for (const Node& art : rig["art"].Items()) {
        const Drawing drawing(content.Resolve(art.Text(), art.where), values, content);
        if (source.drawing) {
            source.drawing->Merge(drawing);
        } else {
            // Copies of a Drawing share one document, so this takes over the tree just parsed, and
            // later merges change that same tree.
            source.drawing = drawing;
        }
    }
    if (!source.drawing) {
        raw.Fail("a rig needs \"art\" or \"extends\"");
    }
    // Comes after all merging, so it can remove parts of the base as well as of this rig's own
    // art. For a null element the removal returns false, which reports an unknown id.
    for (const Node& id : rig["without"].Items()) {
        const pugi::xml_node element = source.drawing->FindById(id.Text());
        if (!element.parent().remove_child(element)) {
            id.Fail(fmt::format("nothing has the id \"{}\"", id.Text()));
        }
    }
    for (const Node& motion : rig["motions"].children) {
        source.motions[motion.key] = motion;
    }
    for (const Node& animation : rig["animations"].children) {
        source.animations[animation.key] = animation;
        // Defined here, so no longer inherited, even if the base has an animation of that name.
        source.inherited.erase(animation.key);
    }
    source.bounds = rig["bounds"] ? rig["bounds"] : source.bounds;
    return source;
}

json Describe(const RigParts& parts, const std::string& sheet) {
    // The slots exist as an empty array from the start because their count numbers the sprites
    // below.
    json rig{{"slots", json::array()}};
    for (const RigParts::Bone& bone : parts.bones) {
        // Offsets are relative to the parent: a pivot at (130, 180) under one at (100, 200) gives
        // (30, -20) before ToWorld. The root has no parent and is measured from the origin.
        const Vec2 parentPivot = bone.parent < 0 ? Vec2() : parts.bones[bone.parent].pivot;
        json& entry = rig["bones"].emplace_back(
            json{{"name", bone.name}, {"parent", bone.parent}, {"offset", ToJson(ToWorld(bone.pivot - parentPivot))}});
        // With the ink centred on the pivot there would be no direction in which the bone could
        // trail. The tip is set twice as far from the pivot as the ink's centre, about where the
        // far end of the limb lies.
        if (bone.lag != 0 && bone.ink && Distance(bone.ink->centre(), bone.pivot) > 1) {
            entry["lag"] = bone.lag;
            entry["tip"] = ToJson(ToWorld(bone.ink->centre() - bone.pivot) * 2);
        }
    }
    for (const RigParts::Slot& slot : parts.slots) {
        json attachments = json::array();
        for (const std::string& name : slot.attachments) {
            // Both counts are read before the push, so they are the indices that RigParts used to
            // name the sprites: the second attachment of slot 3 on the sheet "hero" is "hero/3.1".
            attachments.push_back(
                {{"name", name}, {"sprite", fmt::format("{}/{}.{}", sheet, rig["slots"].size(), attachments.size())}});
        }
        rig["slots"].push_back({{"name", slot.name},
                                {"bone", slot.bone},
                                {"untinted", slot.untinted},
                                {"shown", slot.shown},
                                {"attachments", attachments}});
    }
    return rig;
}

// Bounds from the YAML win, then the extent of what shows at rest. If nothing counts towards that,
// the root's ink is used, which includes the shadow and hidden slots, and at last an empty
// rectangle.
Rect BoundsOf(const RigSource& source, const RigParts& parts) {
    const std::vector<Node> edges = source.bounds.Items();
    if (edges.empty()) {
        return parts.bounds.value_or(parts.bones.front().ink.value_or(Rect()));
    }
    if (edges.size() != 4) {
        source.bounds.Fail("expected [left, top, right, bottom]");
    }
    return {{edges[0].Number(), edges[1].Number()}, {edges[2].Number(), edges[3].Number()}};
}

Outputs Bake(const RigSource& source, const std::string& path) {
    const RigParts parts(*source.drawing);
    json rig = Describe(parts, path);
    rig["min"] = ToJson(ToWorld(BoundsOf(source, parts)).min);
    rig["max"] = ToJson(ToWorld(BoundsOf(source, parts)).max);
    rig["animations"] = json::object();
    for (const auto& [name, animation] : source.animations) {
        rig["animations"][name] = CompileAnimation(animation, source.motions, parts, source.inherited.contains(name));
    }
    Outputs outputs = parts.atlas.Write(path);
    outputs[path + ".rig"] = rig.dump();
    return outputs;
}

/// The motion's text and that of every motion that it uses.
std::string DumpWithUses(const Node& motion, const Motions& motions, std::set<std::string>& seen) {
    // `seen` is shared by all animations of a rig, so a motion that two of them use is added once,
    // and motions that use each other cannot recurse for ever. A use is either a plain name or a
    // mapping with "motion".
    std::string dump = motion.Dump();
    for (const Node& use : motion["use"].Items()) {
        const std::string name = use["motion"].Text(use.scalar);
        if (motions.contains(name) && seen.insert(name).second) {
            dump += DumpWithUses(motions.at(name), motions, seen);
        }
    }
    return dump;
}

Job Plan(const Node& raw, const Values& values, const std::string& path, const Content& content) {
    const RigSource source = Resolve(raw, values, content);
    // Outputs are cached by these inputs, so whatever changes the result has to show in them.
    // Library motions count only if an animation reaches them, and editing another one leaves this
    // rig's job as it was.
    std::string inputs = path + source.drawing->Dump() + source.bounds.Dump();
    std::set<std::string> seen;
    for (const auto& [name, animation] : source.animations) {
        inputs += DumpWithUses(animation, source.motions, seen);
    }
    // Captured by value, as the job runs long after this function has returned.
    return {raw.where, inputs, [=] { return Bake(source, path); }};
}

}  // namespace

void LoadMotionLibrary(const std::vector<std::filesystem::path>& files) {
    motionLibrary.clear();
    for (const auto& file : files) {
        for (const Node& motion : Node::Load(file).Expanded({}).children) {
            // Names are shared by all files, so a second motion of the same name is refused,
            // whichever file it is in.
            if (!motionLibrary.try_emplace(motion.key, motion).second) {
                motion.Fail(fmt::format("there is a motion \"{}\" already", motion.key));
            }
        }
    }
}

std::vector<Job> PlanRig(const std::filesystem::path& file, const Content& content) {
    const Node raw = Node::Load(file);
    std::vector<Job> jobs;
    // Without variants, one empty node makes the loop run once, with no values.
    for (const Node& variant : raw["variants"] ? raw["variants"].Expanded({}).Items() : std::vector{Node()}) {
        Values values = variant.AsValues({});
        const std::string path = Substitute(raw["path"].Text(content.DefaultPath(file)), values, raw.where);
        json skins;
        for (const Node& skin : raw["skins"].children) {
            // Sets the value "skin" as well, so the rig's texts can refer to the skin being
            // planned.
            skins.push_back(values["skin"] = skin.key);
            const Node dressed = raw.OverlaidWith(skin.Without("values").Without("motions"));
            Node motions = raw["motions"].OverlaidWith(skin["motions"]);
            // Resolve looks the merged motions up by this key.
            motions.key = "motions";
            jobs.push_back(Plan(dressed.OverlaidWith({.children = {motions}}), skin["values"].AsValues(values),
                                path + "@" + skin.key, content));
        }
        // `skins` stays null unless there was a skin to push. With skins no rig is baked under the
        // plain path: that file only lists their names, and each rig lies at a path such as
        // "hero@red".
        if (skins.is_null()) {
            jobs.push_back(Plan(raw, values, path, content));
        } else {
            const Outputs list{{path + ".rig", json{{"skins", skins}}.dump()}};
            jobs.push_back({raw.where, path + skins.dump(), [=] { return list; }});
        }
    }
    return jobs;
}

}  // namespace tavo::bake
