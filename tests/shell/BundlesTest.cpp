/*
 * Runs the bundle manager against a content server on loopback and checks when a bundle is
 * downloaded, when the cache answers and what may be stored. Each simulated start first compares
 * the host's checksum list with the stored one, and a download afterwards takes the cached bundle
 * or fetches it. Tests swap the server's two answers, serveChecksums and serveBundle, to bring
 * about changed, broken or cut replies. The last tests cover the parsing of the list and the
 * clearing of the data folder.
 */
#include <nlohmann/json.hpp>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "engine/core/Files.h"
#include "platform/curl/CurlNetwork.h"
#include "platform/files/Installation.h"
#include "shell/bundles/AssetBundleManager.h"
#include "shell/bundles/BundleCache.h"
#include "shell/bundles/ClearCache.h"
#include "support/EngineTest.h"
#include "support/LoopbackHost.h"

namespace tavo {
namespace {

// Built from the identifier in hosts.json, the platform and the appVersionCode of 7. The fixture's
// files must agree with it, or the server has no answer for the requests.
constexpr const char* folder = "/io.tavopell.numbers/android/7/";

std::string ChecksumList(const std::string& crc) {
    // The checksum is written as a string, since the parser refuses a list with a number there.
    return nlohmann::json::array({{{"name", "numbers.bundle"}, {"crc", crc}}}).dump();
}

/// Sends the bytes in a few pieces with pauses between, as a slow line does, or breaks off halfway.
void SendSlowly(httplib::Response& response, std::string bytes, bool cutHalfway = false) {
    // Read before the bytes are moved into the lambda below. It is announced as the full length
    // even when the answer is cut, which is how the client can tell that some is missing.
    const std::size_t size = bytes.size();
    response.set_content_provider(
        size, "application/octet-stream",
        [bytes = std::move(bytes), cutHalfway](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (cutHalfway && offset >= bytes.size() / 2) {
                // Returning false ends the answer early, after at least half of the announced
                // bytes.
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            // A few pieces whatever the bundle's size, which grows with every game.
            const std::size_t piece = std::min(std::max<std::size_t>(40, bytes.size() / 8), bytes.size() - offset);
            sink.write(bytes.data() + offset, piece);
            return true;
        });
}

/// A certificate for 127.0.0.1 that signs itself, which no authority vouches for, and its key, as PEM files.
void WriteSelfSignedCertificate(const std::filesystem::path& certificate, const std::filesystem::path& key) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> keys(EVP_RSA_gen(2048), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> issued(X509_new(), &X509_free);
    ASN1_INTEGER_set(X509_get_serialNumber(issued.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(issued.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(issued.get()), 3600);
    X509_set_pubkey(issued.get(), keys.get());
    X509_NAME* name = X509_get_subject_name(issued.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(issued.get(), name);
    // Signed last, since the signature covers the fields set above.
    X509_sign(issued.get(), keys.get(), EVP_sha256());
    const auto write = [](const std::filesystem::path& file, const auto& put) {
        // The file is closed when the lambda ends, so its contents are written out before the
        // server reads it. If it did not open, the pointer is null and fclose is not called.
        const std::unique_ptr<std::FILE, decltype(&std::fclose)> out(std::fopen(file.c_str(), "wb"), &std::fclose);
        ASSERT_TRUE(out && put(out.get()));
    };
    write(key, [&](std::FILE* out) {
        // With no cipher given the key is written unencrypted, so the server can load it without a
        // password.
        return PEM_write_PrivateKey(out, keys.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    });
    write(certificate, [&](std::FILE* out) { return PEM_write_X509(out, issued.get()) == 1; });
}

/// The content host on loopback, reached through the real libcurl, and the outcome of each download.
class Bundles : public EngineTest {
protected:
    struct Outcome {
        bool loaded = false;
        bool failed = false;
        bool wasCached = false;
        std::vector<float> progress;
    };

    Bundles() {
        bundle = *Files::Read(Installation::LocalBundle());
        // The handlers look up the member at each request, so a test changes an answer by
        // assigning to it, with no need to register the handler again.
        host.server.Get(std::string(folder) + "checksum.json",
                        [this](const auto&, httplib::Response& response) { serveChecksums(response); });
        host.server.Get(std::string(folder) + "numbers.bundle",
                        [this](const auto&, httplib::Response& response) { serveBundle(response); });
        host.Start();
        UseHost(host.Url("/"));
        AddFile("android-runtime-config.json", R"({"appVersionCode": 7})");
        sim.network.relay = &network;
    }

    void UseHost(const std::string& address) const {
        AddFile("hosts.json", nlohmann::json{{"identifier", "io.tavopell.numbers"}, {"content", address}}.dump());
    }

    /// What a new start does: the bundle from before is gone, and a manager checks the cache.
    void Start() {
        // A bundle that is still loaded answers a download at once, so without unloading it the
        // test would never reach the cache or the host.
        if (AssetBundleManager::activeAssetBundle) {
            AssetBundleManager::activeAssetBundle->Unload();
        }
        Object::Create("manager").Add<AssetBundleManager>();
        sim.Step();
        // The check of the checksum list runs over real time. IsBundleDownloaded and downloads are
        // meaningful once it is done.
        ASSERT_TRUE(RunInRealTimeUntil(sim, &AssetBundleManager::IsCacheReady));
    }

    Outcome Download() {
        Outcome outcome;
        Object::Create("caller").Add<Component>().StartRoutine(AssetBundleManager::DownloadBundle(
            "numbers", [&](float progress) { outcome.progress.push_back(progress); },
            [&](AssetBundle& loaded, bool wasCached) {
                // Counts as loaded only if the bundle passed in is also the active one. Otherwise
                // neither flag is set, the wait below runs out and the test fails.
                outcome.loaded = loaded.name() == "numbers" && AssetBundleManager::activeAssetBundle.get() == &loaded;
                outcome.wasCached = wasCached;
            },
            [&] { outcome.failed = true; }));
        // The callbacks write into the local `outcome`, so the function waits for one of them
        // before it returns.
        EXPECT_TRUE(RunInRealTimeUntil(sim, [&] { return outcome.loaded || outcome.failed; }));
        return outcome;
    }

    std::optional<std::string> StoredChecksums() const {
        return Files::Read(sim.device.persistentDataFolder() / "checksum.json");
    }

    std::string bundle;
    std::function<void(httplib::Response&)> serveChecksums = [](httplib::Response& response) {
        response.set_content(ChecksumList("1"), "application/json");
    };
    std::function<void(httplib::Response&)> serveBundle = [this](httplib::Response& response) {
        SendSlowly(response, bundle);
    };
    // Declared after the answers it serves, so it is destroyed before them.
    LoopbackHost host;
    CurlNetwork network;
};

TEST_F(Bundles, TheFirstStartDownloadsWithProgressAndTheNextNeedsNoHost) {
    Start();
    EXPECT_EQ(StoredChecksums(), ChecksumList("1"));
    const Outcome first = Download();
    EXPECT_TRUE(first.loaded);
    EXPECT_FALSE(first.wasCached);
    // SendSlowly spreads the bundle over several pieces, which is what gives more than two
    // reports.
    ASSERT_THAT(first.progress, testing::SizeIs(testing::Gt(2)));
    EXPECT_TRUE(std::ranges::is_sorted(first.progress));
    EXPECT_GT(first.progress.back(), 0.5f);
    EXPECT_TRUE(AssetBundleManager::IsBundleDownloaded("numbers"));

    const Outcome again = Download();
    EXPECT_TRUE(again.loaded && again.wasCached) << "the loaded bundle answers at once";

    // With the host gone, only the cache and the stored list can satisfy the next start and
    // download.
    host.Stop();
    Start();
    const Outcome offline = Download();
    EXPECT_TRUE(offline.loaded);
    EXPECT_TRUE(offline.wasCached);
    EXPECT_THAT(offline.progress, IsEmpty());
    EXPECT_EQ(StoredChecksums(), ChecksumList("1"));
}

TEST_F(Bundles, AChangedChecksumFetchesTheBundleAgainAndTheSameOneDoesNot) {
    Start();
    ASSERT_TRUE(Download().loaded);

    Start();
    EXPECT_TRUE(Download().wasCached);

    // A valid list sent as plain text is accepted, so the content type does not decide.
    serveChecksums = [](httplib::Response& response) { response.set_content(ChecksumList("2"), "text/plain"); };
    Start();
    // The start alone already drops the cached copy, before a download is asked for.
    EXPECT_FALSE(AssetBundleManager::IsBundleDownloaded("numbers"));
    EXPECT_EQ(StoredChecksums(), ChecksumList("2"));
    const Outcome fetched = Download();
    EXPECT_TRUE(fetched.loaded);
    EXPECT_FALSE(fetched.wasCached);
    EXPECT_THAT(fetched.progress, Not(IsEmpty()));
}

TEST_F(Bundles, WhatIsNotAWholeBundleNeverEntersTheCache) {
    const std::pair<const char*, std::function<void(httplib::Response&)>> answers[] = {
        {"missing", [](httplib::Response& response) { response.status = 404; }},
        {"cut off", [this](httplib::Response& response) { SendSlowly(response, bundle, true); }},
        {"not a bundle", [](httplib::Response& response) { response.set_content("<html>sorry</html>", "text/html"); }},
    };
    for (const auto& [answer, serve] : answers) {
        SCOPED_TRACE(answer);
        serveBundle = serve;
        Start();
        const Outcome outcome = Download();
        EXPECT_TRUE(outcome.failed);
        EXPECT_FALSE(AssetBundleManager::activeAssetBundle);
        EXPECT_FALSE(AssetBundleManager::IsBundleDownloaded("numbers"));
        // is_empty throws for a folder that does not exist, so its existence is asked first.
        EXPECT_FALSE(std::filesystem::exists(BundleCache::folder()) &&
                     !std::filesystem::is_empty(BundleCache::folder()))
            << "nothing left aside";
    }
}

TEST_F(Bundles, ACachedBundleThatDoesNotOpenIsFetchedAgain) {
    std::filesystem::create_directories(BundleCache::folder());
    // The stored list equals the one the host serves, so the start sees no change and leaves the
    // damaged file in place. That the file does not open shows only at the download.
    ASSERT_TRUE(Files::WriteAtomically(sim.device.persistentDataFolder() / "checksum.json", ChecksumList("1")));
    ASSERT_TRUE(Files::WriteAtomically(BundleCache::PathOf("numbers-scene"), "PK damaged"));
    Start();
    const Outcome outcome = Download();
    EXPECT_TRUE(outcome.loaded);
    EXPECT_FALSE(outcome.wasCached);
    // The fetched bundle has taken the place of the damaged file.
    EXPECT_EQ(Files::Read(BundleCache::PathOf("numbers-scene")), bundle);
}

TEST_F(Bundles, AnErrorPageOrADamagedListNeverReplacesTheStoredList) {
    Start();
    ASSERT_TRUE(Download().loaded);
    // Each answer fails in one way: a good list with status 500, a page that is not JSON, and JSON
    // whose name is a number.
    const std::pair<const char*, std::function<void(httplib::Response&)>> answers[] = {
        {"server error",
         [](httplib::Response& response) {
             response.status = 500;
             response.set_content(ChecksumList("2"), "application/json");
         }},
        {"error page", [](httplib::Response& response) { response.set_content("<html>oops</html>", "text/html"); }},
        {"wrong shape", [](httplib::Response& response) { response.set_content(R"([{"name": 3}])", "text/plain"); }},
    };
    for (const auto& [answer, serve] : answers) {
        SCOPED_TRACE(answer);
        serveChecksums = serve;
        Start();
        // The list with checksum 1 stays, and with it the cached bundle, which a list with
        // checksum 2 would have dropped.
        EXPECT_EQ(StoredChecksums(), ChecksumList("1"));
        EXPECT_TRUE(AssetBundleManager::IsBundleDownloaded("numbers"));
    }
}

TEST_F(Bundles, AnUntrustedCertificateIsRefused) {
    const TemporaryFolder keys;
    const std::string certificate = (keys.path() / "host.pem").string();
    const std::string key = (keys.path() / "host.key").string();
    WriteSelfSignedCertificate(certificate, key);
    httplib::SSLServer secure(certificate.c_str(), key.c_str());
    ASSERT_TRUE(secure.is_valid());
    secure.Get(".*", [](const auto&, httplib::Response& response) {
        response.set_content(ChecksumList("1"), "application/json");
    });
    const int port = secure.bind_to_any_port("127.0.0.1");
    const std::jthread serving([&] { secure.listen_after_bind(); });
    // The address is written once the port is known and before the start that reads it.
    UseHost("https://127.0.0.1:" + std::to_string(port) + "/");

    Start();
    EXPECT_FALSE(StoredChecksums());
    EXPECT_THAT(sim.log, Contains(testing::HasSubstr("certificate")));
    // With the certificate refused there is neither a list nor a bundle, yet Start() still found
    // the cache ready.
    EXPECT_TRUE(Download().failed);
    // The serving thread is joined at the end of the scope, so the server must stop before that or
    // the join would never return.
    secure.stop();
}

TEST(ChecksumList, KeepsOnlyPlainFileNamesOfBundles) {
    // Entries with a folder, a parent path, a backslash, nothing before the ending or another
    // ending are left out one by one, and the rest of the list stands.
    const auto list = AssetBundleManager::ParseChecksums(R"([
        {"name": "numbers.bundle", "crc": "1"}, {"name": "../../settings.bundle", "crc": "2"},
        {"name": "a/b.bundle", "crc": "3"}, {"name": "..", "crc": "4"}, {"name": ".bundle", "crc": "5"},
        {"name": "notes.txt", "crc": "6"}, {"name": "c\\d.bundle", "crc": "7"}])");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1U);
    EXPECT_EQ(list->front().name, "numbers.bundle");
    // A wrong shape, unlike a bad name, makes the whole list invalid: no array, an item that is no
    // object, or a checksum that is absent or a number.
    for (const char* text : {"", "{}", "[1]", R"([{"name": "a.bundle"}])", R"([{"name": "a.bundle", "crc": 1}])"}) {
        EXPECT_FALSE(AssetBundleManager::ParseChecksums(text)) << text;
    }
}

using Cache = EngineTest;

TEST_F(Cache, ClearingEmptiesTheDataFolderAndFollowsNoLinkOutOfIt) {
    const std::filesystem::path data = sim.device.persistentDataFolder();
    const TemporaryFolder outside;
    ASSERT_TRUE(Files::WriteAtomically(outside.path() / "keep", "mine"));
    std::filesystem::create_directories(data / "shelf" / "images");
    ASSERT_TRUE(Files::WriteAtomically(data / "checksum.json", "[]"));
    ASSERT_TRUE(Files::WriteAtomically(data / "shelf" / "images" / "a.png", "png"));
    // One link lies inside a folder and one at the top, so both the walk into folders and the top
    // level are tried.
    std::filesystem::create_directory_symlink(outside.path(), data / "shelf" / "away");
    std::filesystem::create_directory_symlink(outside.path(), data / "away");

    Object::Create("button").Add<ClearCache>().OnButtonClicked();

    EXPECT_TRUE(std::filesystem::is_empty(data));
    // Had the clearing gone through either link, this file would be gone.
    EXPECT_EQ(Files::Read(outside.path() / "keep"), "mine");
}

}  // namespace
}  // namespace tavo
