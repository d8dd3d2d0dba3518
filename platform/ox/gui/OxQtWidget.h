#pragma once
// OxQtWidget (internal to the toolkit and its tests): reaching the Qt objects behind Ox objects, and the
// ownership links that toolkit classes outside OxWidget need. Only code under platform/ox/gui and the
// toolkit's tests include this header.

class QAction;
class QImage;
class QPrinter;
class QWidget;

namespace OX::OxCore {
class OxObject;
}

namespace OX::OxGui {

class OxAction;
class OxBitmap;
class OxPrinter;
class OxWidget;

/// Friend of OxWidget, OxAction, OxPrinter and OxBitmap; its static functions are the only way past their
/// pimpl.
struct OxQtAccess {
    static QWidget* Widget(const OxWidget* widget);
    static QAction* Action(const OxAction* action);
    static QPrinter* Printer(OxPrinter* printer);
    /// owner releases child in its destructor or DeleteAllSubWidgets (children before owner's Qt object).
    static void Adopt(OxWidget* owner, OX::OxCore::OxObject* child);
    /// owner no longer releases child (called when child dies first).
    static void Forget(OxWidget* owner, OX::OxCore::OxObject* child);
    /// A window was resized (by Qt, the window system or the user): its frame takes the new size.
    static void SetWindowSize(OxWidget* window, int width, int height);
    /// The pixels of bitmap as an image (OxToQt, OxToQtDrawable in OxQtConvert.h).
    static QImage BitmapImage(const OxBitmap& bitmap);
    static QImage BitmapDrawable(const OxBitmap& bitmap);
    /// bitmap shows image's pixels from now on (a null image makes it null).
    static void SetBitmapImage(OxBitmap& bitmap, const QImage& image);
};

/// The Qt widget behind widget; null for a null widget.
inline QWidget* OxQtWidget(OxWidget* widget) { return OxQtAccess::Widget(widget); }
/// The Qt action behind action; null for a null action.
inline QAction* OxQtAction(OxAction* action) { return OxQtAccess::Action(action); }

} // namespace OX::OxGui
