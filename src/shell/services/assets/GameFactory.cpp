/*
 * Makes audio players from a template and loads the sounds' data, both through the asset provider.
 */
#include "shell/services/assets/GameFactory.h"

#include "engine/scene/Scenes.h"

namespace tavo::inline TavoPell::inline Structure::inline Factory {
namespace {

constexpr const char* audioPlayerPath = "Prefabs/AudioPlayer";
constexpr const char* soundsDataPath = "Data/SoundsData/data sounds";

}  // namespace

AudioSource& GameFactory::CreateAudioPlayer() {
    Object& player = _assets.Instantiate(audioPlayerPath);
    Object* audio = Scenes::Find(audioObjectName);
    if (!audio) {
        // Reached only when the lookup by name finds no parent; later players join the one made
        // here, which must outlive scene loads to keep them.
        audio = &Object::Create(audioObjectName);
        audio->KeepAcrossScenes();
    }
    player.SetParent(*audio);
    return player.Require<AudioSource>();
}

SoundsData GameFactory::LoadSoundsData() { return _assets.LoadScriptableObject<SoundsData>(soundsDataPath); }

}  // namespace tavo::inline TavoPell::inline Structure::inline Factory
