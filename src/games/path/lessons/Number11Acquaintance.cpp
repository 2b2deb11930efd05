#include "games/path/lessons/Number11Acquaintance.h"

#include "engine/core/Random.h"
#include "engine/input/Collider.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

constexpr int sheepCount = 11;
constexpr float snapRadius = 0.1f;   // of the screen's height, around the middle of the field
constexpr float dropRadius = 0.15f;  // of the screen's height, around any place in the field
/// Of the screen's height: from a sheep's feet up into its fleece, where the hand takes it.
constexpr float fleeceHeight = 0.1f;
constexpr float popInTime = 1;
constexpr float runTime = 0.3f;
constexpr float numberFadeTime = 0.5f;
constexpr float numberRise = 0.1f;  // of the screen's height
constexpr int placedOrder = 30;
constexpr float flightHeight = 1.5f;  // of the screen's height, from the bottom
constexpr float flightTime = 1;
constexpr int bleats = 2;

}  // namespace

Number11Acquaintance::Number11Acquaintance() { numberOfRounds = sheepCount; }

void Number11Acquaintance::Describe(Fields& fields) {
    DragLesson::Describe(fields);
    fields("prefabItem", prefabItem);
}

void Number11Acquaintance::StartGame() {
    slot = &object().Child("numbers");
    slots = GetChildrenOfTransform(object().Child("field"));
    numbers = GetChildrenOfTransform(*slot);
    for (int k = 0; k < numberOfRounds; ++k) {
        items.emplace_back(&CreateItem());
    }
    StartRoutine(IntroAnimation());
}

/// Hidden on the first frame of its birth, with no collider until it is born.
Object& Number11Acquaintance::CreateItem() {
    Object& sheep = prefabItem.Instantiate(&object());
    Skeleton& skeleton = SheepOf(sheep);
    ListenTo(skeleton, [this](std::string_view clip) { PlaySoundTake(clip, bleats); });
    skeleton.SetSkin(Random::Coin() ? "black" : "white");
    GameHelper::SetAnimationToSetup(skeleton, "born");
    pieceScale = sheep.scale().x;
    itemsPosByName[sheep.name] = sheep.position();
    sheep.SetScale(0);
    return sheep;
}

Routine Number11Acquaintance::IntroAnimation() {
    SetTouchEnaled(false);
    object().SetScale(0);
    object().ScaleTo(1, popInTime).With(Ease::OutBack);
    co_await Wait(1.5f);
    co_await StartRoutine(ShowSheep(OnShow()));
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    StartHint();
}

Routine Number11Acquaintance::ShowSheep(Ref<Object> sheep) {
    if (!sheep) {
        co_return;
    }
    sheep->SetScale(pieceScale);
    PlaySound("put");
    co_await Wait(GameHelper::PlayThenIdle(SheepOf(*sheep), "born"));
    sheep->Add<BoxCollider>();
    SetTouchEnaled(true);
}

/// While it is held, the hand is called back, in case it is held long without finding the field.
void Number11Acquaintance::OnPointerDown(const PointerEvent& event) {
    DragLesson::OnPointerDown(event);
    if (touchedObject) {
        StartHint();
    }
}

void Number11Acquaintance::OnPickUp(Object& piece) {
    SheepOf(piece).SetAnimation(Skeleton::mainTrack, "idle_on_air", true);
    PlayEffect(getSE);
    PlayEffect(getSE);
}

Object* Number11Acquaintance::SnapTarget(const Object& piece) {
    return Distance(piece.position(), slot->position()) < ScreenShare(snapRadius) ? slot.get() : nullptr;
}

