#pragma once

#include <cstdint>
#include <iterator>

/// The game's one generator: the same seed gives the same run on every machine.
namespace zt::Random {

void Seed(uint64_t seed);

/// Both ends are included.
float Float(float low, float high);
/// `high` is excluded; an empty range gives `low`.
int Int(int low, int high);
/// A float draw rounded half to even: both ends are included, and come half as often as the values between.
int Rounded(int low, int high);

/// Any element, evenly. Throws for an empty list.
template <class List>
decltype(auto) Pick(const List& list) {
    return list.at(Int(0, static_cast<int>(std::size(list))));
}

/// An element by a rounded draw. Throws for an empty list.
template <class List>
decltype(auto) PickRounded(const List& list) {
    return list.at(Rounded(0, static_cast<int>(std::size(list)) - 1));
}

}  // namespace zt::Random
