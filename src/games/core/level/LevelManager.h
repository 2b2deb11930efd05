#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace tavo {

/// The little that the games carry from one scene to the next, and the names of those scenes.
class LevelManager {
public:
    struct GameStruct {
        int number;  ///< 1 to 20
        int level;   ///< one of the five below
    };

    static constexpr int lessonLevel = 1;
    static constexpr int tappingLevel = 2;
    static constexpr int tracingLevel = 3;
    static constexpr int mathLevel = 4;  ///< for 1 and 2, the find-the-numbers game
    static constexpr int finalLevel = 5;

    // The keys of the figures: a number's is the number itself.
    static constexpr int gameNumber1 = 1;
    static constexpr int gameNumber20 = 20;
    static constexpr int gameSignPlus = 100;
    static constexpr int gameSignMinus = 200;
    static constexpr int gameSignEqual = 300;

    static inline GameStruct currentGame{0, 0};
    /// The colour of the copy of the number that the child tapped last, in which the tracing game shows it.
    static inline Color LastTapColor = Color::Black();

    static void SetLastTapNumberColor(Color value) { LastTapColor = value; }
    static Color GetLastTapNumberColor() { return LastTapColor; }

    static std::string GetAcquaintanceGame(int activeNumber) {
        return "Number" + std::to_string(activeNumber) + "_acquaintanceGame";
    }
    static std::string GetFinalGame(int activeNumber) { return "FinalGame_" + std::to_string(activeNumber); }
    static std::string GetTracingGame() { return "TracingGame"; }
    static std::string GetPickNumberGame() { return "PickNumbersGame"; }
    static std::string GetFindNumberGame() { return "FindNumbersGame"; }
    static std::string GetMathGame() { return "MathGame"; }
    static std::string GetMainMenuSceneName() { return "MainMenu"; }
    static std::string GetParentalPageSceneName() { return "ParentalPage"; }

    /// The picture that the finding game makes for a number, and the outline that the tracing game shows.
    static std::string GetFindNumberPicture(int number) {
        return "prefabs/find-numbers/number-" + std::to_string(number);
    }
    static std::string GetTracingOutline(int number) { return "games/path/tracing/outlines/" + std::to_string(number); }

    /// The scenes that a game opens with: the lesson plays on top of the tapping game.
    static std::vector<std::string> ScenesOpening(const std::string& scene, int number) {
        if (scene == GetPickNumberGame()) {
            return {scene, GetAcquaintanceGame(number)};
        }
        return {scene};
    }

    /// The scene of level 4: 1 and 2 are too small to be a sum.
    static std::string GetMathLevelGame(int activeNumber) {
        return activeNumber > 2 ? GetMathGame() : GetFindNumberGame();
    }
};

}  // namespace tavo
