#pragma once

#include <string>

namespace tavo {

/// What the build was configured with: the app's identifier and version, and the addresses of its hosts.
/// Read from the package once; a package without them gives empty texts.
struct BuildSettings {
    static std::string identifier();
    static std::string productName();
    static std::string version();
    static std::string contentHost();
    static std::string analyticsHost();
    static std::string shelfHost();
    static std::string webHost();
    /// The maker's feedback address without its top-level domain, which follows the store: "feedback@example".
    static std::string contactMailbox();
};

}  // namespace tavo
