/*
 * Drives the analytics services through pauses, resumes and passing time, then checks what a
 * loopback server was posted, what the queue stored under "EventsKey" holds and what the log says.
 * A resume sends a session start at once, a pause queues a session end, and queued events go out
 * at the next round. Two clocks are at work: sim.Run moves simulated time towards that round,
 * while RunInRealTimeUntil also gives libcurl real time to answer. Files, store and device are set
 * before the services or the AnalyticsData that read them are made. The Records tests check that
 * data and its JSON without any network.
 */
#include <openssl/evp.h>
#include <openssl/x509v3.h>

#include <regex>

#include "platform/curl/CurlNetwork.h"
#include "shell/services/GameBootstrapper.h"
#include "shell/services/analytics/AnalyticsService.h"
#include "shell/services/analytics/DataExtensions.h"
#include "shell/services/core/ProjectData.h"
#include "support/EngineTest.h"
#include "support/LoopbackHost.h"

namespace tavo {
namespace {

using Structure::DataExtensions::ToJson;

constexpr const char* eventsPath = "/prod/v0322/apps/events";
// A version 4 identifier in lower case: the third group starts with 4 and the fourth with 8, 9, a
// or b. A match is 36 characters long, the length that Stored() cuts from the end of an item.
const std::string uuid = "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}";

/// The analytics endpoint on loopback: it keeps what it is posted, and answers with `status`. It can go down and
/// come back on the same port.
class EventsHost {
public:
    struct Post {
        std::string path;
        std::string contentType;
        std::string body;
    };

    // Atomic because a test changes it while the server's threads may be reading it.
    std::atomic<int> status = 200;

    // Stopping here, before the members go, matters: the posts and the mutex would otherwise be
    // destroyed while a handler could still use them, and joining the thread would wait for a
    // server that still listens.
    ~EventsHost() { Stop(); }

    // The first call takes any free port and remembers it. Later calls bind that same port on a
    // new server, so an address handed out before a Stop() is good again afterwards.
    void Start() {
        _server = std::make_unique<httplib::Server>();
        // So that stopping it need not wait for a connection that is kept open.
        _server->set_keep_alive_max_count(1);
        _server->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            // Handlers run on the server's own threads, while the test reads the posts from its
            // thread.
            const std::scoped_lock lock(_mutex);
            _posts.push_back({request.path, request.get_header_value("Content-Type"), request.body});
            response.status = status;
        });
        if (_port == 0) {
            _port = _server->bind_to_any_port("127.0.0.1");
        } else {
            ASSERT_TRUE(_server->bind_to_port("127.0.0.1", _port));
        }
        _thread = std::jthread([this] { _server->listen_after_bind(); });
        // Returning only once the server runs lets a Stop() that follows at once find a running
        // server to stop.
        while (!_server->is_running()) {
            std::this_thread::yield();
        }
    }

    // The order counts: stop() makes the listening call return, assigning an empty jthread joins
    // the old one, and only then is the server destroyed. A second call finds no server and does
    // nothing. The port is kept for the next Start().
    void Stop() {
        if (_server) {
            _server->stop();
            _thread = {};
            _server.reset();
        }
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }

    // Hands out a copy made under the lock, so the caller can walk through it while further posts
    // arrive.
    std::vector<Post> posts() const {
        const std::scoped_lock lock(_mutex);
        return _posts;
    }

    std::vector<std::string> bodies() const {
        std::vector<std::string> bodies;
        for (const Post& post : posts()) {
            bodies.push_back(post.body);
        }
        return bodies;
    }

private:
    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::jthread _thread;
    mutable std::mutex _mutex;
    std::vector<Post> _posts;
};

