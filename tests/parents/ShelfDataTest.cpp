/*
 * Runs the shelf's download chain over real HTTP against a host inside the test, then looks at the
 * lists, the cache folder, the log and the host's request counts. The chain reads the metadata for
 * the language, takes the content from the cache or the host depending on the stored hash, and
 * then gets the pictures that are lacking. ShelfData keeps its results in statics, so Run() resets
 * them between runs, while the cache and KeyValueStore carry over as they would on a device. The
 * last tests check only how the metadata address is built and how scores are parsed.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Utf8.h"
#include "engine/storage/KeyValueStore.h"
#include "parents/shelf/ShelfData.h"
#include "platform/curl/CurlNetwork.h"
#include "shell/localization/Localization.h"
#include "support/EngineTest.h"
#include "support/ShelfHost.h"

namespace tavo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Item = ShelfData::Item;

std::string Png(int width = 4, int height = 4) { return SamplePicture(width, height, {0.5f, 0.5f, 0.5f, 1}); }

// The icon's file name carries the whole bundle id and the banner's only the short name: app a has
// com.maker.a-icon.png and a-banner.png. The request paths and cache names in the tests rely on
// this.
nlohmann::json App(const std::string& name) {
    return {{"bundleId", "com.maker." + name}, {"title", "App " + name},
            {"description", "About " + name},  {"icon", "com.maker." + name + "-icon.png"},
            {"banner", name + "-banner.png"},  {"url", "https://store/" + name}};
}

class ShelfDataTest : public EngineTest {
protected:
    // Every test starts with three apps served in English under the hash "one". The relay passes
    // the simulated device's requests on to curl, which reaches the host over a real connection.
    ShelfDataTest() {
        AddFile("hosts.json",
                nlohmann::json{{"identifier", "io.tavopell.numbers"}, {"shelf", shelf.host.Url("")}}.dump());
        sim.network.relay = &network;
        shelf.metadata["en"] = shelf.Meta("one");
        shelf.ServeApps({App("a"), App("b"), App("c")});
    }

    /// A new run of the app: the lists of the last one are gone, and a new controller starts the chain. True when
    /// the chain has ended.
    bool Run() {
        // These statics outlive the controller, so without the reset a run could pass on the
        // results of the one before. The cache folder and the stored hash are left alone on
        // purpose, since later runs depend on them.
        ShelfData::apps.clear();
        ShelfData::clonesApps.clear();
        ShelfData::badgeSprite = nullptr;
        ShelfData::canShowShelf = ShelfData::isAllShelfItemsDownloaded = false;
        if (ShelfData::_instance) {
            // The old controller goes before the pointer is cleared, as the pointer is the way to
            // reach its object.
            ShelfData::_instance->object().Destroy();
        }
        ShelfData::_instance = nullptr;
        // Request counts and log lines therefore cover the latest run only.
        shelf.ForgetRequests();
        sim.log.clear();
        Object::Create(ShelfData::objectName).Add<ShelfData>();
        sim.Step();
        // The answers arrive over a real connection, so the wait uses real time. The instance is
        // checked first because it was set to null above, and no instance would otherwise be
        // dereferenced.
        return RunInRealTimeUntil(sim, [] { return ShelfData::_instance && !ShelfData::_instance->isFetching(); });
    }

    bool Cached(const std::string& name) const {
        return std::filesystem::exists(sim.device.persistentDataFolder() / "shelf" / name);
    }

    // Keeps the order of the list and the part after the last dot: com.maker.a gives a. An id
    // without a dot is kept whole, as npos + 1 wraps to 0.
    std::vector<std::string> Ids(const std::vector<Item>& list) const {
        std::vector<std::string> ids;
        for (const Item& app : list) {
            ids.push_back(app->bundleId.substr(app->bundleId.rfind('.') + 1));
        }
        return ids;
    }

    ShelfHost shelf;
    CurlNetwork network;
};

TEST_F(ShelfDataTest, TheFirstRunFetchesAllAndLaterRunsOnlyWhatTheCacheLacks) {
    ASSERT_TRUE(Run());
    EXPECT_EQ(KeyValueStore::GetString(ShelfData::hashKey), "one");
    // A sample of the cache: the content, the badge and pictures of the first and last app.
    for (const char* name : {"content.json", "badge.png", "com.maker.a-icon.png", "a-banner.png", "c-banner.png"}) {
        EXPECT_TRUE(Cached(name)) << name;
    }
    EXPECT_THAT(Ids(ShelfData::apps), ElementsAre("a", "b", "c"));
    EXPECT_THAT(sim.log, Contains("all items are downloaded"));
    EXPECT_TRUE(ShelfData::canShowShelf && ShelfData::isAllShelfItemsDownloaded);
    EXPECT_TRUE(ShelfData::badgeSprite);

    // The same hash: the content is read from the cache, the badge fetched again, and nothing else.
    ASSERT_TRUE(Run());
    EXPECT_EQ(shelf.Requests("/data/content.json"), 0);
    EXPECT_EQ(shelf.Requests("/pics/badge.png"), 1);
    EXPECT_EQ(shelf.Requests("/pics/a-banner.png"), 0);
    // This message belongs to a run in which no app needed a picture; the line "all items are
    // downloaded" follows a run that fetched some.
    EXPECT_THAT(sim.log, Contains("all shelf items are loaded/downloaded"));
    EXPECT_THAT(Ids(ShelfData::apps), ElementsAre("a", "b", "c"));

    // An app that lacks a picture gets both of its own again.
    std::filesystem::remove(sim.device.persistentDataFolder() / "shelf" / "com.maker.b-icon.png");
    // Only the icon was removed, yet the banner is fetched as well: an app's pictures are renewed
    // as a pair, and complete apps are left alone.
    ASSERT_TRUE(Run());
    EXPECT_EQ(shelf.Requests("/pics/b-banner.png"), 1);
    EXPECT_EQ(shelf.Requests("/pics/com.maker.b-icon.png"), 1);
    EXPECT_EQ(shelf.Requests("/pics/a-banner.png"), 0);
    EXPECT_THAT(sim.log, Contains("all items are downloaded"));

    // Without its content file the cache holds nothing worth reading.
    std::filesystem::remove(sim.device.persistentDataFolder() / "shelf" / "content.json");
    ASSERT_TRUE(Run());
    EXPECT_EQ(shelf.Requests("/data/content.json"), 1);
    // The pictures were still in the folder, but without content.json they are fetched anew.
    EXPECT_EQ(shelf.Requests("/pics/a-banner.png"), 1);

    // A new hash: the new content replaces the old, and its hash is kept for the next run.
    shelf.metadata["en"] = shelf.Meta("two");
    shelf.ServeApps({App("d")});
    ASSERT_TRUE(Run());
    EXPECT_EQ(KeyValueStore::GetString(ShelfData::hashKey), "two");
    EXPECT_THAT(Ids(ShelfData::apps), ElementsAre("d"));
    // With the hash "two" stored beside its content, this run has no need to ask for the content
    // again.
    ASSERT_TRUE(Run());
    EXPECT_EQ(shelf.Requests("/data/content.json"), 0);
}

TEST_F(ShelfDataTest, ALanguageWithoutAShelfFallsBackToEnglishOnce) {
    Localization::SetCurrentLanguage("German");
    ASSERT_TRUE(Run());
    // German is asked for first and English once after it, and the chain then goes on as usual.
    EXPECT_EQ(shelf.Requests("/shelf/v3/android/metadata.de.json"), 1);
    EXPECT_EQ(shelf.Requests("/shelf/v3/android/metadata.en.json"), 1);
    EXPECT_THAT(Ids(ShelfData::apps), ElementsAre("a", "b", "c"));

    shelf.metadata.clear();
    ASSERT_TRUE(Run());
    // One line for the German answer and one for the English. The single English request shows
    // that the fallback does not fall back to itself again.
    EXPECT_EQ(std::ranges::count(sim.log, "JSON is empty"), 2);
    EXPECT_EQ(shelf.Requests("/shelf/v3/android/metadata.en.json"), 1);
    EXPECT_EQ(shelf.Requests("/data/content.json"), 0);
}

TEST_F(ShelfDataTest, AnErrorPageIsNeverTakenForTheContent) {
    shelf.contentStatus = 500;
    ASSERT_TRUE(Run());
    // Had the hash been stored in spite of the error, the next run could take the content for up
    // to date. Leaving it out makes the run below fetch everything.
    EXPECT_FALSE(KeyValueStore::HasKey(ShelfData::hashKey));
    EXPECT_FALSE(Cached("content.json"));
    EXPECT_THAT(ShelfData::apps, IsEmpty());
    EXPECT_FALSE(ShelfData::isAllShelfItemsDownloaded);

    shelf.contentStatus = 200;
    ASSERT_TRUE(Run());
    EXPECT_EQ(KeyValueStore::GetString(ShelfData::hashKey), "one");
    EXPECT_THAT(Ids(ShelfData::apps), ElementsAre("a", "b", "c"));
}

TEST_F(ShelfDataTest, TheMetadataMayPointOnlyToTheWeb) {
    const TemporaryFolder elsewhere;
    const std::string local = "file://" + elsewhere.path().string();
    // Either address can be the wrong one. In the first and last case the content address is a
    // good one, yet it is not requested, so the root is checked before the content is fetched.
    for (const auto& [root, data] : std::vector<std::pair<std::string, std::string>>{
             {local, shelf.host.Url("/data/content.json")},
             {shelf.host.Url("/pics"), local + "/content.json"},
             {"ftp://127.0.0.1/pics", shelf.host.Url("/data/content.json")}}) {
        shelf.metadata["en"] = nlohmann::json{{"md5", "x"}, {"root", root}, {"data", data}}.dump();
        ASSERT_TRUE(Run());
        EXPECT_EQ(shelf.Requests("/data/content.json"), 0) << root << " " << data;
        EXPECT_THAT(ShelfData::apps, IsEmpty());
    }
}

/// Content that the host gets wrong, and what the shelf makes of it.
struct BadContent {
    // Also becomes the test's name, so two cases must not differ in punctuation alone.
    const char* what;
    // Changes the host after the fixture has set it up and before the run starts.
    std::function<void(ShelfHost&)> serve;
    // Short ids as Ids() gives them, compared in order; empty when the whole content is refused.
    std::vector<std::string> expectedApps;
};

class ShelfBadInput : public ShelfDataTest, public testing::WithParamInterface<BadContent> {};

TEST_P(ShelfBadInput, IsLoggedOrCutAndNothingLeavesTheCache) {
    GetParam().serve(shelf);
    ASSERT_TRUE(Run()) << "the chain ends";
    EXPECT_EQ(Ids(ShelfData::apps), GetParam().expectedApps);
    for (const Item& app : ShelfData::apps) {
        // The limit of 60 counts decoded characters, not bytes, so a title in another script may
        // take more than 60 bytes.
        EXPECT_LE(Utf8::Decode(app->title).size(), 60U);
        // A broken sequence does not survive decoding and encoding unchanged, so equality shows
        // that the cut did not split a character.
        EXPECT_EQ(Utf8::Encode(Utf8::Decode(app->title)), app->title) << "the title is whole UTF-8";
    }
    // Only the shelf folder and the settings are ever written.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sim.device.folder)) {
        const std::filesystem::path relative = std::filesystem::relative(entry.path(), sim.device.folder);
        EXPECT_TRUE(relative.string().starts_with("data") || relative.string().starts_with("settings")) << relative;
        // Looks at the direct children of the data folder, where shelf is the only entry allowed.
        if (entry.path().parent_path().filename() == "data") {
            EXPECT_TRUE(entry.path().filename() == "shelf") << relative;
        }
    }
    EXPECT_THAT(TakeFaults(), IsEmpty());
}

// A depth of 2 gives [[]]. At 200000 a parser that calls itself for each level could run out of
// stack.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

INSTANTIATE_TEST_SUITE_P(
    Shelf, ShelfBadInput,
    testing::Values(
        BadContent{"members of the wrong types",
                   [](ShelfHost& host) {
                       nlohmann::json app = App("a");
                       // Wrong members do not cost the app its place: a stays in the list, while
                       // the 3 and the "b" beside it, which are not objects, are dropped.
                       app["title"] = 7;
                       app["countries"] = "us";
                       app["score"] = "high";
                       host.content = nlohmann::json{{"badge", 5}, {"apps", {app, 3, "b"}}}.dump();
                   },
                   {"a"}},
        BadContent{"apps that are not a list",
                   [](ShelfHost& host) { host.content = R"({"badge": "badge.png", "apps": {"a": 1}})"; },
                   {}},
        BadContent{"deep nesting", [](ShelfHost& host) { host.content = R"({"apps": )" + Nested(200000) + "}"; }, {}},
        BadContent{"an answer too big for a shelf",
                   [](ShelfHost& host) {
                       nlohmann::json app = App("a");
                       // Four mebibytes of plain text in valid JSON, so size is the only reason to
                       // refuse it.
                       app["description"] = std::string(4 << 20, 'x');
                       host.content = nlohmann::json{{"apps", {app}}}.dump();
                   },
                   {}},
        BadContent{"a title of ten thousand characters in broken UTF-8",
                   [](ShelfHost& host) {
                       nlohmann::json app = App("a");
                       host.content = nlohmann::json{{"apps", {app}}}.dump();
                       // The byte C3 opens a two-byte character in UTF-8, and here no second byte
                       // ever follows it.
                       const std::string title = std::string(5000, 'T') + "\xC3" + std::string(5000, "é"[0]);
                       // The title is put into the finished text because dump() throws on a string
                       // that is not valid UTF-8. The first match is the title itself, as the
                       // description reads "About a".
                       const std::size_t at = host.content.find("App a");
                       host.content.replace(at, 5, title);
                   },
                   {"a"}},
        BadContent{"names that leave the cache folder",
                   [](ShelfHost& host) {
                       // Bad picture names leave app a in the list, but a bundle id with path
                       // parts or a command in it drops the app. App d is well formed and shows
                       // that the rest of the list is still read.
                       nlohmann::json escapes = App("a");
                       escapes["icon"] = "../../escaped.png";
                       escapes["banner"] = "/tmp/escaped.png";
                       nlohmann::json unsafeId = App("b");
                       unsafeId["bundleId"] = "../../b";
                       nlohmann::json command = App("c");
                       command["bundleId"] = "com.maker.c; reboot";
                       host.content =
                           nlohmann::json{{"badge", ".."}, {"apps", {escapes, unsafeId, command, App("d")}}}.dump();
                       // App d is not among the fixture's three apps and the content is written by
                       // hand here, so its pictures are added by hand too.
                       host.pictures["d-banner.png"] = host.pictures["com.maker.d-icon.png"] = Png();
                   },
                   {"a", "d"}},
        BadContent{"pictures that are not pictures or claim a huge size",
                   [](ShelfHost& host) {
                       host.ServeApps({App("a")});
                       host.pictures["badge.png"] = "<html>not a picture</html>";
                       // In a PNG the width and height are four bytes each, starting at byte 16.
                       // The explicit length of 8 is needed because the bytes include zeros, at
                       // which a plain literal would end. The file stays tiny, but decoding it at
                       // that size would need 10,000,000,000 pixels.
                       std::string huge = Png(4, 4);
                       // The width and height in the header, both 100000.
                       huge.replace(16, 8, std::string("\x00\x01\x86\xA0\x00\x01\x86\xA0", 8));
                       host.pictures["com.maker.a-icon.png"] = huge;
                   },
                   {"a"}}),
    [](const testing::TestParamInfo<BadContent>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names: "deep nesting"
        // becomes deep_nesting. The cast matters because isalnum is undefined for negative char
        // values.
        std::string name = info.param.what;
        std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

TEST_F(ShelfDataTest, APictureThatDoesNotDecodeLeavesTheBadgeAsItWas) {
    shelf.pictures["badge.png"] = "not a picture";
    ASSERT_TRUE(Run());
    // Run() set the sprite to null, so staying null means that the failed picture was not
    // assigned.
    EXPECT_FALSE(ShelfData::badgeSprite);
    EXPECT_TRUE(ShelfData::canShowShelf) << "the apps are still there";
}

TEST_F(ShelfDataTest, AnEndlessAnswerIsCutOffWhileFramesGoOn) {
    shelf.host.server.Get("/endless/content.json", [](const auto&, httplib::Response& response) {
        // A chunked answer states no length, so the client can only stop by counting what has
        // arrived. The provider never reports that it is done, and it ends when a write fails
        // after the client hangs up.
        response.set_chunked_content_provider("application/json", [](std::size_t, httplib::DataSink& sink) {
            static const std::string piece(64 << 10, ' ');
            return sink.write(piece.data(), piece.size());
        });
    });
    shelf.metadata["en"] =
        nlohmann::json{
            {"md5", "x"}, {"root", shelf.host.Url("/pics")}, {"data", shelf.host.Url("/endless/content.json")}}
            .dump();
    // A steady clock measures real time, unlike the simulated one, and is not moved by changes to
    // the system time.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Run());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_THAT(ShelfData::apps, IsEmpty());
    EXPECT_FALSE(Cached("content.json"));
}

class ShelfUrl : public EngineTest {
protected:
    ShelfUrl() { AddFile("hosts.json", R"({"shelf": "https://shelf.test/"})"); }
};

TEST_F(ShelfUrl, TheLanguageCodeAndTheStoreNameThePath) {
    struct Case {
        const char* language;
        StoreKind store;
        OperatingSystem system;
        const char* path;
    };
    // Amazon takes the place of android in the path, while an iOS device gives ios even with
    // Google Play set as its store. The codes are the shelf's own: Hebrew is iw, and Chinese is
    // told apart by script.
    for (const Case& c :
         {Case{"Chinese (Traditional)", StoreKind::GooglePlay, OperatingSystem::Android,
               "/shelf/v3/android/metadata.zh-hant.json"},
          Case{"Chinese (Simplified)", StoreKind::Amazon, OperatingSystem::Android,
               "/shelf/v3/amazon/metadata.zh-hans.json"},
          Case{"Hebrew", StoreKind::GooglePlay, OperatingSystem::Ios, "/shelf/v3/ios/metadata.iw.json"},
          Case{"Portuguese (Brazil)", StoreKind::GooglePlay, OperatingSystem::Android,
               "/shelf/v3/android/metadata.pt-BR.json"},
          Case{"French", StoreKind::Amazon, OperatingSystem::Android, "/shelf/v3/amazon/metadata.fr.json"}}) {
        sim.device.store = c.store;
        sim.device.system = c.system;
        Localization::SetCurrentLanguage(c.language);
        // An empty argument means the current language. The base in hosts.json ends in a slash,
        // which must not be doubled in the result.
        EXPECT_EQ(ShelfData::GetShelfUrl(""), "https://shelf.test" + std::string(c.path)) << c.language;
    }
    // A code passed in wins over the current language, still French from the last case, as Amazon
    // is still the store. A bare zh is taken as traditional Chinese.
    EXPECT_EQ(ShelfData::GetShelfUrl("zh"), "https://shelf.test/shelf/v3/amazon/metadata.zh-hant.json");
    EXPECT_EQ(ShelfData::GetShelfUrl("iw"), "https://shelf.test/shelf/v3/amazon/metadata.iw.json");
}

TEST(ShelfContent, AScoreThatNoIntHoldsReadsAsAbsent) {
    struct Case {
        const char* score;
        int read;
    };
    // The first two are the limits of int and are kept. One step beyond either gives 0 instead of
    // wrapping round: 2147483648 cut to 32 bits would read as -2147483648, and the largest
    // unsigned 64-bit number as -1. The value 1e3 would fit, but JSON parses it as a
    // floating-point number, so it reads as 0 too.
    for (const Case& c :
         {Case{"2147483647", 2147483647}, Case{"-2147483648", -2147483647 - 1}, Case{"2147483648", 0},
          Case{"-2147483649", 0}, Case{"9223372036854775808", 0}, Case{"18446744073709551615", 0}, Case{"1e3", 0}}) {
        // Written as text so that the parser meets each number exactly as spelled. Doubled braces
        // come out as single ones, and {0} puts the same score into both fields.
        const std::string text = fmt::format(
            R"({{"apps": [{{"bundleId": "com.maker.a", "score": {0}, "serverDefinedScore": {0}}}]}})", c.score);
        const std::optional<ShelfData::ContentJson> content = ShelfData::ParseContent(text);
        // Has to stop the case here, as the lines below dereference the content and its first app.
        // A bad score must not drop the app itself.
        ASSERT_TRUE(content && content->apps.size() == 1) << c.score;
        EXPECT_EQ(content->apps[0]->score, c.read) << c.score;
        EXPECT_EQ(content->apps[0]->serverDefinedScore, c.read) << c.score;
    }
}

}  // namespace
}  // namespace tavo
