/*
 * Translates single values between the toolkit and Qt without keeping any state. Values that Qt
 * could not use are brought into range on the way, such as colour components and negative sizes.
 * Modifiers and buttons unknown to the toolkit are dropped, while unknown keys become OxKeyOther.
 * Bitmaps pass through OxQtAccess, which reaches the image behind an OxBitmap.
 */
#include "OxQtConvert.h"

#include "OxKeyEvent.h"
#include "OxMouseEvent.h"
#include "OxQtWidget.h"

#include <algorithm>
#include <cctype>

namespace OX::OxGui {

using OX::OxCore::OxBrush;
using OX::OxCore::OxColor;
using OX::OxCore::OxPen;
using OX::OxCore::OxPoint3DI;
using OX::OxCore::OxRectI;

namespace {
// QColor becomes invalid when a component is out of range; clamped, 300 turns into 255 and -5 into
// 0.
int Component(int value) { return std::clamp(value, 0, 255); }
} // namespace

QColor OxToQt(const OxColor& color) {
    return QColor(Component(color.Get_intRed()), Component(color.Get_intGreen()),
                  Component(color.Get_intBlue()), Component(color.Get_intAlpha()));
}

OxColor OxFromQt(const QColor& color) {
    return OxColor(color.red(), color.green(), color.blue(), color.alpha());
}

QPen OxToQt(const OxPen& pen) {
    QPen qpen(OxToQt(pen.Get_objColor()));
    // Width 0 stays one device pixel wide under any painter scale, while a width of 1 grows with
    // the scale.
    qpen.setWidthF(pen.Get_sngWidth() > 0.0f ? pen.Get_sngWidth() : 0.0);
    // Square caps carry a line half a pen width past both end points, and mitred joins keep
    // corners sharp.
    qpen.setCapStyle(Qt::SquareCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    if (pen.Get_enmStyle() == OxPen::OxDashLine) {
        // Dashes and gaps of three pen widths; flat caps keep the gaps as long as the dashes.
        qpen.setDashPattern({3.0, 3.0});
        // Square caps would stretch each dash from 3 to 4 pen widths and shrink each gap to 2.
        qpen.setCapStyle(Qt::FlatCap);
    }
    return qpen;
}

QCursor OxToQt(OxCursorShape shape) {
    switch (shape) {
    case OxSizeHorCursor:
        return QCursor(Qt::SizeHorCursor);
    case OxOpenHandCursor:
        return QCursor(Qt::OpenHandCursor);
    case OxClosedHandCursor:
        return QCursor(Qt::ClosedHandCursor);
    case OxCrossCursor:
        return QCursor(Qt::CrossCursor);
    // Without a default label, compilers can warn when a shape is added to the enum but not here;
    // a value outside the enum still gets the arrow.
    case OxArrowCursor:
        break;
    }
    return QCursor(Qt::ArrowCursor);
}

int OxFromQtModifiers(Qt::KeyboardModifiers modifiers) {
    int bits = OxNoModifier;
    if (modifiers & Qt::ShiftModifier)
        bits |= OxShiftModifier;
    if (modifiers & Qt::ControlModifier)
        bits |= OxControlModifier;
    if (modifiers & Qt::AltModifier)
        bits |= OxAltModifier;
    return bits;
}

int OxFromQtButtons(Qt::MouseButtons buttons) {
    int bits = OxMouseEvent::OxNoButton;
    if (buttons & Qt::LeftButton)
        bits |= OxMouseEvent::OxLeftButton;
    if (buttons & Qt::RightButton)
        bits |= OxMouseEvent::OxRightButton;
    if (buttons & Qt::MiddleButton)
        bits |= OxMouseEvent::OxMiddleButton;
    return bits;
}

int OxFromQtKey(int key) {
    switch (key) {
    case Qt::Key_Left:
        return OxKeyEvent::OxKeyLeft;
    case Qt::Key_Right:
        return OxKeyEvent::OxKeyRight;
    case Qt::Key_Up:
        return OxKeyEvent::OxKeyUp;
    case Qt::Key_Down:
        return OxKeyEvent::OxKeyDown;
    case Qt::Key_Escape:
        return OxKeyEvent::OxKeyEscape;
    // Qt tells the main Return key from the keypad's Enter; here they become one key.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return OxKeyEvent::OxKeyReturn;
    case Qt::Key_F2:
        return OxKeyEvent::OxKeyF2;
    case Qt::Key_Home:
        return OxKeyEvent::OxKeyHome;
    case Qt::Key_End:
        return OxKeyEvent::OxKeyEnd;
    case Qt::Key_PageUp:
        return OxKeyEvent::OxKeyPageUp;
    case Qt::Key_PageDown:
        return OxKeyEvent::OxKeyPageDown;
    default:
        return OxKeyEvent::OxKeyOther;
    }
}

QBrush OxToQt(const OxBrush& brush) {
    if (brush.Get_enmStyle() != OX::OxCore::OxSolidBrush)
        return QBrush(Qt::NoBrush);
    return QBrush(OxToQt(brush.Get_objColor()), Qt::SolidPattern);
}

QRect OxToQtGeometry(const OxRectI& frame) {
    return QRect(frame.Get_intLeft(), frame.Get_intTop(), std::max(0, frame.Width()),
                 std::max(0, frame.Height()));
}

QPoint OxToQt(const OxPoint3DI& point) { return QPoint(point.Get_intX(), point.Get_intY()); }

OxPoint3DI OxFromQt(const QPoint& point) { return OxPoint3DI(point.x(), point.y()); }

QString OxToQt(const std::string& text) {
    // Passing the size keeps text after an embedded zero byte.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string OxFromQt(const QString& text) { return text.toStdString(); }

QString OxToQtMnemonicText(const std::string& text, char mnemonic) {
    // For example, "Save & Exit" with the mnemonic 'E' becomes "Sav&e && Exit": the first match in
    // either case is marked, and the later 'E' is left alone.
    std::string marked;
    marked.reserve(text.size() + 1);
    // With mnemonic 0 the mark counts as placed from the start, so the loop never adds one.
    bool placed = mnemonic == 0;
    // std::tolower is undefined for negative values, which the bytes of non-ASCII characters can
    // be as plain char.
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    for (char c : text) {
        if (c == '&') {
            marked += "&&";
            continue;
        }
        // The comparison goes byte by byte; an ASCII mnemonic cannot match inside a multi-byte
        // UTF-8 character, whose bytes are all above 127.
        if (!placed && lower(c) == lower(mnemonic)) {
            marked += '&';
            placed = true;
        }
        marked += c;
    }
    return OxToQt(marked);
}

QKeySequence OxToQtKeys(const std::string& keys) {
    // Portable text is read the same on every platform and in every language, unlike native key
    // names.
    return QKeySequence(OxToQt(keys), QKeySequence::PortableText);
}

QImage OxToQt(const OxBitmap& bitmap) { return OxQtAccess::BitmapImage(bitmap); }

QImage OxToQtDrawable(const OxBitmap& bitmap) { return OxQtAccess::BitmapDrawable(bitmap); }

OxBitmap OxFromQt(const QImage& image, int resourceID) {
    OxBitmap bitmap;
    bitmap.Set_intResourceID(resourceID);
    OxQtAccess::SetBitmapImage(bitmap, image);
    return bitmap;
}

} // namespace OX::OxGui
