/*
 * Fills the table through which scene data reaches the app's component classes by name.
 * AppComponents makes an empty table and passes it by reference to four helpers, which each add
 * one area of the app: the shell, the number games, the final games and the parents' part. Every
 * entry ties a C++ type to a string. The compiler checks the type but not the string, so a
 * mistyped string still builds. The program's entry point hands the finished table to the engine
 * as it constructs it.
 */
#include "app/Components.h"

#include "games/core/balloons/FinalParticles.h"
#include "games/core/level/BgController.h"
#include "games/core/level/DellPrefs.h"
#include "games/core/numbers/BaseNumber.h"
#include "games/core/voice/LanguageButtonController.h"
#include "games/core/voice/SpeakerController.h"
#include "games/final/game1/FinalGame1.h"
#include "games/final/game10/FinalGame10.h"
#include "games/final/game11/FinalGame11.h"
#include "games/final/game12/FinalGame12.h"
#include "games/final/game13/FinalGame13.h"
#include "games/final/game14/FinalGame14.h"
#include "games/final/game15/FinalGame15.h"
#include "games/final/game16/FinalGame16.h"
#include "games/final/game17/FinalGame17.h"
#include "games/final/game18/FinalGame18.h"
#include "games/final/game19/FinalGame19.h"
#include "games/final/game2/FinalGame2.h"
#include "games/final/game20/FinalGame20.h"
#include "games/final/game3/FinalGame3.h"
#include "games/final/game4/FinalGame4.h"
#include "games/final/game5/FinalGame5.h"
#include "games/final/game6/FinalGame6.h"
#include "games/final/game7/FinalGame7.h"
#include "games/final/game8/FinalGame8.h"
#include "games/final/game9/FinalGame9.h"
#include "games/path/find/FindNumberAnimation.h"
#include "games/path/find/FindNumbersGame.h"
#include "games/path/lessons/Number10Acquaintance.h"
#include "games/path/lessons/Number11Acquaintance.h"
#include "games/path/lessons/Number12Acquaintance.h"
#include "games/path/lessons/Number13Acquaintance.h"
#include "games/path/lessons/Number14Acquaintance.h"
#include "games/path/lessons/Number15Acquaintance.h"
#include "games/path/lessons/Number16Acquaintance.h"
#include "games/path/lessons/Number17Acquaintance.h"
#include "games/path/lessons/Number18Acquaintance.h"
#include "games/path/lessons/Number19Acquaintance.h"
#include "games/path/lessons/Number1Acquaintance.h"
#include "games/path/lessons/Number20Acquaintance.h"
#include "games/path/lessons/Number2Acquaintance.h"
#include "games/path/lessons/Number3Acquaintance.h"
#include "games/path/lessons/Number4Acquaintance.h"
#include "games/path/lessons/Number5Acquaintance.h"
#include "games/path/lessons/Number6Acquaintance.h"
#include "games/path/lessons/Number7Acquaintance.h"
#include "games/path/lessons/Number8Acquaintance.h"
#include "games/path/lessons/Number9Acquaintance.h"
#include "games/path/math/MathAnimation.h"
#include "games/path/math/MathGame.h"
#include "games/path/pick/NumberSpineController.h"
#include "games/path/pick/TapOnNumbers.h"
#include "games/path/tracing/CommonTracingParticle.h"
#include "games/path/tracing/TracingNumberGame.h"
#include "parents/gate/ParentalGate.h"
#include "parents/languages/ChangeLanguage.h"
#include "parents/languages/IfLanguage.h"
#include "parents/languages/Locale.h"
#include "parents/notifications/NotificationController.h"
#include "parents/page/PageText.h"
#include "parents/page/PageWidgets.h"
#include "parents/page/ParentalPage.h"
#include "parents/page/Settings.h"
#include "parents/rateus/RateUs.h"
#include "parents/shelf/ShelfCanvasController.h"
#include "parents/shelf/ShelfScene.h"
#include "shell/backkey/EscapeButtonClickHandler.h"
#include "shell/bundles/AssetBundleManager.h"
#include "shell/bundles/ClearCache.h"
#include "shell/bundles/MenuItemController.h"
#include "shell/buttons/InitializedPrefabs.h"
#include "shell/gate/ParentalGateMath.h"
#include "shell/gate/ParetalGateTitle.h"
#include "shell/menu/MainMenu.h"
#include "shell/quit/QuitGameTitle.h"
#include "shell/services/GameBootstrapper.h"
#include "shell/sound/AudioManager.h"
#include "shell/sound/BackgroundMusic.h"
#include "shell/startup/CustomIntroScene.h"
#include "shell/startup/FillTip.h"
#include "shell/startup/IntroScene.h"
#include "shell/transition/SceneTransition.h"
#include "shell/utils/BigFileTransfer.h"
#include "shell/utils/CommonAudioClips.h"
#include "shell/utils/FpsStats.h"
#include "shell/utils/OpenUrl.h"
#include "shell/utils/RelativeStreching.h"

