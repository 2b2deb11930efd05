#pragma once

#include "engine/scene/ComponentTable.h"
#include "engine/scene/Object.h"

namespace tavo {

/// Makes objects from scene data. Private to this folder.
class TreeBuilder {
public:
    explicit TreeBuilder(const ComponentTable& table) : _table(table) {}

    /// Adds the described object and its children to `parent`, dormant and with their fields still unset.
    Object& Build(const nlohmann::json& data, Object& parent);
    /// Sets the fields of everything built, which may refer to any object of it.
    void SetFields() const;

private:
    struct Built {
        Component* component;
        const nlohmann::json* data;
    };

    const ComponentTable& _table;
    std::vector<Built> _built;
};

}  // namespace tavo