/// A services' package whose analytics host is `host`, on a machine that reaches it through libcurl.
class Analytics : public EngineTest {
protected:
    Analytics() {
        AddFile("Bootstrapper.template", R"({"components": [{"type": "GameBootstrapper"}]})");
        AddFile("Prefabs/AudioPlayer.template", R"({"components": [{"type": "AudioSource"}]})");
        AddFile("Data/SoundsData/data sounds.json", R"({"sounds": []})");
        // This number comes back as "bv":"21" in the pattern of a session start.
        AddFile("android-runtime-config.json", R"({"appVersionCode": 21})");
        AddFile("scenes/Hooked.scene", R"({"objects": [{"name": "runner",
            "components": [{"type": "GameRunner", "fields": {"_bootstrapperPrefab": "Bootstrapper"}}]}]})");
        sim.network.relay = &network;
    }

    // The members of this fixture are destroyed before its base, so the pointer to `network` is
    // cleared while it is still valid.
    ~Analytics() override { sim.network.relay = nullptr; }

    /// Starts the services, which send their events to `address`.
    void StartServices(const std::string& address, const std::string& version = "2.3.1") {
        // The default version is the one that the Start pattern spells out, so a test that passes
        // another cannot use that pattern.
        AddFile("hosts.json", nlohmann::json({{"analytics", address}, {"version", version}}).dump());
        Scenes::Load("Hooked");
        sim.Step();
    }

    /// The stored queue, each item as its JSON and its identifier.
    static std::vector<std::pair<std::string, std::string>> Stored() {
        std::vector<std::pair<std::string, std::string>> items;
        for (const std::string item : nlohmann::json::parse(KeyValueStore::GetString("EventsKey"))) {
            // The identifier follows the JSON with nothing between, so the cut is at size - 36. An
            // item of {"si":"old","ts":0} and its identifier is 19 + 36 = 55 characters long and
            // is cut at 19. An item shorter than 36 characters makes the second substr throw.
            items.emplace_back(item.substr(0, item.size() - 36), item.substr(item.size() - 36));
        }
        return items;
    }

    // Events carry whole seconds. The division drops the rest, so 1800000000999 gives 1800000000.
    static std::int64_t Seconds(std::int64_t milliseconds) { return milliseconds / 1000; }

    // `count` is for the whole log, not for lines added since the call, so a test that has seen
    // one "EVENT SENT" waits for the next with 2.
    bool RunUntilLogged(std::string_view part, std::size_t count) {
        return RunInRealTimeUntil(sim, [&] { return Logged(part) >= count; }, 30);
    }

    /// Lines of the log that contain `part`.
    std::size_t Logged(std::string_view part) const {
        return static_cast<std::size_t>(std::ranges::count_if(
            sim.log, [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }

    CurlNetwork network;
    EventsHost host;
};

/// Patterns of the two events, where only the identifier is free.
std::string Start(const std::string& ts, const std::string& lc) {
    // The arguments are pasted in as regular expressions: a number pins the value down and ".*"
    // leaves it open. The braces and dots that belong to the JSON are escaped for the same reason.
    return R"(\{"si":")" + uuid + R"(","src":"lomira","de":"P","st":"A","ctx":"session_start","tp":"open","ts":)" + ts +
           R"(,"pl":\{"ls":"app_icon","av":"2\.3\.1","bv":"21","lc":")" + lc + R"(","ab":"A"\}\})";
}

std::string End(const std::string& ts) {
    // A session end has the same head as a start but an empty payload.
    return R"(\{"si":")" + uuid + R"(","src":"lomira","de":"P","st":"A","ctx":"session_end","tp":"close","ts":)" + ts +
           R"(,"pl":\{\}\})";
}

// regex_match needs the whole string to fit, so a stray character before or after the JSON fails
// the match, which a search would let pass.
MATCHER_P(Matches, pattern, "") { return std::regex_match(arg, std::regex(pattern)); }

TEST_F(Analytics, TheEndpointGetsEachEventAsItsJsonAloneByteForByte) {
    host.Start();
    StartServices(host.Url());
    sim.Pause();
    // Read straight after the pause, before more simulated time passes, so the second in the event
    // is known exactly. The resume below is treated likewise.
    const std::string paused = std::to_string(Seconds(sim.clock.unixMilliseconds));
    sim.Resume();
    const std::string resumed = std::to_string(Seconds(sim.clock.unixMilliseconds));
    ASSERT_TRUE(RunUntilLogged("EVENT SENT", 1));

    const EventsHost::Post start = host.posts()[0];
    EXPECT_EQ(start.path, eventsPath);
    EXPECT_EQ(start.contentType, "application/json");
    // The first start already has a count of 2: making the data counts one launch and the new
    // session of the resume the next, as the Records test shows step by step.
    EXPECT_THAT(start.body, Matches(Start(resumed, "2")));
    EXPECT_EQ(Logged(start.body), 1U);

    // The session end waits in the store for the next round.
    const auto stored = Stored();
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_THAT(stored[0].first, Matches(End(paused)));
    EXPECT_THAT(stored[0].second, Matches(uuid));
    // Builds the expected store by hand: an array of one string, in which the quotes of the event
    // are escaped and the identifier follows the closing brace directly.
    EXPECT_EQ(KeyValueStore::GetString("EventsKey"),
              "[\"" + std::regex_replace(stored[0].first, std::regex("\""), "\\\"") + stored[0].second + "\"]");
    // {"si":" takes 7 characters, so the 36 from index 7 are the session's identifier. The start
    // must not contain the one from the end.
    EXPECT_THAT(start.body, Not(HasSubstr(stored[0].first.substr(7, 36)))) << "a session of its own";

    // Rounds come every 60 seconds, as the next test measures, so 58 more leave the queued end
    // unsent and the request count at 1.
    sim.Run(58);
    EXPECT_EQ(sim.network.requests.size(), 1U);
    ASSERT_TRUE(RunUntilLogged("EVENT SENT", 2));
    EXPECT_EQ(host.posts()[1].body, stored[0].first) << "without its identifier";
    // An event that was accepted leaves the stored queue too, without waiting for a pause.
    EXPECT_EQ(KeyValueStore::GetString("EventsKey"), "[]");
}

TEST_F(Analytics, EventsWaitWhileTheHostIsDownAndGoOnceItIsBackAtTheNextRound) {
    host.Start();
    // Starting and stopping at once claims a port and so fixes the address, but leaves nobody
    // listening there, so that connections are refused.
    host.Stop();
    StartServices(host.Url());
    const double started = Time::now();
    sim.Pause();
    sim.Resume();
    // A request that fails logs its reason and then ", URL:" with the address. The tests count
    // failures by that part.
    ASSERT_TRUE(RunUntilLogged(", URL:" + host.Url() + eventsPath, 1));
    EXPECT_EQ(Logged("Couldn't connect to server, URL:http://127.0.0.1:"), 1U);
    // The pause writes the queue to the store, which makes the failed start visible to Stored().
    sim.Pause();
    const auto stored = Stored();
    ASSERT_EQ(stored.size(), 3U) << "the first end, the start that failed and the second end";
    EXPECT_THAT(stored[0].first, Matches(End(".*")));
    EXPECT_THAT(stored[1].first, Matches(Start(".*", "2")));
    EXPECT_THAT(stored[2].first, Matches(End(".*")));
    sim.Resume();
    ASSERT_TRUE(RunUntilLogged(", URL:", 2));
    EXPECT_EQ(sim.network.requests.size(), 2U) << "the two starts, and nothing else yet";

    ASSERT_TRUE(sim.RunUntil([&] { return sim.network.requests.size() > 2; }));
    EXPECT_NEAR(Time::now() - started, 60, 0.05) << "the first round";
    EXPECT_EQ(sim.network.requests.size(), 2 + 4U) << "each queued event: the stored ones and the second start";
    // Two failures from the starts and four from the round make 6. Waiting for them ensures that
    // all four events are back in the queue before the host returns.
    ASSERT_TRUE(RunUntilLogged(", URL:", 6));

    host.Start();
    // Runs to a tenth of a second before the second round. If 62.5 seconds have passed since the
    // start, this runs 120 - 62.5 - 0.1 = 57.4 more.
    sim.Run(120 - static_cast<float>(Time::now() - started) - 0.1f);
    EXPECT_EQ(sim.network.requests.size(), 6U) << "nothing before the next round";
    ASSERT_TRUE(RunUntilLogged("EVENT SENT", 4));
    EXPECT_NEAR(Time::now() - started, 120, 1);
    const auto bodies = host.bodies();
    // Looks for each event anywhere among the bodies, so the test asks for no order of arrival
    // within a round.
    for (const auto& [json, identifier] : stored) {
        EXPECT_THAT(bodies, Contains(json));
    }
    // The second start failed after `stored` was read, so it is not in that list and is found by
    // its launch count of 3.
    EXPECT_THAT(bodies, Contains(Matches(Start(".*", "3"))));
    EXPECT_EQ(KeyValueStore::GetString("EventsKey"), "[]");
    sim.Run(61);
    EXPECT_EQ(host.posts().size(), 4U) << "an empty queue posts nothing";
}

TEST_F(Analytics, AStatusOf400OrMoreIsARefusal) {
    host.Start();
    StartServices(host.Url());
    const std::pair<int, bool> answers[] = {{200, true}, {204, true}, {404, false}, {500, false}};
    std::size_t queuedStarts = 0;
    // Each turn of the loop begins paused and ends paused, so the resume inside it opens a new
    // session.
    sim.Pause();
    for (const auto& [status, accepted] : answers) {
        // Must be set before the resume, which sends the start that gets this answer.
        host.status = status;
        sim.Resume();
        // An accepted event and a refused one log different lines, so their sum counts the answers
        // and the wait below ends on either outcome.
        const std::size_t answered = Logged("EVENT SENT") + Logged(", URL:");
        ASSERT_TRUE(RunInRealTimeUntil(sim, [&] { return Logged("EVENT SENT") + Logged(", URL:") > answered; }));
        EXPECT_EQ(Logged(fmt::format("HTTP {}, URL:{}{}", status, host.Url(), eventsPath)), accepted ? 0U : 1U);
        sim.Pause();
        // Accepted starts are gone and refused ones stay, so the queue holds 0, 0, 1 and then 2
        // starts after the four answers.
        queuedStarts += accepted ? 0 : 1;
        EXPECT_EQ(std::ranges::count_if(
                      Stored(), [](const auto& item) { return item.first.find("\"open\"") != std::string::npos; }),
                  queuedStarts)
            << status;
    }
    // One pause before the loop and one in each of its four turns left five ends, so the queue
    // holds 2 + 5 = 7 events.
    EXPECT_EQ(Stored().size(), queuedStarts + 5) << "and every end";
}
/// A host whose certificate nobody vouches for, made afresh for the run.
class UntrustedHost {
public:
    UntrustedHost() : _key(EVP_EC_gen("P-256")), _certificate(X509_new()) {
        // Versions are numbered from zero in the certificate, so 2 means X.509 version 3, the one
        // that allows the extension added below.
        X509_set_version(_certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(_certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(_certificate), 0);
        X509_gmtime_adj(X509_getm_notAfter(_certificate), 3600);
        X509_set_pubkey(_certificate, _key);
        X509_NAME* name = X509_get_subject_name(_certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer and subject are the same name, which makes the certificate its own issuer.
        X509_set_issuer_name(_certificate, name);
        // The address matches, so that only the trust is wanting.
        X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
        X509_add_ext(_certificate, address, -1);
        // X509_add_ext stored a copy, so this one is still ours to free.
        X509_EXTENSION_free(address);
        // Signing comes last because the signature covers the fields set above. A change after it
        // would make the signature invalid.
        X509_sign(_certificate, _key, EVP_sha256());

        server = std::make_unique<httplib::SSLServer>(_certificate, _key);
        // Counts requests that got as far as a handler. A client that breaks off the handshake
        // leaves the count at 0.
        server->Post(".*", [this](const httplib::Request&, httplib::Response&) { ++posts; });
        _port = server->bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { server->listen_after_bind(); });
        while (!server->is_running()) {
            std::this_thread::yield();
        }
    }

    // The server stops and its thread is joined before the server is destroyed. The certificate
    // and the key it was made from are freed last.
    ~UntrustedHost() {
        server->stop();
        _thread = {};
        server.reset();
        X509_free(_certificate);
        EVP_PKEY_free(_key);
    }

    std::string Url() const { return "https://127.0.0.1:" + std::to_string(_port); }

    std::unique_ptr<httplib::SSLServer> server;
    std::atomic<int> posts = 0;

private:
    EVP_PKEY* _key;
    X509* _certificate;
    int _port = 0;
    std::jthread _thread;
};

TEST_F(Analytics, AHostWithAnUntrustedCertificateGetsNothing) {
    const UntrustedHost untrusted;
    StartServices(untrusted.Url());
    // A resume with no pause before it sends no start here: one failure is logged, and the queue
    // ends with one start and two ends.
    sim.Resume();
    sim.Pause();
    sim.Resume();
    ASSERT_TRUE(RunUntilLogged(", URL:" + untrusted.Url() + eventsPath, 1));
    // The words before the address are libcurl's own text for a peer whose certificate fails
    // verification.
    EXPECT_EQ(Logged("SSL peer certificate or SSH remote key was not OK, URL:"), 1U);
    sim.Pause();
    EXPECT_EQ(untrusted.posts, 0);
    EXPECT_EQ(Stored().size(), 3U) << "the start waits with the two ends";
}

/// Queue items as a previous run left them.
std::string StoredQueue(int count) {
    std::vector<std::string> items;
    for (int n = 0; n < count; ++n) {
        // Item n is an event with ts n, followed by 36 copies of the nth letter in place of an
        // identifier: for n = 2, {"si":"old","ts":2} and then 36 times c. Stored() can therefore
        // split it. Counts up to 26 stay within the letters.
        items.push_back(fmt::format(R"({{"si":"old","ts":{}}})", n) + std::string(36, 'a' + static_cast<char>(n)));
    }
    return nlohmann::json(items).dump();
}

// Names that end in .invalid are reserved and never resolve, so a request sent there cannot
// succeed.
const std::string nowhere = "https://analytics.tavopell.invalid";

TEST_F(Analytics, TheStoredQueueHoldsTwelveOrThirteenAndALateStartIsLost) {
    // The store is filled first, since the services read it when they are made.
    KeyValueStore::SetString("EventsKey", StoredQueue(12));
    StartServices(nowhere);
    sim.Pause();
    auto stored = Stored();
    // Twelve old events and the end from this pause.
    ASSERT_EQ(stored.size(), 13U);
    EXPECT_THAT(stored.back().first, Matches(End(".*")));

    sim.Resume();
    EXPECT_EQ(Logged(", URL:" + nowhere + eventsPath), 1U);
    sim.Pause();
    stored = Stored();
    ASSERT_EQ(stored.size(), 12U) << "the start found the queue full, and the end was cut";
    // The last item is the twelfth old one, so neither of the two ends is left in the store.
    EXPECT_EQ(stored.back().first, R"({"si":"old","ts":11})");
}

TEST_F(Analytics, NoQueuedEventIsLostToAPauseBeforeAResumeOrToAResumeAfterAResume) {
    KeyValueStore::SetString("EventsKey", StoredQueue(2));
    StartServices(nowhere);
    sim.Pause();
    EXPECT_EQ(Stored().size(), 3U) << "the stored two and the end";
    sim.Resume();

    // A platform may report a resume twice, with no pause between.
    AllServices::Container().Single<ICoroutineRunner>()->onApplicationResume().Raise();
    EXPECT_EQ(Logged(", URL:"), 2U);
    sim.Pause();
    const auto stored = Stored();
    // The two old events, the first end, the two starts that failed and the last end, in the order
    // in which they were queued.
    ASSERT_EQ(stored.size(), 6U);
    EXPECT_EQ(stored[0].first, R"({"si":"old","ts":0})");
    EXPECT_THAT(stored[2].first, Matches(End(".*")));
    EXPECT_THAT(stored[3].first, Matches(Start(".*", "2")));
    EXPECT_THAT(stored[4].first, Matches(Start(".*", "3")));
    EXPECT_THAT(stored[5].first, Matches(End(".*")));
}

TEST_F(Analytics, AStoredQueueThatDoesNotParseCountsAsEmpty) {
    StartServices(nowhere);
    // In turn: broken JSON, an object instead of an array, items that are not strings, a string
    // too short to hold an identifier, and null.
    for (const std::string& text : {std::string("[\"unfinished"), std::string(R"({"items": []})"),
                                    std::string("[1, 2]"), std::string(R"(["short"])"), std::string("null")}) {
        KeyValueStore::SetString("EventsKey", text);
        // A bootstrapper made afresh brings services made afresh, which read the store.
        Object::Create("bootstrapper").Add<GameBootstrapper>();
        sim.Pause();
        // What could not be read adds nothing, and the pause replaces it with a queue that holds
        // just its own session end.
        EXPECT_EQ(Stored().size(), 1U) << text;
        sim.Resume();
    }
    // One line for each of the five texts, so the services made by StartServices, before a text
    // was stored, logged none.
    EXPECT_EQ(Logged("the stored analytics events do not parse"), 5U);
}

TEST_F(Analytics, OutsideProductionTheEventsGoToTheLogHost) {
    // Without the relay no request goes through libcurl. The test reads them from the simulated
    // network instead.
    sim.network.relay = nullptr;
    Structure::ProjectData::productionAnalytics = false;
    StartServices(nowhere);
    sim.Pause();
    sim.Resume();
    ASSERT_EQ(sim.network.requests.size(), 1U);
    // The log host is used as it stands, with neither the configured address nor the events path.
    EXPECT_EQ(sim.network.requests[0].url, "http://analytics-log.tavopell.invalid:8081");
    EXPECT_EQ(sim.network.requests[0].method, "POST");
    EXPECT_THAT(sim.network.requests[0].headers, ElementsAre(std::pair("Content-Type", "application/json")));
}

class Records : public EngineTest {
protected:
    explicit Records(Vec2 screen = {1920, 1080}) : EngineTest(screen) {
        AddFile("android-runtime-config.json", R"({"appVersionCode": 21})");
        AddFile("hosts.json", R"({"version": "2.3.1", "analytics": "https://events.example"})");
    }
};

// The screen goes to the constructor of the base, so another size takes a fixture of its own and
// cannot be set inside a test.
class TabletRecords : public Records {
protected:
    TabletRecords() : Records({1024, 768}) {}
};

TEST_F(Records, TheRecordsTellThePlatformAndTheStoreAndCountEverySession) {
    const std::tuple<OperatingSystem, StoreKind, Platforms> platforms[] = {
        {OperatingSystem::Android, StoreKind::GooglePlay, Platforms::A},
        {OperatingSystem::Android, StoreKind::Amazon, Platforms::AM},
        {OperatingSystem::Ios, StoreKind::None, Platforms::I},
        {OperatingSystem::Desktop, StoreKind::None, Platforms::E},
    };
    for (const auto& [system, store, platform] : platforms) {
        sim.device.system = system;
        sim.device.store = store;
        // The device is read as the data is made, so each row needs a new AnalyticsData.
        EXPECT_EQ(AnalyticsData().platform, platform) << NameOf(platform);
    }

    // Each AnalyticsData made above counted a launch. Without the key the count begins again at 1.
    KeyValueStore::DeleteKey("LaunchCount");
    sim.device.openedByNotification = "reminder";
    AnalyticsData data;
    EXPECT_EQ(data.launchCount, 1);
    EXPECT_EQ(data.launchSource, LaunchSource::notification);
    EXPECT_EQ(data.idiom, "P");
    EXPECT_EQ(data.appVersion, "2.3.1");
    EXPECT_EQ(data.buildVersion, 21);
    EXPECT_EQ(data.url, "https://events.example/prod/v0322/apps/events");
    EXPECT_TRUE(data.productionBuild);
    EXPECT_EQ(data.sessionStartTime, 1'800'000'000);
    EXPECT_THAT(data.sessionID, Matches(uuid));

    const AnalyticsData before = data;
    sim.device.openedByNotification.reset();
    // Changes the device after the data was made. The new session below must keep the platform and
    // the launch source it read at first.
    sim.device.store = StoreKind::Amazon;
    sim.Run(2);
    data.NewSession();
    EXPECT_EQ(data.launchCount, 2);
    EXPECT_EQ(KeyValueStore::GetInt("LaunchCount"), 2);
    EXPECT_EQ(data.sessionStartTime, before.sessionStartTime + 2);
    EXPECT_NE(data.sessionID, before.sessionID);
    EXPECT_EQ(data.launchSource, LaunchSource::notification) << "what the app was opened by";
    EXPECT_EQ(data.platform, before.platform);
    EXPECT_EQ(data.appVersion, before.appVersion);

    // A damaged settings file may hold any whole number.
    KeyValueStore::SetInt("LaunchCount", std::numeric_limits<int>::max());
    data.NewSession();
    EXPECT_EQ(data.launchCount, std::numeric_limits<int>::max()) << "the count holds at its top";
}

TEST_F(TabletRecords, ATabletIsT) { EXPECT_EQ(AnalyticsData().idiom, "T"); }

TEST_F(Records, TheBuildNumberMustBeDecimalDigits) {
    // The numbers are pieces of JSON: with inner quotes they are strings, without them a plain
    // number, and both forms are accepted. The last one has digits only but is greater than
    // 2147483647, the top of a 32-bit int.
    const std::pair<std::string_view, std::optional<int>> numbers[] = {{R"("34")", 34},
                                                                       {"7", 7},
                                                                       {R"("")", std::nullopt},
                                                                       {R"("-3")", std::nullopt},
                                                                       {R"("12x")", std::nullopt},
                                                                       {R"("99999999999")", std::nullopt}};
    for (const auto& [number, value] : numbers) {
        AddFile("android-runtime-config.json", fmt::format(R"({{"appVersionCode": {}}})", number));
        if (value) {
            EXPECT_EQ(AnalyticsData().buildVersion, *value) << number;
        } else {
            EXPECT_THROW(AnalyticsData(), std::runtime_error) << number;
        }
    }
}

TEST_F(Records, EventsAreWrittenCompactInFieldOrderWithNullForNothing) {
    const SessionStartEventData start("id", "open", "session_start", "lomira", "T", "AM", "notification",
                                      "2.0 \"β\"\\\t\x01", 21, 1'800'000'123, 7, "");
    EXPECT_EQ(ToJson(start),
              R"({"si":"id","src":"lomira","de":"T","st":"AM","ctx":"session_start","tp":"open","ts":1800000123,)"
              R"("pl":{"ls":"notification","av":"2.0 \"β\"\\\t\u0001","bv":"21","lc":"7","ab":null}})");
    // The time is the fourth argument here, ahead of the source, unlike in the session start.
    const SessionEndEventData end("id", "close", "session_end", 1'800'000'456, "lomira", "E", "");
    EXPECT_EQ(
        ToJson(end),
        R"({"si":"id","src":"lomira","de":null,"st":"E","ctx":"session_end","tp":"close","ts":1800000456,"pl":{}})");
    // A queued event is a string inside JSON, so its quotes are escaped once more. The x stands
    // where the identifier goes.
    EXPECT_EQ(
        ToJson(std::vector<std::string>{ToJson(end) + "x"}),
        R"(["{\"si\":\"id\",\"src\":\"lomira\",\"de\":null,\"st\":\"E\",\"ctx\":\"session_end\",\"tp\":\"close\",)"
        R"(\"ts\":1800000456,\"pl\":{}}x"])");
}

}  // namespace
}  // namespace tavo
