/*
 * Runs the bake from the command line: four places in fixed order, then settings that the planners
 * look up by name. The errors go to stderr and a summary to stdout, and the exit status tells the
 * calling build whether there were errors.
 */
#include <chrono>
#include <cstdlib>

#include "bake/pipeline/Bake.h"

int main(int argc, char** argv) {
    using namespace tavo::bake;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 4) {
        fmt::print(stderr, "usage: bake CONTENT OUTPUT CACHE TOOL_SOURCES [SETTING=VALUE]...\n");
        return EXIT_FAILURE;
    }
    BakeOptions options{{arguments[0]}, arguments[1], arguments[2], arguments[3]};
    for (auto setting = arguments.begin() + 4; setting != arguments.end(); ++setting) {
        // Splits at the first "=", so a value may hold more of them. A setting given twice keeps
        // its last value.
        const auto equals = setting->find('=');
        options.content.settings[setting->substr(0, equals)] = setting->substr(equals + 1);
    }

    const auto start = std::chrono::steady_clock::now();
    const BakeResult result = Bake(options);
    for (const std::string& error : result.errors) {
        fmt::print(stderr, "{}\n", error);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    fmt::print("bake: {} of {} jobs run in {:.1f} s\n", result.jobsRun, result.jobs, took.count());
    return result.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
