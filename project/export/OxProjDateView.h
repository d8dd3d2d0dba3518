#pragma once
// OxProjDateView: the scale of the date ruler, one cell per day, month or year.

namespace OX::OxProject {

enum OxProjDateView : int {
    OxDayScale = 0,   ///< one day per cell, 50 pixels wide
    OxMonthScale = 1, ///< one month per cell, 150 pixels wide
    OxYearScale = 2,  ///< one year per cell, 150 pixels wide
};

} // namespace OX::OxProject
