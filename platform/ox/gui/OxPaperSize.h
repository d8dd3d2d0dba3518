#pragma once
// OxPaperSize: the paper sizes that pages are laid out on.

namespace OX::OxGui {

enum OxPaperSize : int {
    OxPaperA4 = 0,     ///< 210 x 297 mm
    OxPaperLetter = 1, ///< 8.5 x 11 inches
};

} // namespace OX::OxGui
