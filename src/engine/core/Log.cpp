/*
 * Sends each line to the sink if one is set, and otherwise to standard error.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace tavo::Log {
namespace {

#ifdef NDEBUG
constexpr bool printDebugLines = false;
#else
constexpr bool printDebugLines = true;
#endif

// Guards both variables below and is held while the sink runs, so a sink must not write to the log
// itself.
std::mutex mutex;
Sink currentSink;
std::string currentScene;

}  // namespace

void SetSink(Sink sink) {
    const std::scoped_lock lock(mutex);
    currentSink = std::move(sink);
}

void SetScene(std::string name) {
    const std::scoped_lock lock(mutex);
    currentScene = std::move(name);
}

void Write(Level level, std::string line) {
    const std::scoped_lock lock(mutex);
    if (level == Level::Fault) {
        line = fmt::format("fault in scene \"{}\": {}", currentScene, line);
    }
    if (currentSink) {
        // A sink gets debug lines in every build; the build type matters only for standard error.
        currentSink(level, line);
    } else if (level != Level::Debug || printDebugLines) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace tavo::Log
