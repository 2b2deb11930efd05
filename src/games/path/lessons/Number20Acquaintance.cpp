#include "games/path/lessons/Number20Acquaintance.h"

#include "engine/input/Input.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

/// Of the screen's height: how far the ground waits below its place, and sinks at the end.
constexpr float earthDrop = 0.6f;
constexpr float earthSink = 0.5f;
/// Where the snail stops before a strawberry, of the screen's height: to its left and on the ground below it.
constexpr Vec2 eatingPlace{-0.1f, -0.12f};
constexpr float moveTime = 1;
/// It rocks forward on one step and back on the next, degrees.
constexpr float rockForward = -20;
constexpr float rockBack = 15;
constexpr float rockTime = 0.5f;
constexpr std::size_t staggeredItems = 4;
constexpr float itemStagger = 0.1f;
constexpr int appearTakes = 4;
/// The crumbs fly from the side of the strawberry that the snail bites, a share of its width.
constexpr float biteSide = 0.2f;
/// Where it hops to at the end, as shares of the screen: below its bottom edge, right of the middle.
constexpr Vec2 hopAway{0.6f, -0.25f};
constexpr float hopHeight = 1;
constexpr float hopTime = 1.5f;

void SetOpacity(Object& thing, float alpha) { CustomExtensions::SetOpacity(thing.Require<SpriteRenderer>(), alpha); }

}  // namespace

void Number20Acquaintance::Describe(Fields& fields) {
    Lesson::Describe(fields);
    fields("particlePrefab", particlePrefab);
}

void Number20Acquaintance::StartGame() {
    spine = &object().Child("spine").Require<Skeleton>();
    earth = &object().Child("earth");
    items = GetChildrenOfTransform(*earth);
    allNumbers = GetChildrenOfTransform(object().Child("nums"));
    GameHelper::SetAnimationToSetup(*spine, "appear");
    ListenTo(*spine, [this](std::string_view name) {
        if (name == "fun" || name == "move") {
            PlaySoundTake(name, 2);
        } else {
            PlaySound(name);
        }
    });

    deltaMoveEarth = (items.front()->position().x - items.back()->position().x) / static_cast<float>(items.size());
    earth->Translate(-GetScreenSizeInWorldPoint(0, earthDrop));
    for (const auto& list : {items, allNumbers}) {
        for (const Ref<Object>& thing : list) {
            thing->SetScale(0);
            SetOpacity(*thing, 0);
        }
    }
    StartRoutine(Introduction());
}

Routine Number20Acquaintance::Introduction() {
    SetTouchEnaled(false);
    co_await Wait(1);
    const float appear = GameHelper::PlayThenIdle(*spine, "appear");
    earth->MoveBy(GetScreenSizeInWorldPoint(0, earthDrop), 0.5f);
    co_await Wait(appear);

    for (std::size_t i = 0; i < items.size(); ++i) {
        Object& item = *items[i];
        if (i < appearTakes) {
            PlaySound("object_appear" + std::to_string(i + 1));
        }
        item.ScaleTo(1, 0.3f);
        item.Require<SpriteRenderer>().FadeTo(1, 0.15f);
        if (i <= staggeredItems) {
            co_await Wait(itemStagger);
        }
    }
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    spine->object().SetParent(*earth);
    canMove = true;
    SetTouchEnaled(true);
    StartHint();
}

/// The snail answers a tap on itself, and the gate stays open meanwhile; a tap anywhere else open is a step.
void Number20Acquaintance::OnFrame() {
    if (!canMove || !Input::pointerWentUp()) {
        return;
    }
    if (ReleasedOver(spine->object())) {
        if (spine->CurrentAnimation() != "fun") {
            StartRoutine(GameHelper::Tap(spine, "fun", "idle"));
        }
    } else if (!IsPointerOverUIObject()) {
        StartRoutine(MoveToItem(items.at(static_cast<std::size_t>(currentRound))));
    }
}

Routine Number20Acquaintance::MoveToItem(Ref<Object> item) {
    StopHint();
    canMove = false;
    SetTouchEnaled(false);
    GameHelper::SetAnimation(*spine, Skeleton::mainTrack, "move", true);
    PlaySound("move");

    Object& snail = spine->object();
    const Vec2 place = item->localPosition() + GetScreenSizeInWorldPoint(0, 1) * eatingPlace;
    snail.MoveLocalTo(place, moveTime).With(Ease::InOutSine);
    earth->MoveLocalBy({deltaMoveEarth, 0}, moveTime).With(Ease::InOutSine);
    snail.RotateTo(currentRound % 2 == 0 ? rockForward : rockBack, rockTime).With(Ease::OutSine);
    snail.RotateTo(0, rockTime).With(Ease::InSine).After(rockTime);
    co_await Wait(moveTime - 0.3f);

    SpeakerController::PlayNumber(currentRound + 1, false, false);
    StartRoutine(ShowNumber(currentRound));
    PlaySound("eat");
    const float chews = GameHelper::PlayThenIdle(*spine, "chews");
    const float width = GameHelper::SizeOfSpriteRenderer(*item).x;
    particlePrefab->SetPosition(item->position() - Vec2{biteSide * width, 0});
    particlePrefab->Require<ParticleEffect>().Play();
    item->Require<SpriteRenderer>().FadeTo(0, 0.05f);
    co_await Wait(chews);

    if (++currentRound < allRounds) {
        canMove = true;
        SetTouchEnaled(true);
        StartHint();
    } else {
        StartRoutine(FinalAnimation());
    }
}

Routine Number20Acquaintance::ShowNumber(int roundId) {
    const float chews = spine->Duration("chews");
    Object& figure = *allNumbers.at(static_cast<std::size_t>(roundId));
    auto& sprite = figure.Require<SpriteRenderer>();
    figure.ScaleTo(1, chews / 3).With(Ease::OutBack);
    sprite.FadeTo(1, 0.5f);
    co_await Wait(2 * chews / 3);
    sprite.FadeTo(0, chews / 3);
}

Routine Number20Acquaintance::FinalAnimation() {
    Object& snail = spine->object();
    snail.SetParent(object());
    co_await Wait(0.5f);
    SpeakerController::PlayCompliment();
    co_await Wait(0.5f);
    const float fun = GameHelper::PlayOnce(*spine, "fun");
    GameHelper::AddAnimation(*spine, Skeleton::mainTrack, "disappear", false);
    co_await Wait(fun);
    PlaySound("disappear");
    co_await Wait(1);
    snail.JumpTo(GetScreenPosInWorldPoint(hopAway.x, hopAway.y), hopHeight, hopTime);
    co_await Wait(0.5f);
    earth->MoveBy(-GetScreenSizeInWorldPoint(0, earthSink), 0.5f);
    earth->Require<SpriteRenderer>().FadeTo(0, 0.5f);
    co_await Wait(0.5f);
    LoadNextGame();
}

void Number20Acquaintance::GameHintLogic() { HintTap(GetScreenPosInWorldPoint(0.5f, 0.5f)); }

}  // namespace tavo
