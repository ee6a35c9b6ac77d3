#pragma once
// The small number rules of a fight: draws from the one generator and flooring a draw
// into a whole number. Fractional factors go through applyFactor (core/arithmetic.h).
#include <cstdint>

// R(n): a whole number from 0 to n - 1, the floor of random x n.
int drawBelow(int n);
// The greatest whole number not above v, held within the 64-bit range (NaN gives 0).
std::int64_t floorWhole(double v);
