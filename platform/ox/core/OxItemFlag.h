#pragma once
// OxItemFlag: the bits a model's Getflags answers for a cell.

namespace OX::OxCore {

enum OxItemFlag : int { OxItemNoFlags = 0, OxItemSelectable = 1, OxItemEnabled = 2 };

} // namespace OX::OxCore
