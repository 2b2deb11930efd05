/*
 * Puts the settings store through a kill in mid-write, damaged files and a failing write, and
 * checks what is left on disk and in memory. Each test opens a store on a file in a temporary
 * folder and then works through the static functions, which act on the open store. Log lines
 * gather in `log`, and the sink is removed at the end because it captures the fixture.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/simulated/TemporaryFolder.h"
#include "support/Checks.h"

namespace tavo {
namespace {

class Store : public testing::Test {
protected:
    Store() {
        Log::SetSink([this](Log::Level, std::string_view line) { log += line; });
    }
    ~Store() override { Log::SetSink(nullptr); }

    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "settings.json";
    std::string log;
};

TEST_F(Store, HoldsTheOldOrTheNewContentsAfterAKillAtAnyInstant) {
    for (int round = 0; round < 25; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            KeyValueStore store(file);
            // The child writes until it is killed. Both keys carry the same count in each flush,
            // so a mixture of two saves would show as a mismatch; the padding makes each write
            // long enough to be interrupted.
            for (int count = KeyValueStore::GetInt("count") + 1;; ++count) {
                KeyValueStore::SetInt("count", count);
                KeyValueStore::SetString("echo", std::to_string(count) + std::string(50'000, ' '));
                store.Flush();
            }
        }
        while (!std::filesystem::exists(file)) {
            usleep(100);
        }
        // The delay grows from 2,000 to 19,544 microseconds over the rounds, so the kill falls at
        // different points of a write.
        usleep(2000 + round * 731);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const KeyValueStore store(file);
        ASSERT_EQ(log, "");
        ASSERT_EQ(std::stoi(KeyValueStore::GetString("echo")), KeyValueStore::GetInt("count"));
    }
}

TEST_F(Store, ADamagedFileIsSetAsideAndNoEarlierOneIsLost) {
    // A number too big for an int is damage too, whether it would read as negative or not.
    const std::vector<std::string> damaged{R"({"a": 1, "b")",
                                           "",
                                           "[1]",
                                           R"({"a": 1, "b": [2]})",
                                           R"({"a": 1, "b": 2147483648})",
                                           R"({"a": 1, "b": 18446744073709551615})"};
    for (const std::string& text : damaged) {
        ASSERT_TRUE(Files::WriteAtomically(file, text));
        const KeyValueStore store(file);
        EXPECT_FALSE(KeyValueStore::HasKey("a"));
        KeyValueStore::SetInt("fresh", 1);
    }
    std::vector<std::string> setAside;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.path().extension() == ".damaged") {
            setAside.push_back(*Files::Read(entry));
        }
    }
    // All six texts must survive unchanged, so a file set aside may not replace an earlier one.
    EXPECT_THAT(setAside, testing::UnorderedElementsAreArray(damaged));
}

TEST_F(Store, AFullDiskIsLoggedAndLeavesTheOldFileAndTheNewValues) {
    KeyValueStore store(file);
    KeyValueStore::SetString("text", "short");
    store.Flush();

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{100, limit.rlim_max};
    // A write past the 100-byte limit raises SIGXFSZ, which by default ends the process; ignored,
    // it lets the write fail with an error instead.
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    KeyValueStore::SetString("text", std::string(200, 'x'));
    store.Flush();
    // The limit holds for the whole process, so it is lifted before anything else writes.
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_THAT(log, HasSubstr("cannot save"));
    EXPECT_THAT(*Files::Read(file), HasSubstr("short"));
    EXPECT_EQ(KeyValueStore::GetString("text").size(), 200);
}

}  // namespace
}  // namespace tavo
