#include "OxBitmap.h"

#include "OxQtConvert.h"

#include <QImage>
#include <QString>

namespace OX::OxGui {

using OX::OxCore::OxColor;
using OX::OxCore::OxRectI;

int OxBitmap::Load() {
    const QImage image(QStringLiteral(":/bitmaps/%1.bmp").arg(m_intResourceID));
    *this = OxFromQt(image, m_intResourceID);
    return IsNull() ? 0 : 1;
}

int OxBitmap::ScaleBitmap(const OxRectI& rect) {
    const int width = rect.Width() < 0 ? -rect.Width() : rect.Width();
    const int height = rect.Height() < 0 ? -rect.Height() : rect.Height();
    if (IsNull() || width == 0 || height == 0)
        return 0;
    const QImage scaled =
        OxToQt(*this).scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    *this = OxFromQt(scaled, m_intResourceID);
    return 1;
}

OxColor OxBitmap::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_intWidth || y >= m_intHeight)
        return OxColor(0, 0, 0, 0);
    const std::uint32_t argb = m_arrPixels[static_cast<std::size_t>(y) * m_intWidth + x];
    return OxColor((argb >> 16) & 0xff, (argb >> 8) & 0xff, argb & 0xff, argb >> 24);
}

void OxBitmap::SetPixels(int width, int height, std::vector<std::uint32_t> pixels) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) {
        m_intWidth = m_intHeight = 0;
        m_arrPixels.clear();
        return;
    }
    m_intWidth = width;
    m_intHeight = height;
    m_arrPixels = std::move(pixels);
}

} // namespace OX::OxGui
