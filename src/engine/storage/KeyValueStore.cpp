/*
 * Keeps settings in a map that is filled from a JSON file once, on construction, and written back
 * whole by Flush when something has changed. The static calls work on the ambient instance, and
 * changes only mark the store until the next flush. A file with even one unusable entry is moved
 * out of the way, so that the next save cannot overwrite it.
 */
#include "engine/storage/KeyValueStore.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace tavo {
namespace {

/// A number above the largest signed 64-bit one is kept unsigned, and must be read so, or it would wrap.
bool IsWholeNumberOfAnInt(const nlohmann::json& value) {
    return value.is_number_unsigned() ? std::in_range<int>(value.get<std::uint64_t>())
                                      : value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : _file(std::move(file)) {
    std::error_code error;
    // A missing file is an ordinary first run. One that exists but cannot be read counts as empty
    // text, which does not parse.
    if (std::filesystem::exists(_file, error) && !Parse(Files::Read(_file).value_or(""))) {
        // Parse stores entries as it goes, so those before the bad one have to be dropped.
        _values.clear();
        SetAside();
    }
}

bool KeyValueStore::Parse(const std::string& text) {
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        return false;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            _values[key] = value.get<std::string>();
        } else if (IsWholeNumberOfAnInt(value)) {
            _values[key] = value.get<int>();
        } else {
            // One fraction, flag, nested value or number such as 3000000000, too large for an int,
            // rejects the whole file.
            return false;
        }
    }
    return true;
}

void KeyValueStore::SetAside() const {
    std::error_code error;
    std::string aside = _file.string() + ".damaged";
    // Earlier damaged files are kept: after "a.damaged" come "a.1.damaged" and "a.2.damaged".
    for (int earlier = 1; std::filesystem::exists(aside, error); ++earlier) {
        aside = fmt::format("{}.{}.damaged", _file.string(), earlier);
    }
    std::filesystem::rename(_file, aside, error);
    Log::Warning("the settings are damaged; starting with the defaults ({})",
                 error ? error.message() : "the file is kept as " + aside);
}

template <class T>
T KeyValueStore::Read(const std::string& key, const T& fallback) const {
    const auto found = _values.find(key);
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void KeyValueStore::Set(const std::string& key, Value value) {
    const auto found = _values.find(key);
    // Storing an equal value causes no write, but 1 and "1" differ in kind and count as a change.
    // The comparison must come before the move.
    _changed |= found == _values.end() || found->second != value;
    _values[key] = std::move(value);
}

bool KeyValueStore::HasKey(const std::string& key) { return Get()._values.contains(key); }

int KeyValueStore::GetInt(const std::string& key, int fallback) { return Get().Read(key, fallback); }

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) {
    return Get().Read(key, fallback);
}

void KeyValueStore::SetInt(const std::string& key, int value) { Get().Set(key, value); }

void KeyValueStore::SetString(const std::string& key, std::string value) { Get().Set(key, std::move(value)); }

void KeyValueStore::DeleteKey(const std::string& key) { Get()._changed |= Get()._values.erase(key) > 0; }

void KeyValueStore::Flush() {
    // Cleared before the write and not set again if that fails.
    if (!std::exchange(_changed, false)) {
        return;
    }
    auto document = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        std::visit([&](const auto& held) { document[key] = held; }, value);
    }
    std::error_code error;
    std::filesystem::create_directories(_file.parent_path(), error);
    // Text that is not valid UTF-8 gets replacement characters; otherwise dump would throw, and
    // the destructor flushes too.
    if (!Files::WriteAtomically(_file, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace))) {
        Log::Warning("cannot save the settings to {}", _file.string());
    }
}

}  // namespace tavo
