#pragma once

#include <vector>

#include "engine/skeleton/Skeleton.h"
#include "shell/sound/AudioController.h"

namespace tavo {

/// How a lesson hands the child back to the game that hosts it.
class GameCompletion {
public:
    virtual ~GameCompletion() = default;
    virtual void OnGameCompleted() = 0;
};

/// The base of every lesson and game: it prepares the scene, switches all touch play on and off at once, shows the
/// hint hand at its times, makes the characters' emotion sounds, and hands on along the number's path. A game
/// states its own set-up in `StartGame` and its own hint in `GameHintLogic`.
class BaseGameClass : public Component {
public:
    static constexpr int soundIdFun = 0;
    static constexpr int soundIdSad = 1;
    static constexpr int soundIdLaught = 2;
    static constexpr int soundIdSurprise = 3;
    static constexpr int soundIdAsk = 4;
    static constexpr int soundIdAppear = 5;

    static constexpr int hintLoopId = 110;
    static constexpr int tapHintId = 111;
    static constexpr int dragHintId = 112;

    Clip wrongSE;
    Clip objectJumpSE;
    Clip objectAppearScaleSE;
    Clip objectAppearAboveSE;
    Clip numbersDisappearSE;
    Clip numberJumpToCornerSE;
    Clip numberAppearSE;
    Clip rightPutSE;
    Clip getSE;
    Clip fanfarsSE;
    Clip clickSE;
    Clip clearScreenSE;

    IAudioPlayer* iAudioPlayer = nullptr;
    IMusicPlayer* iMusicPlayer = nullptr;
    AudioController* audioController = nullptr;
    /// The screen's top-right corner in the world: half the visible world.
    Vec2 screenInWorldPoint;
    Ref<Skeleton> cursorSpine;

    std::vector<std::string> soundsSurprise;
    std::vector<std::string> soundsSad;
    std::vector<std::string> soundsLaught;
    std::vector<std::string> soundsFun;
    std::vector<std::string> soundsAsk;

    /// What the hand showed last: where to touch, or where a drag or a path goes. A player that follows the hints
    /// reads it.
    struct Hint {
        enum class Kind { Tap, Drag, Path };
        Kind kind;
        std::vector<Vec2> points;
    };
    std::optional<Hint> lastHint;

    /// The host that a lesson's `LoadNextGame` reaches; it registers before it loads the lesson.
    static void SetGameCompletion(Component& host, GameCompletion& receiver);

    static int currentNumber();
    static void SetCurrentNumber(int number);
    static int currentLevelId();
    static void SetCurrentLevelId(int level);

    virtual void StartGame() = 0;
    virtual void InitEmotionsSounds();
    /// One hint, for the first thing that is not yet solved. The base shows none.
    virtual void GameHintLogic() {}

    /// Every collider of the scene takes touches, or none does; the interface's buttons are not touched.
    void SetTouchEnaled(bool enabled);
    /// Hints come 10 s from now and then every 10 and 12 s in turn, until `StopHint`.
    void StartHint();
    void StopHint();
    void HintTap(Vec2 point);
    void HintDrag(Vec2 startPoint, Vec2 endPoint);
    void HintByPoints(const std::vector<Vec2>& points);

    void LoadNextGame();
    void LoadLastGame();
    /// The end of a final game: fanfare, balloons, the end buttons, and now and then the request for a rating.
    /// Only the first call in a scene does anything.
    void OnGameEnded();

    static Clip PlayFromList(std::string_view fileName, const std::vector<Clip>& list);
    void PlayEmotionSound(int soundId);
    /// Whether the finger is over anything that takes touches, the interface or, while touch is on, the world.
    static bool IsPointerOverUIObject();
    /// A size in the world, given as shares of the screen.
    static Vec2 GetScreenSizeInWorldPoint(float x, float y);
    /// `speed` seconds for each screen height between the points.
    static float GetAnimationTimeBetweenObjects(Vec2 pos1, Vec2 pos2, float speed);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

    /// A point in the world, given as shares of the screen from its bottom-left corner.
    static Vec2 GetScreenPosInWorldPoint(float x, float y);
    static std::vector<Ref<Object>> GetChildrenOfTransform(const Object& parent);

private:
    void StartHintLoop(float delay, float interval);
    void FadeCursor(float alpha);
    void PlaceCursor(Vec2 point);
    void Release();
    void MoveAlongPath(std::vector<Vec2> points, std::size_t index);

    RunningRoutine _cursorFade;
    bool _ended = false;
};

}  // namespace tavo
