/*
 * Plays a counting lesson in which each star can be woken once. The intro brings in the character
 * and the stars, speaks the task and then opens touch; taps raise the round counter until it
 * reaches its limit, which starts the farewell. At least as many stars as rounds are needed, or
 * the farewell is never reached.
 */
#include "games/path/lessons/Number10Acquaintance.h"

#include "engine/particles/ParticleEffect.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

constexpr float starTime = 0.5f;
constexpr float starStagger = 0.1f;
constexpr float afterStars = 0.3f;
constexpr int maxTilt = 30;  // degrees, exclusive
constexpr float hiddenTilt = 30;
constexpr float lightTime = 0.1f;
constexpr int starTakes = 3;
constexpr float complimentDelay = 0.5f;

}  // namespace

void Number10Acquaintance::StartGame() {
    items = GetChildrenOfTransform(object().Child("items"));
    spine = &object().Child(characterName).Require<Skeleton>();
    ListenTo(*spine);
    // Comes before the introduction, which grows the stars from the zero scale set here.
    StartRoutine(HideStars(false));
    StartRoutine(Introduction());
}

Routine Number10Acquaintance::Introduction() {
    SetTouchEnaled(false);
    const float entrance = GameHelper::PlayThenIdle(*spine, "appear");
    PlaySound("appear");
    co_await Wait(entrance);
    co_await StartRoutine(ShowStars());
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    StartHint();
    SetTouchEnaled(true);
}

Routine Number10Acquaintance::ShowStars() {
    GameHelper::Shuffle(items);
    for (const Ref<Object>& star : items) {
        star->ScaleTo(1, starTime).With(Ease::OutBack);
        star->RotateTo(static_cast<float>(Random::Range(0, maxTilt)), starTime);
        co_await Wait(starStagger);
    }
    // With ten stars this ends 10 x 0.1 + 0.3 = 1.3 seconds after the first begins, while the
    // last, begun at 0.9, settles at 1.4.
    co_await Wait(afterStars);
}

// Without animation there is no wait, and all stars are reset in one go; with it they shrink one
// after another.
Routine Number10Acquaintance::HideStars(bool withAnimation) {
    if (!withAnimation) {
        for (const Ref<Object>& star : items) {
            star->SetScale(0);
            star->SetLocalRotation(0);
        }
        co_return;
    }
    for (const Ref<Object>& star : items) {
        star->ScaleTo(0, starTime).With(Ease::InBack);
        star->RotateTo(hiddenTilt, starTime);
        co_await Wait(starStagger);
    }
}

void Number10Acquaintance::OnPointerClick(const PointerEvent& event) {
    const auto hits = GameHelper::GetColliders(event);
    // Looks at all colliders under the pointer, so the character takes the tap even where a star
    // overlaps it.
    if (std::ranges::any_of(hits, [](const Ref<Collider>& hit) { return hit->object().name == characterName; })) {
        StartRoutine(TapSpine());
        return;
    }
    if (!event.hit || GameHelper::IsObjectInstalled(*event.hit)) {
        return;
    }
    Object& star = *event.hit;
    // Marked before it is counted, so tapping the same star again cannot raise the round.
    GameHelper::InstallObject(star);
    PlaySoundTake("star", starTakes);
    star.Child("particle").Require<ParticleEffect>().Play();
    SpriteRenderer& colored = star.Child("star_colored").Require<SpriteRenderer>();
    // The lambdas refer to the sprite itself, not to a local copy, so the tween can run on after
    // this method returns, as long as the sprite lives.
    Tweens::To(
        colored, Channel::alpha, 1.0f, lightTime, [&colored] { return colored.color.a; },
        [&colored](float alpha) { CustomExtensions::SetOpacity(colored, alpha); });
    GameHelper::OnObjectTap(star, 1, star.rotation());

    SpeakerController::PlayNumber(++currentRound, false, false);
    if (currentRound < allRounds) {
        StartHint();
    } else {
        StartRoutine(FinalAction());
    }
}

Routine Number10Acquaintance::TapSpine() { co_await StartRoutine(GameHelper::Tap(spine)); }

/// The hand's clock, restarted by the star before, stops here: nothing is left to point at.
Routine Number10Acquaintance::FinalAction() {
    StopHint();
    SetTouchEnaled(false);
    GameHelper::PlayOnce(*spine, "fun");
    GameHelper::AddAnimation(*spine, Skeleton::mainTrack, "disappear", false);
    co_await Wait(complimentDelay);

    SpeakerController::PlayCompliment();
    // Both waits add up to the length of "fun": for a clip of 1.5 seconds, 0.5 and then 1.0. The
    // stars thus start to shrink as the queued "disappear" begins.
    co_await Wait(spine->Duration("fun") - complimentDelay);

    StartRoutine(HideStars(true));
    PlaySound("disappear");
    co_await Wait(spine->Duration("disappear"));

    // Keeps the character out of sight after its last clip, until the next game takes over.
    spine->color.a = 0;
    LoadNextGame();
}

void Number10Acquaintance::GameHintLogic() {
    if (Object* star = FirstFree(items)) {
        HintTap(star->position());
    }
}

}  // namespace tavo
