#pragma once

#include <vector>

#include "engine/core/Random.h"

namespace tavo::inline AppUtils::inline CustomListExtension::ListExtension {

/// Every order can come out, though not all equally often: each swap draws from the whole list.
template <class T>
void Shuffle(std::vector<T>& list) {
    const auto count = static_cast<int>(list.size());
    for (int n = count - 1; n > 0; --n) {
        std::swap(list[Random::Range(0, count)], list[n]);
    }
}

}  // namespace tavo::inline AppUtils::inline CustomListExtension::ListExtension
