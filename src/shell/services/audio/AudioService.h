#pragma once

#include "shell/services/assets/GameFactory.h"

namespace tavo::inline TavoPell::inline Services {

class IAudioService : public IService {};

/// A table of the interface's sounds and a pool of idle players, made once at start-up.
class AudioService : public IAudioService {
public:
    explicit AudioService(IGameFactory& factory);

private:
    IGameFactory& _factory;
    SoundsData _soundsData;
    std::vector<Ref<AudioSource>> _soundsPlayersPool;
};

}  // namespace tavo::inline TavoPell::inline Services
