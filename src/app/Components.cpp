#include "app/Components.h"

#include "games/core/level/BgController.h"
#include "games/core/level/DellPrefs.h"
#include "games/core/numbers/BaseNumber.h"
#include "games/core/voice/LanguageButtonController.h"
#include "games/core/voice/SpeakerController.h"
#include "shell/menu/MainMenu.h"
#include "shell/sound/AudioManager.h"
#include "shell/sound/BackgroundMusic.h"
#include "shell/transition/SceneTransition.h"
#include "shell/utils/BigFileTransfer.h"
#include "shell/utils/CommonAudioClips.h"
#include "shell/utils/FpsStats.h"
#include "shell/utils/OpenUrl.h"
#include "shell/utils/RelativeStreching.h"

namespace tavo {
namespace {

void AddShell(ComponentTable& table) {
    table.Add<AudioManager>("AudioManager");
    table.Add<BackgroundMusic>("BackgroundMusic");
    table.Add<BigFileTransfer>("BigFileTransfer");
    table.Add<CommonAudioClips>("CommonAudioClips");
    table.Add<FpsStats>("FpsStats");
    table.Add<MainMenu>("MainMenu");
    table.Add<MenuLevelOption>("MenuLevelOption");
    table.Add<OpenUrl>("OpenUrl");
    table.Add<RelativeStreching>("RelativeStreching");
    table.Add<SceneTransition>("SceneTransition");
    table.Add<ScrollMenuItem>("ScrollMenuItem");
}

void AddNumberPath(ComponentTable& table) {
    table.Add<BgController>("BgController");
    table.Add<DellPrefs>("DellPrefs");
    table.Add<BaseNumber>("BaseNumber");
    table.Add<LanguageButtonController>("LanguageButtonController");
    table.Add<SpeakerController>("SpeakerController");
}

}  // namespace

ComponentTable AppComponents() {
    ComponentTable table;
    AddShell(table);
    AddNumberPath(table);
    return table;
}

}  // namespace tavo
