#pragma once

#include <stdexcept>

#include "engine/core/Event.h"
#include "engine/storage/KeyValueStore.h"
#include "shell/sound/BoxedValue.h"

namespace tavo::inline AppUtils::inline SoundManager::inline Audio {

/// A bool or float that loads itself from the key-value store and writes itself back at every assignment.
/// A stored value that does not decode gives the default.
template <class T>
class SavableValue {
public:
    Event<> OnChanged;

    SavableValue(std::string playerPrefsPath, T defaultValue)
        : _playerPrefsPath(std::move(playerPrefsPath)), _value(defaultValue), _prevValue(defaultValue) {
        if (_playerPrefsPath.empty()) {
            throw std::invalid_argument("empty playerPrefsPath in savebleValue");
        }
        if (KeyValueStore::HasKey(_playerPrefsPath)) {
            _value = BoxedValue::Decode<T>(KeyValueStore::GetString(_playerPrefsPath)).value_or(defaultValue);
        } else {
            Save();
        }
    }

    T Value() const { return _value; }
    T prevValue() const { return _prevValue; }

    void SetValue(T value) {
        _prevValue = std::exchange(_value, value);
        Save();
        OnChanged.Raise();
    }

private:
    void Save() const { KeyValueStore::SetString(_playerPrefsPath, BoxedValue::Encode(_value)); }

    std::string _playerPrefsPath;
    T _value;
    T _prevValue;
};

}  // namespace tavo::inline AppUtils::inline SoundManager::inline Audio
