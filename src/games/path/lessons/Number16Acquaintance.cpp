/*
 * Feeds the leaves of a bamboo plant to a panda, counting each leaf as it nears the mouth.
 * StartGame freezes the plant's parts at their first frame and hides the plant, and Introduction
 * grows them one after another before it opens touches. Each tap starts its own OnTapAction, so
 * leaves can fly together; the one that brings counted up to allRounds starts Finale. Both
 * skeletons send their events to SpineEvent, which turns them into dust and sounds.
 */
#include "games/path/lessons/Number16Acquaintance.h"

#include "engine/core/Log.h"
#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"
#include "shell/utils/GameObjectExtension.h"

namespace tavo {
namespace {

// Each part has a track of its own, numbered from 1, and a pair of clips that end in the same
// number.
constexpr int bambooParts = 4;
constexpr float firstWait = 1;
/// The plant is drawn larger than it stands beside the panda.
constexpr float plantScale = 0.7f;
/// A leaf flies one second for each screen height to the panda's mouth, and shrinks on the way.
constexpr float flightSpeed = 1;
constexpr float leafSizeAtMouth = 0.3f;
constexpr float pauseBeforeFinale = 1;
constexpr float pauseAfterCompliment = 0.5f;
constexpr float swingTime = 1;
constexpr float swingTurn = -90;

// Part("appear bamboo", 2) gives "appear bamboo2".
std::string Part(const char* animation, int k) { return animation + std::to_string(k); }

}  // namespace

void Number16Acquaintance::Describe(Fields& fields) {
    Lesson::Describe(fields);
    fields("particle", particle);
}

void Number16Acquaintance::StartGame() {
    spine = &object().Child("spine").Require<Skeleton>();
    bamboo = &object().Child("bamboo").Require<Skeleton>();
    spine->onEvent.Subscribe(*this, [this](const AnimationEvent& event) { SpineEvent(*spine, event); });
    bamboo->onEvent.Subscribe(*this, [this](const AnimationEvent& event) { SpineEvent(*bamboo, event); });
    GameHelper::SetAnimationToSetup(*spine, "appear");
    for (int k = 1; k <= bambooParts; ++k) {
        // The freeze holds the later parts at their start when Introduction makes the whole plant
        // visible with the first one.
        bamboo->FreezeAtStart(k, Part("appear bamboo", k));
    }
    bamboo->object().SetScale(0);
    leaves = GameHelper::GetChildren(bamboo->object());
    // The length of the lesson follows the scene: as many rounds as the plant has leaf objects.
    allRounds = static_cast<int>(leaves.size());
    SetTouchEnaled(false);
    StartRoutine(Introduction());
}

Routine Number16Acquaintance::Introduction() {
    const float growth = GameHelper::SpineAnimationDuration(*bamboo, "appear bamboo1");
    co_await Wait(firstWait);
    GameHelper::PlayThenIdle(*spine, "appear");
    bamboo->object().SetScale(plantScale);
    for (int k = 1; k <= bambooParts; ++k) {
        GameHelper::SetAnimation(*bamboo, k, Part("appear bamboo", k), false);
        GameHelper::AddAnimation(*bamboo, k, Part("idle bamboo", k), true);
        // Parts start a third of a growth apart. With a growth of 1.5 seconds they start at 0,
        // 0.5, 1 and 1.5, and the task is spoken at 2.5, after the extra third below.
        co_await Wait(growth / 3);
    }
    co_await Wait(growth / 3);
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    StartHint();
    SetTouchEnaled(true);
}

void Number16Acquaintance::OnPointerClick(const PointerEvent& event) {
    if (!event.hit) {
        return;
    }
    if (event.hit->name == "spine") {
        StartRoutine(GameHelper::Tap(spine, "tap", "idle"));
    } else if (!GameHelper::IsObjectInstalled(*event.hit)) {
        StartRoutine(OnTapAction(event.hit));
    }
}

/// The plant's own picture of the leaf gives way to the leaf object in the same place, which flies off.
Routine Number16Acquaintance::OnTapAction(Ref<Object> leaf) {
    ++currentRound;
    StopHint();
    PlayEffect(getSE);
    // The leaf object's name is also the name of its slot in the plant's skeleton, so the two have
    // to match.
    GameHelper::SetAttachmentToSlot(*bamboo, leaf->name, "");
    GameObjectExtension::SetOpacity(*leaf, 1, false);
    GameHelper::InstallObject(*leaf);
    // A leaf in flight takes no more touches, and its installed mark keeps the hint away from it.
    leaf->Require<Collider>().SetEnabled(false);
    // Read once as the leaf sets off; the flight doesn't follow the mouth if it moves.
    const Vec2 mouth = spine->object().Child("mouth").position();
    const float flight = GetAnimationTimeBetweenObjects(leaf->position(), mouth, flightSpeed);
    leaf->MoveTo(mouth, flight);
    leaf->ScaleTo(leafSizeAtMouth, flight);
    // The second half of the flight is for fading: a flight of 1.2 seconds waits 0.6 and fades for
    // 0.6, so the leaf is gone as it arrives.
    co_await Wait(flight / 2);

    // A leaf without a sprite skips the fade but is still counted.
    if (auto* sprite = leaf->Get<SpriteRenderer>()) {
        Tweens::To(
            *sprite, Channel::alpha, 0.0f, flight / 2, [sprite] { return sprite->color.a; },
            [sprite](float alpha) { sprite->color.a = alpha; });
    }
    // Numbered here and not at the tap, since a leaf tapped later from nearby may overtake an
    // earlier one. The voice thus counts in order, and the last number comes only when all other
    // leaves have been counted.
    const int count = ++counted;
    SpeakerController::PlayNumber(count, false, false);
    if (count < allRounds) {
        if (!gameEnded) {
            StartHint();
        }
        GameHelper::PlayThenIdle(*spine, "chews");
        co_return;
    }
    gameEnded = true;
    StopHint();
    SetTouchEnaled(false);
    co_await StartRoutine(Finale());
}

Routine Number16Acquaintance::Finale() {
    // The last leaf is counted halfway through its flight, so this pause also gives it time to
    // arrive.
    co_await Wait(pauseBeforeFinale);
    SpeakerController::PlayCompliment();
    co_await Wait(pauseAfterCompliment);
    const float fun = GameHelper::PlayOnce(*spine, "fun");
    GameHelper::AddAnimation(*spine, Skeleton::mainTrack, "disappear", false);
    // "disappear" is queued behind "fun", so after this wait the panda and the plant leave
    // together.
    co_await Wait(fun);

    PlayEffect(clearScreenSE);
    Object& plant = bamboo->object();
    plant.MoveLocalBy(GetScreenSizeInWorldPoint(-1, 0), swingTime);
    plant.RotateTo(swingTurn, swingTime);
    co_await Wait(swingTime);
    LoadNextGame();
}

void Number16Acquaintance::GameHintLogic() {
    const auto leaf = std::ranges::find_if(
        leaves, [](const Ref<Object>& each) { return each && !GameHelper::IsObjectInstalled(*each); });
    if (leaf != leaves.end()) {
        HintTap((*leaf)->position());
    }
}

/// Dust rises where the skeleton that sent it meets the ground.
void Number16Acquaintance::SpineEvent(const Skeleton& skeleton, const AnimationEvent& event) {
    // Without a particle effect a dust event falls through both tests and does nothing.
    if (event.name == "dust" && particle) {
        particle->object().SetPosition(skeleton.object().position());
        particle->Play();
    } else if (event.name == "sound") {
        Log::Debug("value: {}", event.text);
        PlayEventSound(event.text);
    }
}

void Number16Acquaintance::PlayEventSound(std::string_view text) {
    if (text == "ask") {
        PlayEmotionSound(soundIdAsk);
    } else if (text == "sad") {
        PlayEmotionSound(soundIdSad);
    } else if (text == "laught") {
        PlayEmotionSound(soundIdLaught);
    } else if (text == "fun") {
        // Texts that match no branch are ignored, so a new event sound in a skeleton needs a
        // branch here before it is heard.
        PlayEmotionSound(soundIdFun);
    } else if (text == "eat" || text == "jump") {
        PlaySound(text);
    }
}

}  // namespace tavo
