/*
 * Runs the feeding game from the monsters' entrance to their leap away. StartGame sets the
 * monsters up once and hands over to StartNextCourse, which OnObjectOnTarget calls again after the
 * last food of a course, until currentCourse reaches numberOfCourses and StopGame takes over.
 * While a food is held, OnFrame lets CheckMouths move the mouths, and the drop methods judge the
 * food by the monster under it. The scene must tie the two sides together: a food's name equals
 * the tag of the monster that eats it.
 */
#include "games/final/game3/FinalGame3.h"

#include "engine/input/Collider.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

constexpr const char* skins[] = {"m1_violet", "m2_pink", "m3_green"};
/// The sounds with which each monster comes in, in their order.
constexpr const char* appearSounds[] = {"appear_top", "appear_top", "appear_side"};
constexpr const char* monstersName = "slots";
/// A food's collider is this much larger than its picture, so that a small finger finds it.
constexpr float colliderGrowth = 1.5f;
/// Where the foods of a course wait, as a share of the screen's height from its bottom.
constexpr float tableHeight = 0.8f;
constexpr float snapRadius = 0.15f;  // of the screen's height
/// The last monster runs in from beyond the right edge, at this share of the screen's width.
constexpr float sideEntry = 1.2f;
// The count of foods fed is added to this, so a food fed later gets a higher order than the ones
// before it.
constexpr int eatenOrder = 30;
/// Each monster jumps out to the left, but the last to the right, by these shares of the screen's width.
constexpr float leapLeft = -0.7f;
constexpr float leapRight = 0.5f;
// Unlike the shares above, this goes to JumpTo as it stands.
constexpr float leapHeight = 2;
/// Animations during which a monster's mouth is busy with other things than the food held over it.
constexpr const char* busyAnimations[] = {"appear", "joy", "tap"};

// No animation at all counts as busy too. "eat" must match as a whole, while the others match
// anywhere in the name, so "appear" also covers the "disappear" animations.
bool IsBusy(std::string_view animation) {
    return animation.empty() || animation == "eat" ||
           std::ranges::any_of(busyAnimations, [animation](const char* busy) {
               return animation.find(busy) != std::string_view::npos;
           });
}

/// A monster's own entrance or exit, named for its place among them, from 0, and for its name.
std::string OwnAnimation(std::string_view kind, std::size_t place, const Skeleton& monster) {
    // For the first monster, place 0, and a name such as "x", the entrance is "appear1_x".
    return std::string(kind) + std::to_string(place + 1) + "_" + monster.object().name;
}

}  // namespace

void FinalGame3::Describe(Fields& fields) {
    FinalGame::Describe(fields);
    fields("foodColor", foodColor);
    fields("boxParent", boxParent);
}

void FinalGame3::StartGame() {
    const std::vector<Ref<Object>> monsters = GetChildrenOfTransform(object().Child(monstersName));
    // Monsters beyond the number of skins are left out, which also keeps the index into
    // appearSounds within its range in ShowSpine; the two tables must stay equally long.
    for (std::size_t i = 0; i < monsters.size() && i < std::size(skins); ++i) {
        Skeleton& monster = monsters[i]->Require<Skeleton>();
        monster.SetSkin(skins[i]);
        GameHelper::SetAnimationToSetup(monster, OwnAnimation("appear", i, monster));
        // The monster stands ready in the first pose of its entrance, but unseen until ShowSpine
        // gives it back its opacity.
        monster.color.a = 0;
        // MonsterUnder and CheckMouths find a monster by its collider, and OnObjectOnTarget
        // requires one.
        monster.object().Add<BoxCollider>();
        ListenToMonster(monster, static_cast<int>(i + 1));
        spines.emplace_back(&monster);
        roundSlots.emplace_back(&monster.object().Child(targetName));
    }
    numberOfCourses = object().Child("items").childCount();
    StartNextCourse();
}

// currentCourse counts from 0 and is raised by the caller, not here. The lists of the old course
// are emptied first, so that IsPiece and the hint no longer know its foods.
void FinalGame3::StartNextCourse() {
    roundItems.clear();
    itemsPosByName.clear();
    currentRound = 0;
    gameEnded = false;
    if (currentCourse >= numberOfCourses) {
        StartRoutine(StopGame());
        return;
    }
    roundItems = RoundItems(currentCourse);
    for (const Ref<Object>& food : roundItems) {
        // The food has not dropped in yet, so its place is put together from its own x and the
        // height to which ShowItems will bring it.
        itemsPosByName[food->name] = {food->position().x, ScreenY(tableHeight)};
        food->Add<BoxCollider>().Enlarge(colliderGrowth);
    }
    numberOfRounds = static_cast<int>(roundItems.size());
    StartRoutine(Introduction());
}

