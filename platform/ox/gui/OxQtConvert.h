#pragma once
// OxQtConvert (internal to the toolkit): every conversion between the toolkit's values and Qt's.
// Strings are UTF-8 on the toolkit side.

#include "OxBitmap.h"
#include "OxBrush.h"
#include "OxColor.h"
#include "OxCursorShape.h"
#include "OxPen.h"
#include "OxPoint3DI.h"
#include "OxRectI.h"

#include <QBrush>
#include <QColor>
#include <QCursor>
#include <QImage>
#include <QKeySequence>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QString>

#include <string>

namespace OX::OxGui {

/// Components are clamped to 0 .. 255.
QColor OxToQt(const OX::OxCore::OxColor& color);
OX::OxCore::OxColor OxFromQt(const QColor& color);
/// A solid pen of the colour and width (width 0 or less: a one-pixel cosmetic pen), square caps.
QPen OxToQt(const OX::OxCore::OxPen& pen);
/// OxSolidBrush: a solid brush of the colour; any other style: Qt::NoBrush.
QBrush OxToQt(const OX::OxCore::OxBrush& brush);
/// The widget geometry of a frame: x = left, y = top, width and height clamped to 0 or more.
QRect OxToQtGeometry(const OX::OxCore::OxRectI& frame);
QPoint OxToQt(const OX::OxCore::OxPoint3DI& point);
OX::OxCore::OxPoint3DI OxFromQt(const QPoint& point);
QString OxToQt(const std::string& text);
/// The label of a menu entry or button: every '&' of text doubled, and one '&' before the first
/// occurrence of mnemonic (either case), if any; mnemonic 0 marks none.
QString OxToQtMnemonicText(const std::string& text, char mnemonic);
/// A key combination in the portable text form ("Ctrl+Shift+Z", "Delete", "Alt+Return").
QKeySequence OxToQtKeys(const std::string& keys);
std::string OxFromQt(const QString& text);
QCursor OxToQt(OxCursorShape shape);
/// The OxKeyModifier bits of Qt's modifiers.
int OxFromQtModifiers(Qt::KeyboardModifiers modifiers);
/// The OxMouseEvent button bits of Qt's buttons.
int OxFromQtButtons(Qt::MouseButtons buttons);
/// The OxKeyEvent code of a Qt key (OxKeyOther for the keys without a code of their own).
int OxFromQtKey(int key);
/// The bitmap's pixels as an image of the format ARGB32, sharing them and keeping them alive as long as
/// the image needs them; a null bitmap gives a null image.
QImage OxToQt(const OxBitmap& bitmap);
/// The same pixels in the form that Qt draws fastest: RGB32 when every pixel is opaque, otherwise
/// premultiplied ARGB32. Drawn, both give the same picture as OxToQt's image.
QImage OxToQtDrawable(const OxBitmap& bitmap);
/// A null image gives a null bitmap; resourceID is kept in the bitmap.
OxBitmap OxFromQt(const QImage& image, int resourceID);

} // namespace OX::OxGui
