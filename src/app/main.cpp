/*
 * Launches the app's first scene on the desktop, and turns an escaping exception into a message
 * and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/Components.h"
#include "engine/loop/Engine.h"
#include "platform/desktop/DesktopPlatform.h"

int main() {
    try {
        // Declared before the engine, and so destroyed after it, because the engine is built on
        // its ports.
        tavo::DesktopPlatform desktop("Tavo Pell Numbers", "io.tavopell.numbers");
        tavo::Engine engine(desktop.ports(), tavo::AppComponents());
        engine.Launch(tavo::firstScene);
        desktop.Run(engine);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tavo-numbers: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
