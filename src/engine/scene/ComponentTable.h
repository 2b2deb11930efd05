#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace tavo {

/// The components that scene data may name.
class ComponentTable {
public:
    template <class T>
    void Add(std::string name) {
        _factories[std::move(name)] = &Component::Make<T>;
    }

    /// Nothing for a name that is not in the table.
    std::unique_ptr<Component> Make(const std::string& name) const {
        const auto factory = _factories.find(name);
        return factory == _factories.end() ? nullptr : factory->second();
    }

private:
    std::map<std::string, Component::Factory> _factories;
};

}  // namespace tavo
