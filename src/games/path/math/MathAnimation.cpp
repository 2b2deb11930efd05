/*
 * Builds one sum, a + b = N, out of sight, brings it in with jumps and clears it away at the end.
 * StartGame must run first: it notes the figures' homes, deals out the values and then sizes the
 * row, and the later steps read what the earlier ones stored. The introduction sends the pieces to
 * homes looked up by object name. The closing routines find each figure as the first child of its
 * shadow, so they need every figure to be parented there already. The lists are filled once and
 * not cleared, so one view serves one round.
 */
#include "games/path/math/MathAnimation.h"

#include <array>
#include <numeric>
#include <set>
#include <tuple>

#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/core/numbers/BaseNumber.h"
#include "games/core/numbers/NumbersAnimationData.h"
#include "games/core/voice/SpeakerController.h"
#include "shell/sound/AudioManager.h"
#include "shell/sound/SoundsPlayerCustom.h"

namespace tavo {
namespace {

// The greeter's skin is the number modulo four: 9 gives 9 % 4 = 1, the cat, and 8 gives 0, tavo.
constexpr std::array<const char*, 4> characterSkins{"tavo", "cat", "rabbit", "squirrel"};
/// The runner is never the squirrel.
constexpr int runnerSkins = 3;
constexpr const char* runClip = "sounds/common_sound_effect/tavo run";

constexpr const char* plusName = "+";
constexpr const char* equalsName = "=";

// Shares of the screen's height, or of its width where they say so.
constexpr float signWidth = 0.27f;
/// The row fits a 4:3 screen with a margin on either side.
constexpr float widestRow = 1.18f;
// These shares are offsets added to a piece's home, not places on the screen.
constexpr float figuresAbove = 0.5f;
constexpr float figureSpread = 0.1f;  // of the width
constexpr float signsBelow = -0.5f;
constexpr float signSpread = 0.2f;          // of the width
// The signs first slide to a point just outside and below their homes, then jump the rest of the
// way. The x share is mirrored for the plus, which comes from the left.
constexpr Vec2 signApproach{0.05f, -0.2f};  // of the width, and of the height
constexpr float runnerReach = 0.33f;
constexpr float knockShift = 0.2f;
/// Where the friends stand, as shares of the screen from its bottom-left corner.
constexpr Vec2 greeterAt{0.93f, 0};
constexpr Vec2 runnerStart{-0.2f, 0.25f};
constexpr Vec2 runnerFinish{1.3f, 0.5f};
constexpr float leftOffScreen = -0.2f;
constexpr float rightOffScreen = 1.2f;
constexpr float knockedUp = 1.3f;
constexpr float knockedDown = -0.3f;

constexpr float figureJumpPower = 3;
constexpr float signJumpPower = 2;
constexpr float knockTurn = 300;  // degrees
/// Half screen heights a second.
constexpr float runSpeed = 2;

// Signs are told from figures by object name alone, so the two sign objects must be called exactly
// "+" and "=". The lookups in signByPosition rest on the same names.
bool IsSign(const Object& item) { return item.name == plusName || item.name == equalsName; }

/// A figure's timing follows its rig, that is the value that it shows.
std::string KeyOf(Object& figure) { return figure.Require<BaseNumber>().transformTag; }
// The signs are timed through this too, so they need a BaseNumber just as the figures do.
float StartJumpTime(Object& figure) { return NumbersAnimationData::GetStartJumpTime(KeyOf(figure)); }
float JumpTime(Object& figure) { return NumbersAnimationData::GetJumpTime(KeyOf(figure)); }

Skeleton& SpineOf(Object& figure) { return figure.Require<Skeleton>(); }

}  // namespace

void MathAnimation::Describe(Fields& fields) {
    fields("numbersParent", numbersParent);
    fields("slotsParent", slotsParent);
    fields("sign", sign);
    fields("equal", equal);
    fields("characterFront", characterFront);
    fields("characterSide", characterSide);
    fields("_numbers", _numbers);
}

// The caller passes first + second = number. Each value less one indexes _numbers, so all three
// must lie between 1 and the size of that list.
void MathAnimation::StartGame(int number, int first, int second) {
    currentNum = number;
    random_num_1 = first;
    random_num_2 = second;
    characterFront->SetSkin(characterSkins[static_cast<std::size_t>(currentNum % 4)]);
    SetupNumbers();
    GenerateMathProblem();
    LayOutRow();
}

void MathAnimation::SetupNumbers() {
    // One random start gives five consecutive ids: from 2, the signs take 2 and 3 and the figures
    // 4, 5 and 6, so no two pieces share an id.
    randomColorId = Random::Range(0, static_cast<int>(NumbersAnimationData::AllColors.size()));
    signs = {sign, equal};

    const std::array<Vec2, 3> above{GetScreenSizeInWorldPoint(-figureSpread, figuresAbove),
                                    GetScreenSizeInWorldPoint(0, figuresAbove),
                                    GetScreenSizeInWorldPoint(figureSpread, figuresAbove)};
    for (const Ref<Object>& figure : GameHelper::GetChildren(*numbersParent)) {
        // The home is noted before the figure is moved away; the other way round, the jump would
        // lead back out of sight. The name is the key, so the three names must differ.
        numberOriginPosition[figure->name] = figure->position();
        // Read before the push, the size is this figure's own index: 0 shifts up and left, 1
        // straight up, 2 up and right. The list must therefore start empty, and the parent may
        // hold no more than three figures.
        figure->Translate(above[numbersSpine.size()]);
        numbersSpine.push_back(figure);
    }
    for (const Ref<Object>& slot : GameHelper::GetChildren(*slotsParent)) {
        NumbersAnimationData::SetSpriteGrayColor(slot->Require<SpriteRenderer>(), 0);
        slots.push_back(slot);
    }
    for (const Ref<Object>& item : signs) {
        NumbersAnimationData::SetSkeletonWithRandomColor(SpineOf(*item), randomColorId++, 1);
    }
    // The order of the children under slotsParent carries meaning: first addend, second addend,
    // sum.
    number_1_slot = slots[0];
    number_2_slot = slots[1];
    number_result_slot = slots[2];

    characterFront->object().SetPosition(GetScreenPosInWorldPoint(greeterAt.x, greeterAt.y));
    GameHelper::SetAnimationToSetup(*characterFront, "appear");
    characterSide->object().SetPosition(GetScreenPosInWorldPoint(runnerStart.x, runnerStart.y));
}

// Shuffling the figures keeps a value from being tied to a place. Afterwards the two lists run in
// different orders: for 3 + 4 = 7, numbersSpine holds 7, 3, 4 and slots hold 3, 4, 7, so never
// pair them by index to match values.
void MathAnimation::GenerateMathProblem() {
    GameHelper::Shuffle(numbersSpine);
    number_result = numbersSpine[0];
    number_1 = numbersSpine[1];
    number_2 = numbersSpine[2];
    for (const auto& [figure, slot, value] : {std::tuple{number_result, number_result_slot, currentNum},
                                              {number_1, number_1_slot, random_num_1},
                                              {number_2, number_2_slot, random_num_2}}) {
        figure->Require<BaseNumber>().SetupSkeleton(value, randomColorId++, std::to_string(value));
        slot->Require<SpriteRenderer>().sprite = _numbers[static_cast<std::size_t>(value - 1)];
        // MathGame matches a figure to a shadow by comparing tags. In 4 + 4 = 8 both addend
        // shadows carry "4", so either 4 may go on either of them.
        slot->tag = std::to_string(value);
    }
}

/// Two numbers of two digits and their sum would run off a 4:3 screen at the size of the one-digit sums, so the
/// whole round, figures and all, shrinks until its row fits.
void MathAnimation::LayOutRow() {
    const float height = GetScreenSizeInWorldPoint(0, 1).y;
    // These widths run in the order of `row` below and must stay in step with it. They are
    // measured before the scaling loop, because PictureWidth reads the shadows' current scale.
    const std::array<float, 5> widths{PictureWidth(random_num_1), signWidth * height, PictureWidth(random_num_2),
                                      signWidth * height, PictureWidth(currentNum)};
    const float total = std::accumulate(widths.begin(), widths.end(), 0.0f);
    // The row only ever shrinks. With a height of 10 the limit is 11.8, so a total of 14.75 gives
    // 0.8, while a total of 9 stays at 1.
    const float fit = std::min(1.0f, widestRow * height / total);
    for (std::vector<Ref<Object>>* pieces : {&numbersSpine, &slots, &signs}) {
        for (const Ref<Object>& piece : *pieces) {
            piece->SetScale(piece->scale() * fit);
        }
    }
    for (const Ref<Object>& figure : numbersSpine) {
        numberOriginScale[figure->name] = figure->scale();
    }

    const std::array<Ref<Object>, 5> row{slots[0], sign, slots[1], equal, slots[2]};
    // x is the left edge of the next piece, starting half a row left of zero. With a total of
    // 14.75 and a fit of 0.8 it starts at -5.9; a picture 2 wide takes 1.6, so its centre is at
    // -5.1 and the next piece begins at -4.3.
    float x = -total * fit / 2;
    for (std::size_t k = 0; k < row.size(); ++k) {
        const float width = widths[k] * fit;
        row[k]->SetX(x + width / 2);
        x += width;
    }

    // The signs' homes are read after the row is laid out and before the signs are moved down out
    // of sight; either other order would store a wrong home.
    signByPosition[plusName] = sign->position();
    signByPosition[equalsName] = equal->position();
    sign->tag = std::to_string(LevelManager::gameSignPlus);
    equal->tag = std::to_string(LevelManager::gameSignEqual);
    sign->Translate(GetScreenSizeInWorldPoint(-signSpread, signsBelow));
    equal->Translate(GetScreenSizeInWorldPoint(signSpread, signsBelow));
}

// The first shadow's scale stands for all three, so the shadows must share one scale.
float MathAnimation::PictureWidth(int number) const {
    return _numbers[static_cast<std::size_t>(number - 1)]->bounds.size().x * slots.front()->worldScale().x;
}

Routine MathAnimation::Introduction() {
    co_await Wait(0.5f);
    co_await ShowMathProblems();
}

// Figure i and shadow i merely appear together here; after the shuffle they need not have the same
// value.
Routine MathAnimation::ShowMathProblems() {
    for (std::size_t i = 0; i < numbersSpine.size(); ++i) {
        Object& figure = *numbersSpine[i];
        slots[i]->Require<SpriteRenderer>().FadeTo(1, 0.5f);
        GameHelper::PlayThenIdle(SpineOf(figure), "jump");
        // The clip has a wind-up before the leap, so the object starts to travel only when that is
        // over. The flight is not awaited, so the next figure winds up while this one is in the
        // air.
        co_await Wait(StartJumpTime(figure));
        figure.JumpTo(numberOriginPosition[figure.name], figureJumpPower, JumpTime(figure));
    }

    characterFront->SetAnimation(Skeleton::mainTrack, "appear", false);
    characterFront->AddAnimation(Skeleton::mainTrack, "up2", false);
    characterFront->AddAnimation(Skeleton::mainTrack, "disappear", false);
    co_await Wait(0.5f);

    constexpr float signMoveTime = 0.5f;
    equal->MoveTo(signByPosition[equalsName] + GetScreenSizeInWorldPoint(signApproach.x, signApproach.y), signMoveTime);
    co_await Wait(0.25f);
    sign->MoveTo(signByPosition[plusName] + GetScreenSizeInWorldPoint(-signApproach.x, signApproach.y), signMoveTime);
    co_await Wait(0.25f);
    // The equals slides from 0 to 0.5 seconds and the plus from 0.25 to 0.75. The three
    // quarter-second waits end just as the plus arrives, so no slide is still pulling at a sign
    // when its jump starts.
    co_await Wait(0.25f);

    for (const Ref<Object>& item : {equal, sign}) {
        GameHelper::PlayThenIdle(SpineOf(*item), "jump");
        co_await Wait(StartJumpTime(*item));
        item->JumpTo(signByPosition[item->name], signJumpPower, JumpTime(*item));
        // Half a flight is enough for the plus to start while the equals is still landing. It also
        // means that the introduction ends with the plus half way through its own jump.
        co_await Wait(JumpTime(*item) / 2);
    }
}

Routine MathAnimation::AnimateOnTarget(Ref<Object> number) {
    co_await Wait(GameHelper::PlayThenIdle(SpineOf(*number), "flip"));
}

Routine MathAnimation::AnimateOnWrong(Ref<Object> number) {
    co_await Wait(GameHelper::PlayThenIdle(SpineOf(*number), "void"));
}

// Valid only once all three figures have been placed, since each is looked up as its shadow's
// first child. Callers rely on the order by index: 0, 2 and 4 are figures, 1 and 3 signs.
std::vector<Ref<Object>> MathAnimation::Equation() const {
    return {&slots[0]->Child(0), sign, &slots[1]->Child(0), equal, &slots[2]->Child(0)};
}

// Each piece is voiced as it jumps to the middle height, and the next waits until it has landed,
// so the sum is heard in reading order. The list is taken by value because the routine outlives
// the call that starts it.
Routine MathAnimation::PutNumbersOnCenter(std::vector<Ref<Object>> list) {
    for (const Ref<Object>& item : list) {
        GameHelper::PlayThenIdle(SpineOf(*item), "jump");
        if (IsSign(*item)) {
            SpeakerController::PlaySign(item->name);
        } else {
            SpeakerController::PlayNumber(NumbersAnimationData::GetNumber(KeyOf(*item)), false, false);
        }
        co_await Wait(StartJumpTime(*item));
        item->MoveYTo(0, JumpTime(*item));
        co_await Wait(JumpTime(*item));
    }
}

Routine MathAnimation::MoveAllNumbersAside() {
    const std::vector<Ref<Object>> equation = Equation();
    co_await PutNumbersOnCenter(equation);

    constexpr float asideTime = 2;
    // The sum rides away on its slot at rest; the rest of the equation walks.
    for (const Ref<Object>& item : {equation[0], sign, equation[2], equal}) {
        SpineOf(*item).SetAnimation(Skeleton::mainTrack, "move", true);
    }
    const float left = GetScreenPosInWorldPoint(leftOffScreen, 0).x;
    const float right = GetScreenPosInWorldPoint(rightOffScreen, 0).x;
    // The shadows are moved, not the figures, which ride along as their children. Both addends and
    // the plus leave to the left, the equals and the sum to the right.
    for (const Ref<Object>& item : {slots[0], slots[1], sign}) {
        item->MoveXTo(left, asideTime).With(Ease::Linear);
    }
    for (const Ref<Object>& item : {equal, slots[2]}) {
        item->MoveXTo(right, asideTime).With(Ease::Linear);
    }
    co_await Wait(1);

    for (const Ref<Object>& item : equation) {
        item->Require<BaseNumber>().isMuted = true;
    }
    // One second has passed already, so this ends three seconds after the start of a two-second
    // slide, with everything at its goal.
    co_await Wait(2);
}

Routine MathAnimation::FinalNumbersAnimation() {
    const std::vector<Ref<Object>> equation = Equation();
    co_await PutNumbersOnCenter(equation);

    Object& runner = characterSide->object();
    characterSide->SetSkin(characterSkins[static_cast<std::size_t>(Random::Range(0, runnerSkins))]);
    characterSide->SetAnimation(Skeleton::mainTrack, "run", true);
    const Vec2 finish = GetScreenPosInWorldPoint(runnerFinish.x, runnerFinish.y);
    // Only x is moved, so the runner keeps the height of its start; the height of the finish
    // counts only towards the duration.
    const Tween run = runner.MoveXTo(finish.x, GetAnimationBetweenObjects(runner.position(), finish, runSpeed));
    SoundsPlayerCustom::PlaySound(AudioManager::controller(), LoadClip(runClip), 1, false);

    // The first addend, the plus and the sum fly up; the second addend and the equals, down.
    constexpr std::array<bool, 5> flyUp{true, true, false, false, true};
    // The row stands at y 0 and the runner a quarter of the height below it. A reach of 0.33 thus
    // leaves about 0.21 heights sideways, as 0.33 squared less 0.25 squared is 0.0464.
    const float reach = GetScreenSizeInWorldPoint(0, runnerReach).y;
    // A piece can stay within reach for several frames; the set keeps it from being knocked again,
    // which would restart its flight.
    std::set<std::size_t> knocked;
    while (run.running()) {
        for (std::size_t i = 0; i < equation.size(); ++i) {
            if (!knocked.contains(i) && Distance(equation[i]->position(), runner.position()) < reach) {
                knocked.insert(i);
                KnockAway(*equation[i], flyUp[i]);
            }
        }
        co_await NextFrame();
    }
}

void MathAnimation::KnockAway(Object& item, bool up) {
    constexpr float knockTime = 1;
    // The sideways shift is a share of the screen's height, so the y of the size is added to x.
    const Vec2 to{item.position().x + GetScreenSizeInWorldPoint(0, knockShift).y,
                  GetScreenPosInWorldPoint(0, up ? knockedUp : knockedDown).y};
    item.MoveTo(to, knockTime);
    item.SpinTo(up ? knockTurn : -knockTurn, knockTime);
}

Vec2 MathAnimation::GetScreenPosInWorldPoint(float x, float y) { return GameHelper::GetScreenWorldPosition(x, y); }

Vec2 MathAnimation::GetScreenSizeInWorldPoint(float x, float y) { return GameHelper::GetScreenWorldSize(x, y); }

// Gives seconds for a speed in half screen heights a second. The y of the top edge serves as half
// the height, which needs y 0 at mid-screen. With a top edge at 5, a way of 20 at speed 2 takes 20
// / 5 / 2 = 2 seconds.
float MathAnimation::GetAnimationBetweenObjects(Vec2 pos1, Vec2 pos2, float speed) {
    return Distance(pos1, pos2) / GetScreenPosInWorldPoint(0, 1).y / speed;
}

}  // namespace tavo
