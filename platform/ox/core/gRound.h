#pragma once
// gRound: rounding of drawing coordinates to whole pixels.

namespace OX::OxCore {

/// value rounded to the nearest int, halves away from zero (2.5 -> 3, -2.5 -> -3). Values beyond the
/// int range give INT_MIN or INT_MAX; NaN gives 0.
int gRound(double value);

} // namespace OX::OxCore
