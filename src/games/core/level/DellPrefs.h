#pragma once

#include "engine/scene/Component.h"
#include "engine/storage/KeyValueStore.h"

namespace tavo {

/// The stored count of finished final games, and the flag that the final game of 1 was among them.
inline constexpr const char* finishedGamesKey = "SceneFinished";
inline constexpr const char* firstGameFinishedKey = "Scene_1_finish";

/// Forgets the finished games that count towards asking for a rating.
class DellPrefs : public Component {
protected:
    void OnCreated() override {
        KeyValueStore::DeleteKey(firstGameFinishedKey);
        KeyValueStore::DeleteKey(finishedGamesKey);
    }
};

}  // namespace tavo
