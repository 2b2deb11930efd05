/*
 * Runs a food stall where guests come one at a time, each wishing for a food that the child has to
 * tap. Introduction brings in the list, the table and the first guest; from then on OnTapObject
 * drives the game, serving a guest, raising currentRoundId and calling in the next. After the last
 * one the guests cross the screen again, each leaving a coin, and the stall is cleared away.
 * currentRoundId indexes slotSpines, skins and itemsName alike, so the last two need an entry for
 * each guest.
 */
#include "games/final/game5/FinalGame5.h"

#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

/// Shares of the screen's height and width from its bottom-left corner.
constexpr float tableHiddenHeight = -0.5f;
// Even when shown, the list's own position lies above the top edge, a tenth of the screen higher.
constexpr float boardShownHeight = 1.1f;
constexpr float boardHiddenHeight = 1.5f;
// Guests come in from beyond the right edge and leave beyond the left; to pay, they cross from
// left to right.
constexpr float enterX = 1.3f;
constexpr float leaveX = -0.3f;
constexpr float payLeaveX = 1.2f;
/// Where a guest waits: this share of the screen's height right of the middle.
constexpr float waitingPlace = 0.4f;
/// Seconds for each screen height that a guest walks.
constexpr float walkSpeed = 3;
/// The sorting order of a food once it is in the guest's hands, behind the guest.
constexpr int eatenOrder = 4;
constexpr int payingOrder = 100;
// One below payingOrder, which keeps the coin behind the guests.
constexpr int coinOrder = 99;
constexpr float countScale = 0.6f;

// The digits are tried in order, so a skin name with several takes the first match: "12" walks
// like 1. Skins 2 and 3 share a walk, and a name with none of these digits gets the plain one.
const char* WalkOf(const std::string& skin) {
    if (skin.find('1') != std::string::npos) {
        return "walk_asian";
    }
    if (skin.find('2') != std::string::npos || skin.find('3') != std::string::npos) {
        return "walk_black_boy";
    }
    if (skin.find('4') != std::string::npos) {
        return "walk_blonde";
    }
    if (skin.find('5') != std::string::npos) {
        return "walk_black_girl";
    }
    return "walk";
}

// Turns a share of the width, counted from the left edge, into a world x, taking the middle of the
// screen as 0: 0.5 gives 0, and 1.3 lies 0.8 of a width to the right.
float ScreenX(float share) { return BaseGameClass::GetScreenSizeInWorldPoint(share - 0.5f, 0).x; }

}  // namespace

void FinalGame5::Describe(Fields& fields) {
    FinalGame::Describe(fields);
    fields("clouds", _clouds);
}

void FinalGame5::StartGame() {
    // The order of the wishes is settled here once; each round then reads its own entry.
    GameHelper::Shuffle(itemsName);
    table = &object().Child("items");
    list = &object().Child("list");
    for (const Ref<Object>& client : GetChildrenOfTransform(object().Child("slots"))) {
        slotSpines.emplace_back(&client->Require<Skeleton>());
    }
    // Must be read before the table is moved out of sight, as ShowTable brings it back to this
    // place.
    tableInitPos = table->position();
    table->SetY(ScreenY(tableHiddenHeight));
    items = GetChildrenOfTransform(*table);
    StartRoutine(HideList(false));
    StartRoutine(Introduction());
}

Routine FinalGame5::Introduction() {
    SetTouchEnaled(false);
    co_await Wait(1);
    // Not awaited, so the list drops in while the table rises.
    StartRoutine(ShowList());
    co_await StartRoutine(ShowTable());
    co_await StartRoutine(ClientIn(slotSpines[static_cast<std::size_t>(currentRoundId)]));
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    StartHint();
    SetTouchEnaled(true);
}

Routine FinalGame5::ShowList() {
    list->MoveYTo(ScreenY(boardShownHeight), 0.5f).With(Ease::OutBack);
    co_await Wait(0.5f);
}

Routine FinalGame5::HideList(bool withAnimation) {
    if (!withAnimation) {
        list->SetY(ScreenY(boardHiddenHeight));
        co_return;
    }
    list->MoveYTo(ScreenY(boardHiddenHeight), 0.5f).With(Ease::InBack);
    co_await Wait(0.5f);
}

