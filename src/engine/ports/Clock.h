#pragma once

#include <cstdint>

namespace tavo {

/// What differs from one run to the next: the date, and the seed of all chance.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t UnixMilliseconds() const = 0;
    virtual std::uint64_t RandomSeed() = 0;
};

}  // namespace tavo
