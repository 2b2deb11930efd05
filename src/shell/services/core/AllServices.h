#pragma once

#include <memory>

#include "shell/services/core/IService.h"

namespace tavo::inline TavoPell::inline Services {

/// The locator of the app's long-lived services: one slot for each service interface, shared by the whole
/// process, filled once at start-up and fetched by type.
class AllServices {
public:
    static AllServices& Container() {
        static AllServices _instance;
        return _instance;
    }

    /// The locator keeps the service, in place of any earlier one.
    template <class TService>
    void RegisterSingle(std::unique_ptr<TService> implementation) {
        Implementation<TService>::ServiceInstance = implementation.get();
        Implementation<TService>::owned = std::move(implementation);
    }

    /// A service that something else owns, and that takes itself out with `Unregister` before it goes.
    template <class TService>
    void RegisterSingle(TService& implementation) {
        Implementation<TService>::ServiceInstance = &implementation;
        Implementation<TService>::owned.reset();
    }

    template <class TService>
    void Unregister(const TService& implementation) {
        if (Implementation<TService>::ServiceInstance == &implementation) {
            Implementation<TService>::ServiceInstance = nullptr;
        }
    }

    /// None when no service of that type was registered.
    template <class TService>
    TService* Single() const {
        return Implementation<TService>::ServiceInstance;
    }

private:
    template <class TService>
    struct Implementation {
        static inline TService* ServiceInstance = nullptr;
        static inline std::unique_ptr<TService> owned;
    };

    AllServices() = default;
};

}  // namespace tavo::inline TavoPell::inline Services
