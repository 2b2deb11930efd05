// The floor of the benchmark: a bare program that opens the app's window and draws one picture in it, so that what
// the app costs beyond that can be told apart from what any window on this machine costs.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The window that the app opens: the desktop's shape within 4:3 and 21:9, at this share of it.
constexpr float narrowestShape = 4.0f / 3;
constexpr float widestShape = 21.0f / 9;
constexpr float shareOfDesktop = 0.85f;

int Fail(const char* what) {
    std::fprintf(stderr, "floor: %s: %s\n", what, SDL_GetError());
    return EXIT_FAILURE;
}

}  // namespace

/// usage: floor PICTURE [SECONDS]. Draws PICTURE (a PNG) over the window every frame for SECONDS, or until closed.
int main(int count, char** arguments) {
    if (count < 2) {
        std::fprintf(stderr, "usage: floor PICTURE [SECONDS]\n");
        return 2;
    }
    const double seconds = count > 2 ? std::atof(arguments[2]) : 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return Fail("no display");
    }
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) {
        return Fail("no desktop");
    }
    const float shape =
        std::clamp(static_cast<float>(desktop.w) / static_cast<float>(desktop.h), narrowestShape, widestShape);
    const float height = std::round(std::min(static_cast<float>(desktop.h), static_cast<float>(desktop.w) / shape));
    const int width = static_cast<int>(std::round(height * shape));
    SDL_Window* window =
        SDL_CreateWindow("Tavo Pell Numbers", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(static_cast<float>(width) * shareOfDesktop),
                         static_cast<int>(height * shareOfDesktop), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        return Fail("no renderer");
    }
    SDL_RenderSetLogicalSize(renderer, width, static_cast<int>(height));
    SDL_Texture* picture = IMG_LoadTexture(renderer, arguments[1]);
    if (!picture) {
        return Fail("no picture");
    }
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
    for (bool open = true; open && (seconds <= 0 || SDL_GetTicks64() < end);) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            open = open && event.type != SDL_QUIT;
        }
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
