#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "engine/core/Ambient.h"

namespace tavo {

/// The settings that outlast a run: whole numbers and texts by key. Changes reach the disk at the end of their
/// frame, all together or not at all. A key that holds the other kind of value reads as the fallback.
class KeyValueStore : public Ambient<KeyValueStore> {
public:
    /// A file that does not parse is renamed to end in ".damaged", and the store starts empty.
    explicit KeyValueStore(std::filesystem::path file);
    ~KeyValueStore() { Flush(); }

    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, std::string value);
    static void DeleteKey(const std::string& key);

    /// Writes any changes. When the disk refuses, the values stay in memory and the next change tries again.
    void Flush();

private:
    using Value = std::variant<int, std::string>;

    bool Parse(const std::string& text);
    void SetAside() const;
    void Set(const std::string& key, Value value);
    template <class T>
    T Read(const std::string& key, const T& fallback) const;

    std::filesystem::path _file;
    std::map<std::string, Value> _values;
    bool _changed = false;
};

}  // namespace tavo
