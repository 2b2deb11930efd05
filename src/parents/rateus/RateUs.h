#pragma once

#include "engine/scene/Object.h"

namespace tavo::inline AppUtils {

/// Asks for a rating in the store that the build is for: Google Play's own review, or an alert that leads to the
/// app's page at Amazon. Whoever asks, it goes on at most once in three days. The start-up makes it on an object that
/// the first copy keeps for the whole run.
class RateUs : public Component {
public:
    static constexpr const char* RateUsDialoguePreferencesKey_Score = "RateUsDialogue_Score";
    static constexpr const char* RateUsDialoguePreferencesKey_Rated = "RateUsDialogue_Rated";
    static constexpr const char* RateUsDialoguePreferencesKey_LastShownTime =
        "RateUsDialoguePreferencesKey_LastShownTime";

    /// The first copy to have had its first frame, while it lasts.
    static inline Ref<RateUs> instance;

    /// A request of the score counter shows Amazon's alert at once, any other a second later.
    void ShowRateUsPopup(bool isCounter);
    void IncreamentScore(int increment);
    /// Asks when the score has reached `repeatedScore` once a request has gone on, or `firstScore` before that.
    void ShowIfNeeded(int firstScore, int repeatedScore);
    static void RequestReviewAndroid();

protected:
    void OnFirstFrame() override;

private:
    Routine RequestReviewAmazon(bool isCounter);

    static int GetScore();
    static void SetScore(int score);
    static bool GetRated();
    static void SetRated(bool rated);
};

}  // namespace tavo::inline AppUtils
