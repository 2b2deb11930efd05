/*
 * Runs the real main menu through its first showing, its return from a game, scrolling, level
 * options and departures into the games. The fixture writes empty game scenes to a temporary
 * folder and mounts it, so that a departure can really load something. Tests then open the menu,
 * let simulated time pass until touch is on, and drag or tap at world positions.
 * MainMenu::gameLevelId, MainMenu::hasEnteredGame and LevelManager::currentGame are static and
 * steer the menu, so tests set them before the step that reads them.
 */
#include "engine/core/Files.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "games/core/level/LevelManager.h"
#include "shell/menu/MainMenu.h"
#include "shell/sound/BackgroundMusic.h"
#include "support/AppTest.h"

namespace tavo {
namespace {

/// The real menu, with empty scenes standing in for the games, which live in the downloaded bundle.
class Menu : public AppTest {
protected:
    Menu() {
        for (const char* game : {"PickNumbersGame", "TracingGame", "FindNumbersGame", "MathGame", "FinalGame_12",
                                 "Number7_acquaintanceGame"}) {
            std::filesystem::create_directories(games.path() / "scenes");
            EXPECT_TRUE(
                Files::WriteAtomically(games.path() / "scenes" / (std::string(game) + ".scene"), R"({"objects": []})"));
        }
        // Makes the folder's scenes loadable by name, as those of the downloaded bundle would be.
        EXPECT_TRUE(Resources::Mount(games.path()));
        // The intro's, which the switches of the music need.
        Object& music = Object::Create("[Background Music Controller]");
        music.Add<BackgroundMusic>();
        // Launching the menu and loading games replace the scene, and the music object has to
        // outlive that.
        music.KeepAcrossScenes();
    }

    void Open() {
        sim.engine().Launch("MainMenu");
        sim.Step();
    }
    /// Opens the menu and waits for its first showing to end: the train rolls in, Tavo giggles, and the first
    /// wagon comes to the middle.
    void OpenAndWait() {
        Open();
        // The roll-in, the giggle and the scroll to wagon 1 follow one another. Touch is off until
        // the end, so a shorter wait would lose the first drag or tap.
        sim.Run(entrySeconds + tavoTap() + 1.55f);
    }

    static MainMenu& menu() { return *Scenes::Find<MainMenu>(); }
    // Finds an item by its tag, which is "train" or a wagon's number. A missing one throws with
    // its name, so the test fails clearly.
    static Object& Item(const std::string& tag) {
        for (const Ref<Object>& item : Scenes::Find("ScrollView_rect")->children()) {
            if (item->tag == tag) {
                return *item;
            }
        }
        throw std::logic_error("no item " + tag);
    }
    static Object& Wagon(int number) { return Item(std::to_string(number)); }
    static std::string Centre() { return menu().GetCurrentObjectInCenter()->tag; }
    // Read from the skeleton, so the waits follow the animation if its length changes.
    static float tavoTap() { return Item("train").Child("main/main/tavo").Require<Skeleton>().Duration("tap"); }

