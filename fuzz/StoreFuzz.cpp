// The key-value store's file, as a run before or a damaged disk left it. Whatever the file holds, the store opens;
// a file that it takes it reads as written, and what it writes back it reads again as it was.

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/simulated/TemporaryFolder.h"

namespace {

using tavo::KeyValueStore;

void Require(bool holds, const char* what) {
    if (!holds) {
        fmt::print(stderr, "broken: {}\n", what);
        std::abort();
    }
}

/// Each value of a file that the store took reads as the file has it.
void RequireReadAsWritten(const nlohmann::json& document) {
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            Require(KeyValueStore::GetString(key, "?") == value.get<std::string>(), "a text reads as written");
        } else {
            const int read = KeyValueStore::GetInt(key);
            Require(value.is_number_unsigned()
                        ? read >= 0 && static_cast<std::uint64_t>(read) == value.get<std::uint64_t>()
                        : read == value.get<std::int64_t>(),
                    "a whole number reads as written");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const tavo::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "settings.json";
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (!tavo::Files::WriteAtomically(file, bytes)) {
        return 0;
    }

    std::string log;
    tavo::Log::SetSink([&](tavo::Log::Level, std::string_view line) { log += line; });
    {
        KeyValueStore store(file);
        Require(std::filesystem::exists(file) != std::filesystem::exists(file.string() + ".damaged"),
                "the file is either read or set aside");
        if (std::filesystem::exists(file)) {
            RequireReadAsWritten(nlohmann::json::parse(bytes));
        }
        // A key that the file may hold goes; a whole number and a text from the input come, under a key that is
        // the input too.
        KeyValueStore::DeleteKey(bytes.substr(0, size / 2));
        const int number = KeyValueStore::GetInt(bytes, static_cast<int>(size));
        KeyValueStore::SetInt(bytes + "#", number);
        KeyValueStore::SetString("text", bytes);
    }
    log.clear();
    {
        const KeyValueStore reopened(file);
        Require(log.empty(), "what the store wrote, it reads again");
        // The app's keys and texts are UTF-8; broken bytes are written mended.
        if (tavo::Utf8::Encode(tavo::Utf8::Decode(bytes)) == bytes) {
            Require(KeyValueStore::GetString("text") == bytes, "a text is kept byte for byte");
            Require(KeyValueStore::HasKey(bytes + "#"), "a key is kept byte for byte");
        }
    }
    tavo::Log::SetSink(nullptr);
    return 0;
}
