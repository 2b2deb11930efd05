// The order of the shelf. Apps that are not installed come first; among each kind, the stored scores decide. The
// featured app's score falls at every close of the shelf without a store visit, and more at a visit, while the
// others rise, so the featured app changes over time. A change of any install state starts the scores again.

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/storage/KeyValueStore.h"
#include "parents/shelf/ShelfData.h"
#include "shell/bindings/BuildSettings.h"
#include "shell/bindings/MyNativeBindings.h"

namespace tavo::inline AppUtils::inline Shelf {
namespace {

constexpr int _installed = 1;
constexpr int _notInstalled = 0;
// New scores count down from these starts in steps of 5: the first app that is not installed gets
// 995, the next 990, while installed ones get -10004 and -10009. The wide gap keeps the installed
// apps behind.
constexpr int notInstalledCounterStart = 1000;
constexpr int installedCounterStart = -9999;
constexpr int counterStep = 5;
constexpr int resetScoreStart = 100;
constexpr int visitStep = 3;
constexpr int closeStep = 1;
/// The store country that the country lists are compared with.
constexpr std::string_view storeCountry = "us";

std::string InstallKey(const ShelfData::Item& app) { return "app_" + app->bundleId; }
std::string ScoreKey(const ShelfData::Item& app) { return "score_" + app->bundleId; }
bool IsInstalled(const ShelfData::Item& app) { return MyNativeBindings::CanOpenApplication(app->bundleId); }

void StoreScore(const ShelfData::Item& app) { KeyValueStore::SetInt(ScoreKey(app), app->score); }

/// Stores each app's install state; true when one that was stored before has changed, after a reset for each.
bool StoreInstallStates() {
    // No early return at a change: every state is stored in one pass, so the caller's next round
    // finds no difference unless an app came or went meanwhile. An app seen for the first time
    // resets nothing.
    bool changed = false;
    for (const ShelfData::Item& app : ShelfData::clonesApps) {
        const int state = IsInstalled(app) ? _installed : _notInstalled;
        if (!KeyValueStore::HasKey(InstallKey(app))) {
            KeyValueStore::SetInt(InstallKey(app), state);
        } else if (KeyValueStore::GetInt(InstallKey(app)) != state) {
            KeyValueStore::SetInt(InstallKey(app), state);
            ShelfData::ResetScores();
            changed = true;
        }
    }
    return changed;
}

bool IsOffered(const ShelfData::Item& app) {
    // An empty list means no limit. The lambda takes its string by value, so lowering "US" to "us"
    // leaves the app's own list as it was.
    return app->countries.empty() || std::ranges::any_of(app->countries, [](std::string country) {
               std::ranges::transform(country, country.begin(), [](unsigned char c) { return std::tolower(c); });
               return storeCountry.find(country) != std::string_view::npos;
           });
}

}  // namespace

std::vector<ShelfData::Item> ShelfData::ShelfRotationLogic() {
    std::vector<Item> result;
    // After a reset, the order and notInstalledApps are out of date, so the round is repeated.
    // apps must be filled before StoreInstallStates runs, because ResetScores deletes the stored
    // scores of the apps in that list.
    do {
        notInstalledApps.clear();
        result.clear();
        apps = SortAppsByScore(clonesApps);
        for (const Item& app : clonesApps) {
            Log::Debug("cloned.app.bundle: {}", app->bundleId);
        }
        for (const Item& app : clonesApps) {
            Log::Debug("app.bundle: {}", app->bundleId);
            if (!IsInstalled(app)) {
                notInstalledApps.push_back(app);
            }
        }
    } while (StoreInstallStates());

    const std::string ownIdentifier = BuildSettings::identifier();
    int notInstalledCounter = notInstalledCounterStart;
    int installedCounter = installedCounterStart;
    for (const Item& app : apps) {
        if (app->bundleId == ownIdentifier) {
            continue;
        }
        const bool installed = IsInstalled(app);
        // The counter of the app's kind follows the last score handled, stored or new: after a
        // stored 900, the next app of that kind without a score gets 895.
        int& counter = installed ? installedCounter : notInstalledCounter;
        if (KeyValueStore::HasKey(ScoreKey(app))) {
            counter = KeyValueStore::GetInt(ScoreKey(app));
        } else {
            counter = AddClamped(counter, -counterStep);
            KeyValueStore::SetInt(ScoreKey(app), counter);
        }
        app->score = counter;
        if (installed) {
            result.push_back(app);
        } else {
            // Inserting at the front reverses these apps, and the sort below reverses its list
            // again, so equal scores among them keep their order from apps.
            result.insert(result.begin(), app);
        }
    }
    apps = SortAppsByScore(result);
    Log::Debug("___-_-_______-____-_-_______-____-_-_______-___");
    apps = FilterAppsByStoreLocale();
    for (const Item& app : clonesApps) {
        Log::Debug("app bundle: {} score: {}", app->bundleId, app->score);
    }
    return apps;
}

void ShelfData::ResetScores() {
    for (const Item& app : apps) {
        if (KeyValueStore::HasKey(ScoreKey(app))) {
            KeyValueStore::DeleteKey(ScoreKey(app));
        }
    }
    // Scores in memory now follow the order of clonesApps alone: 100, 95, 90 and so on. With the
    // stored ones deleted, the next pass of ShelfRotationLogic hands out new ones in that order.
    int score = resetScoreStart;
    for (const Item& clone : clonesApps) {
        for (const Item& app : apps) {
            if (app->bundleId == clone->bundleId) {
                app->score = score;
            }
        }
        score -= counterStep;
    }
}

std::vector<ShelfData::Item> ShelfData::SortAppsByScore(const std::vector<Item>& list) {
    // Equal scores come in the reverse of their order in the list.
    std::vector<Item> sorted(list.rbegin(), list.rend());
    std::ranges::stable_sort(sorted, std::greater{}, [](const Item& app) { return app->score; });
    return sorted;
}

std::vector<ShelfData::Item> ShelfData::FilterAppsByStoreLocale() {
    std::vector<Item> offered;
    std::ranges::copy_if(apps, std::back_inserter(offered), IsOffered);
    return offered;
}

void ShelfData::OnNotInstalledAppHasOpened(const std::string& bundleId) {
    hasOpenedTheMarket = true;
    // The cast comes before the subtraction because an unsigned size of 0 would wrap round. The
    // resulting -1 is turned into a factor of 1 below.
    const int others = static_cast<int>(notInstalledApps.size()) - 1;
    // With four apps not installed, the visited one loses 3 * 3 = 9 and each other app in the list
    // gains 3, installed ones included.
    for (const Item& app : apps) {
        app->score =
            AddClamped(app->score, app->bundleId == bundleId ? -visitStep * (others < 0 ? 1 : others) : visitStep);
        StoreScore(app);
    }
}

void ShelfData::OnCloseForParents(const std::string& bundleId) {
    if (!hasOpenedTheMarket && !apps.empty()) {
        const int others = static_cast<int>(notInstalledApps.size()) - 1;
        for (const Item& app : apps) {
            if (app->bundleId == bundleId) {
                // With four apps not installed at 995, 990, 985 and 980, one close gives 992, 991,
                // 986 and 981, and a second 989, 992, 987 and 982, so the next rotation features
                // the second app.
                app->score = AddClamped(app->score, -closeStep * (others < 0 ? 1 : others));
                StoreScore(app);
            } else if (std::ranges::find(notInstalledApps, app) != notInstalledApps.end()) {
                app->score = AddClamped(app->score, closeStep);
                StoreScore(app);
            }
        }
    }
    // Cleared on both paths, so a store visit holds back one close only.
    hasOpenedTheMarket = false;
}

}  // namespace tavo::inline AppUtils::inline Shelf
