#pragma once

#include "engine/scene/Object.h"

namespace tavo {

/// A ready-made object among the resources.
struct Template {
    std::string path;

    /// Makes one under `parent`, or at the top of the active scene, placed in its parent as the template says.
    /// A missing template is a fault, and gives an empty object.
    Object& Instantiate(Object* parent = nullptr) const;
};

inline void Decode(const FieldValue& value, Template& field) { field.path = value.AsText(); }

}  // namespace tavo
