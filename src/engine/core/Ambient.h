#pragma once

#include <stdexcept>

namespace tavo {

/// A service of which the running engine has exactly one. The engine owns it; scripts reach it by `T::Get()`.
template <class T>
class Ambient {
public:
    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

    static T& Get() {
        if (!_current) {
            throw std::logic_error("the engine is not running");
        }
        return static_cast<T&>(*_current);
    }

private:
    friend T;

    Ambient() { _current = this; }
    ~Ambient() { _current = nullptr; }

    static inline Ambient* _current = nullptr;
};

}  // namespace tavo
