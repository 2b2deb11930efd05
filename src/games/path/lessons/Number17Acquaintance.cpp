#include "games/path/lessons/Number17Acquaintance.h"

#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

constexpr const char* islandName = "start";
/// Of the screen's height: how far the island waits below its place, the numbers float up, the far pads sink.
constexpr float islandDrop = 0.5f;
constexpr float numberRise = 0.2f;
constexpr float padSink = 0.7f;
constexpr float sinkTime = 0.4f;
constexpr float growTime = 0.5f;
/// The first pads pop up one after another; the rest, still off screen, all at once.
constexpr float padStagger = 0.25f;
constexpr std::size_t staggeredPads = 4;
/// Shares of the jump: the frog is in the air for the first three quarters.
constexpr float flightShare = 0.75f;
constexpr float numberFadeTime = 0.5f;
constexpr float princeScale = 0.8f;
/// The pads from this index on sink at the end; the others have long slid out of sight.
constexpr std::size_t firstSinkingPad = 10;

}  // namespace

void Number17Acquaintance::StartGame() {
    Nums = GetChildrenOfTransform(object().Child("num"));
    Leaves = GetChildrenOfTransform(object().Child("leaves"));
    spine = &object().Child("frog").Require<Skeleton>();
    spine->color.a = 0;
    ListenTo(*spine);

    for (std::size_t k = 0; k < Nums.size() && k + 1 < Leaves.size(); ++k) {
        Object& figure = *Nums[k];
        figure.name = "num";
        figure.SetPosition(Leaves[k + 1]->position());
        figure.SetParent(*Leaves[k + 1]);
    }
    moveScreenDeltaX = Leaves.back()->position().x / static_cast<float>(Leaves.size() - 1);

    for (const Ref<Object>& leaf : Leaves) {
        if (leaf->name == islandName) {
            leaf->Translate(-GetScreenSizeInWorldPoint(0, islandDrop));
            continue;
        }
        leaf->SetScale(0);
        if (Object* crown = leaf->Find("crown")) {
            GameHelper::SetAnimation(crown->Require<Skeleton>(), Skeleton::mainTrack, "idle", true);
        }
        if (Object* prince = leaf->Find("prince")) {
            prince->SetScale(0);
        }
    }
    spine->object().SetParent(object().Child("leaves"));
    GameHelper::SetAnimationToSetup(*spine, "born");
    StartRoutine(Introduction());
}

Routine Number17Acquaintance::Introduction() {
    co_await Wait(1);
    for (std::size_t i = 0; i < Leaves.size(); ++i) {
        Object& leaf = *Leaves[i];
        if (leaf.name == islandName) {
            PlaySound("island_appear");
            leaf.MoveBy(GetScreenSizeInWorldPoint(0, islandDrop), growTime).With(Ease::OutBack);
        } else {
            leaf.ScaleTo(1, growTime).With(Ease::OutBack);
            if (i == 1) {
                PlaySound("island_appear");
            }
        }
        if (i <= staggeredPads) {
            co_await Wait(padStagger);
        }
    }
    spine->color.a = 1;
    const float born = GameHelper::PlayThenIdle(*spine, "born");
    PlaySound("jump");
    co_await Wait(born);
    SetTouchEnaled(true);
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    canTouch = true;
    StartHint();
}

void Number17Acquaintance::OnFrame() {
    if (canTouch && ReleasedOnOpenScreen()) {
        StartRoutine(JumpSpineToLeave(Leaves.at(static_cast<std::size_t>(currentRound) + 1)));
    }
}

Routine Number17Acquaintance::JumpSpineToLeave(Ref<Object> leave) {
    StopHint();
    const int round = ++currentRound;
    canTouch = false;
    const float jump = GameHelper::PlayThenIdle(*spine, "jump");
    PlaySound("jump");
    spine->object().MoveLocalTo(leave->localPosition(), flightShare * jump).With(Ease::Linear);
    object().Child("leaves").MoveBy({-moveScreenDeltaX, 0}, flightShare * jump);
    co_await Wait(0.25f * jump);

    Object& figure = leave->Child("num");
    figure.MoveBy(GetScreenSizeInWorldPoint(0, numberRise), numberFadeTime);
    figure.Require<SpriteRenderer>().FadeTo(0, numberFadeTime);
    co_await Wait(0.25f * jump);

    SpeakerController::PlayNumber(round, false, false);
    if (round < allRounds) {
        co_await Wait(0.5f * jump);
        canTouch = true;
        StartHint();
        co_return;
    }

    SetTouchEnaled(false);
    PlaySound("jump_last");
    Skeleton& crown = leave->Child("crown").Require<Skeleton>();
    ListenTo(crown);
    GameHelper::PlayOnce(crown, "explosion");
    co_await Wait(0.5f);

    spine->object().ScaleTo(0, 0.2f);
    const Ref<Skeleton> prince = &leave->Child("prince").Require<Skeleton>();
    ListenTo(*prince);
    // Out of the row first, which sinks; it grows to its size on the pad all the same.
    prince->object().SetParent(object());
    prince->object().ScaleTo(princeScale * leave->worldScale().x, 0.3f);
    GameHelper::PlayOnce(*prince, "born");
    GameHelper::AddAnimation(*prince, Skeleton::mainTrack, "idle", false);
    PlaySound("prince_appear");
    co_await Wait(1);

    PlaySound("jump_last");
    co_await Wait(prince->Duration("born"));
    PlaySound("prince_jump");
    GameHelper::PlayOnce(*prince, "leave");
    SpeakerController::PlayCompliment();
    co_await Wait(0.2f);

    for (std::size_t i = Leaves.size() - 1; i >= firstSinkingPad; --i) {
        Leaves[i]->MoveBy(-GetScreenSizeInWorldPoint(0, padSink), sinkTime).With(Ease::InBack);
        co_await Wait(0.1f);
    }
    // The host takes the scene away at once, and the last pad sinks from the middle of the screen.
    co_await Wait(sinkTime);
    LoadNextGame();
}

void Number17Acquaintance::GameHintLogic() { HintTap(GetScreenPosInWorldPoint(0.5f, 0.5f)); }

}  // namespace tavo
