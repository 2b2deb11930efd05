#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "platform/simulated/Simulation.h"
#include "playtest/Sheets.h"

namespace tavo {

class BaseGameClass;

struct PlaytestOptions {
    std::vector<int> numbers;
    int level = 0;  ///< a level option to choose in the menu first; 0 leaves it
    /// Stops when the chosen level is over rather than at the end of the final game: for tests of a number whose
    /// path is not whole yet.
    bool oneLevel = false;
    /// Goes on from each number to the next by the next button at its end, rather than by the menu.
    bool continuous = false;
    Vec2 size{1920, 1080};
    std::uint64_t seed = 1;
    std::string locale = "en-US";
    std::filesystem::path data;
    float monkeySeconds = 0;
    std::filesystem::path script;
    std::filesystem::path trace;
    std::filesystem::path sheets;
    /// For a benchmark: pictures cost what they cost on a real display, and it hears of every frame.
    bool realPictures = false;
    std::function<void(Simulation&)> afterFrame;
};

/// Plays the real app on the simulated machine as a child who follows the hint hand would, through the pointer
/// alone: it asks the running game what its hand would show, does that, lets the scene settle and asks again.
class Player {
public:
    explicit Player(PlaytestOptions options);
    ~Player();

    /// 0 when it got through with no fault logged.
    int Run();

private:
    bool ReachMenu();
    bool PlayNumber(int number);
    bool PressNext(int number);
    bool ChooseLevel(int level);
    bool FollowHintsToTheEnd();
    void Monkey(float seconds, bool wholeApp);
    bool RunScript();
    void Perform(const BaseGameClass& game);

    /// Gives up, telling where and when, with a picture of that moment.
    bool Fail(const std::string& why);
    void Trace(const std::string& kind, const std::string& value);
    void OnFrame();
    void OnSceneLoaded(const std::string& scene);
    void SaveSheet();

    static BaseGameClass* RunningGame();
    Vec2 ScreenPoint(float x, float y) const;

    PlaytestOptions _options;
    std::optional<Simulation> _sim;
    std::ofstream _trace;
    std::optional<Sheet> _sheet;
    Tracked _listener;
    RandomGenerator _toddler;
    std::int64_t _frames = 0;
};

}  // namespace tavo
