/*
 * Bakes scene, template and data sources from YAML nodes to JSON. AddResource and AddTemplate fill
 * the tables of known resources, sprite places and template bodies; the const bake methods only
 * read them, so whatever a source names has to be added before it is baked. BakeObject works down
 * the object tree: it merges in the template, gathers the components, then works out the place,
 * whose transform it hands to the children. BakeData uses none of these tables.
 */
#include "bake/scenes/SceneBaker.h"

#include <cctype>

#include "bake/pictures/Atlas.h"

namespace tavo::bake {
namespace {

using nlohmann::json;

// Plain texts go by this too: a component's text that starts with "/" or "./" is looked up as a
// resource and fails if there is none.
bool IsReference(const Node& value) { return value.scalar.starts_with('/') || value.scalar.starts_with("./"); }

bool IsComponent(const Node& member) { return std::isupper(static_cast<unsigned char>(member.key[0])) != 0; }

Node LoadExpanded(const std::filesystem::path& file, const Values& settings = {}) {
    const Node raw = Node::Load(file);
    return raw.Without("values").Expanded(raw["values"].AsValues(settings));
}

/// Numbers and truth values where YAML has them unquoted; the other scalars as `text` makes them.
json ToJson(const Node& value, const std::function<std::string(const Node&)>& text) {
    if (value.kind == Node::Kind::Scalar) {
        std::string scalar = value.scalar;
        // JSON wants a digit before the point, so ".5" becomes "0.5" and "-.5" becomes "-0.5".
        // Only the copy changes: "./hat" turns into "0./hat", does not parse, and `text` still
        // gets the original.
        if (scalar.starts_with('.') || scalar.starts_with("-.")) {
            scalar.insert(scalar.find('.'), "0");
        }
        // A failed parse gives a discarded value instead of throwing. A parsed null also falls
        // through to `text`, and a quoted "12" stays a string.
        const json parsed = json::parse(scalar, nullptr, false);
        return !value.quoted && (parsed.is_number() || parsed.is_boolean()) ? parsed : json(text(value));
    }
    json result = value.kind == Node::Kind::List ? json::array() : json::object();
    for (const Node& child : value.children) {
        (result.is_array() ? result.emplace_back() : result[child.key]) = ToJson(child, text);
    }
    return result;
}

/// "box", "outline", a factor by which to enlarge the picture's box, or [left, top, right, bottom].
std::pair<std::string, json> ColliderOf(const Node& collider) {
    if (collider.scalar == "box" || collider.scalar == "outline") {
        return {collider.scalar == "box" ? "BoxCollider" : "OutlineCollider", json::object()};
    }
    const std::vector<Node> edges = collider.Items();
    if (edges.size() != 4) {
        return {"BoxCollider", {{"enlarge", bake::ToJson(collider.Point())}}};
    }
    const Rect box = ToWorld(Rect{{edges[0].Number(), edges[1].Number()}, {edges[2].Number(), edges[3].Number()}});
    return {"BoxCollider", {{"box", {box.min.x, box.min.y, box.max.x, box.max.y}}}};
}

json RectFields(const Node& rect) {
    if (rect.scalar == "fill") {
        return {{"anchors", {0, 0, 1, 1}}};
    }
    rect.Allow({"anchor", "anchors", "pivot", "size", "at"});
    json fields = ToJson(rect.Without("at").Without("anchor"), [](const Node& value) { return value.scalar; });
    if (rect["anchor"]) {
        // A single anchor is an area without extent: [0.5, 1] becomes [0.5, 1, 0.5, 1]. It wins
        // over `anchors`.
        const Vec2 anchor = rect["anchor"].Point();
        fields["anchors"] = {anchor.x, anchor.y, anchor.x, anchor.y};
    }
    return fields;
}

}  // namespace

void SceneBaker::AddResource(const std::string& file, const std::string& bytes) {
    const std::string path = file.substr(0, file.rfind('.'));
    // For "ui/icons.sheet", a place called "star" is added as "ui/icons/star"; the sheet itself
    // gets no entry.
    if (file.ends_with(".sheet")) {
        const json places = json::parse(bytes).value("places", json::object());
        for (const auto& [name, place] : places.items()) {
            _resources.insert(path + "/" + name);
            _places[path + "/" + name] = place;
        }
    } else {
        _resources.insert(path);
    }
}

void SceneBaker::AddTemplate(const std::filesystem::path& file) {
    const Node source = LoadExpanded(file);
    const std::string path = source["path"].Text(_content.DefaultPath(file));
    // `path` is taken out because BakeObject would reject it as an unknown member.
    _templates[path] = source.Without("path");
    _resources.insert(path);
}

Outputs SceneBaker::BakeScene(const std::filesystem::path& file) const {
    const Node source = LoadExpanded(file);
    source.Allow({"scene", "objects"});
    json objects = json::array();
    for (const Node& object : source.Required("objects").Items()) {
        objects.push_back(BakeObject(object, {}));
    }
    return {{"scenes/" + source.Required("scene").Text() + ".scene", json{{"objects", objects}}.dump()}};
}

Outputs SceneBaker::BakeTemplate(const std::filesystem::path& file) const {
    const std::string path = LoadExpanded(file)["path"].Text(_content.DefaultPath(file));
    // The body comes from AddTemplate, which must have seen this file; otherwise `at` throws.
    return {{path + ".template", BakeObject(_templates.at(path), {}).dump()}};
}

std::string SceneBaker::ResourcePath(const Node& reference) const {
    const std::string text = reference.Text();
    // A "./" name goes by the folder of the file that holds the reference: "./hat" in
    // "people/cook.scene.yaml" gives "people/hat", while "/ui/star" gives "ui/star" anywhere.
    const auto folder = reference.where.file.parent_path().lexically_relative(_content.root);
    const std::string path = text.starts_with('/') ? text.substr(1) : (folder / text).lexically_normal().string();
    // Without the first test, a bare "hat" would pass as "./hat".
    if (!IsReference(reference) || !_resources.contains(path)) {
        reference.Fail(fmt::format("no resource \"{}\" (write \"./name\" for this folder's, \"/path\" for any)", text));
    }
    return path;
}

json SceneBaker::BakeValue(const Node& value) const {
    return ToJson(value, [this](const Node& text) { return IsReference(text) ? ResourcePath(text) : text.scalar; });
}

Node SceneBaker::Inlined(const Node& object) const {
    const Node& reference = object["template"];
    if (!reference) {
        return object;
    }
    const auto found = _templates.find(ResourcePath(reference));
    if (found == _templates.end()) {
        reference.Fail("this is not a template");
    }
    // The template may name a template in turn, so it is filled in first.
    const Node base = Inlined(found->second);
    Node changes = object.Without("template");
    for (Node& member : changes.children) {
        const Node& inherited = base[member.key];
        // Maps merge with the inherited ones, so changing one field of a component keeps its
        // others. Children add up: [a, b] in the template and [c] here give [a, b, c]. Anything
        // else replaces what was inherited.
        if (member.kind == Node::Kind::Map) {
            member.children = inherited.OverlaidWith(member).children;
        } else if (member.key == "children") {
            member.children.insert(member.children.begin(), inherited.children.begin(), inherited.children.end());
        }
    }
    return base.OverlaidWith(changes);
}

json SceneBaker::BakeObject(const Node& source, const Affine& parentToWorld) const {
    const Node object = Inlined(source);
    Node plain = object;
    // Component names are open, so only the other members are checked against the list.
    std::erase_if(plain.children, IsComponent);
    plain.Allow({"name", "tag", "active", "at", "place", "rotation", "scale", "rect", "sprite", "image", "rig", "skin",
                 "animation", "layer", "order", "color", "alpha", "collider", "children"});

    // An unnamed object is called after its picture or place: "/ui/icons/star" gives "star". With
    // neither, the name is empty.
    const std::string picture = object["sprite"].Text(object["image"].Text(object["place"].Text("")));
    json baked{{"name", object["name"].Text(picture.substr(picture.rfind('/') + 1))},
               {"components", ComponentsOf(object)}};
    if (object["tag"]) {
        baked["tag"] = object["tag"].Text();
    }
    if (!object["active"].Flag(true)) {
        baked["active"] = false;
    }
    const Affine toWorld = Place(object, parentToWorld, baked);
    for (const Node& child : object["children"].Items()) {
        baked["children"].push_back(BakeObject(child, toWorld));
    }
    return baked;
}

Affine SceneBaker::Place(const Node& object, const Affine& parentToWorld, json& baked) const {
    Vec2 position = object["rect"] ? object["rect"]["at"].Point() : ToWorld(object["at"].Point());
    float rotation = -object["rotation"].Number(0);
    // A "./" sprite without `at` stands where it was drawn. An explicit `place` wins over that,
    // and `at` is then an offset from it.
    const bool drawnInPlace = !object["at"] && object["sprite"].Text("").starts_with("./");
    if (const Node& place = object["place"] || !drawnInPlace ? object["place"] : object["sprite"]) {
        const auto found = _places.find(ResourcePath(place));
        if (found == _places.end()) {
            place.Fail("this is neither a sprite nor a marker");
        }
        const json& drawn = found->second;
        // Drawn positions are in world space, baked ones relative to the parent. Under an
        // unrotated, unscaled parent at (2, 0), a sprite drawn at (5, 1) gets (3, 1).
        position += parentToWorld.Inverse().value_or(Affine()).Point({drawn["position"][0], drawn["position"][1]});
        rotation += drawn["rotation"].get<float>();
    }
    const Vec2 scale = object["scale"].Point({1, 1});
    baked["position"] = bake::ToJson(position);
    baked["rotation"] = rotation;
    baked["scale"] = bake::ToJson(scale);
    // What starts at a scale of 0 is meant to grow to 1, and its children to be in their places then.
    return parentToWorld * Affine::From(position, rotation, scale == Vec2() ? Vec2{1, 1} : scale);
}

json SceneBaker::ComponentsOf(const Node& object) const {
    json components = json::array();
    // Finds the component's entry or adds it, with the first member that asked for it as its
    // source. The reference points into `components`, so it must not be kept past the next call,
    // which may move the entries.
    const auto fieldsOf = [&](const std::string& type, const Node& origin) -> json& {
        const auto same = std::ranges::find_if(components, [&](const json& entry) { return entry["type"] == type; });
        const std::string source =
            Location{origin.where.file.lexically_relative(_content.root), origin.where.line}.text();
        return (same != components.end() ? *same
                                         : components.emplace_back(json{{"type", type}, {"source", source}}))["fields"];
    };

    if (const Node& rect = object["rect"]) {
        fieldsOf("UiRect", rect) = RectFields(rect);
    }
    // One renderer gets the shorthand members below. The loop overrides this first choice: rig
    // wins over image, image over sprite, and each of them over text or particles.
    std::string renderer = object["ParticleEffect"] ? "ParticleEffect"
                           : object["Text"]         ? "Text"
                           : object["RichText"]     ? "RichText"
                                                    : "";
    for (const auto& [key, type, field] :
         {std::tuple{"sprite", "SpriteRenderer", "sprite"}, {"image", "Image", "sprite"}, {"rig", "Skeleton", "rig"}}) {
        renderer = object[key] || object[type] ? type : renderer;
        if (object[key]) {
            fieldsOf(type, object[key])[field] = ResourcePath(object[key]);
        }
    }
    for (const char* key : {"skin", "animation", "layer", "order", "color", "alpha"}) {
        if (const Node& value = object[key]) {
            if (renderer.empty()) {
                value.Fail("the object draws nothing");
            }
            fieldsOf(renderer, value)[key] = BakeValue(value);
        }
    }
    if (const Node& collider = object["collider"]) {
        auto [type, fields] = ColliderOf(collider);
        fieldsOf(type, collider) = std::move(fields);
    }
    // Written-out components come last so that their fields win: with `order: 1` and
    // `SpriteRenderer: {order: 3}` the result is 3.
    for (const Node& member : object.children) {
        if (IsComponent(member)) {
            fieldsOf(member.key, member).update(BakeValue(member));
        }
    }
    for (json& component : components) {
        json& fields = component["fields"];
        component["enabled"] = fields.value("enabled", true);
        fields.erase("enabled");
        if (component["type"] == renderer && fields.contains("alpha")) {
            // An alpha of 0.5 gives 127.5, rounded to 128, so "#ff8800" becomes "#ff880080". An
            // alpha already in the color is cut off by the substr.
            const auto alpha = std::lround(fields["alpha"].get<float>() * 255);
            fields["color"] = fmt::format("{}{:02x}", fields.value("color", "#ffffff").substr(0, 7), alpha);
            fields.erase("alpha");
        }
    }
    return components;
}

Outputs BakeData(const std::filesystem::path& file, const Content& content) {
    // Scenes and templates are loaded without the build's settings; data gets them. References in
    // data stay plain text.
    const Node source = LoadExpanded(file, content.settings);
    source.Allow({"path", "data"});
    const json data = ToJson(source.Required("data"), [](const Node& text) { return text.scalar; });
    return {{source["path"].Text(content.DefaultPath(file)) + ".json", data.dump()}};
}

}  // namespace tavo::bake