Routine FinalGame3::Introduction() {
    SetTouchEnaled(false);
    // The monsters come in and the task is spoken before the first course; later courses bring
    // just the foods.
    if (currentCourse == 0) {
        co_await StartRoutine(ShowSpine());
        SpeakerController::PlayTask(currentNumber(), currentLevelId());
    }
    co_await StartRoutine(ShowItems());
    StartHint();
    SetTouchEnaled(true);
}

Routine FinalGame3::ShowSpine() {
    for (std::size_t i = 0; i < spines.size(); ++i) {
        Skeleton& monster = *spines[i];
        monster.color.a = 1;
        const float length = GameHelper::PlayThenIdle(monster, OwnAnimation("appear", i, monster));
        // The last monster's place is read before it is set beyond the right edge, or there would
        // be nothing to run back to. It arrives 0.7 s before its animation ends: with a length of
        // 2 s it runs for 1.3 s.
        if (i + 1 == spines.size()) {
            Object& last = monster.object();
            const float place = last.position().x;
            last.SetX(GetScreenPosInWorldPoint(sideEntry, 0).x);
            last.MoveXTo(place, length - 0.7f).With(Ease::InSine);
        }
        PlaySound(appearSounds[i]);
        // The next monster starts a second before this one has finished.
        co_await Wait(length - 1);
    }
}

Routine FinalGame3::ShowItems() {
    for (const Ref<Object>& food : roundItems) {
        PlayEffect(objectAppearAboveSE);
        food->MoveYTo(ScreenY(tableHeight), 0.5f).With(Ease::OutBack);
        co_await Wait(0.2f);
    }
    // Together with the last 0.2 s this fills the 0.5 s that a food needs to land. With three
    // foods the last sets off at 0.4 s and lands at 0.9 s, just as the routine ends.
    co_await Wait(0.3f);
}

bool FinalGame3::IsPiece(const Object& hit) const {
    return std::ranges::any_of(roundItems, [&hit](const Ref<Object>& food) { return food.get() == &hit; });
}

void FinalGame3::OnPickUp(Object& food) {
    SayItsNumber(food);
    PlayEffect(getSE);
}

// Gives null when no monster has the food's name as its tag; OnObjectOnTarget then leaves the food
// alone.
Skeleton* FinalGame3::MonsterOf(const Object& food) const {
    const auto eater = std::ranges::find_if(
        spines, [&food](const Ref<Skeleton>& monster) { return monster && monster->object().tag == food.name; });
    return eater == spines.end() ? nullptr : eater->get();
}

// Hits are matched to monsters by object name, so the monsters need different names. Where two
// overlap, the order of the hits decides.
Skeleton* FinalGame3::MonsterUnder(const Object& food) const {
    for (const Ref<Collider>& hit : Collider::At(food.position())) {
        for (const Ref<Skeleton>& monster : spines) {
            if (monster && hit->object().name == monster->object().name) {
                return monster.get();
            }
        }
    }
    return nullptr;
}

Object* FinalGame3::SnapTarget(const Object& food) {
    for (const Ref<Object>& mouth : roundSlots) {
        // Being near is not enough: a mouth draws in its own food only, so another's food is never
        // pulled towards it.
        if (Distance(mouth->position(), food.position()) < ScreenShare(snapRadius) &&
            mouth->parent()->tag == food.name) {
            return mouth.get();
        }
    }
    return nullptr;
}

bool FinalGame3::IsRightDrop(const Object& food, Vec2 /*point*/) {
    const Skeleton* monster = MonsterUnder(food);
    return monster && monster->object().tag == food.name;
}

// Not the opposite of IsRightDrop: over no monster at all, both are false, and the drop is neither
// right nor wrong.
bool FinalGame3::IsWrongDrop(const Object& food) {
    const Skeleton* monster = MonsterUnder(food);
    return monster && monster->object().tag != food.name;
}

/// Every mouth left open or shut goes back to rest with the food.
void FinalGame3::ReturnObjectToBack(Object& food) {
    for (const Ref<Skeleton>& monster : spines) {
        Log::Debug("currentPlayingAnimation: {}", monster->CurrentAnimation());
        if (monster->CurrentAnimation() != "idle") {
            monster->SetAnimation(Skeleton::mainTrack, "idle", true);
        }
    }
    FinalGame::ReturnObjectToBack(food);
}

void FinalGame3::OnFrame() {
    if (!gameEnded && touchedObject) {
        CheckMouths(*touchedObject);
    }
}

void FinalGame3::CheckMouths(const Object& food) {
    const std::vector<Ref<Collider>> hits = Collider::At(food.position());
    for (const Ref<Skeleton>& monster : spines) {
        const std::string now = monster->CurrentAnimation();
        // A busy monster is passed over, so its animation is not cut short by a food held above
        // it.
        if (IsBusy(now)) {
            continue;
        }
        const std::string& name = monster->object().name;
        if (std::ranges::none_of(hits, [&name](const Ref<Collider>& hit) { return hit->object().name == name; })) {
            continue;
        }
        const std::string& tag = monster->object().tag;
        const bool own = tag == food.name;
        const char* mouth = own ? "idle_right" : "idle_wrong";
        // OnFrame comes here again and again while the food is held, so sound and animation start
        // only when the mouth has to change. The mouth then stays as it is when the food moves
        // off, until the food is eaten or ReturnObjectToBack resets it.
        if (now != mouth) {
            PlaySound("monster" + tag + (own ? "_open_mouth" : "_close_mouth"));
            monster->SetAnimation(Skeleton::mainTrack, mouth, true);
        }
        return;
    }
}

