/*
 * Holds a plain pointer to an entry key, neither checked nor freed here, so it must not be
 * followed once the model has dropped that entry.
 */
#include "OxListSelection.h"

namespace OX::OxGui {

OxListSelection::OxListSelection(OX::OxCore::OxListModelIndex* topLeft) : m_ptrTopLeft(topLeft) {}

OX::OxCore::OxListModelIndex* OxListSelection::Get_ptrTopLeft() const { return m_ptrTopLeft; }

void OxListSelection::Set_ptrTopLeft(OX::OxCore::OxListModelIndex* topLeft) { m_ptrTopLeft = topLeft; }

} // namespace OX::OxGui
