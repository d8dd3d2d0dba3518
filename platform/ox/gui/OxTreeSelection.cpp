/*
 * Stores and hands back a bare index pointer, possibly null, which is valid only while that index
 * lives.
 */
#include "OxTreeSelection.h"

namespace OX::OxGui {

OxTreeSelection::OxTreeSelection(OX::OxCore::OxTreeModelIndex* topLeft) : m_ptrTopLeft(topLeft) {}

OX::OxCore::OxTreeModelIndex* OxTreeSelection::Get_ptrTopLeft() const { return m_ptrTopLeft; }

void OxTreeSelection::Set_ptrTopLeft(OX::OxCore::OxTreeModelIndex* topLeft) { m_ptrTopLeft = topLeft; }

} // namespace OX::OxGui
