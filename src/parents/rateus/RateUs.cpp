/*
 * Decides when to ask for a rating and passes the request to the platform. The score, the flag of
 * an earlier request and the time of the last one are kept in KeyValueStore, not in the component.
 * IncreamentScore raises the score, ShowIfNeeded holds it against a threshold, and ShowRateUsPopup
 * applies the three-day gap before it records the request and sends it.
 */
#include "parents/rateus/RateUs.h"

#include <charconv>

#include "engine/core/Math.h"
#include "engine/storage/KeyValueStore.h"
#include "parents/rateus/RateUsLocalization.h"
#include "shell/bindings/BuildSettings.h"
#include "shell/utils/PlatformCheck.h"

namespace tavo::inline AppUtils {
namespace {

// Comes to 259200 seconds.
constexpr std::int64_t shortestGapSeconds = 3 * 24 * 60 * 60;
constexpr float amazonAlertDelay = 1;

std::int64_t UnixSeconds() { return Platform::clock().UnixMilliseconds() / 1000; }

/// Absent, or anything but a whole number, counts as never.
std::int64_t LastShownTime() {
    const std::string stored = KeyValueStore::GetString(RateUs::RateUsDialoguePreferencesKey_LastShownTime);
    std::int64_t seconds = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), seconds);
    // The whole text must be consumed: from_chars would read 12 from "12x" and report no error. A
    // number too large for the type reports one and also gives 0.
    return error == std::errc() && end == stored.data() + stored.size() ? seconds : 0;
}

/// Without the sign, so that a time in the future (a clock set back) is as near as one in the past.
std::uint64_t Distance(std::int64_t a, std::int64_t b) {
    // Subtracting as unsigned avoids signed overflow when a stored value lies near the limits of
    // the type.
    const auto ua = static_cast<std::uint64_t>(a);
    const auto ub = static_cast<std::uint64_t>(b);
    return a > b ? ua - ub : ub - ua;
}

}  // namespace

void RateUs::OnFirstFrame() {
    if (!instance) {
        instance = this;
        object().KeepAcrossScenes();
    }
}

void RateUs::ShowRateUsPopup(bool isCounter) {
    const std::int64_t now = UnixSeconds();
    // A refusal changes nothing in the store, so the score stays and a later call can ask again. A
    // gap of exactly three days goes through.
    if (Distance(now, LastShownTime()) < shortestGapSeconds) {
        Log::Debug("Short time Show Popup not shown");
        return;
    }
    KeyValueStore::SetString(RateUsDialoguePreferencesKey_LastShownTime, std::to_string(now));
    // The flag records that a request went on, whatever the user then does; it makes ShowIfNeeded
    // use the higher or lower second threshold from now on.
    SetRated(true);
    SetScore(0);
    Log::Debug("Show Popup");
    if (PlatformCheck::IsDeviceAndroid()) {
        RequestReviewAndroid();
    } else if (PlatformCheck::IsDeviceAmazon()) {
        StartRoutine(RequestReviewAmazon(isCounter));
    }
}

void RateUs::IncreamentScore(int increment) { SetScore(AddClamped(GetScore(), increment)); }

void RateUs::ShowIfNeeded(int firstScore, int repeatedScore) {
    // With thresholds 5 and 20 the first request comes at a score of 5. It resets the score to 0
    // and sets the flag, so the next needs 20.
    if (GetScore() >= (GetRated() ? repeatedScore : firstScore)) {
        ShowRateUsPopup(true);
    }
}

void RateUs::RequestReviewAndroid() { Platform::device().RequestReview(); }

Routine RateUs::RequestReviewAmazon(bool isCounter) {
    if (!isCounter) {
        co_await Wait(amazonAlertDelay);
    }
    Platform::device().ShowAlert({
        .title = RateUsLocalization::GetDefaultLanguageRateUsTitle(),
        .message = RateUsLocalization::GetDefaultLanguageRateUsDescription(),
        .positive = RateUsLocalization::GetDefaultLanguageRateUsNow(),
        .negative = RateUsLocalization::GetDefaultLanguageRateUsLater(),
        .onPositive = [] { Platform::device().OpenUrl("amzn://apps/android?p=" + BuildSettings::identifier()); },
    });
}

int RateUs::GetScore() { return KeyValueStore::GetInt(RateUsDialoguePreferencesKey_Score); }

void RateUs::SetScore(int score) { KeyValueStore::SetInt(RateUsDialoguePreferencesKey_Score, score); }

bool RateUs::GetRated() { return KeyValueStore::GetInt(RateUsDialoguePreferencesKey_Rated) == 1; }

void RateUs::SetRated(bool rated) { KeyValueStore::SetInt(RateUsDialoguePreferencesKey_Rated, rated ? 1 : 0); }

}  // namespace tavo::inline AppUtils