Routine FinalGame3::OnObjectOnTarget(Ref<Object> food) {
    Skeleton* eater = MonsterOf(*food);
    if (gameEnded || !eater) {
        co_return;
    }
    // Counted before the first wait, so that foods fed in quick succession are counted in the
    // order in which they arrive.
    const bool last = CountRound();
    const int fed = currentRound;
    CheckMouths(*food);
    const Ref<Skeleton> monster = eater;
    const Ref<Object> mouth = &monster->object().Child(targetName);

    GameHelper::SetSortingOrder(food, eatenOrder + fed);
    GameHelper::InstallObject(*food);
    food->SetParent(*boxParent);
    // Moving, shrinking and fading share the 0.3 s that the routine waits below.
    food->MoveTo(mouth->position(), 0.3f);
    food->ScaleTo(0, 0.3f);
    food->Require<SpriteRenderer>().FadeTo(0, 0.3f);
    const Ref<Collider> body = &monster->object().Require<Collider>();
    // The collider is off while the food goes in. It has to come back on afterwards, since the
    // monster could not be found under the next food without it.
    body->SetEnabled(false);
    EatSpine(*monster);
    co_await Wait(0.3f);
    body->SetEnabled(true);

    if (!last) {
        ResumeHints();
        co_return;
    }
    co_await Wait(1);
    // The course is raised only now, 1.3 s after the drop, because the crumbs take their colour
    // from currentCourse at the moment of the bite.
    ++currentCourse;
    StartNextCourse();
}

void FinalGame3::EatSpine(Skeleton& monster) { GameHelper::PlayThenIdle(monster, "eat"); }

/// The crumbs fly at the moment of the bite, in the colour of the course; each monster has a voice of its own.
void FinalGame3::ListenToMonster(Skeleton& monster, int number) {
    const Ref<Object> crumbs = &monster.object().Child("particle");
    monster.onEvent.Subscribe(*this, [this, crumbs](const AnimationEvent& event) {
        if (event.name != "eat" || !crumbs) {
            return;
        }
        auto& spray = crumbs->Require<ParticleEffect>();
        // A course without a colour in the list leaves the crumbs in the colour they had.
        if (static_cast<std::size_t>(currentCourse) < foodColor.size()) {
            spray.startColor = foodColor[static_cast<std::size_t>(currentCourse)].WithAlpha(1);
        }
        spray.Play();
    });
    ListenTo(monster, [this, number](std::string_view sound) {
        PlaySound("monster" + std::to_string(number) + "_" + std::string(sound));
    });
}

void FinalGame3::OnAnswerTapped(Object& monster, Vec2 /*point*/) {
    Object* parent = monster.parent();
    Skeleton* skeleton = monster.Get<Skeleton>();
    // Taps count for direct children of the monsters' parent that have a skeleton, and not during
    // a bite, which the tap animation would interrupt.
    if (!parent || parent->name != monstersName || !skeleton || skeleton->CurrentAnimation() == "eat") {
        return;
    }
    StartRoutine(GameHelper::Tap(skeleton));
}

Routine FinalGame3::StopGame() {
    BeginEnding();
    co_await StartRoutine(HideSpine());
    OnGameEnded();
}

Routine FinalGame3::HideSpine() {
    for (std::size_t i = 0; i < spines.size(); ++i) {
        Skeleton& monster = *spines[i];
        const float length = GameHelper::PlayOnce(monster, OwnAnimation("disappear", i, monster));
        Object& body = monster.object();
        const Vec2 leap = GetScreenSizeInWorldPoint(i + 1 == spines.size() ? leapRight : leapLeft, 0);
        // The leap starts half a second into the animation and ends with it: with a length of 2 s
        // it lasts 1.5 s. The routine itself waits 0.2 s for each monster, so it returns while the
        // last is still on its way.
        body.JumpTo(body.position() + leap, leapHeight, length - 0.5f).With(Ease::OutSine).After(0.5f);
        co_await Wait(0.2f);
    }
}

void FinalGame3::GameHintLogic() {
    Object* food = FirstFree(roundItems);
    if (!food) {
        return;
    }
    // The hint runs from the first food still free to the mouth whose monster carries its name as
    // a tag; without such a mouth nothing is shown.
    const auto mouth = std::ranges::find_if(
        roundSlots, [food](const Ref<Object>& slot) { return slot && slot->parent()->tag == food->name; });
    if (mouth != roundSlots.end()) {
        HintDrag(food->position(), (*mouth)->position());
    }
}

}  // namespace tavo
