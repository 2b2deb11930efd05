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

/// How deep templates that name templates are followed.
constexpr int deepestTemplate = 2;

/// Readies what a coming scene will show, keeping what holds it.
class Walk {
public:
    std::vector<std::shared_ptr<const void>> held;

    /// Asks for the pictures that an object and its children name. Of a thing placed far off, only its rig's file is
    /// read, since the scene will need the rig as it loads but not yet its pictures.
    void Object(const nlohmann::json& object, Vec2 at, bool near) {
        if (!object.value("active", true)) {
            return;
        }
        if (const auto position = object.find("position"); position != object.end() && position->size() == 2) {
            at += Vec2{position->at(0).get<float>(), position->at(1).get<float>()};
        }
        const Vec2 reach = Screen::worldSize() * farOff;
        near = near && std::abs(at.x) <= reach.x && std::abs(at.y) <= reach.y;
        for (const auto& component : object.value("components", nlohmann::json::array())) {
            const auto& fields = component.value("fields", nlohmann::json::object());
            if (!component.value("enabled", true) || !fields.is_object()) {
                continue;
            }
            for (const auto& [key, value] : fields.items()) {
                if (key == "rig" && value.is_string()) {
                    Rig(value.get<std::string>(), fields.value("skin", std::string()), near);
                } else if (value.is_string() && value.get_ref<const std::string&>().find('/') != std::string::npos) {
                    Named(value.get<std::string>(), near);
                } else {
                    RigsWithin(value);
                }
            }
        }
        for (const auto& child : object.value("children", nlohmann::json::array())) {
            Object(child, at, near);
        }
    }

    /// A template, where the coming scene will make it, which is near the view.
    void Template(const std::string& path) {
        if (const auto data = TemplateData(path)) {
            Object(*data, {}, true);
        }
    }

    /// A rig, which a script of the coming scene will show near the view.
    void Rig(const std::string& path, const std::string& skin, bool near) {
        if (!near) {
            held.push_back(ReadRigAhead(path, skin));
        } else if (const tavo::Rig rig = LoadRig(path, skin)) {
            held.push_back(rig);
            for (const auto& slot : rig->slots) {
                for (const auto& attachment : slot.attachments) {
                    Picture(attachment.sprite);
                }
            }
        }
    }

private:
    /// A sprite, or a template that a script will make copies of where it likes: of these, the rigs are only read,
    /// since such a script may park many things far off, while the pictures of their plain sprites are readied.
    void Named(const std::string& path, bool near) {
        if (Resources::Exists(path + ".template")) {
            if (_depth < deepestTemplate) {
                if (const auto data = TemplateData(path)) {
                    ++_depth;
                    Object(*data, {}, false);
                    --_depth;
                }
            }
        } else if (near || _depth > 0) {
            Picture(FindSprite(path));
        }
    }

    /// The rigs that a field names within lists and records, as of the things that a script will make.
    void RigsWithin(const nlohmann::json& value) {
        if (value.is_object()) {
            if (const auto rig = value.find("rig"); rig != value.end() && rig->is_string()) {
                Rig(rig->get<std::string>(), value.value("skin", std::string()), false);
            }
        }
        if (value.is_object() || value.is_array()) {
            for (const auto& inner : value) {
                RigsWithin(inner);
            }
        }
    }

    void Picture(const Sprite& sprite) {
        if (sprite) {
            Prefetch(sprite);
            held.push_back(sprite);
        }
    }

    /// Kept in the cache, where making the template will find it.
    std::shared_ptr<const nlohmann::json> TemplateData(const std::string& path) {
        const std::string file = path + ".template";
        auto data = Resources::Cached<nlohmann::json>(file, [&] { return Resources::ReadJson(file); });
        held.push_back(data);
        return data;
    }

    int _depth = 0;
};

}  // namespace

void Prefetch(const Coming& coming) {
    Walk walk;
    // A file that the loading would find fault with is left to it.
    const auto guarded = [&](const auto& visit) {
        try {
            visit();
        } catch (const nlohmann::json::exception&) {
        }
    };
    // The scene's file, parsed here, is kept for its loading.
    for (const std::string& name : coming.scenes) {
        const std::string file = "scenes/" + name + ".scene";
        walk.held.push_back(Resources::ReadJsonAhead(file));
        if (const auto data = Resources::ReadJson(file)) {
            guarded([&] {
                for (const auto& object : data->value("objects", nlohmann::json::array())) {
                    walk.Object(object, {}, true);
                }
            });
        }
    }
    for (const std::string& path : coming.templates) {
        guarded([&] { walk.Template(path); });
    }
    for (const std::string& path : coming.rigs) {
        guarded([&] { walk.Rig(path, "", true); });
    }
    for (const std::string& path : coming.sprites) {
        if (const Sprite sprite = FindSprite(path)) {
            Prefetch(sprite);
            walk.held.push_back(sprite);
        }
    }
    Scenes::HoldFor(coming.scenes, std::move(walk.held));
}

}  // namespace tavo
