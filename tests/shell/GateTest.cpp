/*
 * Drives the parental gate as a user would: Open shows the popup with two counting callbacks, Type
 * and TapOn enter digits, and the counters show which callback ran. The expected sum is read from
 * the MathController at the time of typing, so the tests work whatever task was made. Time matters
 * throughout, because the callbacks come only after a celebration or a closing movement, and
 * several tests check just before and just after that moment. The last two fixtures use other
 * screen shapes.
 */
#include "shell/OverlayFixture.h"
#include "shell/backkey/EscapeButtonClickHandler.h"
#include "shell/gate/ParetalGateTitle.h"
#include "shell/localization/Localization.h"

namespace tavo {
namespace {

// Inherits the constructors of Overlay so that the fixtures for other screen shapes can pass their
// size through.
class Gate : public Overlay {
protected:
    using Overlay::Overlay;

    /// Opens the gate and counts what it calls back.
    void Open() {
        gate().ShowPopup([this] { ++successes; }, [this] { ++failures; }, true);
        // Lets the popup finish swinging in; a tap beside it during that movement is ignored, as a
        // later test shows.
        sim.Run(0.8f);
    }

    MathController& task() { return *gate().mathController; }
    Object& popup() { return gate().popupTransform->object(); }

    int successes = 0;
    int failures = 0;
};

TEST_F(Gate, EverySumHasTwoDigitsToTypeAndAMultipleOfTenOnOneSide) {
    for (int i = 0; i < 500; ++i) {
        task().GenerateMathTask([](bool) {});
        const int sum = task()._answer();
        EXPECT_GE(sum, 21);
        EXPECT_LE(sum, 88);
        // Last digits 0 and 9 are ruled out as well, so 40 and 59 would fail although they lie
        // between 21 and 88.
        EXPECT_THAT(sum % 10, testing::AllOf(testing::Ge(1), testing::Le(8))) << sum;
        EXPECT_TRUE(task()._leftNumber() % 10 == 0 || task()._rightNumber() % 10 == 0);
        // Together with the check before, exactly one side is a multiple of ten: 30 + 47 passes,
        // 30 + 40 fails here, and 33 + 44 fails above.
        EXPECT_TRUE(task()._leftNumber() % 10 != 0 || task()._rightNumber() % 10 != 0);
    }
}

TEST_F(Gate, TheRightSumCallsTheSuccessOnceASecondAfterItsLastDigit) {
    Open();
    // For a sum of 47 this types 4, which must stay as the input without being judged, and the tap
    // on key 7 then completes it.
    Type(task()._answer() / 10);
    EXPECT_EQ(task().input, task()._answer() / 10);
    TapOn(gate().object().Child(fmt::format("popup/keypad/{}", task()._answer() % 10)));
    // The checks at 0.9 and 1.05 seconds enclose the one-second wait before the success call.
    sim.Run(0.9f);
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(gate().isPopupShown);
    sim.Run(0.15f);
    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(gate().isPopupShown);

    // Once it is closed the back key has nothing to leave, and the opening nothing more to call.
    PressBackKey();
    PressBackKey();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    // Two clicks for the two digits and one sound for the right answer; the back keys after the
    // close add none.
    EXPECT_THAT(Heard(), ElementsAre(HasSubstr("click"), HasSubstr("click"), HasSubstr("get")));
}

TEST_F(Gate, ABackKeyDuringTheCelebrationDoesNotUndoARightAnswer) {
    Open();
    Type(task()._answer());
    // Puts the back key inside the second between the right answer and its callback.
    sim.Run(0.1f);
    PressBackKey();
    sim.Run(1);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
}

TEST_F(Gate, AWrongSumShakesTheGateAndAsksAnother) {
    Open();
    const Vec2 rest = popup().localPosition();
    // 99 is wrong for every task, since no sum is above 88.
    Type(99);
    EXPECT_LT(popup().localPosition().x, rest.x);
    EXPECT_FALSE(gate().touchEnabled);
    sim.Run(2);
    EXPECT_THAT(popup().localPosition(), IsAt(rest.x, rest.y));
    EXPECT_TRUE(gate().touchEnabled);
    // -1 stands for nothing typed, which keeps it apart from a typed 0.
    EXPECT_EQ(task().input, -1);
    EXPECT_EQ(successes + failures, 0);
    EXPECT_THAT(Heard("wrong"), testing::SizeIs(1));

    // Reads the answer again, because the wrong one brought a new task. The wrong try called
    // neither callback, so the gate is still open for this one.
    Type(task()._answer());
    sim.Run(1.1f);
    EXPECT_EQ(successes, 1);
}

TEST_F(Gate, ALeadingZeroGivesWayToTheNextDigit) {
    Open();
    Type(0);
    Type(5);
    // The 0 is replaced, so the 5 stands in the tens place and the cursor waits at the ones. The
    // sum is not judged yet, as only one digit counts as typed.
    EXPECT_EQ(task().input, 5);
    EXPECT_EQ(task().numbersImage[MathController::AnswerTens]->sprite, task().numbersSprite[5]);
    EXPECT_EQ(task().activeCursor.get(),
              &task().numbersImage[MathController::AnswerOnes]->object().Child(0).Require<Image>());
    EXPECT_EQ(successes + failures, 0);
}

TEST_F(Gate, EachWayOutCallsTheFailureOnceAtTheEndOfTheClose) {
    const std::vector<std::pair<std::string, std::function<void()>>> ways{
        {"close", [this] { TapOn(gate().closeButton->object()); }},
        {"background", [this] { sim.Tap(Screen::ToWorld({20, 20})); }},
        {"back key", [this] { sim.PressBackKey(); }},
    };
    for (const auto& [name, leave] : ways) {
        successes = failures = 0;
        sim.Run(1);
        Open();
        leave();
        // The close takes between 0.4 and 0.55 seconds, and the failure is called only at its end.
        sim.Run(0.4f);
        EXPECT_EQ(failures, 0) << name;
        sim.Run(0.15f);
        EXPECT_EQ(failures, 1) << name;
        // A back key on a closed gate must not call the failure a second time.
        PressBackKey();
        EXPECT_EQ(failures, 1) << name;
        EXPECT_EQ(successes, 0) << name;
        EXPECT_FALSE(gate().isPopupShown) << name;
        // Closed, it waits with its middle on the screen's right edge, a screen below it.
        const Vec2 screen = gate().canvasScaler->object().Require<UiRect>().size();
        // For a canvas of 2000 by 1000 the resting place is (1000, -1500).
        EXPECT_NEAR(gate().popupTransform->anchoredPosition().x, screen.x / 2, 0.5f) << name;
        EXPECT_NEAR(gate().popupTransform->anchoredPosition().y, -1.5f * screen.y, 0.5f) << name;
        EXPECT_NEAR(popup().localRotation(), 90, 1e-3f) << name;
    }
}

TEST_F(Gate, ATapBesideThePopupWhileItSwingsInDoesNothing) {
    gate().ShowPopup([this] { ++successes; }, [this] { ++failures; }, true);
    sim.Run(0.2f);
    sim.Tap(Screen::ToWorld({20, 20}));
    // Longer than a close takes, so a tap that had wrongly started one would have called the
    // failure by now.
    sim.Run(1.5f);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(gate().isPopupShown);
}

TEST_F(Gate, ASecondOpeningTakesThePlaceOfTheFirst) {
    int firstCalls = 0;
    gate().ShowPopup([&] { ++firstCalls; }, [&] { ++firstCalls; }, true);
    // The first opening is still swinging in when the second replaces it. Its callbacks are
    // dropped, and not even its failure is called.
    sim.Run(0.3f);
    Open();
    Type(task()._answer());
    sim.Run(1.1f);
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(successes, 1);
}

TEST_F(Gate, AGateMadeLaterRemovesItselfAndTheFirstStaysInCharge) {
    Object& second = Template{"shell/gate/ParentalGate"}.Instantiate();
    // Taken before the step, since the plain reference is no longer valid once the object has
    // removed itself.
    const Ref<Object> copy = second;
    sim.Step();
    EXPECT_FALSE(copy);
    Open();
    EXPECT_TRUE(gate().isPopupShown);
}

TEST_F(Gate, TheTitleIsTheExactLanguagesOrElseEnglish) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Portuguese (Brazil)", "Resolva o problema para continuar"},
        {"Portuguese", "Resolve o exercício para continuares"},
        {"Malayalam", "Solve the problem to continue"},
    };
    for (const auto& [language, title] : cases) {
        Localization::SetCurrentLanguage(language);
        EXPECT_EQ(ParetalGateTitle::GetDefaultLanguageQuitTitle(), title) << language;
    }
}

class GateOnAPhoneHeldUpright : public Gate {
protected:
    GateOnAPhoneHeldUpright() : Gate({1080, 1920}) {}
};

TEST_F(GateOnAPhoneHeldUpright, MatchesTheWidth) {
    // Zero marks the axis that is not used: 940 units span the 1080 pixels of width, about 1.15
    // pixels to a unit.
    EXPECT_EQ(gate().canvasScaler->referenceResolution(), (Vec2{940, 0}));
    EXPECT_EQ(gate().canvasScaler->matchHeight(), 0);
}

class GateOnATablet : public Gate {
protected:
    GateOnATablet() : Gate({1600, 1200}) {}
};

TEST_F(GateOnATablet, MatchesTheHeightAndStillOpens) {
    // Here the height counts: 1170 units span 1200 pixels, about 1.03 pixels to a unit.
    EXPECT_EQ(gate().canvasScaler->referenceResolution(), (Vec2{0, 1170}));
    EXPECT_EQ(gate().canvasScaler->matchHeight(), 1);
    Open();
    Type(task()._answer());
    sim.Run(1.1f);
    EXPECT_EQ(successes, 1);
}

}  // namespace
}  // namespace tavo
