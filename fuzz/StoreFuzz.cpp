// The key-value store's file, as a run before or a damaged disk left it. Whatever the file holds, the store opens,
// and what it writes back it reads again as it was.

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
        // A whole number and a text from the input itself, under a key that is the input too.
        const int number = KeyValueStore::GetInt(bytes, static_cast<int>(size));
        KeyValueStore::SetInt(bytes + "#", number);
        KeyValueStore::SetString("text", bytes);
        KeyValueStore::DeleteKey(bytes.substr(0, size / 2));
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
