#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/resources/Clip.h"
#include "engine/resources/Sprite.h"

namespace tavo {

class Object;

/// A field's value as scene data gives it. Reading it as the wrong kind throws.
class FieldValue {
public:
    FieldValue(const nlohmann::json& data, Object& holder) : _data(data), _holder(holder) {}

    bool AsBool() const;
    float AsNumber() const;
    std::string AsText() const;
    /// The object at this path from the one that holds the field.
    Object& AsObject() const;
    /// The place of this text among `names`, for an enumeration declared in the same order.
    int AsChoice(std::initializer_list<std::string_view> names) const;

    bool isList() const;
    std::vector<FieldValue> Items() const;
    std::vector<std::pair<std::string, FieldValue>> Members() const;

private:
    const nlohmann::json& _data;
    Object& _holder;
};

// A field can be of any type that has a `Decode`.
void Decode(const FieldValue& value, bool& field);
void Decode(const FieldValue& value, int& field);
void Decode(const FieldValue& value, float& field);
void Decode(const FieldValue& value, std::string& field);
/// [x, y], or one number for both.
void Decode(const FieldValue& value, Vec2& field);
/// [left, bottom, right, top].
void Decode(const FieldValue& value, Rect& field);
/// "#rrggbb" or "#rrggbbaa".
void Decode(const FieldValue& value, Color& field);
void Decode(const FieldValue& value, Sprite& field);
void Decode(const FieldValue& value, Clip& field);
/// A list of paths, or a map from the names that the scene gives its clips to their paths.
void Decode(const FieldValue& value, std::vector<Clip>& field);
/// A path to an object; for a component, to the object that carries it. Defined in Object.h.
template <class T>
void Decode(const FieldValue& value, Ref<T>& field);

template <class T>
void Decode(const FieldValue& value, std::vector<T>& field) {
    field.clear();
    for (const FieldValue& item : value.Items()) {
        Decode(item, field.emplace_back());
    }
}

/// From each object and component of a tree to its twin in a copy of that tree.
using Twins = std::map<const Tracked*, Tracked*>;

/// The fields of one component that scene data may set and that a copy takes over.
class Fields {
public:
    template <class T>
    void operator()(std::string_view name, T& field) {
        _fields.push_back({name, &field, [&field](const FieldValue& value) { Decode(value, field); },
                           [&field](const void* source, const Twins& twins) {
                               field = *static_cast<const T*>(source);
                               FollowCopy(field, twins);
                           }});
    }

    /// Throws when there is no such field, or the value does not suit it.
    void Set(std::string_view name, const FieldValue& value) const;
    /// Takes the values of another component of the same class.
    void CopyFrom(const Fields& source, const Twins& twins) const;

private:
    struct Field {
        std::string_view name;
        const void* address;
        std::function<void(const FieldValue&)> decode;
        std::function<void(const void*, const Twins&)> copy;
    };

    template <class T>
    static void FollowCopy(T& /*field*/, const Twins& /*twins*/) {}

    template <class T>
    static void FollowCopy(Ref<T>& field, const Twins& twins) {
        if (const auto twin = twins.find(field.get()); twin != twins.end()) {
            field = static_cast<T*>(twin->second);
        }
    }

    template <class T>
    static void FollowCopy(std::vector<T>& field, const Twins& twins) {
        for (T& item : field) {
            FollowCopy(item, twins);
        }
    }

    std::vector<Field> _fields;
};

}  // namespace tavo
