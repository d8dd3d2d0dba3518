/*
 * Computes a rectangle's extents without integer overflow.
 */
#include "OxRectI.h"

#include <algorithm>
#include <climits>

namespace OX::OxCore {

namespace {
int ClampedDifference(int to, int from) {
    // Subtracts in 64 bits: from -2000000000 to 2000000000 is 4000000000, which the clamp turns
    // into 2147483647.
    const long long difference = static_cast<long long>(to) - from;
    return static_cast<int>(std::clamp<long long>(difference, INT_MIN, INT_MAX));
}
} // namespace

int OxRectI::Width() const { return ClampedDifference(m_intRight, m_intLeft); }

int OxRectI::Height() const { return ClampedDifference(m_intBottom, m_intTop); }

OxRectI& OxRectI::Zero() {
    m_intLeft = m_intRight = m_intTop = m_intBottom = 0;
    return *this;
}

} // namespace OX::OxCore
