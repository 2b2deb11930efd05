/*
 * Schedules two reminders when the app is paused and clears them when it resumes. The constructor
 * fills a map from language keys to text tables, and GetLocalizedText searches it with keys made
 * by the same LanguageKey, so both sides have to go through that function to meet. OnFirstFrame
 * registers the channel whose id ScheduleNotification puts on its requests. An untranslated
 * language is found in the map but yields empty texts, so OnApplicationPause then asks again in
 * English.
 */
#include "parents/notifications/NotificationController.h"

#include "engine/ports/Platform.h"
#include "shell/localization/Localization.h"

namespace tavo::inline AppUtils {
namespace {

constexpr std::int64_t repeatSeconds = 7 * 24 * 60 * 60;
constexpr const char* english = "english";

using Texts = NotificationLocalizedTexts;

/// One key for all the names of a language: "Chinese (Simplified)" and "chinese-simplified", "Filipino" and
/// "fillipino".
std::string LanguageKey(std::string_view name) {
    // A name that FindLanguage does not know goes to Key as it stands, so a lookup with it can
    // simply miss and lead to the English table.
    return Localization::Key(Localization::FindLanguage(name).value_or(std::string(name)));
}

}  // namespace

// Folds the fields from days down to seconds. Widening days first keeps the whole sum in 64 bits.
// Three days become 72 hours, 4320 minutes and then 259200 seconds.
std::int64_t NotificationController::TimerStruct::TotalSeconds() const {
    return ((std::int64_t{days} * 24 + hours) * 60 + minutus) * 60 + seconds;
}

// Malayalam is not Malay, so it has no table and reads English.
NotificationController::NotificationController() {
    const std::pair<std::string_view, const Texts::Table*> tables[] = {
        {"arabic", &Texts::arabicText},
        {"bulgarian", &Texts::bulgarianText},
        {"catalan", &Texts::catalanText},
        {"czech", &Texts::czechText},
        {"danish", &Texts::danishText},
        {"german", &Texts::germanText},
        {"greek", &Texts::greekText},
        {english, &Texts::englishText},
        {"spanish", &Texts::spanishText},
        {"estonian", &Texts::estonianText},
        {"finnish", &Texts::finnishText},
        {"fillipino", &Texts::fillipinoText},
        {"french", &Texts::frenchText},
        {"hebrew", &Texts::hebrewText},
        {"hindi", &Texts::hindiText},
        {"croatian", &Texts::croatianText},
        {"hungarian", &Texts::hungarianText},
        {"indonesian", &Texts::indonesianText},
        {"italian", &Texts::italianText},
        {"japanese", &Texts::japaneseText},
        {"korean", &Texts::koreanText},
        {"latvian", &Texts::latvianText},
        {"malay", &Texts::malasianText},
        {"norwegian", &Texts::norwegianText},
        {"dutch", &Texts::dutchText},
        {"polish", &Texts::polishText},
        {"portuguese", &Texts::portugueseText},
        {"portuguese-brazil", &Texts::portugueseBrasilText},
        {"romanian", &Texts::romanianText},
        {"russian", &Texts::russianText},
        {"slovak", &Texts::slovakText},
        {"serbian", &Texts::serbianText},
        {"swedish", &Texts::swedishText},
        {"turkish", &Texts::turkishText},
        {"thai", &Texts::thaiText},
        {"ukrainian", &Texts::ukrainianText},
        {"vietnamese", &Texts::vietnameseText},
        {"chinese-traditional", &Texts::traditionalChineseText},
        {"chinese-simplified", &Texts::simplifiedChineseText},
    };
    // The map holds addresses of the static tables and owns none of them. If two names gave the
    // same key, emplace would keep the first table and ignore the second.
    for (const auto& [name, table] : tables) {
        textsByLanguage.emplace(LanguageKey(name), table);
    }
}

void NotificationController::OnFirstFrame() {
    // The object has to outlive a change of scene, or the pause that schedules the reminders would
    // no longer reach it.
    object().KeepAcrossScenes();
    RegisterForNotif();
}

void NotificationController::RegisterForNotif() {
    Platform::device().RegisterNotificationChannel(
        {.id = channelId, .name = "Default Channel", .description = "Generic notifications", .importance = 3});
}

// Clearing comes first in both directions: on resume it is the whole job, and on pause it keeps a
// new pair from piling up on an earlier one. With the default delays the first reminder comes
// after 3 days and the later one after 4, then after 11, 18 and so on.
void NotificationController::OnApplicationPause(bool paused) {
    CancelAll();
    if (!paused) {
        return;
    }
    std::string first = GetLocalizedText("instant-message", "");
    std::string later = GetLocalizedText("later-message", "");
    // An untranslated text is present but empty, so GetLocalizedText returns it without falling
    // back. The two texts are tested separately, so a language may have one translated and the
    // other in English.
    if (first.empty()) {
        first = GetLocalizedText("instant-message", english);
    }
    if (later.empty()) {
        later = GetLocalizedText("later-message", english);
    }
    ScheduleNotification(firstNotificationTimer, first, false);
    ScheduleNotification(repeatNotificationTimer, later, true);
}

void NotificationController::CancelAll() {
    Platform::device().CancelAllDisplayedNotifications();
    Platform::device().CancelAllScheduledNotifications();
}

void NotificationController::ScheduleNotification(TimerStruct timer, const std::string& message, bool canRepeat) {
    // The clock gives milliseconds while the delays are in seconds, so the division must come
    // before the two are added in fireTime.
    const std::int64_t now = Platform::clock().UnixMilliseconds() / 1000;
    Platform::device().ScheduleNotification({
        .channel = channelId,
        .text = message,
        .smallIcon = "icon_small",
        .fireTime = now + timer.TotalSeconds(),
        .repeatSeconds = canRepeat ? std::optional(repeatSeconds) : std::nullopt,
    });
}

std::string NotificationController::GetLocalizedText(std::string_view nameOfText, std::string_view language) const {
    // The empty name is replaced before the key is made, so the interface's language and an
    // explicit one take the same path.
    const auto found = textsByLanguage.find(LanguageKey(language.empty() ? Localization::CurrentLanguage() : language));
    const Texts::Table& table = found != textsByLanguage.end() ? *found->second : Texts::englishText;
    const auto text = table.find(nameOfText);
    if (text != table.end()) {
        return text->second;
    }
    // Reached only when the chosen table lacks the key altogether. A key that English lacks too
    // gives an empty string.
    const auto fallback = Texts::englishText.find(nameOfText);
    return fallback != Texts::englishText.end() ? fallback->second : std::string();
}

}  // namespace tavo::inline AppUtils
