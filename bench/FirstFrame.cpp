// Preloaded into a program, this tells how long it took to show its first frame: at its first present it writes the
// milliseconds since TAVO_BENCH_LAUNCHED (the monotonic clock's nanoseconds at its launch) to the file that
// TAVO_BENCH_FIRST_FRAME names, and ends the program.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static auto* const real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    real(renderer);
    const char* launched = std::getenv("TAVO_BENCH_LAUNCHED");
    const char* report = std::getenv("TAVO_BENCH_FIRST_FRAME");
    if (!launched || !report) {
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long elapsed = now.tv_sec * 1'000'000'000LL + now.tv_nsec - std::atoll(launched);
    if (FILE* file = std::fopen(report, "w")) {
        std::fprintf(file, "%.1f\n", static_cast<double>(elapsed) / 1e6);
        std::fclose(file);
    }
    _exit(EXIT_SUCCESS);
}
