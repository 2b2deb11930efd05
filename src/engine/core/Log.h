#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

/// The debug log. Any thread may write to it.
namespace tavo::Log {

enum class Level {
    Debug,    ///< what happened; silent in a release build
    Warning,  ///< the machine let us down: a full disk, no sound device
    Fault,    ///< our own mistake: a missing child, clip or animation
};

using Sink = std::function<void(Level, std::string_view)>;

/// Sends the lines to `sink` in place of standard error; an empty one restores standard error.
void SetSink(Sink sink);

/// Names the scene that faults are reported against.
void SetScene(std::string name);

void Write(Level level, std::string line);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Fault(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Fault, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs a script's code so that a slip in it costs a logged fault and not the child's game.
template <class Script>
void Guarded(Script&& script) {
    try {
        std::forward<Script>(script)();
    } catch (const std::exception& error) {
        Fault("{}", error.what());
    }
}

}  // namespace tavo::Log
