/*
 * Plays a single drag: a ball is brought to the elephant, which plays with it, throws it and walks
 * off. StartGame notes where both belong and moves them off opposite sides of the screen, then
 * Introduction brings them in one after the other and opens touch. A ball let go within reach of
 * the slot found by SnapTarget goes on to OnObjectOnTarget, which runs through to the next game;
 * ReturnObjectToBack takes it home otherwise. The resting positions noted at the start serve both
 * the entrance and the return.
 */
#include "games/path/lessons/Number1Acquaintance.h"

#include <numbers>

#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"
#include "shell/sound/SoundsPlayerCustom.h"

namespace tavo {
namespace {

constexpr float snapRadius = 0.12f;  // of the screen's height
/// Seconds for each screen height: the elephant walks in and off at one, the ball rolls in a little slower.
constexpr float walkSpeed = 1;
constexpr float rollSpeed = 1.2f;
constexpr float handOverTime = 0.2f;
constexpr float ballFadeTime = 0.1f;
/// Its footsteps come at every step, so they sound under the rest.
constexpr float stepVolume = 0.75f;

}  // namespace

void Number1Acquaintance::StartGame() {
    spine = &object().Child("spine").Require<Skeleton>();
    ball = &object().Child("ball");
    // The slot is the first child of the skeleton's object, so there must be at least one, and its
    // order among the children matters.
    slot = GetChildrenOfTransform(spine->object()).front();
    numberOfRounds = 1;
    returnSpeed = 1;
    // The size the ball has in the scene, kept so that a ball taken home gets it back.
    pieceScale = ball->scale().x;
    GameHelper::SetAnimation(*spine, Skeleton::mainTrack, "idle", true);
    spine->color.a = 0;
    ListenTo(*spine, [this](std::string_view name) {
        if (const Clip clip = PlayFromList(name, sounds); clip && audioController) {
            const bool step = name == "step1" || name == "step2";
            SoundsPlayerCustom::PlaySoundAlternate(*audioController, clip, true, step ? stepVolume : 1, false);
        }
    });

    // The resting positions are read before the two are moved out; read any later, they would lie
    // off screen, and the entrance would lead nowhere.
    spineInitPos = spine->object().position();
    ballInitPos = ball->position();
    RememberRestPositions({ball});
    const float edge = screenInWorldPoint.x;
    // Each waits a whole collider width beyond its edge, the elephant on the right and the ball on
    // the left.
    spine->object().SetPosition({edge + spine->object().Require<Collider>().bounds().size().x, spineInitPos.y});
    ball->SetPosition({-edge - ball->Require<Collider>().bounds().size().x, ballInitPos.y});
    StartRoutine(Introduction());
}

Routine Number1Acquaintance::Introduction() {
    SetTouchEnaled(false);
    co_await StartRoutine(WalkIn());
    StartHint();
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    co_await StartRoutine(RollIn());
    SetTouchEnaled(true);
}

Routine Number1Acquaintance::WalkIn() {
    Object& character = spine->object();
    spine->color.a = 1;
    GameHelper::SetAnimation(*spine, Skeleton::mainTrack, "walk", true);
    const float time = GetAnimationTimeBetweenObjects(character.position(), spineInitPos, walkSpeed);
    character.MoveTo(spineInitPos, time).With(Ease::Linear);
    co_await Wait(time);
    GameHelper::SetAnimation(*spine, Skeleton::mainTrack, "idle", true);
}

/// The ball turns as far as it rolls, and the elephant greets it.
Routine Number1Acquaintance::RollIn() {
    const float time = GetAnimationTimeBetweenObjects(ball->position(), ballInitPos, rollSpeed);
    const float radius = GameHelper::SizeOfSpriteRenderer(*ball).y / 2;
    // Distance over radius is the angle in radians, turned here into degrees: a ball of radius 0.5
    // that travels 5 units turns 10 radians, about 573 degrees. The sprite's height must not be
    // zero.
    const float turn = Distance(ball->position(), ballInitPos) / radius * 180 / std::numbers::pi_v<float>;
    ball->MoveTo(ballInitPos, time).With(Ease::OutBack);
    // Same time and same easing as the move, so that the turn matches the travel even where
    // OutBack overshoots and comes back. The minus sign makes it roll to the right.
    ball->RotateBy(-turn, time).With(Ease::OutBack);
    PlaySound("ball_appear");
    GameHelper::PlayThenIdle(*spine, "idle2");
    co_await Wait(time);
}

void Number1Acquaintance::OnPickUp(Object& /*piece*/) { PlayEffect(getSE); }

Object* Number1Acquaintance::SnapTarget(const Object& piece) {
    return NearestFree({slot}, piece.position(), ScreenShare(snapRadius));
}

Routine Number1Acquaintance::OnObjectOnTarget(Ref<Object> piece) {
    // The lesson has one round, so a second call after its end must not count or start the
    // farewell again.
    if (gameEnded) {
        co_return;
    }
    CountRound();
    SpeakerController::PlayNumber(currentNumber(), true, false);
    piece->MoveTo(slot->position(), handOverTime);
    piece->ScaleTo(1, handOverTime);
    co_await Wait(handOverTime);

    SpriteRenderer& sprite = piece->Require<SpriteRenderer>();
    Tweens::To(
        sprite, Channel::alpha, 0.0f, ballFadeTime, [&sprite] { return sprite.color.a; },
        [&sprite](float alpha) { sprite.color.a = alpha; });
    // The three clips are queued on one track, so the walk starts by itself when the throw is
    // over.
    GameHelper::SetAnimation(*spine, Skeleton::mainTrack, "ball_play", false);
    GameHelper::AddAnimation(*spine, Skeleton::mainTrack, "ball_throw", false);
    GameHelper::AddAnimation(*spine, Skeleton::mainTrack, "walk", true);
    co_await Wait(1);

    SpeakerController::PlayCompliment();
    // It sets off as its walk begins, so that it never slides on its feet while it still throws.
    co_await Wait(spine->Duration("ball_play") + spine->Duration("ball_throw") - 1);

    // Wholly out of sight before the host takes over.
    Object& character = spine->object();
    // Twice the distance from the middle to the edge is a full screen width: with the edge at 9,
    // an elephant standing at 3 walks to -15.
    const Vec2 exit = character.position() - Vec2{2 * screenInWorldPoint.x, 0};
    const float time = GetAnimationTimeBetweenObjects(character.position(), exit, walkSpeed);
    character.MoveTo(exit, time).With(Ease::Linear);
    co_await Wait(time);
    LoadNextGame();
}

/// The ball rolls straight home, with no overshoot.
void Number1Acquaintance::ReturnObjectToBack(Object& piece) {
    // Tweens still running on the ball would pull against the two started below.
    piece.KillTweens();
    const float time = GetAnimationTimeBetweenObjects(piece.position(), ballInitPos, returnSpeed);
    piece.MoveTo(ballInitPos, time);
    piece.ScaleTo(pieceScale, time);
}

void Number1Acquaintance::GameHintLogic() {
    // Once the round is won the ball has faded, and there is nothing left to point at.
    if (!gameEnded) {
        HintDrag(ball->position(), slot->position());
    }
}

}  // namespace tavo
