/*
 * Turns a PNG file or a grabbed window into a flat copy of its pixels that a test can ask about by
 * coordinate. Both ways in end in the private constructor, which settles the pixel format. A
 * failed load or grab gives the default picture of size zero, for which At answers "outside" at
 * each point.
 */
#include "OxTestPicture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

namespace OxTest {

OxTestPicture::OxTestPicture(const QImage& source) {
    // RGB32 holds each pixel in one 32-bit value, which the cast to QRgb below relies on.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    m_intWidth = image.width();
    m_intHeight = image.height();
    m_arrPixels.reserve(static_cast<std::size_t>(m_intWidth) * static_cast<std::size_t>(m_intHeight));
    for (int y = 0; y < m_intHeight; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        m_arrPixels.insert(m_arrPixels.end(), row, row + m_intWidth);
    }
}

OxTestPicture OxTestPicture::FromPng(const std::string& path) {
    QImage image;
    return image.load(QString::fromStdString(path), "PNG") ? OxTestPicture(image) : OxTestPicture();
}

OxTestPicture OxTestPicture::FromScreen(const std::string& title) {
    // Expose events, posted repaints and the repaints they cause: a few rounds leave nothing waiting.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // The first exposed window with this title is taken; later ones are not looked at.
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!window->isExposed() || window->title() != QString::fromStdString(title) || !window->screen())
            continue;
        const QPixmap shot = window->screen()->grabWindow(window->winId());
        return shot.isNull() ? OxTestPicture() : OxTestPicture(shot.toImage());
    }
    return {};
}

std::string OxTestPicture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_intWidth || y >= m_intHeight)
        return "outside";
    // The check above keeps this index inside the vector.
    const std::uint32_t pixel = m_arrPixels[static_cast<std::size_t>(y) * m_intWidth + x];
    return std::to_string(qRed(pixel)) + "," + std::to_string(qGreen(pixel)) + "," +
           std::to_string(qBlue(pixel));
}

} // namespace OxTest