namespace tavo {
namespace {

// The strings are written by hand and not taken from the types, so renaming a class leaves its
// entry's string as it was, and scene data that uses the string still agrees with the table.
// Changing a string means changing that data too. A new class needs its header among the includes,
// since a type must be declared before it can be a template argument.
void AddShell(ComponentTable& table) {
    table.Add<AssetBundleManager>("AssetBundleManager");
    table.Add<AudioManager>("AudioManager");
    table.Add<BackgroundMusic>("BackgroundMusic");
    table.Add<BigFileTransfer>("BigFileTransfer");
    table.Add<ClearCache>("ClearCache");
    table.Add<MenuItemController>("MenuItemController");
    table.Add<CommonAudioClips>("CommonAudioClips");
    table.Add<CustomIntroScene>("CustomIntroScene");
    table.Add<FillTip>("FillTip");
    table.Add<EscapeButtonClickHandler>("EscapeButtonClickHandler");
    // No include bears the name GameSettings; the class is declared by way of another header. The
    // same holds for MathController, QuitGamePopup, GameRunner, SystemButtonBack, UIGameButtons,
    // MenuLevelOption and ScrollMenuItem, so an include may be needed for more than the class it
    // is named after.
    table.Add<GameSettings>("GameSettings");
    table.Add<InitializedPrefabs>("InitializedPrefabs");
    table.Add<MathController>("MathController");
    table.Add<ParentalGateMath>("ParentalGateMath");
    table.Add<ParetalGateTitle>("ParetalGateTitle");
    table.Add<QuitGamePopup>("QuitGamePopup");
    table.Add<QuitGameTitle>("QuitGameTitle");
    table.Add<FpsStats>("FpsStats");
    table.Add<GameBootstrapper>("GameBootstrapper");
    table.Add<GameRunner>("GameRunner");
    // This string names a component. The constant firstScene has the same text but names a scene,
    // so a change to one does not carry over to the other.
    table.Add<IntroScene>("IntroScene");
    // AddParents enters this class a second time, as "OpenURL". The two names differ only in the
    // case of the last letters, so a search for one that heeds case misses the other.
    table.Add<OpenUrl>("OpenUrl");
    table.Add<RelativeStreching>("RelativeStreching");
    table.Add<SceneTransition>("SceneTransition");
    table.Add<SystemButtonBack>("SystemButtonBack");
    table.Add<UIGameButtons>("UIGameButtons");
    table.Add<MainMenu>("MainMenu");
    table.Add<MenuLevelOption>("MenuLevelOption");
    table.Add<ScrollMenuItem>("ScrollMenuItem");
}

// Each class in this group has a header of its own name under games/core or games/path, so a
// missing include is quickly found from the entry.
void AddNumberPath(ComponentTable& table) {
    table.Add<BgController>("BgController");
    table.Add<DellPrefs>("DellPrefs");
    table.Add<BaseNumber>("BaseNumber");
    // Its header lies under games/core/balloons, which puts it in this group and not with the
    // final games, whatever its name suggests.
    table.Add<FinalParticles>("FinalParticles");
    table.Add<LanguageButtonController>("LanguageButtonController");
    table.Add<SpeakerController>("SpeakerController");
    table.Add<FindNumberAnimation>("FindNumberAnimation");
    table.Add<FindNumbersGame>("FindNumbersGame");
    // All twenty Acquaintance classes, 1 to 20, are entered, but not in numerical order: the run
    // begins 5, 4, 1, 2, 3, 7, 8, 11. To learn whether one is present, search for its number
    // instead of looking between its neighbours.
    table.Add<Number5Acquaintance>("Number5Acquaintance");
    table.Add<Number4Acquaintance>("Number4Acquaintance");
    table.Add<Number1Acquaintance>("Number1Acquaintance");
    table.Add<Number2Acquaintance>("Number2Acquaintance");
    table.Add<Number3Acquaintance>("Number3Acquaintance");
    table.Add<Number7Acquaintance>("Number7Acquaintance");
    table.Add<Number8Acquaintance>("Number8Acquaintance");
    table.Add<Number11Acquaintance>("Number11Acquaintance");
    table.Add<Number16Acquaintance>("Number16Acquaintance");
    table.Add<Number19Acquaintance>("Number19Acquaintance");
    table.Add<Number12Acquaintance>("Number12Acquaintance");
    table.Add<Number13Acquaintance>("Number13Acquaintance");
    table.Add<Number15Acquaintance>("Number15Acquaintance");
    table.Add<Number6Acquaintance>("Number6Acquaintance");
    table.Add<Number9Acquaintance>("Number9Acquaintance");
    table.Add<Number10Acquaintance>("Number10Acquaintance");
    table.Add<Number14Acquaintance>("Number14Acquaintance");
    table.Add<Number17Acquaintance>("Number17Acquaintance");
    table.Add<Number18Acquaintance>("Number18Acquaintance");
    table.Add<Number20Acquaintance>("Number20Acquaintance");
    table.Add<MathAnimation>("MathAnimation");
    table.Add<MathGame>("MathGame");
    table.Add<NumberSpineController>("NumberSpineController");
    table.Add<TapOnNumbers>("TapOnNumbers");
    table.Add<TracingNumberGame>("TracingNumberGame");
    table.Add<CommonTracingParticle>("CommonTracingParticle");
}

// FinalGame1 to FinalGame20 are all here, again out of numerical order: 15 follows 19, and 20
// stands between 2 and 3.
void AddFinalGames(ComponentTable& table) {
    table.Add<FinalGame10>("FinalGame10");
    table.Add<FinalGame11>("FinalGame11");
    table.Add<FinalGame12>("FinalGame12");
    table.Add<FinalGame13>("FinalGame13");
    table.Add<FinalGame14>("FinalGame14");
    table.Add<FinalGame16>("FinalGame16");
    table.Add<FinalGame18>("FinalGame18");
    table.Add<FinalGame17>("FinalGame17");
    table.Add<FinalGame19>("FinalGame19");
    table.Add<FinalGame15>("FinalGame15");
    // This class has no include of its own name; its declaration arrives through one of the other
    // headers.
    table.Add<LomiraInfoNumber10>("LomiraInfoNumber10");
    table.Add<FinalGame1>("FinalGame1");
    table.Add<FinalGame2>("FinalGame2");
    table.Add<FinalGame20>("FinalGame20");
    table.Add<FinalGame3>("FinalGame3");
    table.Add<FinalGame4>("FinalGame4");
    table.Add<FinalGame5>("FinalGame5");
    table.Add<FinalGame6>("FinalGame6");
    table.Add<FinalGame7>("FinalGame7");
    table.Add<FinalGame8>("FinalGame8");
    table.Add<FinalGame9>("FinalGame9");
    table.Add<FinalGame10>("FinalGame10");
    table.Add<LomiraInfoNumber10>("LomiraInfoNumber10");
}

// Many classes here share a header with others, so the list is longer than the includes under
// parents/ would suggest.
void AddParents(ComponentTable& table) {
    table.Add<ChangeLanguage>("ChangeLanguage");
    table.Add<ParentalGate>("ParentalGate");
    table.Add<IfLanguage>("IfLanguage");
    table.Add<LocaleSample>("LocaleSample");
    table.Add<ForParentsController>("ForParentsController");
    table.Add<ParentalPageMenu>("ParentalPageMenu");
    // ShelfData.h is not included directly; the declaration comes in through another header. Code
    // can also attach this component by its type, as the shelf's fuzz test does, and then gives no
    // string.
    table.Add<ShelfData>("ShelfData");
    table.Add<ShelfCanvasController>("ShelfCanvasController");
    table.Add<CustomShelfBadgeController>("CustomShelfBadgeController");
    table.Add<ShelfSceneController>("ShelfSceneController");
    table.Add<ShelfScene>("ShelfScene");
    table.Add<ShelfItem>("ShelfItem");
    table.Add<ShelfForParents>("ShelfForParents");
    table.Add<CollapsableMenu>("CollapsableMenu");
    table.Add<ButtonSwitcher>("ButtonSwitcher");
    table.Add<InheritRectSize>("InheritRectSize");
    table.Add<StrechImage>("StrechImage");
    table.Add<StrechRectRelativeTo>("StrechRectRelativeTo");
    table.Add<SettingsController>("SettingsController");
    table.Add<LinkOpener>("LinkOpener");
    // A class of its own, not a further name for OpenUrl.
    table.Add<OpenUrlByPlatform>("OpenUrlByPlatform");
    table.Add<PageText>("PageText");
    // The parents' page calls the shell's link button by this name.
    table.Add<OpenUrl>("OpenURL");
    table.Add<NotificationController>("NotificationController");
    table.Add<RateUs>("RateUs");
}

}  // namespace

// Each call starts from an empty table and fills it afresh, with nothing kept between calls. The
// helpers sit in an unnamed namespace, so other files can reach them only through here, and a new
// helper adds nothing until it is called below.
ComponentTable AppComponents() {
    ComponentTable table;
    AddShell(table);
    AddNumberPath(table);
    AddFinalGames(table);
    AddParents(table);
    return table;
}

}  // namespace tavo
