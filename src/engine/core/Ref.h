#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace tavo {

/// The base of whatever a `Ref` can point at, and of whatever can own routines, tweens and subscriptions.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

protected:
    /// Empties every handle ahead of the destructor.
    void Expire() { *_alive = false; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// A handle that turns empty when its target is destroyed. Following an empty one throws; the frame loop logs
/// that as a fault and abandons only the handler or routine that did it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _alive(target ? target->Tracked::_alive : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return _alive && *_alive ? _target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* target = get()) {
            return *target;
        }
        throw std::logic_error("an empty handle was followed");
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};

}  // namespace tavo
