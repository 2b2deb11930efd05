#pragma once

#include <malloc.h>

namespace tavo {

/// Gives every block of at least this many bytes a mapping of its own.
constexpr int ownMappingBytes = 1 << 18;

/// A picture is decoded into buffers of a quarter of a MiB to several, and its smaller copies, that live for a scene.
/// Left to itself, the C library soon serves such blocks from its heap, where the holes that freed ones leave keep the
/// memory resident: over a long play the app doubles in size. Mapped apart, each block goes back to the system when it
/// is freed. Called once, at start.
inline void MapLargeBlocksApart() { mallopt(M_MMAP_THRESHOLD, ownMappingBytes); }

}  // namespace tavo
