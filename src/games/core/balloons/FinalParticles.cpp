/*
 * Launches balloons that show digits of the current number and sends them round in a loop.
 * OnFirstFrame makes a prefab below the screen for each digit and starts CreateBalloons, which
 * clones and launches the balloons one after another. A balloon whose rise ends, or whose spray
 * has played out after a tap, joins the balloons queue, and OnFrame relaunches from its front.
 * AnimateBallon gives a balloon a new look and course at each launch, so the same objects serve
 * again.
 */
#include "games/core/balloons/FinalParticles.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Collider.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "shell/sound/AudioManager.h"
#include "shell/sound/SoundsPlayerCustom.h"

namespace tavo {
namespace {

constexpr const char* spriteFolder = "sprites/balloons/balloon";
constexpr int balloonOrder = 100;
constexpr float firstLaunch = 0.3f;
constexpr float launchGap[] = {0.2f, 0.4f};
/// The spray's place on a balloon, in shares of the screen's height.
constexpr Vec2 sprayOffset{0.03f, 0.05f};
/// Where a balloon starts, in shares of the screen: below it, anywhere across.
constexpr float launchHeight = -0.3f;
constexpr float launchAcross[] = {0.05f, 0.95f};
constexpr float sizes[] = {0.7f, 1};
/// Screen heights that a balloon rises, in whole seconds from the first to the last.
constexpr float riseHeight = 1.7f;
constexpr int riseSeconds[] = {7, 10};
constexpr int swingDegrees[] = {10, 14};
constexpr float swingSeconds[] = {1, 1.5f};
constexpr float popScale = 1.1f;
constexpr float popTime = 0.1f;

Color Opaque(int red, int green, int blue) { return Color::Bytes(red, green, blue); }

// Digit 3 in colour 2 gives "sprites/balloons/balloon3_2"; colours count from 1.
std::string BalloonSprite(int digit, int colour) { return fmt::format("{}{}_{}", spriteFolder, digit, colour); }

}  // namespace

std::vector<int> FinalParticles::GetIntArray(int num) {
    std::vector<int> digits;
    for (; num > 0; num /= 10) {
        // The lowest digit comes out first, so each goes in at the front: 305 gives 5, then 0, 5,
        // then 3, 0, 5.
        digits.insert(digits.begin(), num % 10);
    }
    return digits;
}

void FinalParticles::Describe(Fields& fields) {
    fields("particleGO", particleGO);
    fields("sounds", sounds);
}

void FinalParticles::OnCreated() {
    currentNumber = LevelManager::currentGame.number;
    colors = {Opaque(200, 125, 222), Opaque(155, 198, 54), Opaque(239, 223, 56), Opaque(86, 174, 215),
              Opaque(252, 118, 118)};
    timer = firstLaunch;
}

void FinalParticles::OnFirstFrame() {
    activeBalloonIds = GetIntArray(currentNumber);
    // Repeated digits stay repeated: 311 gives two prefabs for 1, and 1 fills two of the three
    // entries that AnimateBallon picks from.
    for (const int digit : activeBalloonIds) {
        for (int k = 1; k <= colorCount; ++k) {
            Prefetch(LoadSprite(BalloonSprite(digit, k)));
        }
        Object& prefab = Object::Create("balloon" + std::to_string(digit), &object());
        auto& sprite = prefab.Add<SpriteRenderer>();
        sprite.layer = SortingLayer::Top;
        sprite.order = balloonOrder;
        prefab.SetPosition(GameHelper::GetScreenWorldPosition(0, -1));
        activePrefabs.emplace_back(&prefab);
    }
    StartRoutine(CreateBalloons());
}

void FinalParticles::OnFrame() {
    if (balloons.empty()) {
        return;
    }
    // The timer runs only while a balloon is waiting, and each time it runs out one balloon leaves
    // the queue.
    timer -= Time::delta();
    if (timer < 0) {
        timer = Random::Range(launchGap[0], launchGap[1]);
        const Ref<Object> balloon = balloons.front();
        balloons.pop_front();
        if (balloon) {
            AnimateBallon(*balloon);
        }
    }
}

Routine FinalParticles::CreateBalloons() {
    // A number of 0 or less has no digits, and so no prefabs to pick from.
    if (activePrefabs.empty()) {
        co_return;
    }
    for (int i = 0; i < balloonCount; ++i) {
        Object& balloon = Random::Pick(activePrefabs)->Clone(&object());
        balloon.name = balloonPrefix + std::to_string(i);
        Object& spray = particleGO.Instantiate(&balloon);
        spray.SetLocalPosition(sprayOffset * GameHelper::GetScreenWorldSize(0, 1).y);
        // AnimateBallon requires a collider, so this comes before the call.
        balloon.Add<OutlineCollider>();
        AnimateBallon(balloon);
        co_await Wait(Random::Range(launchGap[0], launchGap[1]));
    }
}

void FinalParticles::AnimateBallon(Object& balloon) {
    const int digit = Random::Pick(activeBalloonIds);
    // The end of a whole-number range is left out, so the + 1 lets k reach 5, whose spray colour
    // is colors[4].
    const int k = Random::Range(1, colorCount + 1);
    auto& sprite = balloon.Require<SpriteRenderer>();
    sprite.sprite = LoadSprite(BalloonSprite(digit, k));
    balloon.SetPosition(
        GameHelper::GetScreenWorldPosition(Random::Range(launchAcross[0], launchAcross[1]), launchHeight));
    balloon.SetRotation(0);
    // A tap switches the collider off, fades the sprite and changes the scale; a relaunch has to
    // undo all three.
    balloon.Require<Collider>().SetEnabled(true);
    sprite.color = Color::White();
    if (auto* spray = balloon.GetInTree<ParticleEffect>()) {
        spray->startColor = colors[static_cast<std::size_t>(k - 1)];
    }
    balloon.SetScale(Random::Range(sizes[0], sizes[1]));

    // The swing has no end of its own, so the old one must go before RotateItem starts another on
    // the same balloon.
    balloon.KillTweens();
    const Ref<Object> rising = &balloon;
    // From 0.3 below the screen, a rise of 1.7 ends at 1.4 screen heights, above the top edge, and
    // only then does the balloon queue again.
    balloon
        .MoveBy(GameHelper::GetScreenWorldSize(0, riseHeight),
                static_cast<float>(Random::Range(riseSeconds[0], riseSeconds[1] + 1)))
        .With(Ease::Linear)
        .OnComplete(*this, [this, rising] { balloons.push_back(rising); });
    RotateItem(balloon, static_cast<float>(Random::Range(swingDegrees[0], swingDegrees[1] + 1)),
               Random::Range(swingSeconds[0], swingSeconds[1]));
}

// Swings to rotation, then to -rotation, then calls itself, until the item's tweens are killed.
// The first turn after a launch starts from 0 degrees, so it covers half the arc of the later ones
// in the same time.
void FinalParticles::RotateItem(Object& item, float rotation, float rotateTime) {
    item.RotateTo(rotation, rotateTime).With(Ease::Linear).OnComplete(item, [this, &item, rotation, rotateTime] {
        item.RotateTo(-rotation, rotateTime).With(Ease::Linear).OnComplete(item, [this, &item, rotation, rotateTime] {
            RotateItem(item, rotation, rotateTime);
        });
    });
}

void FinalParticles::OnPointerDown(const PointerEvent& event) {
    if (!event.hit) {
        return;
    }
    Log::Debug("{}", event.hit->name);
    if (event.hit->name.find(balloonPrefix) != std::string::npos) {
        StartRoutine(OnTapBalloon(event.hit));
    }
}

Routine FinalParticles::OnTapBalloon(Ref<Object> touchedObj) {
    // Switched off at once, so that a second tap does not pop the balloon again and queue it
    // twice.
    touchedObj->Require<Collider>().SetEnabled(false);
    touchedObj->KillTweens();
    touchedObj->ScaleTo(popScale, popTime);
    auto& sprite = touchedObj->Require<SpriteRenderer>();
    Tweens::Kill(sprite);
    sprite.FadeTo(0, popTime);
    if (!sounds.empty()) {
        SoundsPlayerCustom::PlaySoundAlternate(AudioManager::controller(), Random::Pick(sounds), true, 1, false);
    }
    auto* spray = touchedObj->GetInTree<ParticleEffect>();
    if (!spray) {
        co_return;
    }
    spray->Play();
    // The spray is a child of the balloon, so the balloon stays where it popped until the spray is
    // over; a relaunch would carry the spray off with it.
    co_await Wait(spray->duration);
    balloons.push_back(touchedObj);
}

}  // namespace tavo