    static constexpr float entrySeconds = 1.5f;
    TemporaryFolder games;
};

TEST_F(Menu, AtFirstTheTrainRollsInTavoGigglesAndTheFirstWagonComesToTheMiddle) {
    Open();
    sim.Run(0.75f);
    EXPECT_GT(Item("train").position().x, 3) << "still coming in from the right";
    sim.Run(0.8f);
    EXPECT_EQ(Centre(), "train");
    EXPECT_THAT(Heard("main-menu/"), ElementsAre("sounds/main-menu/train_start", "sounds/main-menu/tavo"));
    EXPECT_EQ(Item("train").Child("main/main/tavo").Require<Skeleton>().CurrentAnimation(), "tap");

    // Half a second after the giggle the train is still scrolling to wagon 1, so this tap must not
    // make it depart.
    sim.Run(tavoTap() + 0.5f);
    sim.Tap({0, -1});
    EXPECT_THAT(Heard("main-menu/mm_"), IsEmpty()) << "touch is still off";
    sim.Run(1);
    EXPECT_EQ(Centre(), "1");
    EXPECT_NEAR(Wagon(1).position().x, 0, 1e-3f);
    EXPECT_THAT(Heard("main-menu/train"), ElementsAre(HasSubstr("start"), HasSubstr("end")));
    EXPECT_THAT(Heard("melody"), ElementsAre("sounds/menu-melody"));

    sim.Tap({0, -1});
    EXPECT_THAT(Heard("main-menu/mm_"), ElementsAre("sounds/main-menu/mm_1"));
}

TEST_F(Menu, TheTrainHasTwoEndsThatAThrowCannotPass) {
    OpenAndWait();
    sim.Drag({0, -1}, {6, -1}, 0.05f);
    sim.Run(1.1f);
    EXPECT_EQ(Centre(), "train");

    // Jumps at once to the wagon before the last, so that the fast throw has only one wagon left
    // to go and must stop at 20.
    menu().ScrollToItem(&Wagon(19), false, 0);
    sim.Drag({0, -1}, {-6, -1}, 0.05f);
    sim.Run(1.1f);
    EXPECT_EQ(Centre(), "20");
    EXPECT_NEAR(Wagon(20).position().x, 0, 1e-3f);
    // The next item wraps round from 20 to the train, while asking for a place relative to the
    // centre does not wrap and gives null beyond the end.
    EXPECT_EQ(menu().GetNextObjectToCenter()->tag, "train");
    EXPECT_EQ(menu().GetObjectRelativeToCenter(2), nullptr);

    sim.Drag({0, -1}, {2, -1}, 0.5f);
    sim.Run(1.1f);
    EXPECT_EQ(Centre(), "19") << "a slow drag of a third of a wagon and the throw after it";
}

TEST_F(Menu, AFastThrowToTheLeftCarriesFarButOneToTheRightOnlyThreeWagons) {
    OpenAndWait();
    sim.Drag({0, -1}, {-6, -1}, 0.05f);
    sim.Run(1.1f);
    const int far = std::stoi(Centre());
    // The drag itself moves one wagon. From wagon 1, a throw held to three more would end at 5, so
    // anything above shows that there is no such limit to the left.
    EXPECT_GT(far, 5) << "further than the wagon that the drag went and three more";

    sim.Drag({0, -1}, {6, -1}, 0.05f);
    sim.Run(1.1f);
    // If the first throw ended at 12, this one ends at 8.
    EXPECT_EQ(std::stoi(Centre()), far - 4) << "the wagon that the drag went and three more";
}

TEST_F(Menu, AWagonStartsItsNumbersPathAtTheMenusLevelWhateverWasPlayedLast) {
    struct Case {
        int menuLevel;
        int number;
        std::string scene;
        int level;
    };
    // Menu levels 1 and 2 both begin at the first game with level 1. The last case has no scene to
    // go to, so the menu stays and the level keeps the 2 set below.
    for (const Case& c : {Case{1, 7, "PickNumbersGame", 1}, Case{2, 7, "PickNumbersGame", 1},
                          Case{3, 9, "TracingGame", 3}, Case{4, 2, "FindNumbersGame", 4}, Case{4, 3, "MathGame", 4},
                          Case{5, 12, "FinalGame_12", 5}, Case{5, 13, "MainMenu", 2}}) {
        Scenes::Load("MainMenu");
        sim.Step();
        sim.Run(entrySeconds + tavoTap() + 1.05f);
        MainMenu::gameLevelId = c.menuLevel;
        // None of the departing cases expects level 2, so a level that was not written would show
        // up.
        LevelManager::currentGame = {1, 2};
        menu().ScrollToItem(&Wagon(c.number), false, 0);
        const std::size_t heard = Heard("main-menu/mm_").size();
        sim.Tap({0, -1});
        const bool departs = c.scene != "MainMenu";
        EXPECT_EQ(Heard("main-menu/mm_").size(), heard + (departs ? 1 : 0));
        // Without a departure no sound is added, and the latest one is still that of wagon 12 from
        // the case before.
        EXPECT_EQ(Heard("main-menu/mm_").back(), "sounds/main-menu/mm_" + std::to_string(departs ? c.number : 12));
        sim.Run(1.5f);
        EXPECT_EQ(Scenes::activeName(), c.scene) << c.number << " at " << c.menuLevel;
        EXPECT_EQ(LevelManager::currentGame.level, c.level) << c.number << " at " << c.menuLevel;
    }
    EXPECT_EQ(LevelManager::currentGame.number, 1) << "no game for 13 at the last level: nothing changes";
    // Six of the seven cases depart.
    EXPECT_EQ(Heard("game-melody").size(), 6) << "afresh for each game";

    // Puts the menu's melody back first, so that a switch to the game melody can be heard again.
    // The lesson scene leaves the count at six and the game after it makes seven.
    BackgroundMusic::PlayMainMenuBackgroundMusic(BackgroundMusic::menuMelodyPath);
    Scenes::Load("Number7_acquaintanceGame");
    sim.Step();
    Scenes::Load("FindNumbersGame");
    sim.Step();
    EXPECT_EQ(Heard("game-melody").size(), 7)
        << "a lesson's name holds no game's word, and the find-the-numbers game's does";
}

TEST_F(Menu, TheLevelOptionsSetTheLevelAndShowWhichIsChosen) {
    OpenAndWait();
    // Collects every lit ring instead of looking for one, so two rings lit at once would fail the
    // check as well.
    const auto ringed = [] {
        std::vector<int> levels;
        for (int level : {1, 3, 4, 5}) {
            if (Scenes::Find("options")->Child("level" + std::to_string(level) + "/ring").active()) {
                levels.push_back(level);
            }
        }
        return levels;
    };
    EXPECT_THAT(ringed(), ElementsAre(1));
    // This point lies on the option for level 5. The tap writes the level both to the menu and to
    // the current game.
    sim.Tap({2.04f, 4.56f});
    EXPECT_EQ(MainMenu::gameLevelId, 5);
    EXPECT_EQ(LevelManager::currentGame.level, 5);
    EXPECT_THAT(ringed(), ElementsAre(5));
}

TEST_F(Menu, BackFromAGameTheTrainComesBackToTheNumberWithItsNeighbours) {
    // Both values must be set before the menu opens: the flag selects the return instead of the
    // first showing, and the number decides which wagon is in the middle.
    MainMenu::hasEnteredGame = true;
    LevelManager::currentGame = {20, 5};
    Open();
    EXPECT_EQ(Centre(), "20");
    EXPECT_EQ(menu().GetNextObjectToCenter()->tag, "train");
    // The item is already centred; its child "main" is what starts off the screen and moves in.
    Object& body = Wagon(20).Child("main");
    Object& neighbour = Wagon(19).Child("main");
    EXPECT_LT(body.position().y, -10) << "a screen's height down";
    EXPECT_LT(neighbour.position().x, -15) << "a screen's height to the left";
    EXPECT_EQ(Wagon(20).Child("main/main/left").localRotation(), 90);

    sim.Run(1.4f);
    // At 1.4 seconds a tap is still ignored, and at 2 seconds the wagons are in place and the same
    // tap departs.
    sim.Tap({0, -1});
    EXPECT_THAT(Heard("main-menu/mm_"), IsEmpty()) << "touch is still off";
    sim.Run(0.6f);
    EXPECT_NEAR(body.position().y, -3.8f, 0.06f) << "on the rail, give or take its bobbing";
    EXPECT_NEAR(neighbour.position().x, -5.8f, 1e-3f);
    EXPECT_EQ(Wagon(20).Child("main/main/left").localRotation(), 0);
    EXPECT_EQ(Wagon(18).Child("main/main/right").localRotation(), 0);
    EXPECT_FALSE(MainMenu::hasEnteredGame) << "the next start is a first showing again";

    sim.Tap({0, -1});
    EXPECT_THAT(Heard("main-menu/mm_"), ElementsAre("sounds/main-menu/mm_20"));
}

TEST_F(Menu, EachWagonHasItsColourItsNumberAndItsSoundAndOnlyThoseNearTheScreenAreDrawn) {
    OpenAndWait();
    // The colour is part of the file name, so "purpule" has to be spelt as it is in the resources.
    for (const auto& [number, colour] : {std::pair{1, "green"}, {6, "blue"}, {20, "lime"}, {3, "purpule"}}) {
        Object& wagon = Wagon(number);
        // Compares addresses, which relies on LoadSprite giving the same sprite for the same path.
        EXPECT_EQ(wagon.Child("main/main/carriage").Require<Image>().sprite.get(),
                  LoadSprite(std::string("sprites/menu/mm_carriage_") + colour).get());
        EXPECT_EQ(wagon.Child("main/main/wheel2").Require<Image>().sprite.get(),
                  LoadSprite(std::string("sprites/menu/mm_carriage_wheel_") + colour).get());
        EXPECT_EQ(wagon.Child("main/main/number").Require<Image>().sprite.get(),
                  LoadSprite("sprites/menu/mm_number_" + std::to_string(number)).get());
    }
    // The order falls as the number rises, 200 minus the number at both ends, so a lower number is
    // drawn over a higher one. The train shares the order of wagon 10.
    EXPECT_EQ(Wagon(1).Require<Canvas>().sortingOrder, 199);
    EXPECT_EQ(Wagon(10).Require<Canvas>().sortingOrder, Item("train").Require<Canvas>().sortingOrder);
    EXPECT_EQ(Wagon(20).Require<Canvas>().sortingOrder, 180);
    EXPECT_TRUE(Wagon(1).Child("main/main/left/hook").active());
    EXPECT_FALSE(Wagon(2).Child("main/main/left/hook").active());

    // With wagon 1 in the middle and about 5.8 units between wagons, wagon 4 is some 17 units away
    // and wagon 5 some 23.
    EXPECT_EQ(Wagon(4).Require<CanvasGroup>().alpha, 1);
    EXPECT_EQ(Wagon(5).Require<CanvasGroup>().alpha, 0) << "more than a screen's width away";

    // Moving the content to -100 gives a wheel angle of 35, or 0.35 degrees for each unit to the
    // left. The step lets the wheels follow before they are read.
    Scenes::Find("ScrollView_rect")->Require<UiRect>().SetAnchoredPosition({-100, 0});
    sim.Step();
    EXPECT_FLOAT_EQ(Wagon(2).Child("main/main/wheel1").localRotation(), 35);
    EXPECT_FLOAT_EQ(Item("train").Child("main/main/wheel3").localRotation(), 35);
}

}  // namespace
}  // namespace tavo
