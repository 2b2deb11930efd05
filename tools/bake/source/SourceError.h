/*
 * Starts the message of an error with "file:line: ", so that whoever catches it needs only what()
 * to show where the source is wrong.
 */
#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace tavo::bake {

/// A place in a source file.
struct Location {
    std::filesystem::path file;
    int line = 1;

    std::string text() const { return fmt::format("{}:{}", file.string(), line); }
};

class SourceError : public std::runtime_error {
public:
    SourceError(const Location& where, const std::string& what) : std::runtime_error(where.text() + ": " + what) {}
};

}  // namespace tavo::bake
