/*
 * Vegetables are dragged to the pot, and several may be in the air at once, because
 * OnObjectOnTarget leaves touch on while one flies. Each drop therefore takes its own count at the
 * start, and ShowNumber sorts out landings that come in another order. The colour of the latest
 * dive lives in activeColor, which the soup, the splash and the bubble loops share. The drop that
 * completes the count also runs FinalAnimation, where Tavo comes for his soup, and then ends the
 * game.
 */
#include "games/final/game9/FinalGame9.h"

#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"
#include "shell/utils/GameObjectExtension.h"

namespace tavo {
namespace {

/// Where the stove waits, below the screen, and where it stands, as shares of the screen.
constexpr Vec2 stoveAway{0.5f, -0.5f};
constexpr Vec2 stoveIn{0.5f, 0.25f};
/// Where Tavo waits, beyond the left edge.
constexpr Vec2 guestAway{-0.2f, 0.05f};
/// A vegetable within this many screen heights of the pot's front dives in.
constexpr float snapRadius = 0.15f;
/// The order of a vegetable going home, under one that is held, and how soon it is back to its size.
constexpr int restOrder = 15;
constexpr float regrowTime = 0.1f;
/// How far above the pot a vegetable flies before it dives, in screen heights, and how small it gets.
constexpr float diveHeight = 0.2f;
constexpr float diveScale = 0.6f;
/// How far behind the pot's front a diving vegetable is drawn.
constexpr int behindFront = 10;
/// Where the ladle dips into the pot, from its front, and where it pours, from Tavo's feet, in screen heights.
constexpr Vec2 ladleDip{0.1f, 0.07f};
constexpr Vec2 ladlePour{0.12f, 0.48f};
constexpr float ladleJump = 2;
constexpr float pourTilt = 30;
/// Tavo stops this many screen heights left of the stove, and leaves beyond the right edge.
constexpr float guestStop = 0.5f;
constexpr float guestLeave = 1.3f;
/// Seconds for each screen height that Tavo walks, coming and going.
constexpr float walkInSpeed = 3;
constexpr float walkOutSpeed = 4;

}  // namespace

void FinalGame9::Describe(Fields& fields) {
    FinalGame::Describe(fields);
    fields("colors", colors);
}

void FinalGame9::StartGame() {
    ladle = &object().Child("ladle");
    spine = &object().Child(characterName).Require<Skeleton>();
    spine->object().SetPosition(GetScreenPosInWorldPoint(guestAway.x, guestAway.y));

    stove = &object().Child("stove");
    Object& pan = stove->Child("pan");
    bubbles = GetChildrenOfTransform(pan.Child("soup"));
    items = GetChildrenOfTransform(object().Child("items"));
    slot = &pan.Child("front");
    slotParticle = &slot->Child(0).Require<ParticleEffect>();
    stove->SetPosition(GetScreenPosInWorldPoint(stoveAway.x, stoveAway.y));
    numberOfRounds = static_cast<int>(items.size());
    releasedOrder = restOrder;

    panFogParticle = &pan.Child("fog").Require<ParticleEffect>();
    panFogParticle->Stop();
    soup = &pan.Child("soup").Require<SpriteRenderer>();
    // Numbers are kept in child order, so the sprite for count 1 must come first: ShowNumber reads
    // index count - 1.
    for (const Ref<Object>& count : GetChildrenOfTransform(pan.Child("numbers"))) {
        numbersCounter.emplace_back(&count->Require<SpriteRenderer>());
    }

    separator = &stove->Child("timer/separator").Require<SpriteRenderer>();
    StartRoutine(Animatetime());
    // The vegetables still stand at their resting places, which HideObjects reads later. Switching
    // off the sprites hides them until then without moving them.
    for (const Ref<Object>& vegetable : items) {
        vegetable->Require<SpriteRenderer>().SetEnabled(false);
    }
    StartRoutine(Introduction());
}

// Blinks the timer's separator without end, one second out and one second in.
Routine FinalGame9::Animatetime() {
    for (;;) {
        co_await separator->FadeTo(0, 1);
        co_await separator->FadeTo(1, 1);
    }
}

Routine FinalGame9::Introduction() {
    SetTouchEnaled(false);
    co_await Wait(0.5f);
    PlaySound("gasstove_appear");
    stove->MoveTo(GetScreenPosInWorldPoint(stoveIn.x, stoveIn.y), 1);
    co_await Wait(1);

    panFogParticle->Play();
    StartRoutine(AnimateBubble());
    // Has to wait until the stove has arrived, since the vegetables are gathered at its position
    // and spring out from there.
    HideObjects();
    PlaySound("appear_side");
    PlaySound("product_appear");
    co_await StartRoutine(ShowObjects());
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    SetTouchEnaled(true);
    StartHint();
}

// Stores the resting places in the order of items and appends to the list, so it may run once, and
// items must keep their order until ShowObjects has read them.
void FinalGame9::HideObjects() {
    for (const Ref<Object>& vegetable : items) {
        allItemsPositions.push_back(vegetable->position());
        vegetable->SetScale(0);
        vegetable->SetPosition(stove->position());
    }
}

Routine FinalGame9::ShowObjects() {
    for (std::size_t i = 0; i < items.size(); ++i) {
        Object& vegetable = *items[i];
        vegetable.Require<SpriteRenderer>().SetEnabled(true);
        vegetable.MoveTo(allItemsPositions[i], 1).With(Ease::OutBack);
        vegetable.ScaleTo(1, 1).With(Ease::OutBack);
        // Home for a vegetable that is let go away from the pot, found by name, so the names must
        // differ.
        itemsPosByName[vegetable.name] = allItemsPositions[i];
        co_await Wait(0.1f);
    }
    // The last vegetable has moved for 0.1 s of its one second, so this brings it to rest. The
    // colliders come after that, so a vegetable cannot be caught by its box while it still flies
    // in.
    co_await Wait(0.9f);
    for (const Ref<Object>& vegetable : items) {
        vegetable->Add<BoxCollider>();
    }
}

// Started in the introduction and again by each dive. No loop ends by itself, so they run side by
// side over the same bubbles and the same colour.
Routine FinalGame9::AnimateBubble() {
    for (;;) {
        for (const Ref<Object>& bubble : bubbles) {
            bubble->SetScale(0);
            // Another loop may still be growing this bubble; its tweens must go, or they would
            // work against the reset.
            bubble->KillTweens();
            bubble->Require<SpriteRenderer>().KillTweens();
            GameObjectExtension::SetOpacity(*bubble, 1, false);
        }
        GameHelper::Shuffle(bubbles);
        // Another loop may shuffle the list meanwhile: each bubble is the one at its place in the list now.
        for (std::size_t i = 0; i < bubbles.size(); ++i) {
            const Ref<Object> bubble = bubbles[i];
            bubble->Require<SpriteRenderer>().ColorTo(activeColor, 0.1f);
            // The bubble is held by the callback, so it is still the right one after a shuffle.
            // The burst takes the colour as it is at that moment, which may be newer than the one
            // the bubble started with.
            bubble->ScaleTo(1, 0.5f).OnComplete(*bubble, [this, bubble] {
                GameObjectExtension::SetOpacity(*bubble, 0, false);
                auto& pop = bubble->Child(0).Require<ParticleEffect>();
                pop.startColor = activeColor;
                pop.Play();
            });
            co_await Wait(0.5f);
        }
    }
}

void FinalGame9::OnPickUp(Object& /*vegetable*/) { PlayEffect(getSE); }

// The pot's front is the one target for all vegetables, so a drop is right wherever this gives it
// and the distance alone decides.
Object* FinalGame9::SnapTarget(const Object& vegetable) {
    return Distance(slot->position(), vegetable.position()) < ScreenShare(snapRadius) ? slot.get() : nullptr;
}

void FinalGame9::ReturnObjectToBack(Object& vegetable) {
    FinalGame::ReturnObjectToBack(vegetable);
    vegetable.ScaleTo(1, regrowTime);
}

Routine FinalGame9::OnObjectOnTarget(Ref<Object> vegetable) {
    if (gameEnded) {
        co_return;
    }
    const bool last = CountRound();
    // Copied because other vegetables may raise currentRound while this one is in the air: the
    // second to be dropped still says 2 after a third has followed.
    const int count = currentRound;
    // Marked before the first wait, so the hint passes over a vegetable that is already flying.
    GameHelper::InstallObject(*vegetable);

    const Vec2 above = slot->position() + GetScreenSizeInWorldPoint(0, diveHeight);
    // Two seconds for each screen height: from a quarter of a screen away the flight takes 0.5 s.
    const float flight = 2 * GetAnimationTimeBetweenObjects(vegetable->position(), above, 1);
    vegetable->ScaleTo(diveScale, flight);
    vegetable->MoveTo(above, flight).With(Ease::InOutSine);
    co_await Wait(flight);

    // Changed at the top of the flight, so the vegetable is seen in front of the pot on the way up
    // and sinks behind its front on the way down.
    GameHelper::SetSortingOrder(vegetable, slot->Require<SpriteRenderer>().order - behindFront);
    vegetable->MoveTo(slot->position(), 0.4f);
    vegetable->Require<SpriteRenderer>().FadeTo(0, 0.4f);
    // The name has to be a number from 1 to the count of colors: "3" takes index 2. It is set
    // before the splash, the new bubble loop and the soup, which all use it.
    activeColor = colors[static_cast<std::size_t>(std::stoi(vegetable->name) - 1)];
    slotParticle->startColor = activeColor;
    slotParticle->Play();
    StartRoutine(AnimateBubble());
    PlaySound("right");
    co_await Wait(0.2f);
    soup->ColorTo(activeColor, 0.1f);
    co_await Wait(0.1f);
    SpeakerController::PlayNumber(count, false, false);
    ShowNumber(count);
    if (!last) {
        ResumeHints();
        co_return;
    }

    co_await Wait(0.3f);
    SpeakerController::PlayCompliment();
    co_await StartRoutine(FinalAnimation());
    OnGameEnded();
}

void FinalGame9::ShowNumber(int count) {
    // A vegetable that flew from farther may land after a later one: the pot keeps the higher count.
    if (count <= shownCount) {
        return;
    }
    if (shownCount > 0) {
        numbersCounter[static_cast<std::size_t>(shownCount - 1)]->FadeTo(0, 0.1f);
    }
    numbersCounter[static_cast<std::size_t>(count - 1)]->FadeTo(1, 0.1f);
    shownCount = count;
}

Routine FinalGame9::FinalAnimation() {
    Object& guest = spine->object();
    GameHelper::SetAnimation(*spine, Skeleton::mainTrack, "walk", true);
    ListenTo(*spine, [this](std::string_view name) { PlayGuestSound(name); });
    // Tavo keeps his own height and stops half a screen height left of the stove. From 1.2 screen
    // heights away the walk takes 3.6 s.
    const Vec2 stop{stove->position().x - ScreenShare(guestStop), guest.position().y};
    const float walkIn = walkInSpeed * GetAnimationTimeBetweenObjects(guest.position(), stop, 1);
    guest.MoveXTo(stop.x, walkIn).With(Ease::Linear);
    co_await Wait(walkIn);

    GameHelper::SetAnimation(*spine, Skeleton::mainTrack, "idle", true);
    // Remembered before the first move, for the way back after pouring.
    const Vec2 ladleRest = ladle->position();
    PlaySound("get_soup");
    ladle->MoveTo(slot->position() + Vec2{ScreenShare(ladleDip.x), ScreenShare(ladleDip.y)}, 1.5f);
    co_await Wait(1.5f);

    ladle->JumpTo(stop + Vec2{ScreenShare(ladlePour.x), ScreenShare(ladlePour.y)}, ladleJump, 1.5f)
        .With(Ease::InOutSine);
    // The three waits add up to the 1.5 s of the jump: the scoop comes to the front at 0.7 s,
    // begins to tilt at 1.2 s and is tilted when the ladle arrives.
    co_await Wait(0.7f);
    Object& scoop = ladle->Child("ladle");
    GameHelper::SetSortingLayer(&scoop, "top");
    co_await Wait(0.5f);
    scoop.RotateTo(pourTilt, 0.3f);
    co_await Wait(0.3f);
    auto& pourLeft = ladle->Child("particle-1").Require<ParticleEffect>();
    auto& pourRight = ladle->Child("particle-2").Require<ParticleEffect>();
    pourLeft.Play();
    pourRight.Play();
    PlaySound("pour_soup");
    co_await Wait(1);

    // Track 2 leaves the main track free, so Tavo can carry his soup while he walks. The first
    // clip plays once and the looping one follows; the soup pours until the first is over.
    GameHelper::SetAnimation(*spine, 2, "carry_cycle2", false);
    GameHelper::AddAnimation(*spine, 2, "carry_cycle", true);
    co_await Wait(GameHelper::SpineAnimationDuration(*spine, "carry_cycle2"));
    pourLeft.Stop();
    pourRight.Stop();
    co_await Wait(0.5f);
    ladle->RotateTo(0, 0.4f);
    ladle->MoveTo(ladleRest, 1);
    co_await Wait(1);

    GameHelper::SetAnimation(*spine, Skeleton::mainTrack, "walk", true);
    const Vec2 away{GetScreenPosInWorldPoint(guestLeave, 0).x, guest.position().y};
    guest.MoveXTo(away.x, walkOutSpeed * GetAnimationTimeBetweenObjects(guest.position(), away, 1)).With(Ease::Linear);
    co_await Wait(3);
    panFogParticle->Stop();
    stove->MoveBy(GetScreenSizeInWorldPoint(0, -0.7f), 1);
    // The walk may still be running after 3 s, and it would pull against the new move. From here
    // Tavo slides right and down while the stove sinks.
    guest.KillTweens();
    guest.MoveBy(GetScreenSizeInWorldPoint(0.4f, -0.7f), 1.5f).With(Ease::Linear);
    co_await Wait(1.5f);
    GameHelper::SetAnimation(*spine, Skeleton::mainTrack, "idle", false);
}

void FinalGame9::PlayGuestSound(std::string_view name) {
    // Steps have sounds of their own name; other events are voice clips and get the prefix, so an
    // event "a" plays "s1_a".
    if (name == "step1" || name == "step2") {
        PlaySound(name);
        return;
    }
    const std::string clip = "s1_" + std::string(name);
    PlaySound(clip);
    Log::Debug("value: {}", clip);
}

void FinalGame9::GameHintLogic() {
    if (Object* vegetable = FirstFree(items)) {
        HintDrag(vegetable->position(), slot->position());
    }
}

}  // namespace tavo
