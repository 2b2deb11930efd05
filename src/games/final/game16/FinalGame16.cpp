/*
 * Runs the game on one count, `currentRound`, which is both the number of teeth brushed and the
 * name of the tooth due next. The introduction brushes eight teeth through `ClearTooth`, which
 * moves the count on, and then lets touch in. From there a tap goes from `OnPointerClick` to
 * `OnTapTooth`, which brushes the right tooth and, after the sixteenth, hands over to `Farewell`.
 * A judged tap shuts touch, and `Glance` opens it again once the eyes are back. Beside all this
 * `OnFrame` keeps the number at the mouth and turns the pupils.
 */
#include "games/final/game16/FinalGame16.h"

#include <array>

#include "engine/core/Time.h"
#include "engine/particles/ParticleEffect.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

/// The stain that each brushing takes away, by the count that it makes; the tooth named n is brushed as n + 1.
constexpr std::array<const char*, FinalGame16::allTeeth> dirtSlots = {
    "Bot_1_dirt", "Top_4_dirt", "Top_2_dirt", "Bot_3_dirt", "Bot_7_dirt", "Top_8_dirt", "Bot_8_dirt", "Top_1_dirt",
    "Bot_5_dirt", "Top_5_dirt", "Bot_6_dirt", "Bot_2_dirt", "Bot_4_dirt", "Top_7_dirt", "Top_3_dirt", "Top_6_dirt"};
// After these the count stands at 8, so the child's first tooth is the one named 8, and the number
// shown for it is 9.
constexpr int brushedByItself = 8;
constexpr const char* eyesBone = "eyes";
constexpr const char* mouthSlot = "Main_mouth";
/// From the mouth's bone to the middle of the number shown, in world units.
constexpr Vec2 numbersFromMouth{-0.5f, -0.23f};
/// How far the pupils go from the middle of the eyes, in world units of the monster's own space.
constexpr float lookReach = 0.3f;
/// Each way of a glance, in seconds: the eyes go to the tapped tooth and come back.
constexpr float glanceTime = 0.7f;

}  // namespace

void FinalGame16::Describe(Fields& fields) {
    DragLesson::Describe(fields);
    fields("particle", particle);
    fields("Nums", Nums);
    fields("_numsParent", _numsParent);
    fields("_tooths", _tooths);
    fields("_audioSource", _audioSource);
    fields("focusDefaultPositionNode", focusDefaultPositionNode);
    fields("focusFollowNode", focusFollowNode);
    fields("focusSpeed", focusSpeed);
}

void FinalGame16::StartGame() {
    focusNode = focusDefaultPositionNode;
    spine = &object().Child(characterName).Require<Skeleton>();
    GameHelper::SetAnimationToSetup(*spine, "appear");
    // Subscribed before the introduction starts, because the resting point of the eyes is taken
    // from an event of the appear animation, which is played only there.
    spine->onEvent.Subscribe(*this, [this](const AnimationEvent& /*event*/) { OnMonsterEvent(); });
    StartRoutine(Introduction());
}

Routine FinalGame16::Introduction() {
    SetTouchEnaled(false);
    co_await Wait(1);
    Say("appear");
    co_await Wait(GameHelper::PlayThenIdle(*spine, "appear"));
    for (int count = 1; count <= brushedByItself; ++count) {
        ClearTooth(dirtSlots[count - 1]);
        co_await Wait(0.7f);
    }
    ShowNumber(currentRound + 1);
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    SetTouchEnaled(true);
    StartHint();
}

// The animation that is playing tells what an event means. Without an eyes bone no resting point
// is kept, and `OnFrame` then leaves the pupils alone.
void FinalGame16::OnMonsterEvent() {
    const std::string animation = spine->CurrentAnimation();
    if (animation == "appear" && spine->HasBone(eyesBone)) {
        const Vec2 eyes = spine->BonePosition(eyesBone);
        // Kept in the monster's own space, so that it still holds when the monster moves. Both
        // focus nodes start on this same point, which makes the first look offset zero.
        eyesRest = spine->object().ToLocal(eyes);
        focusDefaultPositionNode->SetPosition(eyes);
        focusNode = focusDefaultPositionNode;
        focusFollowNode->SetPosition(eyes);
    } else if (animation == "idle") {
        Say("hum");
    }
}

// Brushes the next tooth. The burst is placed by the count before it goes up and the voice says
// the count after: with 8 brushed it bursts at `_tooths[8]` and says 9. The index is not checked,
// so `_tooths` needs an entry for each of the sixteen.
void FinalGame16::ClearTooth(std::string_view dirtSlot) {
    Object& shine = particle.Instantiate();
    shine.SetPosition(_tooths[static_cast<std::size_t>(currentRound)]->position());
    shine.Require<ParticleEffect>().Play();
    PlaySound("toothbrush");
    GameHelper::SetAttachmentToSlot(*spine, dirtSlot, "");
    ++currentRound;
    SpeakerController::PlayNumber(currentRound, false, false);
}

// Passes over empty entries and gives null when no picture bears the number; the callers check for
// that.
SpriteRenderer* FinalGame16::NumberPicture(int number) const {
    const std::string name = std::to_string(number);
    const auto picture = std::ranges::find_if(
        Nums, [&](const Ref<SpriteRenderer>& each) { return each && each->object().name == name; });
    return picture == Nums.end() ? nullptr : picture->get();
}

