#include "games/final/game1/FinalGame1.h"

#include "engine/input/Collider.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/storage/KeyValueStore.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/DellPrefs.h"
#include "games/core/level/LevelManager.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

constexpr const char* rightItem = "1";
/// Where the numbers wait above the screen, and how far below that they rest: shares of the screen's height.
constexpr float hiddenHeight = 1.2f;
constexpr float restDrop = 0.4f;
/// Where the basket waits before it drops in, as a share of the screen's width and height.
constexpr Vec2 basketStart{0.5f, 1.3f};
constexpr float snapRadius = 0.15f;  // of the screen's height
/// Under a number that is held, over those that wait in the row.
constexpr int returnedOrder = 60;

}  // namespace

void FinalGame1::Describe(Fields& fields) {
    FinalGame::Describe(fields);
    fields("dust", dust);
    fields("sparkles", sparkles);
}

void FinalGame1::StartGame() {
    basket = &object().Child("basket");
    spine = &object().Child("mole").Require<Skeleton>();
    numberOfRounds = basket->childCount();
    basketPositionOnScene = basket->position();
    basket->SetPosition(GetScreenPosInWorldPoint(basketStart.x, basketStart.y));
    releasedOrder = returnedOrder;
    // The numbers hang in the sky, where they cast no shadow.
    for (const Ref<Object>& row : GetChildrenOfTransform(object().Child("items"))) {
        for (const Ref<Object>& item : GetChildrenOfTransform(*row)) {
            Picture(*item).Require<Skeleton>().SetSlotAlpha("shadow", 0);
        }
    }
    StartNextRound();
    StartRoutine(Introduction());
}

/// The numbers of a round take its places from left to right in a new order each time, high above the screen.
void FinalGame1::StartNextRound() {
    if (currentRoundId == numberOfRounds) {
        StopHint();
        StartRoutine(StopGame());
        return;
    }
    currentItems = RoundItems(currentRoundId);
    itemsHiddenPositions.clear();
    itemsScenePositions.clear();
    for (const Ref<Object>& item : currentItems) {
        itemsHiddenPositions.push_back({item->position().x, ScreenY(hiddenHeight)});
        itemsScenePositions.push_back(itemsHiddenPositions.back() + GetScreenSizeInWorldPoint(0, -restDrop));
    }
    GameHelper::Shuffle(currentItems);
    for (std::size_t k = 0; k < currentItems.size(); ++k) {
        currentItems[k]->SetPosition(itemsHiddenPositions[k]);
        itemsPosByName[currentItems[k]->name] = itemsScenePositions[k];
    }
    if (currentRoundId > 0) {
        StartRoutine(IntroductionGameItems());
    }
}

Routine FinalGame1::Introduction() {
    SetTouchEnaled(false);
    co_await Wait(0.5f);
    PlaySound("basket_appear");
    basket->MoveTo(basketPositionOnScene, 1).With(Ease::OutBack);
    basket->SpinTo(360, 1);
    co_await Wait(1);
    co_await StartRoutine(IntroductionGameItems());
    LevelManager::currentGame.level = LevelManager::finalLevel;
    SpeakerController::PlayTask(currentNumber(), LevelManager::finalLevel);
}

Routine FinalGame1::IntroductionGameItems() {
    StartRoutine(ShowItems());
    co_await Wait(0.5f);
    StartHint();
    SetTouchEnaled(true);
}

Routine FinalGame1::ShowItems() {
    for (std::size_t k = 0; k < currentItems.size(); ++k) {
        PlayEffect(objectAppearAboveSE);
        currentItems[k]->KillTweens();
        currentItems[k]->MoveTo(itemsScenePositions[k], 0.5f).With(Ease::OutBack);
        co_await Wait(0.2f);
    }
    co_await Wait(0.3f);
}

