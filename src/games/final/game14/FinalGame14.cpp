/*
 * Paints the boards of a fence in number order, the first six unaided and the rest by taps.
 * EnableGame parks, raises or sinks the scene, and ColorFence paints for both Introduction and
 * OnTapAction. currentRound counts the painted boards, so currentRound + 1 is the one due for
 * taps, hints and the bucket's number. ColorFence raises that count itself, and its callers read
 * it again afterwards.
 */
#include "games/final/game14/FinalGame14.h"

#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

constexpr int paintedByThemselves = 6;
constexpr float fenceHeight = 0.5f;  // of the screen's height, from its bottom
constexpr float bucketHeight = 0.2f;
constexpr float fenceSunk = -0.5f;
constexpr float bucketSunk = -0.3f;
constexpr float riseTime = 0.5f;
constexpr float strokeTime = 1;
constexpr float brushFade = 0.5f;
constexpr float brushStart = 0.1f;  // of the screen's height, above the board's middle
constexpr float bucketPulse = 0.3f;

}  // namespace

void FinalGame14::StartGame() {
    // Touch waits for the introduction: a tap before it must start no round.
    SetTouchEnaled(false);
    tapAnimation = "touch";
    bg = &object().Child("bg");
    bucket = &object().Child("bucket");
    items = GetChildrenOfTransform(bg->Child("items"));
    brush = &object().Child("brush").Require<Skeleton>();
    spine = &object().Child(characterName).Require<Skeleton>();
    ListenTo(*spine, [this](std::string_view text) { text == "right" ? PlaySoundTake("right", 2) : PlaySound(text); });
    brush->color.a = 0;
    EnableGame(false, false);
    StartRoutine(Introduction());
}

// Raising ignores withAnimation. Lowering with animation is the exit at the end; without it, fence
// and bucket are put below the screen at once, which StartGame needs so that they can rise from
// there.
void FinalGame14::EnableGame(bool enable, bool withAnimation) {
    if (enable) {
        PlaySound("appear");
        GameHelper::PlayThenIdle(*spine, "appear");
        bg->MoveYTo(ScreenY(fenceHeight), riseTime);
        bucket->MoveYTo(ScreenY(bucketHeight), riseTime);
    } else if (withAnimation) {
        GameHelper::PlayOnce(*spine, "disappear");
        bg->MoveYTo(ScreenY(fenceSunk), riseTime).With(Ease::InSine);
        bucket->MoveYTo(ScreenY(bucketSunk), riseTime).With(Ease::InSine);
    } else {
        GameHelper::SetAnimationToSetup(*spine, "appear");
        bg->SetPosition({bg->position().x, ScreenY(fenceSunk)});
        bucket->SetPosition({bucket->position().x, ScreenY(bucketSunk)});
    }
}

Object* FinalGame14::BoardNamed(int number) const {
    const std::string name = std::to_string(number);
    const auto board = std::ranges::find_if(items, [&](const Ref<Object>& each) { return each->name == name; });
    return board == items.end() ? nullptr : board->get();
}

Routine FinalGame14::Introduction() {
    co_await Wait(1);
    EnableGame(true, true);
    // Shows nothing yet, as ShowNumberOnBucket returns while fewer than six boards are painted.
    // The first number to appear is 7, after the sixth board.
    StartRoutine(ShowNumberOnBucket(currentRound + 1));
    co_await Wait(1);
    SetTouchEnaled(false);
    for (int i = 1; i <= paintedByThemselves; ++i) {
        if (Object* board = BoardNamed(i)) {
            co_await StartRoutine(ColorFence(board));
        }
        StartRoutine(ShowNumberOnBucket(currentRound + 1));
    }
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    StartHint();
    SetTouchEnaled(true);
}

Routine FinalGame14::ColorFence(Ref<Object> board) {
    // Counted before the first wait, so currentRound includes this board while it is being
    // painted. Callers must pass board currentRound + 1, or the spoken number would not match it.
    ++currentRound;
    const int number = currentRound;
    GameHelper::InstallObject(*board);
    StartRoutine(GameHelper::FadeSkeleton(brush, 1, brushFade));
    PlaySound("brush");
    GameHelper::SetAnimation(*brush, Skeleton::mainTrack, "brush", true);
    brush->object().SetPosition(board->position() + GetScreenSizeInWorldPoint(0, brushStart));
    // Goes from 0.1 of the screen's height above the board's middle to 0.1 below it, hence twice
    // the start height.
    brush->object().MoveBy(GetScreenSizeInWorldPoint(0, -2 * brushStart), strokeTime);
    board->Child("white").Require<SpriteRenderer>().FadeTo(1, strokeTime);
    // This wait and the 0.3 below add up to the one second stroke, so the brush starts to fade and
    // the number is spoken before the board is fully painted.
    co_await Wait(0.7f);
    StartRoutine(GameHelper::FadeSkeleton(brush, 0, brushFade));
    SpeakerController::PlayNumber(number, false, false);
    co_await Wait(0.3f);
    GameHelper::SetAnimation(*brush, Skeleton::mainTrack, "brush", false);
}

Routine FinalGame14::ShowNumberOnBucket(int number) {
    if (currentRound < paintedByThemselves) {
        co_return;
    }
    // Stops a pulse still under way, which would compete with the new one over the bucket's scale.
    bucket->KillTweens();
    bucket->ScaleTo(1.2f, bucketPulse).OnComplete(*bucket, [target = bucket] { target->ScaleTo(1, bucketPulse); });
    SpriteRenderer& shown = bucket->Child("num").Require<SpriteRenderer>();
    shown.FadeTo(0, bucketPulse);
    co_await Wait(bucketPulse);
    if (Object* board = BoardNamed(number)) {
        shown.sprite = board->Child("num").Require<SpriteRenderer>().sprite;
        shown.FadeTo(1, bucketPulse);
    }
}

void FinalGame14::OnAnswerTapped(Object& board, Vec2 /*point*/) { StartRoutine(OnTapAction(&board)); }

Routine FinalGame14::OnTapAction(Ref<Object> board) {
    // A painted board has a lower number than the one due, so tapping it again counts as wrong.
    if (board->name != std::to_string(currentRound + 1)) {
        WrongByCharacter(*spine);
        co_return;
    }
    StopHint();
    // Without this, a tap on the next board during the stroke would start a second stroke with the
    // same brush.
    SetTouchEnaled(false);
    co_await StartRoutine(ColorFence(board));
    if (currentRound < allRounds) {
        StartHint();
        GameHelper::PlayThenIdle(*spine, "right");
        StartRoutine(ShowNumberOnBucket(currentRound + 1));
        SetTouchEnaled(true);
        co_return;
    }
    const float fun = GameHelper::PlayOnce(*spine, "fun");
    co_await Wait(0.5f);
    SpeakerController::PlayCompliment();
    // The clip has already run for 0.5 seconds, so the scene sinks half a second after it ends.
    co_await Wait(fun);
    EnableGame(false, true);
    co_await Wait(1);
    OnGameEnded();
}

void FinalGame14::GameHintLogic() {
    // After board 14 the number due is 15, which no board bears, so no hint is given.
    if (Object* board = BoardNamed(currentRound + 1)) {
        HintTap(board->position());
    }
}

}  // namespace tavo
