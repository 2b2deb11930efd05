/*
 * Runs a number line: the frog rides in the scrolling row and hops from stump to stump, a stump's
 * index being its number. Introduction raises the stumps and makes the first hops itself, then
 * ShowClouds offers a choice of answers. A tap reaches OnTapAction, which for the right cloud
 * awaits JumpSpineToStump and then shows new clouds or runs Ending. currentRound holds the number
 * now aimed at and must be set before a jump starts, because the jump uses it to find the stump
 * being left.
 */
#include "games/final/game13/FinalGame13.h"

#include "engine/core/Random.h"
#include "engine/input/Collider.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

constexpr int autoJumps = 5;
constexpr float standHeight = 0.15f;  // of the screen's height, from its bottom
constexpr float sunkHeight = -0.35f;
constexpr float parkedHeight = -0.25f;
constexpr float stumpTime = 0.5f;
constexpr float stumpInterval = 0.2f;
constexpr float cloudTime = 0.5f;
constexpr float cloudInterval = 0.2f;
constexpr float seedRise = 0.05f;  // of the screen's height
constexpr float exitRise = 0.2f;
constexpr const char* friendName = "spine";

}  // namespace

void FinalGame13::Describe(Fields& fields) {
    DragLesson::Describe(fields);
    fields("_cloudsSprites", _cloudsSprites);
    fields("particle", particle);
}

void FinalGame13::StartGame() {
    row = &object().Child("stumps");
    stumps = GetChildrenOfTransform(*row);
    clouds = GetChildrenOfTransform(object().Child("clouds"));
    numbers = GetChildrenOfTransform(object().Child("nums"));
    for (const Ref<Object>& stump : stumps) {
        EnableStump(*stump, false, false);
    }
    // The scroll for one hop: with fourteen stumps and the last at x = 28, the row moves 28 / 14 =
    // 2 units.
    moveScreenDeltaX = stumps.back()->position().x / static_cast<float>(stumps.size());
    spine = &object().Child(characterName).Require<Skeleton>();
    ListenToCharacter();
    GameHelper::SetAnimationToSetup(*spine, "appear");
    StartRoutine(HideClouds(false));
    StartRoutine(Introduction());
}

// Works in local space, so a stump keeps its x within the row while the row itself scrolls. A rise
// is tweened whatever withAnimation says; the flag matters for lowering, where false puts the
// stump down at once.
void FinalGame13::EnableStump(Object& stump, bool enable, bool withAnimation) {
    if (enable) {
        stump.MoveLocalTo({stump.localPosition().x, ScreenY(standHeight)}, stumpTime);
    } else if (withAnimation) {
        stump.MoveLocalTo({stump.localPosition().x, ScreenY(sunkHeight)}, stumpTime).With(Ease::InSine);
    } else {
        stump.SetLocalPosition({stump.localPosition().x, ScreenY(parkedHeight)});
    }
}

Routine FinalGame13::ShowAllStumps() {
    for (const Ref<Object>& stump : stumps) {
        EnableStump(*stump, true, false);
        co_await Wait(stumpInterval);
    }
}

Routine FinalGame13::HideClouds(bool withAnimation) {
    for (const Ref<Object>& cloud : clouds) {
        if (!withAnimation) {
            cloud->SetScale(0);
            continue;
        }
        cloud->ScaleTo(0, cloudTime);
        co_await Wait(cloudInterval);
    }
}

Routine FinalGame13::Introduction() {
    SetTouchEnaled(false);
    co_await Wait(1);
    // Not awaited, so the stumps go on rising while the frog enters. The first takes 0.5 seconds
    // and is up by the time the frog is put on it, a second later.
    StartRoutine(ShowAllStumps());
    PlaySound("appear");
    Skeleton& waiting = stumps.back()->Child(friendName).Require<Skeleton>();
    GameHelper::SetAnimation(waiting, Skeleton::mainTrack, "idle", true);
    co_await Wait(1);

    // As a child of the row the frog scrolls with the stumps. Its world position is set
    // afterwards, because keeping the local values can shift it in the world.
    spine->object().SetParent(*row, Object::Keep::Local);
    spine->object().SetPosition(stumps.front()->Child("target").position());
    co_await Wait(GameHelper::PlayThenIdle(*spine, "appear"));
    for (int i = 1; i <= autoJumps; ++i) {
        currentRound = i;
        co_await StartRoutine(JumpSpineToStump(stumps[static_cast<std::size_t>(i)]));
    }
    co_await StartRoutine(ShowClouds(autoJumps + 1));
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    StartHint();
}

// With a jump clip of 2 seconds the frog takes off at 0.4, flies for 2 - 0.4 - 0.5 = 1.1 seconds
// and lands at 1.5; the number is spoken at 0.4 + 1 = 1.4, and the routine returns before the clip
// ends. The stump passed in must be the one at index currentRound, since the one before it is
// sunk.
Routine FinalGame13::JumpSpineToStump(Ref<Object> stump) {
    const float jump = GameHelper::SpineAnimationDuration(*spine, "jump");
    GameHelper::PlayThenIdle(*spine, "jump");
    co_await Wait(jump / 5);
    PlaySound("jump");
    EnableStump(*stumps[static_cast<std::size_t>(currentRound - 1)], false, true);
    const float move = jump - jump / 5 - 0.25f * jump;
    // Where it lands, in the row's own space, so that the frog lands on its stump while the row scrolls on.
    Object& frog = spine->object();
    const Vec2 landing = row->ToLocal(stump->Child("target").position()).value_or(frog.localPosition());
    frog.MoveLocalTo(landing, move).With(Ease::Linear);
    row->MoveXTo(row->position().x - moveScreenDeltaX, move);
    // A clip shorter than 0.75 seconds would make this wait negative, so it is held at zero.
    co_await Wait(std::max(0.0f, jump - jump / 5 - 0.6f));
    SpeakerController::PlayNumber(currentRound, true, false);

    const auto index = static_cast<std::size_t>(currentRound);
    // The last stump has no successor: on the hop to 13 this test keeps the index from running
    // past the fourteen stumps.
    if (index + 1 < stumps.size()) {
        if (Object* seed = stumps[index + 1]->Find("seed")) {
            seed->Require<SpriteRenderer>().FadeTo(1, 0.2f);
            seed->MoveBy(GetScreenSizeInWorldPoint(0, seedRise), 0.3f);
        }
    }
    if (Object* seed = stump->Find("seed"); seed && particle) {
        particle->SetPosition(seed->position());
        particle->Require<ParticleEffect>().Play();
        seed->ScaleTo(0, 0.1f);
    }
}

