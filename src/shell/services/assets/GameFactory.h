#pragma once

#include "engine/audio/AudioSource.h"
#include "shell/services/assets/AssetProvider.h"
#include "shell/services/assets/SoundsData.h"

namespace tavo::inline TavoPell::inline Structure::inline Factory {

/// Makes what the services need from the resources.
class IGameFactory : public IService {
public:
    virtual AudioSource& CreateAudioPlayer() = 0;
    virtual SoundsData LoadSoundsData() = 0;
};

class GameFactory : public IGameFactory {
public:
    /// Every player lives under this object, which is kept for the whole run.
    static constexpr const char* audioObjectName = "_AUDIO_";

    explicit GameFactory(IAssetProvider& assets) : _assets(assets) {}

    /// A new player under "_AUDIO_", which is made if it is missing.
    AudioSource& CreateAudioPlayer() override;
    SoundsData LoadSoundsData() override;

private:
    IAssetProvider& _assets;
};

}  // namespace tavo::inline TavoPell::inline Structure::inline Factory
