#pragma once

#include <SDL.h>

#include <memory>

#include "engine/ports/Display.h"

namespace tavo {

template <auto Free>
struct FreeWith {
    void operator()(auto* resource) const { Free(resource); }
};

/// Owns what a C library made and frees with `Free`.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// A surface over the bitmap's own pixels.
inline Surface SurfaceOver(Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                      bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace tavo
