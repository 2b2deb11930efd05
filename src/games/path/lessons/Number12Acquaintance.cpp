/*
 * Counts twelve tapped nuts into a basket, one wave of nuts after another. StartGame records where
 * the branch and the basket stand and then hides them, Introduction brings them back and opens
 * touches, and from then on OnPointerClick starts one OnTapItem routine for each nut. These
 * routines may overlap, so the shared currentRound goes up at the tap and each routine keeps its
 * own copy. The routine whose number completes a wave grows the next one, and the one that holds
 * the last number plays the farewell and loads the next game.
 */
#include "games/path/lessons/Number12Acquaintance.h"

#include "engine/core/Log.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

// Has to match the number of places under the branch: with fewer places the nuts would run out
// before the count reached a multiple of three, and no new wave would grow.
constexpr int waveSize = 3;
constexpr float slideTime = 1.5f;
constexpr float basketTime = 1;
constexpr float growTime = 0.5f;
constexpr float growStagger = 0.2f;
constexpr float jumpHeight = 1;     // world units
constexpr float jumpSpeed = 1;      // seconds for each screen height
constexpr float hopAbove = 0.15f;   // of the screen's height, over the basket
constexpr float sinkBelow = 0.03f;  // of the screen's height, into the basket
constexpr float inBasketScale = 0.8f;
constexpr float dropTime = 0.4f;
constexpr float fadeTime = 0.4f;
/// The nuts that drop into the basket go behind its front; the last ones rest on top of it.
constexpr int inBasketOrder = 12;
constexpr int onBasketOrder = 16;

}  // namespace

void Number12Acquaintance::StartGame() {
    itemPrefab = &object().Child("nut");
    tree = &object().Child("branch");
    basket = &object().Child("basket");
    // All positions are read before EnableTree and EnableBasket shift the objects at the end of
    // this method. The slides back aim at these stored points, and the places are children that
    // move along with their parents.
    treeScenePos = tree->position();
    basketScenePos = basket->position();
    for (const Ref<Object>& place : GetChildrenOfTransform(*tree)) {
        itemsAppearPoses.push_back(place->position());
    }
    for (const Ref<Object>& place : GetChildrenOfTransform(basket->Child("final_poses"))) {
        itemsFinalPoses.push_back(place->position());
    }
    spine = &object().Child("spine").Require<Skeleton>();
    ListenTo(*spine, [this](std::string_view clip) {
        if (clip == "tap") {
            PlaySoundTake(clip, 2);
        } else if (clip == "right") {
            PlaySoundTake(clip, 3);
        } else {
            PlaySound(clip);
        }
    });

    EnableTree(false, false);
    EnableSpine(false, false);
    EnableBasket(false, false);
    SetTouchEnaled(false);
    StartRoutine(Introduction());
}

void Number12Acquaintance::EnableTree(bool enable, bool withAnimation) {
    const Vec2 offscreen = GetScreenSizeInWorldPoint(1, 0);
    // Enabling without animation matches no branch here, so such a call leaves the tree where it
    // is.
    if (!enable && !withAnimation) {
        tree->Translate(offscreen);
    } else if (!enable) {
        tree->MoveBy(offscreen, slideTime);
    } else if (withAnimation) {
        tree->MoveTo(treeScenePos, slideTime);
    }
}

void Number12Acquaintance::EnableSpine(bool enable, bool withAnimation) {
    if (!enable && !withAnimation) {
        GameHelper::SetAnimationToSetup(*spine, "born");
    } else if (!enable) {
        spine->AddAnimation(Skeleton::mainTrack, "leave", false);
    } else if (withAnimation) {
        GameHelper::PlayThenIdle(*spine, "born");
    }
}

void Number12Acquaintance::EnableBasket(bool enable, bool withAnimation) {
    const Vec2 offscreen = GetScreenSizeInWorldPoint(0, 1);
    if (!enable && !withAnimation) {
        basket->Translate(-offscreen);
    } else if (!enable) {
        basket->MoveBy(offscreen, basketTime);
    } else if (withAnimation) {
        basket->MoveTo(basketScenePos, basketTime).With(Ease::OutBack);
    }
}

Routine Number12Acquaintance::Introduction() {
    co_await Wait(0.5f);
    PlaySound("appear");
    EnableTree(true, true);
    EnableSpine(true, true);
    co_await Wait(2);
    EnableBasket(true, true);
    // Nuts start at 0, 0.2 and 0.4 seconds and the third is full-grown at 0.9. The routine returns
    // at 0.6, so with the half second below touches open at 1.1, when the basket's one-second rise
    // is over too.
    co_await StartRoutine(ShowNewItems());
    co_await Wait(0.5f);
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    SetTouchEnaled(true);
    StartHint();
}

