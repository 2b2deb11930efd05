/*
 * Builds a shared rig out of its JSON file and samples its curves. The order of reading matters:
 * bones and slots come first because they lay out the rest pose, then the animations, whose curves
 * are stored as places in that pose, and last the reach, which is worked out from both. A rig is
 * cached under its file name, skin included, and a file that cannot be read gives null. Reading
 * ahead runs no part of this build and only names the further files that the rig will want.
 */
#include "engine/skeleton/Rig.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace tavo {
namespace {

using nlohmann::json;

std::string RigFile(const std::string& path, const std::string& skin) {
    return (skin.empty() ? path : path + "@" + skin) + ".rig";
}

Vec2 PointFrom(const json& pair) { return {pair.at(0), pair.at(1)}; }

void ReadParts(const json& data, RigData& rig) {
    for (const json& bone : data.at("bones")) {
        rig.bones.push_back({bone.at("name"), bone.at("parent"), PointFrom(bone.at("offset")), bone.value("lag", 0.0f),
                             PointFrom(bone.value("tip", json{0, 0}))});
        // Six values in the order of BoneProperty. Position and rotation are 0 because a pose
        // holds the departure from the bone's offset, while scales and alpha are factors and rest
        // at 1. No slot may add its values before the last bone has, since slot places start after
        // all the bones.
        rig.restPose.insert(rig.restPose.end(), {0, 0, 0, 1, 1, 1});
    }
    for (const json& entry : data.at("slots")) {
        RigData::Slot& slot =
            rig.slots.emplace_back(entry.at("name"), entry.at("bone"), entry.value("untinted", false));
        for (const json& attachment : entry.at("attachments")) {
            slot.attachments.push_back({attachment.at("name"), LoadSprite(attachment.at("sprite"))});
        }
        // The index of the attachment shown, the first unless the file says otherwise, then the
        // alpha. A negative index shows nothing.
        rig.restPose.insert(rig.restPose.end(), {entry.value("shown", 0.0f), 1});
    }
}

RigData::Curve CurveFrom(const json& data, const RigData& rig) {
    const int target = data.contains("bone") ? data["bone"] : data.at("slot");
    const int property = data.at("property");
    RigData::Curve curve{.times = data.at("times"), .values = data.at("values")};
    // Shown is an index, so blending from 0 to 2 would flash attachment 1 on the way. The slot has
    // to be checked as well, because a bone's X has the same number as Shown.
    curve.stepped = data.contains("slot") && property == RigData::Shown;
    // With 3 bones, the alpha of slot 1 lands at 3 * 6 + 1 * 2 + 1 = 21.
    curve.property = data.contains("bone") ? RigData::PlaceOf(target, static_cast<RigData::BoneProperty>(property))
                                           : rig.PlaceOf(target, static_cast<RigData::SlotProperty>(property));
    return curve;
}

/// The rest bounds grown by the furthest that each bone is moved, all added up, as though every bone carried the
/// rest, and by the size of the whole once more for what turning and stretching may sweep.
Rect ReachOf(const RigData& rig) {
    const int bonePlaces = static_cast<int>(rig.bones.size()) * RigData::BonePropertyCount;
    std::vector<Vec2> furthest(rig.bones.size());
    for (const auto& [name, animation] : rig.animations) {
        for (const RigData::Curve& curve : animation.curves) {
            // Place 13 is bone 2 (13 / 6) and its Y (13 % 6 = 1). Slot places lie past the bones
            // and are skipped before this remainder could mislead.
            const int property = curve.property % RigData::BonePropertyCount;
            if (curve.property >= bonePlaces || (property != RigData::X && property != RigData::Y)) {
                continue;
            }
            float& moved = property == RigData::X ? furthest[curve.property / RigData::BonePropertyCount].x
                                                  : furthest[curve.property / RigData::BonePropertyCount].y;
            for (const float value : curve.values) {
                moved = std::max(moved, std::abs(value - rig.restPose[curve.property]));
            }
        }
    }
    // Bounds of 2 by 4 with two bones that move at most 1 and 0.5 sideways grow by 3.5 on the left
    // and right and by 4 above and below.
    Vec2 grow = rig.bounds.size();
    for (const Vec2 moved : furthest) {
        grow += moved;
    }
    return {rig.bounds.min - grow, rig.bounds.max + grow};
}

Rig ReadRig(const std::string& path, const std::string& file) {
    const auto data = Resources::ReadJson(file);
    if (!data) {
        Log::Fault("no rig \"{}\"", file);
        return nullptr;
    }
    if (data->contains("skins")) {
        // The undressed file only lists its skins, so the first one's file is read in its place.
        // The path is passed on without the skin, which lets another skin's file name be made from
        // it later.
        return ReadRig(path, RigFile(path, data->at("skins").at(0)));
    }
    auto rig = std::make_shared<RigData>();
    rig->path = path;
    rig->bounds = {PointFrom(data->at("min")), PointFrom(data->at("max"))};
    ReadParts(*data, *rig);
    for (const auto& [name, entry] : data->at("animations").items()) {
        RigData::Animation& animation = rig->animations[name];
        animation.name = name;
        animation.length = entry.at("length");
        animation.cut = entry.value("cut", false);
        for (const json& curve : entry.at("curves")) {
            animation.curves.push_back(CurveFrom(curve, *rig));
        }
        for (const json& event : entry.at("events")) {
            animation.events.push_back({event.at("time"), event.at("name"), event.at("text")});
        }
    }
    rig->reach = ReachOf(*rig);
    return rig;
}

}  // namespace

// Needs at least one key, with times in rising order. Before the first key and after the last the
// nearest value holds. With times 0, 1, 3 and values 0, 10, 20, time 2 finds next = 2 and gives
// halfway from 10 to 20, which is 15. The key at next is strictly later than the time and the one
// before it is not, so the division is never by zero, even when two keys share a time.
float RigData::Curve::At(float time) const {
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
    if (next == 0) {
        return values.front();
    }
    if (next == times.size() || stepped) {
        return values[next - 1];
    }
    return Lerp(values[next - 1], values[next], (time - times[next - 1]) / (times[next] - times[next - 1]));
}

std::shared_ptr<const void> ReadRigAhead(const std::string& path, const std::string& skin) {
    // A rig of several skins is dressed in its first; the sheets are those of its sprites' names, most often.
    return Resources::ReadJsonAhead(RigFile(path, skin), [path](const json& data) {
        // A set, because many sprites share one sheet. Lists that the file lacks count as empty
        // here.
        std::set<std::string> files;
        if (const auto skins = data.find("skins"); skins != data.end() && !skins->empty() && skins->at(0).is_string()) {
            files.insert(RigFile(path, skins->at(0).get<std::string>()));
        }
        for (const json& slot : data.value("slots", json::array())) {
            for (const json& attachment : slot.value("attachments", json::array())) {
                const std::string sprite = attachment.value("sprite", "");
                // The sprite "animals/fox/ear" names "animals/fox.sheet". A name without a folder
                // before its last slash names no sheet.
                if (const auto slash = sprite.rfind('/'); slash != std::string::npos && slash > 0) {
                    files.insert(sprite.substr(0, slash) + ".sheet");
                }
            }
        }
        return std::vector<std::string>(files.begin(), files.end());
    });
}

Rig LoadRig(const std::string& path, const std::string& skin) {
    const std::string file = RigFile(path, skin);
    return Resources::Cached<RigData>(file, [&] { return ReadRig(path, file); });
}

}  // namespace tavo