Routine FinalGame5::ShowTable() {
    const float rise = GetAnimationTimeBetweenObjects(tableInitPos, table->position(), 1);
    table->MoveTo(tableInitPos, rise);
    co_await Wait(rise);
    for (const Ref<Object>& food : items) {
        // Read only after the table has arrived, because the foods are its children and move with
        // it. Each is then put a little up and to the right, and jumps back to its place.
        const Vec2 place = food->position();
        food->SetPosition(place + GetScreenSizeInWorldPoint(0.1f, 0.2f));
        food->JumpTo(place, 2, 0.5f);
        food->Require<SpriteRenderer>().FadeTo(1, 0.5f);
        food->ScaleTo(1, 0.5f);
        PlaySound("food_appear");
        co_await Wait(0.2f);
    }
}

// The move is relative, and takes along the coins that ClientBill has hung on the table.
void FinalGame5::HideTable() { table->MoveBy(GetScreenSizeInWorldPoint(0, tableHiddenHeight), 1).With(Ease::InBack); }

Routine FinalGame5::ClientIn(Ref<Skeleton> client) {
    Object& guest = client->object();
    guest.SetX(ScreenX(enterX));
    guest.SetActive(true);
    // The listener outlives this routine, so it keeps a copy of the guest's name.
    ListenTo(*client, [this, name = guest.name](std::string_view text) { PlayClientSound(name, text); });
    client->SetSkin(skins[static_cast<std::size_t>(currentRoundId)]);
    client->SetAnimation(1, "walk", true);
    // The distance from the middle is measured by the screen's height, so it does not change with
    // the width: on a screen 10 units high the guest stops 4 units to the right.
    const Vec2 wait{ScreenX(0.5f) + GetScreenSizeInWorldPoint(0, waitingPlace).y, guest.position().y};
    const float walk = GetAnimationTimeBetweenObjects(guest.position(), wait, walkSpeed);
    guest.MoveTo(wait, walk).With(Ease::Linear);
    co_await Wait(walk);

    client->SetAnimation(1, "tap", false);
    client->AddAnimation(1, "idle", true);
    ShowClouds(1);
    _clouds[0]->Child(itemsName[static_cast<std::size_t>(currentRoundId)]).SetActive(true);
    co_await Wait(1);
}

void FinalGame5::ShowClouds(float scale) const {
    // Growing, the cloud forms from the head outwards; shrinking, it goes the other way.
    for (std::size_t k = 0; k < _clouds.size(); ++k) {
        // With three parts, growing takes them in the order 2, 1, 0 and shrinking in the order 0,
        // 1, 2. Part 0 holds the picture of the food, so it comes last and goes first.
        const std::size_t part = scale > 0 ? _clouds.size() - 1 - k : k;
        _clouds[part]->ScaleTo(scale, 0.2f).After(0.2f * static_cast<float>(k));
    }
}

// Footsteps sound the same for all guests; other sounds carry the guest's name, so "hello" from a
// guest named "2" becomes "s2_hello".
void FinalGame5::PlayClientSound(const std::string& client, std::string_view text) const {
    if (text == "step1" || text == "step2") {
        PlaySound(text);
        return;
    }
    PlaySound("s" + client + "_" + std::string(text));
}

void FinalGame5::OnAnswerTapped(Object& food, Vec2 /*point*/) {
    // Motion left over from an earlier tap is stopped and the food set upright, so that the next
    // reaction does not start from a tilt.
    food.KillTweens();
    food.SetRotation(0);
    if (food.name != itemsName[static_cast<std::size_t>(currentRoundId)]) {
        WrongTap(food);
        PlayEffect(wrongSE);
        return;
    }
    StartRoutine(OnTapObject(&food));
}

Routine FinalGame5::OnTapObject(Ref<Object> tappedObj) {
    SetTouchEnaled(false);
    StopHint();
    // Served, it takes no more taps where it stood.
    GameHelper::InstallObject(*tappedObj);
    Ref<Skeleton> client = slotSpines[static_cast<std::size_t>(currentRoundId)];
    // ChangeCounter and ClientOut run alongside and read currentRoundId themselves. The waits
    // here, over 3 s in all, keep the round from being raised before they have done so.
    StartRoutine(ChangeCounter());
    PlaySound("right");
    co_await StartRoutine(JumpFood(tappedObj, client, currentRoundId));
    StartRoutine(ClientOut(client));
    co_await Wait(2);

    if (currentRoundId < static_cast<int>(slotSpines.size()) - 1) {
        ++currentRoundId;
        co_await StartRoutine(ClientIn(slotSpines[static_cast<std::size_t>(currentRoundId)]));
        StartHint();
        SetTouchEnaled(true);
        co_return;
    }

    SpeakerController::PlayCompliment();
    co_await Wait(1);
    for (std::size_t k = 0; k < slotSpines.size(); ++k) {
        GameHelper::SetSortingOrder(&slotSpines[k]->object(), payingOrder);
        RunningRoutine bill = StartRoutine(ClientBill(slotSpines[k], static_cast<int>(k) + 1));
        // The guests set off 1.5 s apart and overlap. The last bill is awaited in full, so that
        // the table does not sink before the last coin is down.
        if (k + 1 < slotSpines.size()) {
            co_await Wait(1.5f);
        } else {
            co_await bill;
        }
    }
    SpeakerController::PlayCompliment();
    co_await Wait(0.5f);
    StartRoutine(HideList(true));
    HideTable();
    co_await Wait(1);
    OnGameEnded();
}

