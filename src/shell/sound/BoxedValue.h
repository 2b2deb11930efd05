#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The stored form of a setting: the Base64 text of one boxed bool or float in the MS-NRBF binary format.
namespace tavo::BoxedValue {

std::string Encode(bool value);
std::string Encode(float value);

/// Nothing unless the text is exactly a boxed value of that type; a float must be a finite number too.
template <class T>
std::optional<T> Decode(std::string_view text);
template <>
std::optional<bool> Decode(std::string_view text);
template <>
std::optional<float> Decode(std::string_view text);

}  // namespace tavo::BoxedValue
