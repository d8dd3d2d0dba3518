/*
 * Rounds a double and clamps it before the cast, since converting an out-of-range double to int is
 * undefined; NaN would pass both comparisons.
 */
#include "gRound.h"

#include <climits>
#include <cmath>

namespace OX::OxCore {

int gRound(double value) {
    if (std::isnan(value))
        return 0;
    const double rounded = std::round(value); // halves away from zero
    if (rounded <= static_cast<double>(INT_MIN))
        return INT_MIN;
    if (rounded >= static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(rounded);
}

} // namespace OX::OxCore
