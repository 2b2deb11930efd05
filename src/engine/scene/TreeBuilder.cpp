/*
 * Turns scene data into objects in two passes. `Build` makes the tree and notes each component
 * beside its JSON entry; `SetFields` then fills them in, when every object that a field may name
 * exists. The notes point into the JSON given to `Build`, which must therefore outlive
 * `SetFields`.
 */
#include "engine/scene/TreeBuilder.h"

#include <nlohmann/json.hpp>

namespace tavo {
namespace {

// A missing member yields a shared null, over which a loop runs zero times. Returning a reference
// matters, as `Build` keeps the addresses of the entries.
const nlohmann::json& Member(const nlohmann::json& data, const char* name) {
    static const nlohmann::json nothing;
    const auto member = data.find(name);
    return member == data.end() ? nothing : *member;
}

}  // namespace

Object& TreeBuilder::Build(const nlohmann::json& data, Object& parent) {
    Object& object = parent.AddDormantChild(data.value("name", ""));
    object.tag = data.value("tag", object.tag);
    object._active = data.value("active", true);
    object._rotation = data.value("rotation", 0.0f);
    // An absent key leaves the default: position 0, scale 1.
    for (const auto& [key, field] : {std::pair{"position", &object._position}, {"scale", &object._scale}}) {
        if (data.contains(key)) {
            Decode(FieldValue(data[key], object), *field);
        }
    }
    for (const auto& entry : Member(data, "components")) {
        const std::string type = entry.at("type");
        // An unknown type costs just that component; the object and its children are still built.
        if (auto component = _table.Make(type)) {
            component->SetEnabled(entry.value("enabled", true));
            _built.push_back({&object.Attach(std::move(component)), &entry});
        } else {
            Log::Fault("{}: no component \"{}\"", entry.value("source", ""), type);
        }
    }
    for (const auto& child : Member(data, "children")) {
        Build(child, object);
    }
    return object;
}

void TreeBuilder::SetFields() const {
    for (const auto& [component, data] : _built) {
        Fields fields;
        component->Describe(fields);
        for (const auto& [name, value] : Member(*data, "fields").items()) {
            // Caught field by field, so one bad value leaves the component's other fields to be
            // set.
            try {
                fields.Set(name, FieldValue(value, component->object()));
            } catch (const std::exception& error) {
                Log::Fault("{}: {}.{}: {}", data->value("source", ""), data->value("type", ""), name, error.what());
            }
        }
    }
}

}  // namespace tavo
