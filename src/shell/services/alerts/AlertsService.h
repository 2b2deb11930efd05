#pragma once

#include "shell/services/core/IService.h"

namespace tavo::inline TavoPell::inline Services {

/// The system's own alerts, each with a single button.
class IAlertsService : public IService {
public:
    virtual void ShowNoInternetAlert() = 0;
    virtual void ShowWaitForContentLoadedAlert() = 0;
};

class AlertsService : public IAlertsService {
public:
    /// In the interface's language.
    void ShowNoInternetAlert() override;
    /// In English only.
    void ShowWaitForContentLoadedAlert() override;
};

}  // namespace tavo::inline TavoPell::inline Services
