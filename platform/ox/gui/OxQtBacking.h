#pragma once
// OxQtBacking (internal to the toolkit): what an Ox widget subclass hands to OxWidget's protected
// constructor to choose the Qt widget behind it. OxWidget calls fnMake once, with itself fully built as an
// OxWidget, and owns the Qt widget that comes back until OxWidget's destructor deletes it.

#include <QPalette>

#include <functional>

class QWidget;

namespace OX::OxGui {

class OxWidget;

struct OxQtBacking {
    /// Makes the Qt widget (without a Qt parent). owner is the Ox widget being built (its OxWidget part
    /// is complete; derived parts are not yet).
    std::function<QWidget*(OxWidget* owner)> fnMake;
    /// The palette role that shows the back brush on a control Qt paints itself; QPalette::NoRole for
    /// widgets whose OnPaint draws their background.
    QPalette::ColorRole enmBackRole = QPalette::NoRole;
};

} // namespace OX::OxGui
