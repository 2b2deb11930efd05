#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace tavo::inline TavoPell::inline Structure::DataExtensions {

/// Compact, with members in the order in which they were given and no byte-order mark. A byte that is not
/// UTF-8 is written as U+FFFD.
template <class T>
std::string ToJson(const T& obj) {
    return nlohmann::ordered_json(obj).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

/// Throws a `nlohmann::json::exception` when the text is not JSON, or not a T.
template <class T>
T ToDeserialized(const std::string& json) {
    return nlohmann::json::parse(json).get<T>();
}

}  // namespace tavo::inline TavoPell::inline Structure::DataExtensions
