/*
 * Checks the reminders that are scheduled when the app is paused and withdrawn when it resumes.
 * The fixture creates the controller and runs one frame, which registers the notification channel;
 * the tests then pause, move the clock and read what the simulated device has scheduled. Each
 * pause schedules two reminders, a single one and a later repeating one, with texts chosen by the
 * interface language. The rest checks how a language name finds its texts and when English takes
 * their place.
 */
#include "parents/notifications/NotificationController.h"
#include "shell/localization/Localization.h"
#include "support/EngineTest.h"

namespace tavo {
namespace {

// Fire times and repeat intervals are in seconds, while the simulated clock runs in milliseconds.
constexpr std::int64_t day = 24 * 60 * 60;
constexpr const char* englishFirst = "The adventures of Tavo Pell and his friends are waiting for you.";
constexpr const char* englishLater = "Tavo Pell and his friends are waiting for you";

/// Lets a test pause it twice in a row, which the engine never passes on.
class Controller : public NotificationController {
public:
    using NotificationController::OnApplicationPause;
};

class Reminders : public EngineTest {
protected:
    // The step runs the controller's first frame, without which no channel would be registered
    // when a test begins.
    Reminders() : controller(Object::Create("[Notification Controller]").Add<Controller>()) { sim.Step(); }

    std::int64_t now() const { return sim.clock.unixMilliseconds / 1000; }
    const std::vector<Notification>& scheduled() const { return sim.device.scheduled; }

