/*
 * Fills a round bowl by fourteen drops, each let go by a release on the open screen and not by a
 * click on an object. OnFrame watches for that release and redraws the water up to the surface
 * object, so the water follows however the surface moves. OnTapAction closes enableTap while a
 * drop falls, then raises the surface, counts and opens it again, which keeps the rounds from
 * overlapping. Clicks on objects serve only the fish, whose object name tells OnPointerClick which
 * flip to play.
 */
#include "games/path/lessons/Number14Acquaintance.h"

#include <cmath>

#include "engine/particles/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

/// Screen heights from the bottom: where the bowl and the tap stand in play, and where they wait out of sight.
constexpr float aquariumShownY = 0.33f;
// Below the bottom edge, as heights are counted from there; tapHiddenY lies above the top edge, so
// bowl and tap leave in opposite directions.
constexpr float aquariumHiddenY = -0.5f;
constexpr float tapShownY = 0.85f;
constexpr float tapHiddenY = 1.4f;
constexpr float slideTime = 0.5f;
/// How far all the drops together raise the water, of the screen's height.
constexpr float waterRise = 0.14f;
/// How far each drop raises the water, of the bowl's height: the same step, measured on the bowl.
constexpr float waterStep = 0.025f;
/// The surface line stays this much of its own width inside the glass.
constexpr float surfaceInset = 0.17f;
constexpr float surfaceTime = 0.1f;
constexpr float valveTurn = -180;
constexpr float valveTime = 1;
constexpr float numberRise = 0.2f;  // of the screen's height
constexpr int flipTrack = 2;

}  // namespace

void Number14Acquaintance::Describe(Fields& fields) {
    Lesson::Describe(fields);
    fields("particleGO", particleGO);
}

void Number14Acquaintance::StartGame() {
    aquarium = &object().Child("slot");
    waterTap = &object().Child("water_tap");
    waterTapMask = &aquarium->Child("water_top");
    water = &aquarium->Child("water").Require<SpriteRenderer>();
    valve = &waterTap->Child("valve");
    drop = &waterTap->Child("drop").Require<Skeleton>();
    GameHelper::SetAnimationToSetup(*drop, "drop");
    // Looked up once and kept, because OnFishEvent renames the object and "fish" would no longer
    // find it.
    fish = &aquarium->Child("fish").Require<Skeleton>();
    ListenTo(*fish);
    fish->onEvent.Subscribe(*this, [this](const AnimationEvent& event) { OnFishEvent(event.name); });

    allNumbers = GetChildrenOfTransform(object().Child("nums"));
    HideAllNumbers();
    EnableAquarium(false, false);
    StartRoutine(Introduction());
}

Routine Number14Acquaintance::Introduction() {
    co_await Wait(1);
    PlayEffect(objectAppearAboveSE);
    EnableAquarium(true, false);
    GameHelper::SetAnimation(*fish, Skeleton::mainTrack, "idle", true);
    co_await Wait(slideTime);
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    enableTap = true;
    SetTouchEnaled(true);
    StartHint();
}

void Number14Acquaintance::OnFrame() {
    // Until StartGame has set the water there is no surface to follow and no drop to let fall.
    if (!water) {
        return;
    }
    FillWaterToSurface();
    if (enableTap && ReleasedOnOpenScreen()) {
        StartRoutine(OnTapAction());
        RotateValve();
    }
}

Routine Number14Acquaintance::OnTapAction() {
    StopHint();
    PlaySound("tap");
    const float fall = GameHelper::PlayOnce(*drop, "drop");
    // Closed before the wait, so releases during the fall are ignored. After the last drop it
    // stays closed, since only the branch for earlier rounds opens it again.
    enableTap = false;
    co_await Wait(fall);

    PlayOver(*fish, flipTrack, "fun2");
    const int round = ++currentRound;
    // Called before the surface starts to rise, so the splash appears at the level that the drop
    // has just met.
    SetWaterTop(round);
    // Each drop lifts the surface by 0.14 / 14, or 0.01 of the screen's height. That equals
    // waterStep for a bowl 0.4 screen heights tall, as 0.025 * 0.4 is 0.01; change the two
    // constants together.
    waterTapMask->MoveBy({0, GetScreenSizeInWorldPoint(0, waterRise / static_cast<float>(allRounds)).y}, surfaceTime);
    PlaySound("right");
    SpeakerController::PlayNumber(round, false, false);
    StartRoutine(AnimateNumber(round));
    if (round < allRounds) {
        StartHint();
        enableTap = true;
        co_return;
    }

    SetTouchEnaled(false);
    GameHelper::PlayOnce(*fish, "fun");
    GameHelper::AddAnimation(*fish, Skeleton::mainTrack, "fun2", true);
    co_await Wait(0.5f);
    SpeakerController::PlayCompliment();
    PlaySound("tap");
    // With the half second above, this outlasts "fun", so the queued "fun2" is already looping
    // when the bowl leaves.
    co_await Wait(fish->Duration("fun"));
    PlaySound("tap");
    EnableAquarium(false, true);
    co_await Wait(slideTime);
    LoadNextGame();
}

