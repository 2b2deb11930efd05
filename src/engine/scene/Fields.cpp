/*
 * Turns the JSON values of scene data into typed component fields. Set finds a field by name and
 * calls its stored decoder, which leads to the Decode overload for its type; the overloads read
 * through FieldValue, which throws on a value of the wrong kind. CopyFrom bypasses JSON and copies
 * straight from another component's fields.
 */
#include "engine/scene/Fields.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "engine/scene/Object.h"

namespace tavo {

bool FieldValue::AsBool() const { return _data.get<bool>(); }

float FieldValue::AsNumber() const { return _data.get<float>(); }

std::string FieldValue::AsText() const {
    // Pieces are often named by their number, which scene data does not bother to quote.
    return _data.is_number_integer() ? _data.dump() : _data.get<std::string>();
}

Object& FieldValue::AsObject() const {
    Object* object = _holder.Find(AsText());
    if (!object) {
        throw std::runtime_error(fmt::format("no object at \"{}\"", AsText()));
    }
    return *object;
}

int FieldValue::AsChoice(std::initializer_list<std::string_view> names) const {
    const auto* found = std::ranges::find(names, AsText());
    if (found == names.end()) {
        throw std::runtime_error(fmt::format("\"{}\" is not one of the choices", AsText()));
    }
    return static_cast<int>(found - names.begin());
}

bool FieldValue::isList() const { return _data.is_array(); }

std::vector<FieldValue> FieldValue::Items() const {
    // The items refer into this JSON and must not outlive it.
    std::vector<FieldValue> items;
    for (const auto& item : _data.get_ref<const nlohmann::json::array_t&>()) {
        items.emplace_back(item, _holder);
    }
    return items;
}

std::vector<std::pair<std::string, FieldValue>> FieldValue::Members() const {
    std::vector<std::pair<std::string, FieldValue>> members;
    for (const auto& [name, member] : _data.get_ref<const nlohmann::json::object_t&>()) {
        members.emplace_back(name, FieldValue(member, _holder));
    }
    return members;
}

void Decode(const FieldValue& value, bool& field) { field = value.AsBool(); }
// The fraction is dropped: 2.9 gives 2.
void Decode(const FieldValue& value, int& field) { field = static_cast<int>(value.AsNumber()); }
void Decode(const FieldValue& value, float& field) { field = value.AsNumber(); }
void Decode(const FieldValue& value, std::string& field) { field = value.AsText(); }
void Decode(const FieldValue& value, Sprite& field) { field = LoadSprite(value.AsText()); }
void Decode(const FieldValue& value, Clip& field) { field = LoadClip(value.AsText()); }

void Decode(const FieldValue& value, Vec2& field) {
    // One number serves for both axes; a list of fewer than two items throws in `at`.
    const auto items = value.isList() ? value.Items() : std::vector{value, value};
    field = {items.at(0).AsNumber(), items.at(1).AsNumber()};
}

void Decode(const FieldValue& value, Rect& field) {
    const auto items = value.Items();
    field = {{items.at(0).AsNumber(), items.at(1).AsNumber()}, {items.at(2).AsNumber(), items.at(3).AsNumber()}};
}

void Decode(const FieldValue& value, Color& field) {
    std::string text = value.AsText();
    // Seven characters mean no alpha was given, so it becomes opaque: "#336699" is read as
    // "#336699ff", giving the bytes 51, 102, 153 and 255.
    if (text.size() == 7) {
        text += "ff";
    }
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so ending early means bad
    // text.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
        throw std::runtime_error(fmt::format("\"{}\" is not a colour", value.AsText()));
    }
    const auto byte = [rgba](int shift) { return static_cast<int>((rgba >> shift) & 0xff); };
    field = Color::Bytes(byte(24), byte(16), byte(8), byte(0));
}

void Decode(const FieldValue& value, std::vector<Clip>& field) {
    if (value.isList()) {
        // The explicit template argument picks the general list decoder; a plain call would choose
        // this overload again and never return.
        Decode<Clip>(value, field);
    } else {
        field.clear();
        for (const auto& [name, path] : value.Members()) {
            field.push_back(LoadClipAs(name, path.AsText()));
        }
    }
    // Null clips are dropped, so a clip's index can be lower than its place in the data.
    std::erase(field, nullptr);
}

void Fields::Set(std::string_view name, const FieldValue& value) const {
    const auto field = std::ranges::find(_fields, name, &Field::name);
    if (field == _fields.end()) {
        throw std::runtime_error("no such field");
    }
    field->decode(value);
}

void Fields::CopyFrom(const Fields& source, const Twins& twins) const {
    // Fields are paired by index and their addresses cast unchecked, so both lists must come from
    // a Describe that names the same fields in the same order.
    for (std::size_t i = 0; i < _fields.size(); ++i) {
        _fields[i].copy(source._fields[i].address, twins);
    }
}

}  // namespace tavo
