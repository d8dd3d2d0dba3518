#pragma once
// Helpers shared by the view tests: text forms of rectangles, points and dates for readable failures.

#include "OxDateTime.h"
#include "OxPoint3DI.h"
#include "OxRectI.h"

#include <sstream>
#include <string>

namespace OxViewTest {

inline std::string Text(const OX::OxCore::OxRectI& r) {
    std::ostringstream out;
    out << "(" << r.Get_intLeft() << ", " << r.Get_intRight() << ", " << r.Get_intTop() << ", "
        << r.Get_intBottom() << ")";
    return out.str();
}

inline std::string Text(const OX::OxCore::OxPoint3DI& p) {
    std::ostringstream out;
    out << "(" << p.Get_intX() << ", " << p.Get_intY() << ")";
    return out.str();
}

inline std::string Text(const OX::OxProject::OxDateTime& d) { return d.GetYYYYMMDD(); }

} // namespace OxViewTest