/// Let go anywhere near a place in the field, it goes in; elsewhere it goes back to the hill.
void Number11Acquaintance::OnPointerUp(const PointerEvent& event) {
    const Ref<Object> released = touchedObject;
    if (!released || GameHelper::IsObjectInstalled(*released)) {
        return;
    }
    if (std::ranges::any_of(slots, [&](const Ref<Object>& place) {
            return Distance(place->position(), released->position()) < ScreenShare(dropRadius);
        })) {
        Place(*released);
        return;
    }
    const float way = GetAnimationTimeBetweenObjects(released->position(), itemsPosByName[released->name], returnSpeed);
    DragLesson::OnPointerUp(event);
    trot.Stop();
    trot = StartRoutine(TrotHome(released, way));
}

/// Facing the hill, it walks back there, and stands again once it is home.
Routine Number11Acquaintance::TrotHome(Ref<Object> sheep, float time) {
    SheepOf(*sheep).SetAnimation(Skeleton::mainTrack, "walk", true);
    co_await Wait(time);
    if (sheep != touchedObject && !GameHelper::IsObjectInstalled(*sheep)) {
        SheepOf(*sheep).SetAnimation(Skeleton::mainTrack, "idle", true);
    }
}

/// Whatever place it was let go near, it runs to the next free one.
Routine Number11Acquaintance::OnObjectOnTarget(Ref<Object> piece) {
    if (gameEnded) {
        co_return;
    }
    const bool last = CountRound();
    const int round = currentRound;
    const auto index = static_cast<std::size_t>(round - 1);
    piece->Require<BoxCollider>().SetEnabled(false);
    GameHelper::SetSortingOrder(piece, round + placedOrder);
    GameHelper::InstallObject(*piece);
    if (index < slots.size()) {
        piece->MoveTo(slots[index]->position(), runTime);
    }
    co_await Wait(runTime);

    SpeakerController::PlayNumber(round, false, false);
    if (index < numbers.size()) {
        StartRoutine(RiseNumber(numbers[index]));
    }
    GameHelper::PlayThenIdle(SheepOf(*piece), "voice");
    if (!last) {
        ResumeHints();
        StartRoutine(ShowSheep(OnShow()));
        co_return;
    }
    co_await Wait(0.5f);
    SpeakerController::PlayCompliment();
    co_await Wait(0.5f);
    co_await StartRoutine(HideAll());
    LoadNextGame();
}

Routine Number11Acquaintance::RiseNumber(Ref<Object> figure) {
    SpriteRenderer& sprite = figure->Require<SpriteRenderer>();
    figure->MoveLocalBy(GetScreenSizeInWorldPoint(0, numberRise), 2 * numberFadeTime).With(Ease::Linear);
    co_await GameHelper::FadeSprite(sprite, 1, numberFadeTime).With(Ease::OutSine);
    co_await GameHelper::FadeSprite(sprite, 0, numberFadeTime).With(Ease::InSine);
}

/// The whole flock jumps for joy, each at its own pace, and then the field flies up with them on it.
Routine Number11Acquaintance::HideAll() {
    PlaySound("final");
    for (const Ref<Object>& sheep : items) {
        Skeleton& skeleton = SheepOf(*sheep);
        GameHelper::SetAnimation(skeleton, Skeleton::mainTrack, "joy", false).timeScale = Random::Range(0.8f, 1.0f);
        GameHelper::AddAnimation(skeleton, Skeleton::mainTrack, "idle", true);
    }
    co_await Wait(SheepOf(*items.back()).Duration("joy"));
    PlayEffect(clearScreenSE);
    object().MoveYTo(GetScreenPosInWorldPoint(0, flightHeight).y, flightTime).With(Ease::InOutSine);
    co_await Wait(flightTime);
}

Object* Number11Acquaintance::OnShow() const {
    return currentRound < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(currentRound)].get()
                                                         : nullptr;
}

void Number11Acquaintance::GameHintLogic() {
    if (const Object* sheep = OnShow(); sheep && !gameEnded) {
        HintDrag(sheep->position() + GetScreenSizeInWorldPoint(0, fleeceHeight), slot->position());
    }
}

}  // namespace tavo
