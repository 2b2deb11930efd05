#pragma once

namespace tavo::inline TavoPell::inline Structure {

/// Whether the analytics go to the maker's endpoint (true, as the app ships) or to a developer's log host.
struct ProjectData {
    static inline bool productionAnalytics = true;
};

}  // namespace tavo::inline TavoPell::inline Structure
