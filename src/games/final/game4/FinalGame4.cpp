#include "games/final/game4/FinalGame4.h"

#include "engine/tween/Sequence.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"
#include "shell/utils/GameObjectExtension.h"

namespace tavo {
namespace {

/// The house and the mouse fade in and out by tenths, a tenth each 0.05 s.
constexpr float fadeStepTime = 0.05f;
/// Where the lift waits for the mouse, as a share of the screen's height from its bottom, and where it flies off to.
constexpr float groundHeight = 0.2f;
constexpr float skyHeight = 1.3f;
/// The house sinks by half a screen as it goes.
constexpr float sunkHeight = -0.5f;
/// Seconds for each screen height that the lift travels.
constexpr float liftSpeed = 3;
/// The lift stops this share of the screen's height above the thing, so that its floor is level with the room's.
constexpr float floorAbove = 0.1f;
/// The mouse comes out of the house from half a screen's height to the left of the lift.
constexpr float walkIn = 0.5f;
constexpr float cloudPartTime = 0.2f;

/// Sets the opacity of the object and all below it from `from` tenths to `to` tenths, a tenth at a time.
Routine FadeInSteps(Ref<Object> object, int from, int to) {
    const int step = to > from ? 1 : -1;
    for (int tenths = from; tenths != to; tenths += step) {
        GameObjectExtension::SetOpacity(*object, static_cast<float>(tenths) / 10, true);
        co_await Wait(fadeStepTime);
    }
    GameObjectExtension::SetOpacity(*object, static_cast<float>(to) / 10, true);
}

}  // namespace

void FinalGame4::Describe(Fields& fields) {
    FinalGame::Describe(fields);
    fields("clouds", _clouds);
}

void FinalGame4::StartGame() {
    elevator = &object().Child("elevator");
    house = &object().Child("house");
    spine = mouseSpine = &elevator->Child(characterName).Require<Skeleton>();
    things = GetChildrenOfTransform(*house);
    allRound = static_cast<int>(things.size());
    elevator->SetActive(false);
    StartRoutine(HideHouse(false));
    StartRoutine(Introduction());
}

Routine FinalGame4::Introduction() {
    SetTouchEnaled(false);
    co_await Wait(1);
    co_await StartRoutine(ShowHouse());
    co_await StartRoutine(EntryElevator());
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    StartHint();
    SetTouchEnaled(true);
}

Routine FinalGame4::ShowHouse() {
    house->SetY(ScreenY(0));
    house->MoveYTo(0, 1);
    PlaySound("house");
    co_await StartRoutine(FadeInSteps(house, 1, 10));
}

Routine FinalGame4::HideHouse(bool withAnimation) {
    if (!withAnimation) {
        house->SetY(ScreenY(0));
        GameObjectExtension::SetOpacity(*house, 0, true);
        co_return;
    }
    house->SetY(0);
    house->MoveYTo(ScreenY(sunkHeight), 1);
    co_await StartRoutine(FadeInSteps(house, 9, 0));
}

float FinalGame4::MoveElevator(float height, const char* balloons) {
    elevator->Child("balloons").Require<Skeleton>().SetAnimation(Skeleton::mainTrack, balloons, true);
    const Vec2 stop{elevator->position().x, height};
    const float time = GetAnimationTimeBetweenObjects(elevator->position(), stop, liftSpeed);
    elevator->MoveTo(stop, time);
    return time;
}

Routine FinalGame4::EntryElevator() {
    elevator->SetActive(true);
    const float descent = MoveElevator(ScreenY(groundHeight), "down");
    Object& mouse = mouseSpine->object();
    mouse.SetLocalPosition(mouse.localPosition() - Vec2{ScreenShare(walkIn), 0});
    GameObjectExtension::SetSkeletonAnimationOpacity(mouse, 0, false);
    PlaySound("elevator");
    co_await Wait(descent);

    const float walk = GameHelper::PlayThenIdle(*mouseSpine, "walk");
    mouse.MoveLocalTo({0, mouse.localPosition().y}, walk);
    if (!std::exchange(listensToMouse, true)) {
        ListenToCharacter();
    }
    co_await StartRoutine(FadeInSteps(&mouse, 1, 10));
    co_await Wait(walk);

    activeObj = &mouse.Child("cloud").Child(currentRoundID);
    activeObj->SetActive(true);
    ShowClouds(true);
    co_await Wait(1);
}

void FinalGame4::ShowClouds(bool shown) {
    Sequence parts(*this);
    for (std::size_t step = 0; step < _clouds.size(); ++step) {
        const Ref<Object> part = _clouds[shown ? _clouds.size() - 1 - step : step];
        parts.Then([part, shown] { return part ? part->ScaleTo(shown ? 1.0f : 0.0f, cloudPartTime) : Tween(); });
    }
    parts.Play();
}

void FinalGame4::OnAnswerTapped(Object& thing, Vec2 /*point*/) {
    if (activeObj && thing.name == activeObj->name) {
        StartRoutine(OnObjectTap(&thing));
    } else {
        WrongByCharacter(*mouseSpine);
    }
    SayItsNumber(thing);
}

Routine FinalGame4::OnObjectTap(Ref<Object> thing) {
    StopHint();
    SetTouchEnaled(false);
    GameHelper::PlayThenIdle(*mouseSpine, "fun");
    co_await StartRoutine(ElevatorToFloor(thing->position()));

    Skeleton& awake = thing->Require<Skeleton>();
    ListenTo(awake);
    awake.SetAnimation(Skeleton::mainTrack, "appear", false);
    awake.AddAnimation(Skeleton::mainTrack, "appear_to_idle", false);
    awake.AddAnimation(Skeleton::mainTrack, "idle", true);
    SpeakerController::PlayCompliment();
    co_await Wait(awake.Duration("appear"));

    if (++currentRoundID == allRound) {
        gameEnded = true;
        co_await Wait(1);
        StartRoutine(HideHouse(true));
        co_await StartRoutine(HideElevator());
        OnGameEnded();
        co_return;
    }
    co_await StartRoutine(EntryElevator());
    StartHint();
    SetTouchEnaled(true);
}

Routine FinalGame4::ElevatorToFloor(Vec2 pos) {
    ShowClouds(false);
    co_await Wait(1);
    activeObj->SetActive(false);
    const float rise = MoveElevator(pos.y + ScreenShare(floorAbove), "up");
    co_await Wait(rise + 0.5f);
    co_await StartRoutine(GameHelper::FadeSkeleton(mouseSpine, 0, 0.3f));
}

Routine FinalGame4::HideElevator() { co_await Wait(MoveElevator(ScreenY(skyHeight), "up")); }

void FinalGame4::GameHintLogic() {
    if (activeObj && !gameEnded) {
        if (const Object* thing = FreeNamed(things, activeObj->name)) {
            HintTap(thing->position());
        }
    }
}

}  // namespace tavo