Routine FinalGame5::JumpFood(Ref<Object> food, Ref<Skeleton> client, int round) {
    food->JumpTo(client->object().position() + GetScreenSizeInWorldPoint(0, 0.1f), 3, 1);
    food->ScaleTo(1.1f, 0.15f);
    co_await Wait(0.15f);

    // The food passes behind the guest only once it has left the table, and then shrinks and fades
    // as if taken.
    GameHelper::SetSortingOrder(food, eatenOrder);
    food->ScaleTo(0.5f, 1);
    food->Require<SpriteRenderer>().FadeTo(0, 1).With(Ease::InSine);
    SpeakerController::PlayNumber(round + 1, false, false);
    client->SetAnimation(1, "fun_idle", false);
    co_await Wait(1);
}

Routine FinalGame5::ChangeCounter() {
    // There is no number to remove in the first round. Later the old one shrinks away before the
    // new one grows; round 0 shows the child named "1".
    if (lastNumber) {
        lastNumber->ScaleTo(0, 0.5f).With(Ease::OutBack);
        co_await Wait(0.5f);
    }
    lastNumber = &list->Child(std::to_string(currentRoundId + 1));
    lastNumber->ScaleTo(countScale, 0.5f).With(Ease::OutBack);
}

Routine FinalGame5::ClientOut(Ref<Skeleton> client) {
    ShowClouds(0);
    _clouds[0]->Child(itemsName[static_cast<std::size_t>(currentRoundId)]).SetActive(false);
    co_await Wait(0.5f);

    Object& guest = client->object();
    client->SetAnimation(1, "walk", true);
    const Vec2 gone{ScreenX(leaveX), guest.position().y};
    const float walk = GetAnimationTimeBetweenObjects(guest.position(), gone, walkSpeed);
    guest.MoveTo(gone, walk).With(Ease::Linear);
    co_await Wait(walk);
    // The guest stays active beyond the left edge, which is where ClientBill starts from.
    client->SetAnimation(1, "idle", false);
}

Routine FinalGame5::ClientBill(Ref<Skeleton> client, int counter) {
    Object& guest = client->object();
    // Mirrored, because the guest now walks the other way.
    guest.SetScale({-1, 1});
    client->SetAnimation(1, WalkOf(skins[static_cast<std::size_t>(counter - 1)]), true);
    const Vec2 place = object().Child("coin-poses").Child(guest.name).position();
    const Vec2 gone{ScreenX(payLeaveX), guest.position().y};
    const float walk = GetAnimationTimeBetweenObjects(guest.position(), gone, walkSpeed);
    guest.MoveTo(gone, walk).With(Ease::Linear);
    // Reckons 0.25 s of walking for each unit up to the coin's place: 8 units give 2 s. This
    // relies on the steady pace of the linear move.
    const float reach = 0.25f * Distance(guest.position(), place);
    co_await Wait(reach);

    Object& coin = guest.Child("coin");
    // Taken off the guest, the coin stays behind when the guest walks on.
    coin.SetParent(*table);
    coin.Require<Skeleton>().SetAnimation(1, "rotate", true);
    coin.JumpTo(place, 2, 1).With(Ease::InSine);
    coin.ScaleTo(1, 0.5f);
    GameHelper::SetSortingOrder(&coin, coinOrder);
    co_await Wait(0.3f);
    PlaySound("coin");
    // With the 0.3 s before, this makes up the 1 s of the jump, so the coin drops flat as it
    // lands.
    co_await Wait(0.7f);
    coin.Require<Skeleton>().SetAnimation(1, "drop", false);
    SpeakerController::PlayNumber(counter, true, false);
    // The routine has taken reach + 1 s so far, so it ends 2 s before the walk does. With a walk
    // of 6 s and a reach of 2 s it waits 1 s more and ends at 4 s.
    co_await Wait(walk - 3 - reach);
}

void FinalGame5::GameHintLogic() {
    if (Object* food = FreeNamed(items, itemsName[static_cast<std::size_t>(currentRoundId)])) {
        HintTap(food->position());
    }
}

}  // namespace tavo
