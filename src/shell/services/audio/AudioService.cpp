/*
 * Loads the interface's sound table through the factory, then makes five players and keeps them
 * switched off in a pool.
 */
#include "shell/services/audio/AudioService.h"

namespace tavo::inline TavoPell::inline Services {
namespace {

constexpr int poolSize = 5;

}  // namespace

// The table is loaded through `_factory`, so that member must stay declared before `_soundsData`.
AudioService::AudioService(IGameFactory& factory) : _factory(factory), _soundsData(_factory.LoadSoundsData()) {
    for (int n = 0; n < poolSize; ++n) {
        AudioSource& player = _factory.CreateAudioPlayer();
        _soundsPlayersPool.emplace_back(player);
        player.object().SetActive(false);
    }
}

}  // namespace tavo::inline TavoPell::inline Services
