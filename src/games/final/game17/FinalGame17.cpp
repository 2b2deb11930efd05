/*
 * Keeps the robot in its place and brings the platforms to it. `ShowNextOptions` drops in a row of
 * three; `OnTapAction` slides that row and the platform underfoot by one shared offset, so that
 * the chosen one ends under the robot, then counts on and asks for the next row, until the last
 * number leads to `FlyAway`. The introduction runs this action seven times with touch left off,
 * and afterwards `OnAnswerTapped` starts it from the child's taps. `currentRound` is the number
 * the robot stands on, so the platform due is named one more.
 */
#include "games/final/game17/FinalGame17.h"

#include "engine/core/Random.h"
#include "engine/input/Collider.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

constexpr int selfJumps = 7;
constexpr float rowHeight = 0.75f;  // of the screen's height, from its bottom
/// The left, middle and right places of a row, as shares of a width that never passes the 4:3 middle of the
/// screen, so that a row stays whole on the widest screens.
constexpr float rowPlaces[] = {0.2f, 0.5f, 0.8f};
constexpr float playWidth = 4.0f / 3;  // of the screen's height
/// Where the robot's platform waits before it rises into place, and where a row waits before it drops.
constexpr float platformBelow = 0.3f;
// A row rests at 0.75 of the height, so it waits at 1.15, above the top edge.
constexpr float rowAbove = 0.4f;
constexpr float fallAway = 0.5f;
constexpr float wrongHop = 0.04f;
/// A platform's touch area, in its own units: its slab and the number on it, and the air just above.
constexpr Rect platformTouch = Rect::Around({0, 0.1f}, {3.4f, 2});
/// Where the robot and its platform are shown off before it takes off, and how big.
constexpr Vec2 showPlace = {0.5f, 0.33f};
constexpr float showScale = 1.4f;
constexpr float flight = 1;  // of the screen's height

// Keyed by a platform's tag, which is its place in the row. The lookup throws on any other tag, so
// a fourth place would need an entry here.
const std::map<std::string, std::string, std::less<>> jumpAnim = {
    {"1", "jump_left"}, {"2", "jump_top"}, {"3", "jump_right"}};

}  // namespace

void FinalGame17::Describe(Fields& fields) {
    FinalGame::Describe(fields);
    fields("sparkles", sparkles);
}

void FinalGame17::StartGame() {
    nums = GetChildrenOfTransform(object().Child("nums"));
    platformPrefab = &object().Child("platform");
    platformPrefab->Translate(GetScreenSizeInWorldPoint(0, -platformBelow));
    // The object that the rows are cloned from is also the platform the robot first stands on.
    activeObject = platformPrefab;
    spine = &object().Child(characterName).Require<Skeleton>();
    GameHelper::SetAnimationToSetup(*spine, "appear");
    // An event's text is itself the name of the sound to play, apart from "tap", which goes
    // through `PlaySoundTake`.
    ListenTo(*spine, [this](std::string_view text) { text == "tap" ? PlaySoundTake("tap", 2) : PlaySound(text); });
    spine->color.a = 0;
    StartRoutine(Introduction());
}

Routine FinalGame17::Introduction() {
    SetTouchEnaled(false);
    co_await Wait(1);
    PlaySound("robot_appear");
    PlaySound("platform_appear");
    platformPrefab->MoveBy(GetScreenSizeInWorldPoint(0, platformBelow), 0.5f).With(Ease::OutBack);
    co_await StartRoutine(ShowCharacter(spine));
    co_await StartRoutine(ShowNextOptions(currentRound + 1, false));
    for (int k = 0; k < selfJumps; ++k) {
        // Touch stays off between these hops. The last of them also drops in the row for 8, so the
        // child finds it ready.
        co_await StartRoutine(OnTapAction(FreeNamed(activeOptions, std::to_string(currentRound + 1)), false));
    }
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    SetTouchEnaled(true);
    StartHint();
}

// Two below and three above, turned the other way where that would leave the range: 1 gives 3, 4,
// 1; 10 gives 8, 13, 10; 17 gives 15, 14, 17. The three never coincide.
std::vector<int> FinalGame17::OptionsFor(int number) const {
    return {number - 2 > 0 ? number - 2 : number + 2, number + 3 > allRounds ? number - 3 : number + 3, number};
}

Routine FinalGame17::ShowNextOptions(int number, bool isLast) {
    std::vector<int> options = OptionsFor(number);
    GameHelper::Shuffle(options);
    activeOptions.clear();
    // On a screen 16 units wide and 9 high the width is held to 12, which puts the row at -3.6, 0
    // and 3.6; on a narrower screen its own width counts.
    const float width = std::min(GetScreenSizeInWorldPoint(1, 0).x, GetScreenSizeInWorldPoint(0, playWidth).y);
    for (std::size_t i = 0; i < options.size(); ++i) {
        const std::string name = std::to_string(options[i]);
        Object& platform = platformPrefab->Clone(&object());
        platform.SetPosition({(rowPlaces[i] - 0.5f) * width, ScreenY(rowHeight)});
        platform.Add<BoxCollider>().box = platformTouch;
        // The place after shuffling, from 1 on the left, by which `OnTapAction` picks the jump.
        platform.tag = std::to_string(i + 1);
        platform.name = name;
        platform.Child("rocket").SetActive(isLast && options[i] == number);
        if (Object* picture = FreeNamed(nums, name)) {
            platform.Child("num").Require<SpriteRenderer>().sprite = picture->Require<SpriteRenderer>().sprite;
        }
        // The resting place is set first and the platform then lifted by the same share that it
        // drops below, so it ends exactly there.
        platform.Translate(GetScreenSizeInWorldPoint(0, rowAbove));
        activeOptions.emplace_back(&platform);
    }
    for (const Ref<Object>& platform : activeOptions) {
        PlaySound("platform_appear");
        platform->MoveBy(GetScreenSizeInWorldPoint(0, -rowAbove), 0.5f).With(Ease::OutBack);
        co_await Wait(0.2f);
    }
    co_await Wait(0.3f);
}

