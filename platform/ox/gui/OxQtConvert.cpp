#include "OxQtConvert.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace OX::OxGui {

using OX::OxCore::OxBrush;
using OX::OxCore::OxColor;
using OX::OxCore::OxPen;
using OX::OxCore::OxPoint3DI;
using OX::OxCore::OxRectI;

namespace {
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
    qpen.setWidthF(pen.Get_sngWidth() > 0.0f ? pen.Get_sngWidth() : 0.0);
    qpen.setCapStyle(Qt::SquareCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    return qpen;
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
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string OxFromQt(const QString& text) { return text.toStdString(); }

QString OxToQtMnemonicText(const std::string& text, char mnemonic) {
    std::string marked;
    marked.reserve(text.size() + 1);
    bool placed = mnemonic == 0;
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    for (char c : text) {
        if (c == '&') {
            marked += "&&";
            continue;
        }
        if (!placed && lower(c) == lower(mnemonic)) {
            marked += '&';
            placed = true;
        }
        marked += c;
    }
    return OxToQt(marked);
}

QKeySequence OxToQtKeys(const std::string& keys) {
    return QKeySequence(OxToQt(keys), QKeySequence::PortableText);
}

QImage OxToQt(const OxBitmap& bitmap) {
    if (bitmap.IsNull())
        return QImage();
    QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_ARGB32);
    const std::size_t rowBytes = static_cast<std::size_t>(bitmap.Width()) * sizeof(std::uint32_t);
    for (int y = 0; y < bitmap.Height(); ++y)
        std::memcpy(image.scanLine(y),
                    bitmap.Get_arrPixels().data() + static_cast<std::size_t>(y) * bitmap.Width(), rowBytes);
    return image;
}

OxBitmap OxFromQt(const QImage& image, int resourceID) {
    OxBitmap bitmap;
    bitmap.Set_intResourceID(resourceID);
    if (image.isNull())
        return bitmap;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(argb.width()) * argb.height());
    const std::size_t rowBytes = static_cast<std::size_t>(argb.width()) * sizeof(std::uint32_t);
    for (int y = 0; y < argb.height(); ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * argb.width(), argb.constScanLine(y),
                    rowBytes);
    bitmap.SetPixels(argb.width(), argb.height(), std::move(pixels));
    return bitmap;
}

} // namespace OX::OxGui