void FinalGame16::ShowNumber(int number) {
    if (SpriteRenderer* old = NumberPicture(number - 1)) {
        old->FadeTo(0, 0.1f);
    }
    if (SpriteRenderer* shown = NumberPicture(number)) {
        shown->FadeTo(1, 0.3f);
    }
}

void FinalGame16::OnPointerClick(const PointerEvent& event) {
    if (gameEnded || !event.hit) {
        return;
    }
    // A tap on the monster itself is only play: it judges no tooth and leaves touch on.
    if (event.hit->name == characterName) {
        Say("tap");
        GameHelper::PlayThenIdle(*spine, "fun-idle");
        return;
    }
    // Every tooth under the finger is judged, up to one that is brushed already.
    for (const Ref<Collider>& collider : GameHelper::GetColliders(event)) {
        if (GameHelper::IsObjectInstalled(collider->object())) {
            break;
        }
        StartRoutine(OnTapTooth(&collider->object()));
    }
}

// Judges the tooth by its name. With eight brushed, the tooth named 8 is right: its stain is
// `dirtSlots[8]`, the count becomes 9, and half a second later 10 takes the place of 9 in the
// mouth.
Routine FinalGame16::OnTapTooth(Ref<Object> tooth) {
    StopHint();
    SetTouchEnaled(false);
    StartRoutine(Glance(tooth->position()));
    if (tooth->name != std::to_string(currentRound)) {
        Say("wrong");
        WrongByCharacter(*spine);
        co_return;
    }
    Say("right");
    GameHelper::InstallObject(*tooth);
    ClearTooth(dirtSlots[static_cast<std::size_t>(currentRound)]);
    // `ClearTooth` has already moved the count on, so the tooth named 15 brings it to 16 and leads
    // to the farewell.
    if (currentRound < allTeeth) {
        StartHint();
        GameHelper::PlayThenIdle(*spine, "tap");
        co_await Wait(0.5f);
        ShowNumber(currentRound + 1);
        co_return;
    }
    co_await StartRoutine(Farewell());
}

Routine FinalGame16::Glance(Vec2 tooth) {
    // Read before the move: `focusNode` is the same object, so a later reading would give the
    // tooth and the eyes would not come back.
    const Vec2 back = focusDefaultPositionNode->position();
    focusNode->MoveTo(tooth, glanceTime);
    co_await Wait(glanceTime);
    focusNode->MoveTo(back, glanceTime);
    co_await Wait(glanceTime);
    // After the last tooth touch stays off through the laugh, until the balloons.
    if (currentRound < allTeeth) {
        SetTouchEnaled(true);
    }
}

/// The eyes go on following until the monster sinks, so that they are back from the last glance first.
Routine FinalGame16::Farewell() {
    // With the half second below this makes 1.5 s, a little more than the 1.4 s of the glance that
    // the last tap began.
    co_await Wait(1);
    StopHint();
    SetTouchEnaled(false);
    SpeakerController::PlayCompliment();
    if (SpriteRenderer* last = NumberPicture(allTeeth)) {
        last->FadeTo(0, 0.1f);
    }
    co_await Wait(0.5f);
    const float laugh = GameHelper::PlayOnce(*spine, "fun");
    Say("laugh");
    co_await Wait(laugh);
    // From here `OnFrame` no longer turns the pupils, but the numbers' parent still follows the
    // mouth down.
    gameEnded = true;
    PlaySound("sink");
    spine->object().MoveBy(GetScreenSizeInWorldPoint(0, -1), 1).With(Ease::InOutSine);
    co_await Wait(1);
    OnGameEnded();
}

void FinalGame16::OnFrame() {
    if (!spine) {
        return;
    }
    _numsParent->SetPosition(spine->SlotBonePosition(mouthSlot) + numbersFromMouth);
    if (gameEnded) {
        return;
    }
    MoveFocus(Time::delta());
    if (focusFollowNode && eyesRest) {
        const Vec2 look = *spine->object().ToLocal(focusFollowNode->position()) - *eyesRest;
        const float distance = Length(look);
        // The pupils keep the direction of the look but go no farther than 0.3: a look of (3, 4)
        // is 5 long, is scaled by 0.06 and becomes (0.18, 0.24).
        spine->SetBoneOffset(eyesBone, distance > lookReach ? look * (lookReach / distance) : look);
    }
}

void FinalGame16::MoveFocus(float dt) {
    if (!focusFollowNode || !focusNode) {
        return;
    }
    const Vec2 to = focusNode->position() - focusFollowNode->position();
    const float distance = Length(to);
    // Within a hundredth of a second's travel, 50 units at the default speed, the point lands
    // exactly on its target. This branch also takes a distance of zero, which the division above
    // could not.
    if (distance > focusSpeed / 100) {
        focusFollowNode->SetPosition(focusFollowNode->position() + to * (focusSpeed * dt / distance));
    } else {
        focusFollowNode->SetPosition(focusNode->position());
    }
}

void FinalGame16::Say(std::string_view sound) {
    _audioSource->clip = PlayFromList(sound, sounds);
    _audioSource->Play();
}

void FinalGame16::GameHintLogic() {
    const std::string due = std::to_string(currentRound);
    for (const Ref<Collider>& collider : spine->object().GetAllInTree<Collider>()) {
        if (collider->object().name == due && !GameHelper::IsObjectInstalled(collider->object())) {
            HintTap(collider->object().position());
            return;
        }
    }
}

}  // namespace tavo
