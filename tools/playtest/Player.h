#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>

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
    /// Moments after the start of a level, in seconds and rising, at which to leave by the back key. Each level is
    /// entered afresh for each moment, until it ends before the next one; then the path goes on to the next level.
    std::vector<float> backAt;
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
    bool ReachMenu(const std::string& after = "");
    bool PlayNumber(int number);
    bool PressNext(int number);
    bool ChooseLevel(int level);
    bool FollowHintsToTheEnd();
    void Monkey(float seconds, bool wholeApp);
    bool RunScript();
    void Perform(const BaseGameClass& game);
    void PressBackOnTime();
    void LevelOver(int level);
    bool CheckBackAndEnterAgain();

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

    /// The back key's round through a number: the level whose clock runs and since which frame, the level being
    /// left at each moment in turn and the next moment.
    struct BackRound {
        int number = 0;
        int level = 0;
        std::int64_t levelStart = 0;
        bool restart = false;  ///< a game's scene came, so its clock starts again
        int sweeping = 0;
        std::size_t next = 0;
        std::optional<std::int64_t> pressed;           ///< the frame of a press not yet checked
        bool leaving = false;                          ///< from the check of a press until the level starts again
        std::optional<std::int64_t> celebrationStart;  ///< the frame when the end buttons of a final game came
        double menuCame = 0;
        std::set<int> levelsOver;
    };
    BackRound _back;
    int _backs = 0;
};

}  // namespace tavo
