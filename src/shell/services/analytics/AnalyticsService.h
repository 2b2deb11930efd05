#pragma once

#include "shell/services/analytics/AnalyticsData.h"
#include "shell/services/core/IService.h"

namespace tavo::inline TavoPell::inline Services::inline Analytics {

class IAnalyticService : public IService {};

/// Turns the app's resumes and pauses into sessions, and reports them to the analytics endpoint: a session's start
/// is posted when it starts, its end is queued. What was not accepted waits in a queue, which is kept in the
/// key-value store and posted again every minute. It runs on its host, and lives as long as the locator keeps it.
class AnalyticsService : public IAnalyticService, private Tracked {
public:
    /// Reads the stored queue, and counts a launch.
    explicit AnalyticsService(ICoroutineRunner& coroutineRunner);
    ~AnalyticsService() override;

private:
    void InitAnalyticsData();
    void SendSessionStartEvent();
    /// The event alone, or a queue item: an event's JSON followed by its identifier.
    Routine PostEvent(std::string eventData);
    void RemoveEventFromUnsent(const std::string& eventData, const std::string& eventID);
    void SaveEvents();
    void AddSessionEndEvent();
    Routine CheckUnsentEvents();
    void Start(Routine routine);

    ICoroutineRunner& _coroutineRunner;
    AnalyticsData _analyticsData;
    /// Oldest first.
    std::vector<std::string> _events;
    std::vector<RunningRoutine> _routines;
};

}  // namespace tavo::inline TavoPell::inline Services::inline Analytics
