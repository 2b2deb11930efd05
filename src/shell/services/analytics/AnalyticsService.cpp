/*
 * Posts session events and keeps those still to be delivered in a queue of strings, each an
 * event's JSON with an identifier directly behind it. A pause adds the session's end to the queue
 * and stores it; a resume renews the session data and posts its start. One endless routine posts
 * every queued item again at intervals, each in a routine of its own. An accepted item leaves the
 * queue, and a refused one keeps its place. The routines work on this object's members, so the
 * destructor stops them.
 */
#include "shell/services/analytics/AnalyticsService.h"

#include <algorithm>

#include "engine/net/WebRequest.h"
#include "engine/storage/KeyValueStore.h"
#include "shell/services/analytics/DataExtensions.h"

namespace tavo::inline TavoPell::inline Services::inline Analytics {
namespace {

constexpr const char* eventsKey = "EventsKey";
// The length of what NewIdentifier returns; items are split by it, so the two must change
// together.
constexpr std::size_t identifierLength = 36;
/// A failed post joins the queue only while it holds at most this many.
constexpr std::size_t mostJoining = 12;
/// A longer queue is cut to its oldest `mostJoining` when it is stored.
constexpr std::size_t mostStored = 13;
constexpr float resendInterval = 60;
constexpr float pollInterval = 0.033f;
constexpr int firstRefusal = 400;

using Structure::DataExtensions::ToDeserialized;
using Structure::DataExtensions::ToJson;

bool Contains(const std::vector<std::string>& events, const std::string& item) {
    return std::ranges::find(events, item) != events.end();
}

std::vector<std::string> Dropped(std::string_view reason) {
    Log::Warning("the stored analytics events do not parse, and are dropped: {}", reason);
    return {};
}

/// A queue that does not parse, or holds what no post made, counts as empty.
std::vector<std::string> StoredEvents() {
    const std::string stored = KeyValueStore::GetString(eventsKey);
    if (stored.empty()) {
        return {};
    }
    std::vector<std::string> events;
    // Covers both text that is not JSON and JSON that is not a list of strings, since both errors
    // derive from this exception.
    try {
        events = ToDeserialized<std::vector<std::string>>(stored);
    } catch (const nlohmann::json::exception& error) {
        return Dropped(error.what());
    }
    // An item needs at least one character of event before its identifier. PostEvent subtracts the
    // identifier's length from the item's size without a check, and on a shorter item that
    // unsigned subtraction would wrap round.
    if (!std::ranges::all_of(events, [](const std::string& item) { return item.size() > identifierLength; })) {
        return Dropped("an item is too short to end in an identifier");
    }
    return events;
}

// A response without a transport error counts as accepted below 400: 204 and 302 pass, 404 and 500
// do not.
bool Accepted(const HttpResponse& response) { return response.error.empty() && response.status < firstRefusal; }

std::string ErrorText(const HttpResponse& response) {
    return response.error.empty() ? fmt::format("HTTP {}", response.status) : response.error;
}

}  // namespace

AnalyticsService::AnalyticsService(ICoroutineRunner& coroutineRunner)
    : _coroutineRunner(coroutineRunner), _events(StoredEvents()) {
    for (const std::string& item : _events) {
        Log::Debug("EVENT IN PREFS");
        Log::Debug("{}", item);
    }
    // The queue is stored at once, since the system may end a paused app without a resume.
    _coroutineRunner.onApplicationPause().Subscribe(*this, [this] {
        AddSessionEndEvent();
        SaveEvents();
    });
    _coroutineRunner.onApplicationResume().Subscribe(*this, [this] {
        // Must come before the start event, which reads the new session's identifier, time and
        // launch count from this data.
        InitAnalyticsData();
        SendSessionStartEvent();
    });
    Start(CheckUnsentEvents());
}

AnalyticsService::~AnalyticsService() {
    for (const RunningRoutine& routine : _routines) {
        routine.Stop();
    }
}

void AnalyticsService::Start(Routine routine) {
    // Handles of finished routines are dropped here; otherwise the list would grow with every
    // post.
    std::erase_if(_routines, [](const RunningRoutine& started) { return !started.running(); });
    _routines.push_back(_coroutineRunner.StartCoroutine(std::move(routine)));
}

// The queue in memory already holds the stored one, read at construction, and whatever joined it since.
void AnalyticsService::InitAnalyticsData() { _analyticsData.NewSession(); }

void AnalyticsService::SendSessionStartEvent() {
    const AnalyticsData& data = _analyticsData;
    const std::string json = ToJson(SessionStartEventData(
        data.sessionID, NameOf(EventTyp::open), NameOf(EventContext::session_start), NameOf(data.product), data.idiom,
        NameOf(data.platform), NameOf(data.launchSource), data.appVersion, data.buildVersion, data.sessionStartTime,
        data.launchCount, data.abTestVariant));
    Log::Debug("{}", json);
    Start(PostEvent(json));
}

void AnalyticsService::AddSessionEndEvent() {
    const AnalyticsData& data = _analyticsData;
    const SessionEndEventData event(data.sessionID, NameOf(EventTyp::close), NameOf(EventContext::session_end),
                                    UnixSeconds(), NameOf(data.product), NameOf(data.platform), data.idiom);
    // No separator is needed, because the identifier's fixed length marks where the JSON ends.
    _events.push_back(ToJson(event) + NewIdentifier());
    Log::Debug("ADDED SESSION END EVENT");
    Log::Debug("{}", _events.back());
}

void AnalyticsService::SaveEvents() {
    // Thirteen items are stored whole, while fourteen are cut to twelve, in memory as well as in
    // the store.
    if (_events.size() > mostStored) {
        _events.resize(mostJoining);
    }
    KeyValueStore::SetString(eventsKey, ToJson(_events));
}

// The text is taken by value so that it lives in the coroutine's own frame across the waits,
// whatever becomes of the caller's string.
Routine AnalyticsService::PostEvent(std::string eventData) {
    std::string eventID = NewIdentifier();
    // A text found in the queue is an item being sent again: its own identifier is split off, so
    // that only the JSON is posted and the item can be found again afterwards. Any other text is a
    // new event and keeps the fresh identifier.
    if (Contains(_events, eventData)) {
        eventID = eventData.substr(eventData.size() - identifierLength);
        eventData.resize(eventData.size() - identifierLength);
    }
    const WebRequest request({_analyticsData.url, "POST", {{"Content-Type", "application/json"}}, eventData});
    while (!request.response().done) {
        co_await Wait(pollInterval);
    }
    if (Accepted(request.response())) {
        Log::Debug("EVENT SENT");
        RemoveEventFromUnsent(eventData, eventID);
    } else {
        Log::Debug("{}, URL:{}", ErrorText(request.response()), _analyticsData.url);
        // A refused resend forms the same text as its queued item, so it is not added twice. A new
        // event still joins a queue of twelve, but not one of thirteen. It joins in memory only,
        // and reaches the store with the next save.
        if (const std::string item = eventData + eventID; !Contains(_events, item) && _events.size() <= mostJoining) {
            _events.push_back(item);
        }
    }
}

void AnalyticsService::RemoveEventFromUnsent(const std::string& eventData, const std::string& eventID) {
    // An event accepted at its first post was never queued, so nothing is found and the store is
    // left alone.
    if (const auto sent = std::ranges::find(_events, eventData + eventID); sent != _events.end()) {
        _events.erase(sent);
        SaveEvents();
    }
}

Routine AnalyticsService::CheckUnsentEvents() {
    while (true) {
        co_await Wait(resendInterval);
        // Goes through a copy, because the posts started here may add to or erase from the queue
        // while the loop runs.
        for (std::string item : std::vector(_events)) {
            Start(PostEvent(std::move(item)));
        }
    }
}

}  // namespace tavo::inline TavoPell::inline Services::inline Analytics
