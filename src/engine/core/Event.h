#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace tavo {

/// A list of callbacks, each of which ends with its owner. A change made while the event is being raised
/// counts from the next time.
template <class... Args>
class Event {
public:
    void Subscribe(const Tracked& owner, std::function<void(Args...)> callback) {
        Unsubscribe(nullptr);
        _subscribers.push_back({owner, std::move(callback)});
    }

    void Unsubscribe(const Tracked& owner) { Unsubscribe(&owner); }

    void Raise(Args... args) const {
        for (const Subscriber& subscriber : std::vector(_subscribers)) {
            if (subscriber.owner) {
                Log::Guarded([&] { subscriber.callback(args...); });
            }
        }
    }

private:
    struct Subscriber {
        Ref<const Tracked> owner;
        std::function<void(Args...)> callback;
    };

    void Unsubscribe(const Tracked* owner) {
        std::erase_if(_subscribers, [owner](const Subscriber& s) { return s.owner.get() == owner; });
    }

    std::vector<Subscriber> _subscribers;
};

}  // namespace tavo
