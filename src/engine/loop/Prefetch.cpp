#include "engine/loop/Prefetch.h"

#include <nlohmann/json.hpp>

#include "engine/core/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/Rig.h"

namespace tavo {
namespace {

/// How far from the middle of the screen, in screens, a thing's pictures are left for when it comes near.
constexpr float farOff = 1.5f;

/// Asks for the pictures that an object and its children name, keeping what holds them.
void PrefetchObject(const nlohmann::json& object, Vec2 at, std::vector<std::shared_ptr<const void>>& held) {
    if (!object.value("active", true)) {
        return;
    }
    if (const auto position = object.find("position"); position != object.end() && position->size() == 2) {
        at += Vec2{position->at(0).get<float>(), position->at(1).get<float>()};
    }
    const Vec2 reach = Screen::worldSize() * farOff;
    if (std::abs(at.x) > reach.x || std::abs(at.y) > reach.y) {
        return;
    }
    const auto want = [&](const Sprite& sprite) {
        if (sprite) {
            Prefetch(sprite);
            held.push_back(sprite);
        }
    };
    for (const auto& component : object.value("components", nlohmann::json::array())) {
        const auto& fields = component.value("fields", nlohmann::json::object());
        if (!component.value("enabled", true) || !fields.is_object()) {
            continue;
        }
        for (const auto& [key, value] : fields.items()) {
            if (key == "rig" && value.is_string()) {
                if (const Rig rig = LoadRig(value.get<std::string>(), fields.value("skin", std::string()))) {
                    held.push_back(rig);
                    for (const auto& slot : rig->slots) {
                        for (const auto& attachment : slot.attachments) {
                            want(attachment.sprite);
                        }
                    }
                }
            } else if (value.is_string() && value.get_ref<const std::string&>().find('/') != std::string::npos) {
                want(FindSprite(value.get<std::string>()));
            }
        }
    }
    for (const auto& child : object.value("children", nlohmann::json::array())) {
        PrefetchObject(child, at, held);
    }
}

}  // namespace

void Prefetch(const Coming& coming) {
    std::vector<std::shared_ptr<const void>> held;
    // A file that the loading would find fault with is left to it.
    const auto walk = [&](const auto& visit) {
        try {
            visit();
        } catch (const nlohmann::json::exception&) {
        }
    };
    for (const std::string& name : coming.scenes) {
        if (const auto data = Resources::ReadJson("scenes/" + name + ".scene")) {
            walk([&] {
                for (const auto& object : data->value("objects", nlohmann::json::array())) {
                    PrefetchObject(object, {}, held);
                }
            });
        }
    }
    for (const std::string& path : coming.templates) {
        if (const auto data = Resources::ReadJson(path + ".template")) {
            walk([&] { PrefetchObject(*data, {}, held); });
        }
    }
    for (const std::string& path : coming.sprites) {
        if (const Sprite sprite = FindSprite(path)) {
            Prefetch(sprite);
            held.push_back(sprite);
        }
    }
    Scenes::HoldFor(coming.scenes, std::move(held));
}

}  // namespace tavo
