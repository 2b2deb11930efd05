/*
 * Runs a drag lesson in which beads move from a row of holders onto a character's necklace.
 * Introduction fills the holders, and a drop that is not the last frees its holder and has
 * ShowItems bring the next bead. A holder's tag tells whether it is taken, and beadShowId is the
 * next bead to come out. The dragged sprite fades away while the skeleton shows its own copy of
 * the bead.
 */
#include "games/path/lessons/Number5Acquaintance.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

constexpr float snapRadius = 0.15f;   // of the screen's height, around the character's feet
constexpr float entranceFrom = 1.3f;  // of the screen's width, from its left edge
constexpr float exitTo = -0.7f;
/// Seconds for each screen height that she walks in and runs off.
constexpr float walkSpeed = 1.5f;
constexpr float runSpeed = 3.5f;
constexpr float beadGrowTime = 0.5f;
// Shorter than the growth, so the beads overlap: the next one starts when the one before is 0.3 of
// its 0.5 seconds along.
constexpr float beadStagger = 0.3f;
constexpr float flightTime = 0.3f;
constexpr float fadeTime = 0.15f;
constexpr int placedOrder = 30;
constexpr const char* busyTag = "busy";
constexpr std::array tapAnimations{"tap", "tap2", "tap3"};

/// Bead k shows and hides on the necklace on a track of its own, above the main one.
int BeadTrack(int k) { return Skeleton::mainTrack + k; }

}  // namespace

void Number5Acquaintance::StartGame() {
    spine = &object().Child("spine").Require<Skeleton>();
    spine->color.a = 0;
    ListenToCharacter();

    items = GetChildrenOfTransform(object().Child("items"));
    beads = GetChildrenOfTransform(object().Child("beads"));
    numberOfRounds = static_cast<int>(beads.size());
    StartRoutine(Introduction());
}

Routine Number5Acquaintance::Introduction() {
    SetTouchEnaled(false);
    co_await StartRoutine(ShowSpine());
    // One call for each holder. With three holders and five beads this leaves beadShowId at 3, so
    // the first two drops bring out beads 3 and 4, and later calls return at once.
    for (std::size_t holder = 0; holder < items.size(); ++holder) {
        ShowItems(beadShowId++);
        co_await Wait(beadStagger);
    }
    StartHint();
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    SetTouchEnaled(true);
}

Routine Number5Acquaintance::ShowSpine() {
    Object& character = spine->object();
    const Vec2 rest = character.position();
    character.Add<BoxCollider>();
    character.SetPosition({GetScreenPosInWorldPoint(entranceFrom, 0).x, rest.y});
    // The beads are hidden before she becomes visible, each on its own track, so that the walk and
    // idle clips can change on the main one. Counting starts at 1 because 0 would give the main
    // track itself.
    for (int k = 1; k <= numberOfRounds; ++k) {
        spine->SetAnimation(BeadTrack(k), "hide" + std::to_string(k), true);
    }
    spine->color.a = 1;
    spine->SetAnimation(Skeleton::mainTrack, "walk", true);
    const float walk = GetAnimationTimeBetweenObjects(character.position(), rest, walkSpeed);
    character.MoveTo(rest, walk).With(Ease::Linear);
    co_await Wait(walk);
    spine->SetAnimation(Skeleton::mainTrack, "idle", true);
}

void Number5Acquaintance::ShowItems(int beadID) {
    if (beadID >= static_cast<int>(beads.size())) {
        return;
    }
    // The tag is set before this method returns, so the next call of the introduction, 0.3 seconds
    // later, passes over this holder even though its bead is still growing.
    const auto holder = std::ranges::find_if(items, [](const Ref<Object>& item) { return item->tag != busyTag; });
    if (holder == items.end()) {
        return;
    }
    Object& bead = *beads[static_cast<std::size_t>(beadID)];
    bead.tag = std::to_string(beadID + 1);
    bead.SetParent(**holder, Object::Keep::Local);
    // Only a bead that has grown can be picked up.
    bead.ScaleTo(1, beadGrowTime).OnComplete(bead, [&bead] { bead.Add<BoxCollider>(); });
    PlaySound("beads_appear");
    itemsPosByName[bead.name] = (*holder)->position();
    (*holder)->tag = busyTag;
}