Routine FinalGame1::HideItems() {
    for (std::size_t k = 0; k < currentItems.size(); ++k) {
        if (!GameHelper::IsObjectInstalled(*currentItems[k])) {
            currentItems[k]->KillTweens();
            currentItems[k]->MoveTo(itemsHiddenPositions[k], 0.5f).With(Ease::InBack);
            co_await Wait(0.2f);
        }
    }
    co_await Wait(0.3f);
}

/// Every number says its name as it is picked up.
void FinalGame1::OnPickUp(Object& item) {
    if (const auto number = GameHelper::NumberOf(item)) {
        SpeakerController::PlayNumber(*number, true, false);
    } else {
        Log::Fault("the number \"{}\" cannot say its name", item.name);
    }
    PlayEffect(getSE);
}

/// A wrong number shakes its head sadly as it wiggles.
void FinalGame1::OnWrongDrop(Object& item) { GameHelper::PlayThenIdle(Picture(item).Require<Skeleton>(), "void"); }

void FinalGame1::Burst(Template& spray, Vec2 at) {
    Object& burst = spray.Instantiate();
    burst.SetPosition(at);
    burst.Require<ParticleEffect>().Play();
}

bool FinalGame1::NearBasket(const Object& item) const {
    return Distance(basket->position(), item.position()) < ScreenShare(snapRadius);
}

Object* FinalGame1::SnapTarget(const Object& item) {
    return item.name == rightItem && NearBasket(item) ? basket.get() : nullptr;
}

bool FinalGame1::IsWrongDrop(const Object& item) { return item.name != rightItem && NearBasket(item); }

/// The 1 hops a basket's height above the basket's middle and sinks into its place among those of earlier rounds;
/// the others fly back up.
Routine FinalGame1::OnObjectOnTarget(Ref<Object> item) {
    for (const Ref<Object>& each : currentItems) {
        each->Require<Collider>().SetEnabled(false);
    }
    GameHelper::InstallObject(*item);
    item->SetParent(*basket);
    const float height = GameHelper::SizeOfSpriteRenderer(*basket).y * basket->worldScale().y;
    item->MoveTo(basket->position() + Vec2{0, height}, 0.3f);
    co_await Wait(0.3f);

    Object& place = basket->Child(currentRoundId);
    Renderer& picture = Picture(*item).Require<Renderer>();
    picture.layer = basket->Require<Renderer>().layer;
    picture.order = place.Require<Renderer>().order;
    item->MoveTo(place.position(), 0.3f).With(Ease::InSine);
    item->ScaleTo(place.scale(), 0.3f).With(Ease::InSine);
    item->RotateTo(place.rotation(), 0.3f).With(Ease::InSine);
    PlayEffect(objectJumpSE);
    Burst(sparkles, place.position());
    co_await StartRoutine(HideItems());

    ++currentRoundId;
    StartNextRound();
}

void FinalGame1::GameHintLogic() {
    if (Object* one = FreeNamed(currentItems, rightItem)) {
        HintDrag(one->position(), basket->position());
    }
}

/// The full basket goes in a puff, and a mole digs up where it stood; it plays on through the celebration.
Routine FinalGame1::StopGame() {
    SpeakerController::PlayCompliment();
    Burst(dust, basket->position());
    basket->SetActive(false);
    spine->object().SetActive(true);
    ListenTo(*spine, [this](std::string_view text) {
        if (text == "appear") {
            PlaySound("mole_appear");
        } else if (text == "disappear") {
            PlaySound("mole_disappear");
            PlaySound("mole_hide");
        }
    });
    GameHelper::PlayOnce(*spine, "born_simple");
    for (const char* next : {"tap", "leave", "hide"}) {
        spine->AddAnimation(Skeleton::mainTrack, next, false);
    }
    co_await Wait(0.5f);
    if (!KeyValueStore::HasKey(firstGameFinishedKey)) {
        KeyValueStore::SetInt(firstGameFinishedKey, 1);
    }
    OnGameEnded();
}

}  // namespace tavo