void FinalGame17::OnAnswerTapped(Object& platform, Vec2 /*point*/) {
    if (platform.name == std::to_string(currentRound + 1)) {
        StartRoutine(OnTapAction(&platform, true));
        return;
    }
    StartHint();
    StartRoutine(OnTapWrong(&platform));
    PlayEffect(wrongSE);
    StartRoutine(GameHelper::Tap(spine, "wrong", "idle"));
}

Routine FinalGame17::OnTapWrong(Ref<Object> platform) {
    const Ref<Collider> collider = platform->Require<Collider>();
    // Off for the 0.3 s of the hop, so that a second tap cannot start another hop on top of it.
    // The Ref is tested afterwards because the platform may be gone by then.
    collider->SetEnabled(false);
    platform->MoveBy(GetScreenSizeInWorldPoint(0, wrongHop), 0.15f);
    co_await Wait(0.15f);
    platform->MoveBy(GetScreenSizeInWorldPoint(0, -wrongHop), 0.15f);
    co_await Wait(0.15f);
    if (collider) {
        collider->SetEnabled(true);
    }
}

Routine FinalGame17::OnTapAction(Ref<Object> platform, bool enableTouch) {
    // `FreeNamed` may find no platform, and then nothing is changed.
    if (!platform) {
        co_return;
    }
    StopHint();
    const float jump = GameHelper::PlayThenIdle(*spine, jumpAnim.at(platform->tag));
    SetTouchEnaled(false);
    co_await Wait(jump / 3);

    // The last third of the jump, after the two thirds worked out the same way. A jump of 1.5 s
    // waits 0.5 s, slides the platforms until 1.0 s, and brings the next row at 1.5 s.
    const float slide = jump - 2 * (jump / 3);
    // With the robot's platform at (0, -3) and the chosen one at (2, 1) this is (-2, -4): the
    // chosen one arrives at (0, -3) and the old one moves on to (-2, -7). It must be taken before
    // either of them moves.
    const Vec2 delta = activeObject->position() - platform->position();
    PlaySound(Random::Coin() ? "jump" : "jump_side");
    activeObject->MoveBy(delta, slide);
    const Vec2 fall = GetScreenSizeInWorldPoint(0, -fallAway);
    for (const Ref<Object>& option : activeOptions) {
        option->Require<Collider>().SetEnabled(false);
        Tween move = option->MoveBy(delta, slide).With(Ease::InOutSine);
        // The two others slide with the row first and fall afterwards. The callback holds its own
        // Ref, since `activeOptions` is emptied while the tweens still run.
        if (option->name != platform->name) {
            move.OnComplete(*option, [option, fall] { option->MoveBy(fall, 0.5f).With(Ease::InSine); });
        }
    }
    activeObject = platform;
    activeOptions.clear();
    SpeakerController::PlayNumber(currentRound + 1, false, false);
    co_await Wait(jump - jump / 3);

    ++currentRound;
    if (currentRound < allRounds) {
        // The row for 17 is asked for with the count at 16, and only that row gets the rocket, on
        // its right platform.
        co_await StartRoutine(ShowNextOptions(currentRound + 1, currentRound >= allRounds - 1));
        SetTouchEnaled(enableTouch);
        StartHint();
        co_return;
    }
    co_await StartRoutine(FlyAway(slide));
}

Routine FinalGame17::FlyAway(float slide) {
    gameEnded = true;
    co_await Wait(0.5f);
    SpeakerController::PlayCompliment();
    co_await Wait(0.5f);

    Object& rocket = activeObject->Child("rocket");
    rocket.Require<SpriteRenderer>().FadeTo(0, 0.1f);
    spine->SetAttachment("pack", "on");
    PlaySound("pack");
    Object& burst = sparkles.Instantiate();
    burst.SetPosition(rocket.position());
    burst.Require<ParticleEffect>().Play();
    co_await Wait(0.5f);

    PlaySound("end");
    // A common parent set at the robot's position, so that robot and platform move and grow
    // together and keep their places relative to each other.
    Object& stage = Object::Create("stage", &object());
    stage.SetPosition(spine->object().position());
    activeObject->SetParent(stage);
    spine->object().SetParent(stage);
    stage.MoveTo(GetScreenPosInWorldPoint(showPlace.x, showPlace.y), 0.5f);
    stage.ScaleTo(showScale, 0.5f);
    co_await Wait(1);

    const float liftOff = GameHelper::PlayOnce(*spine, "disappear");
    co_await Wait(liftOff / 4);
    PlaySound("fly");
    activeObject->MoveBy(GetScreenSizeInWorldPoint(0, -fallAway), slide).With(Ease::InSine);
    spine->object().MoveBy(GetScreenSizeInWorldPoint(0, flight), 2);
    // The end is reported one second into the robot's two-second climb.
    co_await Wait(1);
    OnGameEnded();
}

// Between rows `activeOptions` is empty, so no hint is given.
void FinalGame17::GameHintLogic() {
    if (const Object* platform = FreeNamed(activeOptions, std::to_string(currentRound + 1))) {
        HintTap(platform->position());
    }
}

}  // namespace tavo