/// The right cloud is at random; the others show the numbers just below and above it, or 11 and 12 for 13.
Routine FinalGame13::ShowClouds(int number) {
    const int right = Random::Range(0, static_cast<int>(clouds.size()));
    currentRound = number;
    std::vector<int> used{number};
    for (std::size_t i = 0; i < clouds.size(); ++i) {
        Object& cloud = *clouds[i];
        int value = number;
        if (static_cast<int>(i) != right) {
            // For 8 the search starts at 7, so the wrong clouds get 7 and then, with 7 and 8
            // taken, 9. For 13 it starts at 11 and gives 11 and 12, so 14 is not asked for.
            value = number == allRounds ? allRounds - 2 : number - 1;
            while (value < 1 || std::ranges::find(used, value) != used.end()) {
                ++value;
            }
            used.push_back(value);
        }
        cloud.Child("num").Require<SpriteRenderer>().sprite =
            numbers.at(static_cast<std::size_t>(value - 1))->Require<SpriteRenderer>().sprite;
        cloud.name = std::to_string(value);
        PlaySound("cloud_appear" + std::to_string(i + 1));
        cloud.ScaleTo(1, cloudTime);
        co_await Wait(cloudInterval);
        // The clouds are reused, and OnTapAction switched off the collider of the one last chosen.
        cloud.Require<Collider>().SetEnabled(true);
        cloud.tag = std::string(Object::untagged);
    }
    co_await Wait(0.3f);
    SetTouchEnaled(true);
}

void FinalGame13::OnAnswerTapped(Object& cloud, Vec2 /*point*/) { StartRoutine(OnTapAction(&cloud)); }

Routine FinalGame13::OnTapAction(Ref<Object> cloud) {
    if (cloud->name != std::to_string(currentRound)) {
        PlayEffect(getSE);
        PlayEffect(wrongSE);
        WrongByCharacter(*spine);
        co_return;
    }
    StopHint();
    PlaySound("cloud_click");
    SpriteRenderer& picture = cloud->Require<SpriteRenderer>();
    // The picture changes at 0, 0.2 and 0.6 seconds, so the plain cloud is back before the 0.7
    // second shrink ends. With fewer than three sprites the cloud just shrinks.
    if (_cloudsSprites.size() >= 3) {
        picture.sprite = _cloudsSprites[1];
        Tweens::Delay(*cloud, 0.2f).OnComplete(picture, [&picture, puff = _cloudsSprites[2]] {
            picture.sprite = puff;
        });
        Tweens::Delay(*cloud, 0.6f).OnComplete(picture, [&picture, rest = _cloudsSprites[0]] {
            picture.sprite = rest;
        });
    }
    cloud->ScaleTo(0, 0.7f);
    // Off before the first wait, so that a second tap on this cloud cannot start the same hop
    // again.
    cloud->Require<Collider>().SetEnabled(false);
    co_await Wait(0.3f);

    SetTouchEnaled(false);
    StartRoutine(HideClouds(true));
    co_await StartRoutine(JumpSpineToStump(stumps[static_cast<std::size_t>(currentRound)]));
    if (currentRound < allRounds) {
        StartHint();
        co_await StartRoutine(ShowClouds(currentRound + 1));
        co_return;
    }
    co_await StartRoutine(Ending());
}

Routine FinalGame13::Ending() {
    gameEnded = true;
    StopHint();
    const float fun = GameHelper::PlayOnce(*spine, "fun");
    // Queued behind fun, so it begins as the wait for fun runs out, together with the frog's rise
    // and the sinking stump.
    GameHelper::AddAnimation(*spine, Skeleton::mainTrack, "disappear", false);
    Skeleton& waiting = stumps.back()->Child(friendName).Require<Skeleton>();
    GameHelper::SetAnimation(waiting, Skeleton::mainTrack, "idle_fun", true);
    ListenTo(waiting);
    PlaySound("finish");
    co_await Wait(fun);
    PlaySound("disappear");
    SpeakerController::PlayCompliment();
    spine->object().MoveBy(GetScreenSizeInWorldPoint(0, exitRise), 0.6f);
    EnableStump(*stumps.back(), false, true);
    co_await Wait(0.5f);
    OnGameEnded();
}

void FinalGame13::GameHintLogic() {
    const std::string due = std::to_string(currentRound);
    for (const Ref<Object>& cloud : clouds) {
        // Hidden clouds keep their names: after 5, 6 and 7 were offered, an unseen cloud is still
        // called 7 when 7 falls due. The scale test skips it until it is on show.
        if (cloud->name == due && cloud->scale().x > 0) {
            HintTap(cloud->position());
            return;
        }
    }
}

}  // namespace tavo