void Number5Acquaintance::OnPickUp(Object& /*piece*/) {
    PlayEffect(getSE);
    PlayEffect(getSE);
}

Object* Number5Acquaintance::SnapTarget(const Object& piece) {
    Object& character = spine->object();
    return Distance(piece.position(), character.position()) < ScreenShare(snapRadius) ? &character : nullptr;
}

Routine Number5Acquaintance::OnObjectOnTarget(Ref<Object> piece) {
    if (gameEnded) {
        co_return;
    }
    const bool last = CountRound();
    // Kept in a local so that the voice says this bead's number even if currentRound moves on
    // during the waits below.
    const int round = currentRound;
    // The clip follows the bead, not the count: if the third bead is dropped first, round is 1 but
    // k is 3, so "appear3" plays on track 3 while the voice counts one.
    const int k = static_cast<int>(std::ranges::find(beads, piece) - beads.begin()) + 1;
    Object& holder = *piece->parent();
    GameHelper::SetSortingOrder(piece, round + placedOrder);
    holder.tag = std::string(Object::untagged);
    GameHelper::InstallObject(*piece);
    spine->SetAnimation(BeadTrack(k), "appear" + std::to_string(k), false);
    GameHelper::PlayThenIdle(*spine, "right");
    // It shrinks on the way to the size of the bead that she wears.
    const Object& landing = Landing(*piece);
    piece->MoveTo(landing.position(), flightTime).With(Ease::InSine);
    // The bead is still a child of the holder, so its scale is relative to it: a landing of world
    // scale 0.3 under a holder of 0.6 needs a local scale of 0.5.
    piece->ScaleTo(landing.worldScale().x / holder.worldScale().x, flightTime).With(Ease::InSine);
    // The fade starts halfway, at 0.15 seconds, and lasts 0.15, so the sprite is gone just as the
    // flight ends.
    co_await Wait(flightTime / 2);

    PlaySound("wear");
    if (auto* sprite = piece->Get<SpriteRenderer>()) {
        Tweens::To(
            *sprite, Channel::alpha, 0.0f, fadeTime, [sprite] { return sprite->color.a; },
            [sprite](float alpha) { sprite->color.a = alpha; });
    }
    co_await Wait(0.2f);

    SpeakerController::PlayNumber(round, false, false);
    if (last) {
        co_await StartRoutine(HideSpine());
        LoadNextGame();
        co_return;
    }
    ResumeHints();
    ShowItems(beadShowId++);
}

Routine Number5Acquaintance::HideSpine() {
    const float fun = GameHelper::PlayThenIdle(*spine, "fun", "run");
    co_await Wait(1);
    SpeakerController::PlayCompliment();
    // The rest of the clip after the second already waited, so that she sets off when "fun" gives
    // way to "run".
    co_await Wait(fun - 1);
    Object& character = spine->object();
    const Vec2 away{GetScreenPosInWorldPoint(exitTo, 0).x, character.position().y};
    const float run = GetAnimationTimeBetweenObjects(character.position(), away, runSpeed);
    character.MoveTo(away, run);
    // The host takes over while she is still running off.
    co_await Wait(run / 2);
}

void Number5Acquaintance::OnPointerClick(const PointerEvent& event) {
    if (event.hit && event.hit->name == characterName) {
        StartRoutine(GameHelper::Tap(spine, Random::Pick(tapAnimations)));
    }
}

Object& Number5Acquaintance::Landing(const Object& bead) const { return spine->object().Child(bead.name); }

void Number5Acquaintance::GameHintLogic() {
    // List order is also the order in which beads come out, so this is the unplaced bead that has
    // been out longest.
    if (Object* bead = FirstFree(beads)) {
        HintDrag(bead->position(), Landing(*bead).position());
    }
}

}  // namespace tavo
