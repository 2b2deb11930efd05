/*
 * Builds the train, plays its entrance, and turns a tap on the middle wagon into a game scene. The
 * first frame creates the items and then starts one of two routines, the intro or the return from
 * a game; touch stays off until that routine turns it on again. A tap writes the number and level
 * to LevelManager::currentGame, plays the departure and loads the scene. What must outlive the
 * scene change is static: hasEnteredGame, gameLevelId, and the owner of the handler that starts
 * the game's music and buttons.
 */
#include "shell/menu/MainMenu.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/loop/Prefetch.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "games/core/level/LevelManager.h"
#include "parents/shelf/ShelfCanvasController.h"
#include "shell/buttons/InitializedPrefabs.h"
#include "shell/buttons/UIGameButtons.h"
#include "shell/sound/AudioManager.h"
#include "shell/sound/BackgroundMusic.h"
#include "shell/sound/SoundsPlayerCustom.h"
#include "shell/utils/ScreenUtils.h"

namespace tavo {
namespace {

constexpr int wagonCount = 20;
constexpr float wagonSpacing = 0;

/// The locomotive is drawn under the first wagons and over the last ones, each wagon over the one behind it.
constexpr int locomotiveOrder = 190;
constexpr int wagonOrderBase = 200;
/// Neighbours bob in turn.
constexpr float bobDelayOfEven = 1;

constexpr float entrySeconds = 1.5f;
constexpr float toFirstWagonSecondsEach = 1.5f;
constexpr float returnScrollSpeed = 0.3f;

/// A scene whose name holds one of these is a game, with the game melody and the game buttons.
constexpr std::array<std::string_view, 7> gameSceneWords{"Pick", "Final",        "Tracing",    "Tap",
                                                         "Math", "Acquaintance", "FindNumbers"};

// Null when there is no overlay, which both callers check.
UIGameButtons* GameButtons() {
    InitializedPrefabs* overlay = InitializedPrefabs::Instance();
    return overlay ? overlay->uiButtonsControllers.get() : nullptr;
}

void ShowMenuButtons(bool shown) {
    if (UIGameButtons* buttons = GameButtons()) {
        buttons->EnableMenuButtons(shown, true);
    }
    // The background is only switched on here; hiding the buttons leaves it as it is.
    if (InitializedPrefabs* overlay = InitializedPrefabs::Instance(); shown && overlay && overlay->bg) {
        overlay->bg->SetActive(true);
    }
}

void ShowGameButtons() {
    if (UIGameButtons* buttons = GameButtons()) {
        buttons->EnableGameButtons(true, true);
    }
}

void HideShelf() {
    if (ShelfCanvasController::instance) {
        ShelfCanvasController::instance->HideShelf();
    }
}

void OnSceneLoaded(const std::string& name) {
    // The words are matched anywhere in the name and with their case. "MainMenu" holds none of
    // them, so coming back to the menu does not start the game melody.
    if (std::ranges::any_of(gameSceneWords,
                            [&name](std::string_view word) { return name.find(word) != std::string::npos; })) {
        BackgroundMusic::PlayGameBackgroundMusic(BackgroundMusic::gameMelodyPath);
        ShowGameButtons();
    }
}

/// Owns the handler of game scenes, which stays for the whole run once the menu has first handed over to a game.
const Tracked& gameSceneHandler() {
    static const Tracked owner;
    return owner;
}

void PlayOnce(const Clip& clip) { SoundsPlayerCustom::PlaySound(AudioManager::controller(), clip); }

}  // namespace

void MainMenu::Describe(Fields& fields) {
    MenuScrollview::Describe(fields);
    fields("_mainTrain", _mainTrain);
    fields("_nextTrain", _nextTrain);
    fields("trainMoveStartSound", trainMoveStartSound);
    fields("trainMoveEndSound", trainMoveEndSound);
    fields("levelOptions", levelOptions);
}

MainMenu::PathStart MainMenu::PathStartFor(int levelId, int number) {
    switch (levelId) {
        case LevelManager::tracingLevel: return {LevelManager::GetTracingGame(), levelId};
        case LevelManager::mathLevel: return {LevelManager::GetMathLevelGame(number), levelId};
        case LevelManager::finalLevel: return {LevelManager::GetFinalGame(number), levelId};
        // The level returned is the lesson's and not the id asked for, so that OnItemClicked
        // stores a level that fits the scene.
        default: return {LevelManager::GetPickNumberGame(), LevelManager::lessonLevel};
    }
}

void MainMenu::OnLevelOptionButtonPressed(int id) {
    gameLevelId = id;
    LevelManager::currentGame.level = id;
    ShowLevelOptions();
}

void MainMenu::ShowLevelOptions() const {
    for (const Ref<MenuLevelOption>& option : levelOptions) {
        option->Show(option->level == gameLevelId, true);
    }
}

void MainMenu::OnFirstFrame() {
    CreateMenuItem();
    BackgroundMusic::PlayMainMenuBackgroundMusic(BackgroundMusic::menuMelodyPath);
    ShowMenuButtons(true);
    for (const Ref<MenuLevelOption>& option : levelOptions) {
        option->Show(option->level == gameLevelId, false);
        option->object().Require<Button>().onClick.Subscribe(
            *this, [this, level = option->level] { OnLevelOptionButtonPressed(level); });
    }
    SetTouchEnabled(false);
    if (hasEnteredGame) {
        // Index 0 of menuItems is the locomotive, so a wagon's number is also its index. The clamp
        // keeps it on a wagon: 0 becomes 1, and 25 becomes 20. The scroll comes before the return
        // routine, which animates the items around the middle one it sets.
        const int number = std::clamp(LevelManager::currentGame.number, 1, wagonCount);
        ScrollToItem(&menuItems[static_cast<std::size_t>(number)]->object(), false, returnScrollSpeed);
        StartRoutine(OnReturnToSceneFromGame());
    } else {
        StartRoutine(IntroAnimation());
    }
    hasEnteredGame = false;
    for (const Ref<ScrollMenuItem>& item : menuItems) {
        menuItemsCanvasGroup.emplace_back(item->object().GetOrAdd<CanvasGroup>());
    }
}

void MainMenu::CreateMenuItem() {
    ScrollMenuItem& train = _nextTrain.Instantiate(&object()).Require<ScrollMenuItem>();
    train.object().tag = ScrollMenuItem::trainTag;
    menuItems.emplace_back(train);
    train.Start();
    train.AnimateTrainIdle();
    for (int number = 1; number <= wagonCount; ++number) {
        ScrollMenuItem& wagon = _mainTrain.Instantiate(&object()).Require<ScrollMenuItem>();
        wagon.Setup(number);
        menuItems.emplace_back(wagon);
    }

    std::vector<Ref<Object>> objects;
    std::ranges::transform(menuItems, std::back_inserter(objects), [](const auto& item) { return &item->object(); });
    // This renames the items by their place, so the locomotive becomes "1" and wagon 5 becomes
    // "6". A wagon's number is therefore read from its tag and not from its name.
    CreateScrollView(objects, wagonSpacing);

    for (std::size_t i = 0; i < menuItems.size(); ++i) {
        ScrollMenuItem& item = *menuItems[i];
        item.StartRoutine(item.SetUpDownAnimation(i % 2 == 0 ? bobDelayOfEven : 0));
        // Set after CreateScrollView, which gives each item the same order. Wagon 1 gets 199 and
        // lies over the locomotive's 190, while wagon 20 gets 180 and lies under it.
        item.object().Require<Canvas>().sortingOrder = i == 0 ? locomotiveOrder : wagonOrderBase - static_cast<int>(i);
    }
    // The first wagon's coupling carries the hook that reaches the locomotive.
    menuItems[1]->object().Child("main/main/left").Child(0).SetActive(true);
}

Routine MainMenu::IntroAnimation() {
    // The resting place is read before the strip is moved off to the right by one screen width.
    // That width is converted to canvas units: 1920 pixels at 2 pixels per unit are 960 units.
    const Vec2 end = content().anchoredPosition();
    PlayOnce(trainMoveStartSound);
    const float screenWidth = ScreenUtils::ScreenWidthInPixels() / Canvas::PixelsPerUnitAt(object());
    content().SetAnchoredPosition(end + Vec2{screenWidth, 0});
    content().AnchoredMoveTo(end, entrySeconds).With(Ease::OutSine);
    co_await Wait(entrySeconds);
    co_await OnTapTrain();
}

Routine MainMenu::OnTapTrain() {
    SetTouchEnabled(false);
    co_await locomotive().AnimationTrainTap();
    // In a horizontal strip the first wagon lies one item's length along, so this scroll takes 1 x
    // 1.5 seconds. Touch returns one second after it starts, and a press from then on stops the
    // strip where it is.
    ScrollToItem(&menuItems[1]->object(), true, toFirstWagonSecondsEach);
    PlayOnce(trainMoveEndSound);
    co_await Wait(1);
    SetTouchEnabled(true);
}

void MainMenu::OnItemClicked(Object* item) {
    // Null comes for a tap on anything but the item in the middle, since FindItem returns no
    // other.
    if (!item) {
        return;
    }
    if (item->tag == ScrollMenuItem::trainTag) {
        StartRoutine(OnTapTrain());
        return;
    }
    // The tag has to begin with the wagon's number: from_chars leaves the 0 in place when it finds
    // no digits.
    int number = 0;
    std::from_chars(item->tag.data(), item->tag.data() + item->tag.size(), number);
    const PathStart start = PathStartFor(gameLevelId, number);
    // Tested before anything is changed, so that a scene that cannot be loaded leaves the menu
    // open to touch and currentGame as it was.
    if (!Scenes::CanLoad(start.scene)) {
        return;
    }
    // The level too, so that a game opened from here speaks its own task and not that of the last one played.
    LevelManager::currentGame = {number, start.level};
    SetTouchEnabled(false);
    StartRoutine(ActionOnPackChosen(start.scene));
    HideShelf();
}

// The name is taken by value because the routine goes on after its caller has returned; a
// reference would dangle once the wait is over.
Routine MainMenu::ActionOnPackChosen(std::string sceneName) {
    hasEnteredGame = true;
    Prefetch({.scenes = LevelManager::ScenesOpening(sceneName, LevelManager::currentGame.number)});
    ShowMenuButtons(false);
    if (ScrollMenuItem* centred = ItemOf(GetCurrentObjectInCenter())) {
        StartRoutine(centred->AnimationDown(true));
        centred->OnClickCarrige();
    }
    for (ScrollMenuItem* before : Neighbours(-1)) {
        StartRoutine(before->AnimationToLeft(true));
    }
    for (ScrollMenuItem* after : Neighbours(1)) {
        StartRoutine(after->AnimationToRight(true));
    }
    co_await Wait(1.5f);
    // The owner is the same object at each handover, so dropping its earlier subscription first
    // keeps the handler from running twice for one scene after a second game.
    Scenes::Get().loaded.Unsubscribe(gameSceneHandler());
    Scenes::Get().loaded.Subscribe(gameSceneHandler(), OnSceneLoaded);
    Scenes::Load(sceneName);
}

Routine MainMenu::OnReturnToSceneFromGame() {
    if (ScrollMenuItem* centred = ItemOf(GetCurrentObjectInCenter())) {
        StartRoutine(centred->AnimationDown(false));
        StartRoutine(centred->AnimationUp(true));
    }
    for (ScrollMenuItem* before : Neighbours(-1)) {
        StartRoutine(before->AnimationToLeft(false));
        StartRoutine(before->AnimationFromLeft(true));
    }
    for (ScrollMenuItem* after : Neighbours(1)) {
        StartRoutine(after->AnimationToRight(false));
        StartRoutine(after->AnimationFromRight(true));
    }
    // Touch has been off since the first frame, and comes back only after this wait.
    co_await Wait(1.5f);
    SetTouchEnabled(true);
}

std::vector<ScrollMenuItem*> MainMenu::Neighbours(int side) const {
    std::vector<ScrollMenuItem*> items;
    // With wagon 1 in the middle, side -1 gives just the locomotive, as the place two before is
    // off the strip. With wagon 20 there, side 1 wraps round to the locomotive and finds nothing
    // beyond it.
    for (Object* neighbour :
         {side < 0 ? GetPreviousObjectToCenter() : GetNextObjectToCenter(), GetObjectRelativeToCenter(2 * side)}) {
        if (ScrollMenuItem* item = ItemOf(neighbour)) {
            items.push_back(item);
        }
    }
    return items;
}

void MainMenu::OnFrame() {
    const Vec2 middle = GetScreenInWorldPoint(0.5f, 0.5f);
    const float farthestShown = ScreenUtils::ScreenWidth(1);
    // The groups are filled at the end of the first frame's setup, in the order of menuItems, so
    // one index serves both; until then the loop does nothing.
    for (std::size_t i = 0; i < menuItemsCanvasGroup.size(); ++i) {
        const float distance = Distance(menuItems[i]->object().position(), middle);
        menuItemsCanvasGroup[i]->alpha = distance > farthestShown ? 0 : 1;
    }
}

}  // namespace tavo
