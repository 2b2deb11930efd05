/*
 * Groups of food are dragged to free slices, and the installed marks on both sides keep a group or
 * a slice from being used twice. StartGame records the groups' home positions and parks everything
 * off the screen; Introduction then reverses that with touch off. OnObjectOnTarget claims a slice,
 * starts PutVegetables without waiting for it and counts the round, so the next drag can begin
 * while pieces are still flying. After the last round it runs the hands, sends the pizza up and
 * ends the game.
 */
#include "games/final/game8/FinalGame8.h"

#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"
#include "shell/utils/GameObjectExtension.h"

namespace tavo {
namespace {

/// The pizza itself, where a group may be let go.
constexpr const char* pizzaName = "slots";
/// A free slice takes a group that comes this near its middle, in screen heights.
constexpr float snapRadius = 0.1f;
/// How far above its neighbours a held group's pieces are drawn.
constexpr int heldRaise = 5;
/// Where the groups wait, beyond the left and the right edge, as shares of the screen's width.
constexpr float leftOfScreen = -0.15f;
constexpr float rightOfScreen = 1.15f;
/// The pizza waits this many screen heights up, turned as if swinging in.
constexpr float pizzaAbove = 1.3f;
constexpr float pizzaSwing = 130;
/// Where the peel waits, and where it lies under the pizza, turned to slide in under it from the top right.
constexpr Vec2 shovelAway{0.8f, 1.4f};
constexpr Vec2 shovelIn{0.5f, 0.85f};
constexpr float shovelInRight = 0.4f;
constexpr float shovelTurn = -120;
/// Where each hand takes hold of its slice, and where both go, in the hands' own space.
constexpr Vec2 handReach[] = {{-4, -4}, {4, -4}, {-4, 4}};
constexpr Vec2 handAway[] = {{-15, -15}, {15, -15}, {-15, 15}};

}  // namespace

void FinalGame8::Describe(Fields& fields) {
    FinalGame::Describe(fields);
    fields("_hands", _hands);
    fields("_pizza", _pizza);
}

void FinalGame8::StartGame() {
    slotsParent = &object().Child(pizzaName);
    slots = GetChildrenOfTransform(*slotsParent);
    shovel = &object().Child("shovel");
    items = GetChildrenOfTransform(object().Child("items"));
    // One round for each group, so there must be at least as many slices as groups.
    numberOfRounds = static_cast<int>(items.size());
    StartRoutine(EnableItems(false));
    EnablePizza(false, false);
    StartRoutine(Introduction());
}

Routine FinalGame8::Introduction() {
    SetTouchEnaled(false);
    co_await Wait(1);
    PlaySound("pizza_appear");
    EnablePizza(true, true);
    co_await Wait(1);
    co_await StartRoutine(EnableItems(true));
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    StartHint();
    SetTouchEnaled(true);
}

Routine FinalGame8::EnableItems(bool enable) {
    if (!enable) {
        // The home positions must be stored before the groups are moved, or they would later fly
        // in to their parking places.
        RememberRestPositions(items);
        for (std::size_t i = 0; i < items.size(); ++i) {
            // With eight groups, 0 to 3 wait on the left and 4 to 7 on the right. Their height
            // stays as it was, so they fly in level.
            const float side = i < items.size() / 2 ? leftOfScreen : rightOfScreen;
            items[i]->SetX(GetScreenPosInWorldPoint(side, 0).x);
        }
        co_await Wait(0.3f);
        co_return;
    }
    for (const Ref<Object>& group : items) {
        PlayEffect(objectAppearAboveSE);
        group->MoveTo(itemsPosByName[group->name], 0.5f).With(Ease::OutBack);
        co_await Wait(0.2f);
    }
    // The last group has flown for 0.2 s by now and needs 0.5 s, so this wait lets it arrive.
    // Eight groups take 1.9 s in all.
    co_await Wait(0.3f);
}

void FinalGame8::EnablePizza(bool enable, bool withAnimation) {
    const Vec2 shovelAwayPoint = GetScreenPosInWorldPoint(shovelAway.x, shovelAway.y);
    const Vec2 pizzaRaise = GetScreenSizeInWorldPoint(0, pizzaAbove);
    // Without animation the pizza and peel are parked whatever enable says. The raise is relative
    // to where the pizza lies, so this must run once, from its resting place.
    if (!withAnimation) {
        shovel->SetPosition(shovelAwayPoint);
        shovel->SetRotation(0);
        slotsParent->Translate(pizzaRaise);
        slotsParent->SetRotation(pizzaSwing);
        return;
    }
    if (!enable) {
        shovel->MoveTo(shovelAwayPoint, 1);
        shovel->RotateTo(0, 1);
        slotsParent->MoveBy(pizzaRaise, 1);
        slotsParent->RotateTo(pizzaSwing, 1);
        return;
    }
    slotsParent->MoveTo({0, 0}, 1);
    slotsParent->RotateTo(0, 1);
    const Vec2 under = GetScreenPosInWorldPoint(shovelIn.x, shovelIn.y) + Vec2{ScreenShare(shovelInRight), 0};
    // The peel starts halfway through the pizza's swing, and both come to rest after one second.
    shovel->MoveTo(under, 0.5f).After(0.5f);
    shovel->RotateTo(shovelTurn, 0.5f).After(0.5f);
}

bool FinalGame8::IsPiece(const Object& hit) const { return hit.name != pizzaName; }

void FinalGame8::OnPickUp(Object& group) {
    GameObjectExtension::SetSortingLayer(group, "scroll", true);
    RaisePieces(group, heldRaise);
    PlayEffect(getSE);
}

void FinalGame8::RaisePieces(Object& group, int by) {
    for (const Ref<Object>& piece : GetChildrenOfTransform(group)) {
        // The change is relative, so the pieces keep their order among themselves. The raise on
        // pick-up is taken back when the group goes home; for a group that lands, PutVegetables
        // sets the order anew.
        piece->Require<SpriteRenderer>().order += by;
    }
}

// Gives the first free slice in list order that is near enough, or null. The slice the group
// finally gets is chosen in OnObjectOnTarget, by distance.
Object* FinalGame8::SnapTarget(const Object& group) {
    const auto near = std::ranges::find_if(slots, [&](const Ref<Object>& slot) {
        return !GameHelper::IsObjectInstalled(*slot) &&
               Distance(slot->position(), group.position()) < ScreenShare(snapRadius);
    });
    return near == slots.end() ? nullptr : near->get();
}

bool FinalGame8::IsRightDrop(const Object& /*group*/, Vec2 point) {
    const auto hits = Collider::At(point);
    // Several colliders can lie under the point, the held group's among them, so one hit on the
    // pizza is enough.
    return std::ranges::any_of(hits, [](const Ref<Collider>& hit) { return hit->object().name == pizzaName; });
}

/// The group springs back to its size on its way home.
void FinalGame8::ReturnObjectToBack(Object& group) {
    // Measured before the trip home begins, from where the group was let go.
    const float time = GetAnimationTimeBetweenObjects(group.position(), itemsPosByName[group.name], returnSpeed);
    FinalGame::ReturnObjectToBack(group);
    group.ScaleTo(1, time).With(Ease::OutBack);
    RaisePieces(group, -heldRaise);
}

Routine FinalGame8::OnObjectOnTarget(Ref<Object> group) {
    SetTouchEnaled(false);
    StopHint();
    GameHelper::InstallObject(*group);
    const Ref<Object> slot = NearestFree(slots, group->position());
    // The slice is claimed at once, before the pieces land, so that a group dropped meanwhile gets
    // another one.
    GameHelper::InstallObject(*slot);
    StartRoutine(PutVegetables(group, slot));
    co_await Wait(0.3f);
    // The round is still counted from 0 here: the first group says 1, and the line after raises
    // the counter to 1.
    SpeakerController::PlayNumber(currentRound + 1, false, false);
    if (++currentRound < numberOfRounds) {
        StartHint();
        SetTouchEnaled(true);
        co_return;
    }

    co_await Wait(1);
    BeginEnding();
    co_await Wait(0.5f);
    // Runs beside the sounds below. With three hands it takes 0.5 s and then 1 s for each, 3.5 s
    // together, while the sounds and the wait after them last 5 s, so the slices are gone before
    // the pizza rises.
    StartRoutine(CarrySlicesAway());
    for (int take = 0; take < 3; ++take) {
        PlaySound("hand");
        co_await Wait(1);
    }
    co_await Wait(2);
    EnablePizza(false, true);
    co_await Wait(2);
    OnGameEnded();
}

Routine FinalGame8::PutVegetables(Ref<Object> group, Ref<Object> slot) {
    GameObjectExtension::SetSortingLayer(*group, "top", true);
    for (const Ref<Object>& piece : GetChildrenOfTransform(*group)) {
        // Each piece needs a child of the same name on the slice, which gives both its place and
        // its drawing order.
        Object& place = slot->Child(piece->name);
        piece->MoveTo(place.position(), 0.3f);
        piece->SpinTo(360, 0.3f);
        piece->Require<SpriteRenderer>().order = place.Require<SpriteRenderer>().order;
        PlaySound("product");
        co_await Wait(0.15f);
    }
    co_await Wait(0.2f);
    // The group joins the slice after its pieces have landed: the last one flies 0.3 s and has had
    // 0.35 s. From then on it moves with the pizza.
    group->SetParent(*slot);
}

// While one hand carries its slice off, the next already reaches in. The tables hold three
// entries, so there may be at most three hands, and _pizza needs a slice for each of them.
Routine FinalGame8::CarrySlicesAway() {
    _hands[0]->MoveLocalTo(handReach[0], 0.5f);
    co_await Wait(0.5f);
    for (std::size_t i = 0; i < _hands.size(); ++i) {
        _hands[i]->MoveLocalTo(handAway[i], 1);
        _pizza[i]->MoveLocalTo(handAway[i], 1);
        if (i + 1 < _hands.size()) {
            _hands[i + 1]->MoveLocalTo(handReach[i + 1], 0.5f);
        }
        co_await Wait(1);
    }
    for (std::size_t i = 0; i < _hands.size(); ++i) {
        _hands[i]->SetActive(false);
        _pizza[i]->SetActive(false);
    }
}

void FinalGame8::GameHintLogic() {
    Object* group = FirstFree(items);
    Object* slot = FirstFree(slots);
    if (group && slot) {
        HintDrag(group->position(), slot->position());
    }
}

}  // namespace tavo
