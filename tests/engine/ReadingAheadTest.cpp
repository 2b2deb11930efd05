/*
 * Checks that JSON files read ahead in the background give the same answers as plain reads, and
 * how long they are kept. Each test changes, removes or mounts files around a held handle, then
 * reads through ValueOf() to see whether the kept document or the package answers.
 */
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/resources/Resources.h"
#include "support/EngineTest.h"

namespace tavo {
namespace {

class ReadingAhead : public EngineTest {
protected:
    // Gives 0 when there is no document, so the test files use other values. A document without
    // "v" throws.
    static int ValueOf(const std::string& file) {
        const auto document = Resources::ReadJson(file);
        return document ? document->at("v").get<int>() : 0;
    }
};

TEST_F(ReadingAhead, AFileReadAheadIsTakenUpWhileHeldAndReadAfreshOnceLetGo) {
    AddFile("a.json", R"({"v": 1})");
    auto held = Resources::ReadJsonAhead("a.json");
    // Taking the document up before the file changes makes sure that it was parsed with the old
    // value.
    EXPECT_EQ(ValueOf("a.json"), 1);
    // Changed behind its back, it is not parsed again while the one read ahead is held.
    AddFile("a.json", R"({"v": 2})");
    EXPECT_EQ(ValueOf("a.json"), 1);
    held.reset();
    EXPECT_EQ(ValueOf("a.json"), 2);
    // Asked for again, it is read again.
    held = Resources::ReadJsonAhead("a.json");
    AddFile("a.json", R"({"v": 3})");
    // The earlier handle is still held here, so it is the new request that brings in the 3.
    auto again = Resources::ReadJsonAhead("a.json");
    EXPECT_EQ(ValueOf("a.json"), 3);
}

TEST_F(ReadingAhead, TheFilesThatADocumentNamesAreReadAheadAfterIt) {
    AddFile("list.json", R"({"v": 6, "next": ["d.json", "e.json"]})");
    AddFile("d.json", R"({"v": 7})");
    AddFile("e.json", R"({"v": 8, "next": "not a list"})");
    // For "d.json", which has no "next", value() gives the empty default; for a string in its
    // place it throws, and "e.json" must stay readable all the same.
    const auto held = Resources::ReadJsonAhead(
        "list.json", [](const nlohmann::json& document) { return document.value("next", std::vector<std::string>()); });
    // The limit keeps a reading that hangs from blocking the test for good.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Resources::readingAhead() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Gone from the package, they are still there as read ahead; one that names nothing it can follow is let be.
    std::filesystem::remove(package.path() / "d.json");
    std::filesystem::remove(package.path() / "e.json");
    EXPECT_EQ(ValueOf("d.json"), 7);
    EXPECT_EQ(ValueOf("e.json"), 8);
    EXPECT_EQ(ValueOf("list.json"), 6);
}

TEST_F(ReadingAhead, WhatIsMountedAfterwardsIsSeenAndADamagedFileIsStillAFault) {
    // Kept in a variable so that the failed reading is still held when the folder is mounted.
    const auto missing = Resources::ReadJsonAhead("b.json");
    EXPECT_EQ(ValueOf("b.json"), 0);
    TemporaryFolder bundle;
    std::ofstream(bundle.path() / "b.json") << R"({"v": 4})";
    ASSERT_TRUE(Resources::Mount(bundle.path()));
    EXPECT_EQ(ValueOf("b.json"), 4) << "a file read ahead before a mount hid what it brought";
    Resources::Unmount(bundle.path());
    EXPECT_EQ(ValueOf("b.json"), 0);

    AddFile("c.json", R"({"v": )");
    const auto damaged = Resources::ReadJsonAhead("c.json");
    EXPECT_EQ(Resources::ReadJson("c.json"), nullptr);
    // Exactly one fault for two readings of the damaged file.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("damaged")));
}

}  // namespace
}  // namespace tavo