    Controller& controller;
};

// The object is still found after another scene is loaded, so the reminders do not depend on the
// scene that created the controller.
TEST_F(Reminders, TheChannelIsRegisteredOnTheFirstFrameAndTheControllerOutlivesTheScene) {
    ASSERT_EQ(sim.device.channels.size(), 1U);
    const NotificationChannel& channel = sim.device.channels[0];
    EXPECT_EQ(channel.id, "channel_id");
    EXPECT_EQ(channel.name, "Default Channel");
    EXPECT_EQ(channel.description, "Generic notifications");
    EXPECT_EQ(channel.importance, 3);

    Scenes::Load("B");
    sim.Step();
    EXPECT_NE(Scenes::Find("[Notification Controller]"), nullptr);
}

TEST_F(Reminders, ThePauseSchedulesTheFirstInThreeDaysAndTheLaterInFourThenWeekly) {
    // Taken before the pause, since both fire times count from the moment of leaving: three days
    // for the first, four for the later one.
    const std::int64_t left = now();
    sim.Pause();
    ASSERT_EQ(scheduled().size(), 2U);
    EXPECT_EQ(sim.device.displayedCancellations, 1);

    const Notification& first = scheduled()[0];
    EXPECT_EQ(first.text, englishFirst);
    EXPECT_EQ(first.fireTime, left + 3 * day);
    EXPECT_FALSE(first.repeatSeconds);
    const Notification& later = scheduled()[1];
    EXPECT_EQ(later.text, englishLater);
    EXPECT_EQ(later.fireTime, left + 4 * day);
    EXPECT_EQ(later.repeatSeconds, 7 * day);
    for (const Notification& reminder : scheduled()) {
        EXPECT_EQ(reminder.channel, "channel_id");
        EXPECT_EQ(reminder.smallIcon, "icon_small");
        EXPECT_EQ(reminder.title, "");
    }

    // Two days is short of the first reminder's three, so both are still pending and it is the
    // resume that must remove them.
    sim.clock.unixMilliseconds += 2 * day * 1000;
    sim.Resume();
    EXPECT_THAT(scheduled(), IsEmpty());
    EXPECT_EQ(sim.device.displayedCancellations, 2);
}

// The second pause comes an hour after the first with no resume between. There must still be two
// reminders, not four, and their times count from the second pause.
TEST_F(Reminders, APauseReplacesTheRemindersOfTheOneBefore) {
    // One minute and 30 seconds make the 90 seconds expected below; one day and two hours make
    // 86400 + 7200 = 93600.
    controller.firstNotificationTimer = {.minutus = 1, .seconds = 30};
    controller.repeatNotificationTimer = {.days = 1, .hours = 2};
    controller.OnApplicationPause(true);
    sim.clock.unixMilliseconds += 3600 * 1000;
    controller.OnApplicationPause(true);

    ASSERT_EQ(scheduled().size(), 2U);
    EXPECT_EQ(scheduled()[0].fireTime, now() + 90);
    EXPECT_EQ(scheduled()[1].fireTime, now() + day + 2 * 3600);
    EXPECT_EQ(sim.device.displayedCancellations, 2);
}

// The two Chinese tables share the first text and differ in the later one, so only the later text
// tells them apart. The last four languages are ones whose reminders appear in English.
TEST_F(Reminders, SpeakTheInterfacesLanguageOrElseEnglish) {
    struct Case {
        std::string_view language;
        std::string_view first;
        std::string_view later;
    };
    const Case cases[] = {
        {"German", "Tavo Pell möchte mit dir spielen!", "Tavo Pell ist gelangweilt. Besuche ihn!"},
        {"Korean", "타보 펠이 그와 함께 하는 게임에 당신을 초대합니다!",
         "타보 펠은 지금 매우 심심합니다. 타보 펠을 찾아가세요!"},
        {"Chinese (Simplified)", "Tavo Pell 想和你一起玩！", "Tavo Pell 好无聊。快来看看他吧！"},
        {"Chinese (Traditional)", "Tavo Pell 想和你一起玩！", "Tavo Pell 好無聊。快來看看他吧！"},
        {"Portuguese (Brazil)", "O Tavo Pell quer brincar com você!", "O Tavo Pell está entediado. Venha visitá-lo!"},
        {"Portuguese", "O Tavo Pell quer brincar contigo!", "O Tavo Pell está aborrecido. Vem visitá-lo!"},
        {"Malay", "Tavo Pell mahu bermain dengan kamu!", "Tavo Pell berasa bosan. Jom lawat dia!"},
        {"Polish", englishFirst, englishLater},
        {"Filipino", englishFirst, englishLater},
        {"Malayalam", englishFirst, englishLater},
        {"Lithuanian", englishFirst, englishLater},
    };
    for (const auto& [language, first, later] : cases) {
        Localization::SetCurrentLanguage(language);
        // Makes sure the language was really taken up, so that an English text below comes from
        // the fallback and not from a name that was ignored.
        ASSERT_EQ(Localization::CurrentLanguage(), language);
        controller.OnApplicationPause(true);
        ASSERT_EQ(scheduled().size(), 2U);
        EXPECT_EQ(scheduled()[0].text, first) << language;
        EXPECT_EQ(scheduled()[1].text, later) << language;
    }
}

TEST_F(Reminders, ABrazilianOrChineseDeviceGetsItsOwnTexts) {
    const std::pair<std::string_view, std::string_view> devices[] = {
        {"pt-BR", "O Tavo Pell quer brincar com você!"},
        {"zh-Hans-CN", "Tavo Pell 想和你一起玩！"},
        {"zh-TW", "Tavo Pell 想和你一起玩！"},
    };
    for (const auto& [locale, first] : devices) {
        sim.device.locale = locale;
        // The language is set from the device by hand, because changing the simulated locale does
        // not by itself change the current language.
        Localization::SetCurrentLanguage(Localization::DeviceLanguage());
        sim.Pause();
        EXPECT_EQ(scheduled()[0].text, first) << locale;
        sim.Resume();
    }
}

// Case does not matter, nor whether words are joined by a hyphen or an underscore. "fillipino" is
// a known name with no text and gives an empty string, whereas an unknown name such as "Klingon"
// gives the English text.
TEST_F(Reminders, ALanguageIsFoundByAnyOfItsNames) {
    const std::pair<std::string_view, std::string_view> names[] = {
        {"portuguese-brazil", "O Tavo Pell quer brincar com você!"},
        {"PORTUGUESE_BRAZIL", "O Tavo Pell quer brincar com você!"},
        {"chinese-traditional", "Tavo Pell 想和你一起玩！"},
        {"Chinese", "Tavo Pell 想和你一起玩！"},
        {"malaysian", "Tavo Pell mahu bermain dengan kamu!"},
        {"german", "Tavo Pell möchte mit dir spielen!"},
        {"fillipino", ""},
        {"Klingon", englishFirst},
    };
    for (const auto& [name, first] : names) {
        EXPECT_EQ(controller.GetLocalizedText("instant-message", name), first) << name;
    }
    // An unknown key gives an empty string; the English fallback is for languages, not for keys.
    EXPECT_EQ(controller.GetLocalizedText("no-such-text", "german"), "");
}

TEST_F(Reminders, EveryTranslationNamesTheMascotInLettersThatTheFontsHave) {
    int translated = 0;
    for (const std::string& language : Localization::LanguageNames(false)) {
        for (const char* key : {"instant-message", "later-message"}) {
            const std::string text = controller.GetLocalizedText(key, language);
            // An empty text belongs to a known language without a translation. It is skipped here,
            // and the count at the end keeps too many from slipping by.
            if (text.empty()) {
                continue;
            }
            ++translated;
            // The name may stand in Latin, Japanese or Korean letters; any one of the three is
            // enough.
            EXPECT_TRUE(text.find("Tavo Pell") != std::string::npos || text.find("タボ・ペル") != std::string::npos ||
                        text.find("타보 펠") != std::string::npos)
                << language << ": " << text;
            EXPECT_TRUE(Platform::typesetter().HasGlyphsFor(text)) << language << ": " << text;
        }
    }
    // Two texts for each of 26 languages make 52. Adding or removing a translation changes this
    // number.
    EXPECT_EQ(translated, 2 * 26) << "the translated tables and the languages that fall back on English";
}

}  // namespace
}  // namespace tavo
