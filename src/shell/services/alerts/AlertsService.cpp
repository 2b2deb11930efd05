/*
 * Shows alerts through the platform's device; pressing the button only writes a debug line, so
 * nothing is reported back to the caller.
 */
#include "shell/services/alerts/AlertsService.h"

#include "engine/ports/Platform.h"
#include "shell/localization/Localization.h"

namespace tavo::inline TavoPell::inline Services {
namespace {

void Show(std::string title, std::string message, std::string button) {
    Platform::device().ShowAlert(
        {.title = std::move(title), .message = std::move(message), .positive = std::move(button), .onPositive = [] {
             Log::Debug("Ok handler");
         }});
}

// A term with no translation is shown as it stands: without one for "popup-button-ok", the button
// reads "popup-button-ok".
std::string Translated(std::string_view term) { return Localization::Translate(term).value_or(std::string(term)); }

}  // namespace

void AlertsService::ShowNoInternetAlert() {
    Show(Translated("popup-title-error-internet"), Translated("popup-text-error-internet"),
         Translated("popup-button-ok"));
}

void AlertsService::ShowWaitForContentLoadedAlert() {
    Show("Content not loaded", "Content is loading. Wait, please.", "OK");
}

}  // namespace tavo::inline TavoPell::inline Services
