#pragma once

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"

namespace tavo::inline TavoPell::inline Services {

/// What every service that the locator keeps is.
class IService {
public:
    IService() = default;
    IService(const IService&) = delete;
    IService& operator=(const IService&) = delete;
    virtual ~IService() = default;
};

/// Runs routines for services that are no scene components, on an object kept for the whole run, and tells them
/// when the app goes to the background and comes back.
class ICoroutineRunner : public IService {
public:
    virtual RunningRoutine StartCoroutine(Routine routine) = 0;
    virtual Event<>& onApplicationPause() = 0;
    virtual Event<>& onApplicationResume() = 0;
};

}  // namespace tavo::inline TavoPell::inline Services