/// The surface line spans the round bowl from glass to glass at the height to which this drop brings it.
void Number14Acquaintance::SetWaterTop(int roundId) {
    const Vec2 bowl = GameHelper::SizeOfSpriteRenderer(aquarium->Child("aquarium"));
    Object& line = waterTapMask->Child("top");
    const float lineWidth = GameHelper::SizeOfSpriteRenderer(line).x;
    // The height is measured from the middle of the bowl, where the line is widest. For a bowl 4
    // units across and high, drop 14 gives 14 * 0.025 * 4 = 1.4, and the chord is 2 * sqrt(4 -
    // 1.96), about 2.86. The max keeps the root from a negative value if the height ever passes
    // the radius.
    const float height = static_cast<float>(roundId) * waterStep * bowl.y;
    const float chord = 2 * std::sqrt(std::max(0.0f, bowl.x * bowl.x / 4 - height * height));
    // Chord over width turns a length into a scale; the vertical scale is kept, so the line
    // changes only in length.
    line.ScaleTo({chord / lineWidth - surfaceInset, line.scale().y}, surfaceTime);

    Object& splash = particleGO.Instantiate(&object());
    splash.SetPosition(waterTapMask->position());
    splash.Require<ParticleEffect>().Play();
}

Routine Number14Acquaintance::AnimateNumber(int number) {
    // Rounds start at 1 and the list at 0; at() throws if there are fewer pictures than rounds.
    Object& figure = *allNumbers.at(static_cast<std::size_t>(number - 1));
    auto& sprite = figure.Require<SpriteRenderer>();
    sprite.FadeTo(1, 0.3f);
    figure.ScaleTo(1, 0.3f);
    figure.MoveLocalBy({0, GetScreenSizeInWorldPoint(0, numberRise).y}, 0.6f);
    co_await Wait(0.3f);
    // Shrinking and fading start at 0.3 seconds and end at 0.6, together with the rise.
    figure.ScaleTo(0.5f, 0.3f).With(Ease::InOutSine);
    sprite.FadeTo(0, 0.3f);
}

void Number14Acquaintance::EnableAquarium(bool enable, bool withAnimation) {
    const float bowlY = GetScreenPosInWorldPoint(0, enable ? aquariumShownY : aquariumHiddenY).y;
    const float tapY = GetScreenPosInWorldPoint(0, enable ? tapShownY : tapHiddenY).y;
    // Enabling slides in even when withAnimation is false, which is how Introduction calls it.
    if (enable) {
        aquarium->MoveYTo(bowlY, slideTime);
        waterTap->MoveYTo(tapY, slideTime);
    } else if (withAnimation) {
        aquarium->MoveYTo(bowlY, slideTime).With(Ease::InSine);
        waterTap->MoveYTo(tapY, slideTime).With(Ease::InSine);
    } else {
        aquarium->SetY(bowlY);
        waterTap->SetY(tapY);
    }
}

void Number14Acquaintance::HideAllNumbers() {
    for (const Ref<Object>& figure : allNumbers) {
        CustomExtensions::SetOpacity(figure->Require<SpriteRenderer>(), 0);
    }
}

void Number14Acquaintance::RotateValve() { valve->RotateBy(valveTurn, valveTime); }

void Number14Acquaintance::FillWaterToSurface() {
    const Rect body = water->bounds();
    // A body from -2 to 2 with the surface at 0 gives 2 / 4, so the lower half is shown. The clamp
    // covers a surface outside the body.
    const float filled = (waterTapMask->position().y - body.min.y) / body.size().y;
    water->visiblePart = {{0, 0}, {1, std::clamp(filled, 0.0f, 1.0f)}};
}

/// The fish's object is named for the way it faces, once it has first turned about.
void Number14Acquaintance::OnFishEvent(std::string_view name) {
    if (name == "turn") {
        Object& swimmer = fish->object();
        // The first turn finds neither side's name and gives "left"; later turns swap the two.
        swimmer.name = swimmer.name == "left" ? "right" : "left";
    }
}

void Number14Acquaintance::OnPointerClick(const PointerEvent& event) {
    // Before its first turn the fish has neither name, so a tap on it plays no flip. Afterwards
    // the name picks "left_flip" or "right_flip".
    if (event.hit && (event.hit->name == "left" || event.hit->name == "right")) {
        PlayOver(*fish, flipTrack, event.hit->name + "_flip");
    }
}

// The middle of the screen stands for any open spot, since the drop doesn't depend on where the
// finger lands.
void Number14Acquaintance::GameHintLogic() { HintTap(GetScreenPosInWorldPoint(0.5f, 0.5f)); }

}  // namespace tavo