Routine Number12Acquaintance::ShowNewItems() {
    for (const Vec2 place : itemsAppearPoses) {
        Object& nut = itemPrefab->Clone(&object());
        nut.SetPosition(place);
        nut.SetScale(0);
        nut.ScaleTo(1, growTime).With(Ease::OutBack);
        nut.name = "nut";
        currentActiveItems.emplace_back(&nut);
        PlaySoundTake("object_appear", 3);
        co_await Wait(growStagger);
    }
}

void Number12Acquaintance::OnPointerClick(const PointerEvent& event) {
    if (!event.hit) {
        return;
    }
    if (event.hit->name == "spine") {
        StartRoutine(TapSpine(event.hit));
    } else if (!GameHelper::IsObjectInstalled(*event.hit)) {
        StartRoutine(OnTapItem(event.hit));
    }
}

Routine Number12Acquaintance::TapSpine(Ref<Object> character) {
    co_await StartRoutine(GameHelper::Tap(&character->Require<Skeleton>()));
}

Routine Number12Acquaintance::OnTapItem(Ref<Object> nut) {
    StopHint();
    PlaySound("get");
    // Marked before the first wait, so that a second tap on the same nut is dropped by
    // OnPointerClick and the hint passes over it.
    GameHelper::InstallObject(*nut);
    // A private copy, because another nut may be tapped during the waits below and raise
    // currentRound again.
    const int count = ++currentRound;
    // As a child of the basket the nut travels with it when the basket leaves.
    nut->SetParent(*basket);
    const Vec2 above = basket->position() + GetScreenSizeInWorldPoint(0, hopAbove);
    const float time = GetAnimationTimeBetweenObjects(nut->position(), above, jumpSpeed);
    nut->JumpTo(above, jumpHeight, time).With(Ease::Linear);
    nut->ScaleTo(inBasketScale, time);
    co_await Wait(time);

    PlaySound("right");
    // With three final poses the nuts 10, 11 and 12 pass the test (10 > 12 - 3) and take the poses
    // 0, 1 and 2, as (10 - 1) % 3 is 0. With no poses at all the test fails up to 12, so the
    // modulo never meets a zero.
    const bool staysOnTop = count > numberOfRounds - static_cast<int>(itemsFinalPoses.size());
    // The order changes only after the hop, when the nut hangs above the basket and is about to
    // drop in.
    GameHelper::SetSortingOrder(nut, staysOnTop ? onBasketOrder : inBasketOrder);
    const Vec2 rest = staysOnTop ? itemsFinalPoses[(count - 1) % itemsFinalPoses.size()]
                                 : basket->position() - GetScreenSizeInWorldPoint(0, sinkBelow);
    nut->MoveTo(rest, dropTime).With(Ease::Linear);
    SpeakerController::PlayNumber(count, false, false);
    co_await Wait(0.5f);

    Log::Debug("roundID: {}", count);
    if (count % waveSize != 0) {
        ResumeHints();
        co_return;
    }
    if (count < numberOfRounds) {
        co_await Wait(GameHelper::PlayThenIdle(*spine, "joy"));
        co_await StartRoutine(ShowNewItems());
        ResumeHints();
        co_return;
    }
    SetTouchEnaled(false);
    co_await Wait(0.5f);
    SpeakerController::PlayCompliment();
    co_await Wait(0.5f);
    co_await Wait(GameHelper::PlayOnce(*spine, "final_joy"));
    PlaySound("disappear");
    EnableSpine(false, true);
    EnableTree(false, true);
    EnableBasket(false, true);
    // The fade is timed to end with the clip: a "leave" of 1 second would give 0.6 of waiting and
    // 0.4 of fading.
    co_await Wait(spine->Duration("leave") - fadeTime);
    co_await StartRoutine(GameHelper::FadeSkeleton(spine, 0, fadeTime));
    LoadNextGame();
}

/// A nut tapped before this one may still be on its way when the last has ended the lesson.
void Number12Acquaintance::ResumeHints() {
    if (currentRound < numberOfRounds) {
        StartHint();
    }
}

void Number12Acquaintance::GameHintLogic() {
    // The list keeps tapped nuts, so the first one not yet installed is the oldest that still
    // waits on the branch.
    const auto nut = std::ranges::find_if(
        currentActiveItems, [](const Ref<Object>& item) { return item && !GameHelper::IsObjectInstalled(*item); });
    if (nut != currentActiveItems.end()) {
        HintTap((*nut)->position());
    }
}

}  // namespace tavo
