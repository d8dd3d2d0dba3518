/*
 * Pairs a QImage with an OxQtCanvas that draws on it, both kept in Impl so that the header needs
 * no Qt. Drawing goes through Painter, and GetPixel reads the same image back. SavePng ends the
 * painting for good before it writes, so the drawing has to be complete by then.
 */
#include "OxImageCanvas.h"

#include "OxQtCanvas.h"
#include "OxQtConvert.h"

#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

namespace OX::OxGui {

struct OxImageCanvas::Impl {
    QImage objImage;
    // Declared after the image so that it is destroyed first: the canvas must not outlast the
    // picture it draws on.
    std::unique_ptr<OxQtCanvas> ptrCanvas;
};

OxImageCanvas::OxImageCanvas(int width, int height) : m_ptrImpl(std::make_unique<Impl>()) {
    if (width <= 0 || height <= 0)
        return;
    // A picture too large for the memory comes back null.
    m_ptrImpl->objImage = QImage(width, height, QImage::Format_RGB32);
    if (m_ptrImpl->objImage.isNull())
        return;
    // A new QImage has undefined pixels, so they are filled before anything can draw on or read
    // them.
    m_ptrImpl->objImage.fill(Qt::white);
    m_ptrImpl->ptrCanvas = std::make_unique<OxQtCanvas>(m_ptrImpl->objImage);
}

OxImageCanvas::~OxImageCanvas() = default;

bool OxImageCanvas::IsNull() const { return m_ptrImpl->objImage.isNull(); }

int OxImageCanvas::Width() const { return m_ptrImpl->objImage.width(); }

int OxImageCanvas::Height() const { return m_ptrImpl->objImage.height(); }

OxPainter* OxImageCanvas::Painter() {
    return m_ptrImpl->ptrCanvas ? m_ptrImpl->ptrCanvas->Painter() : nullptr;
}

OX::OxCore::OxColor OxImageCanvas::GetPixel(int x, int y) const {
    const QImage& image = m_ptrImpl->objImage;
    // In a picture 10 pixels wide, x = 9 is the last valid column and x = 10 gives transparent
    // black.
    if (!image.valid(x, y))
        return OX::OxCore::OxColor(0, 0, 0, 0);
    return OxFromQt(QColor::fromRgba(image.pixel(x, y)));
}

int OxImageCanvas::SavePng(const std::string& path, std::string& error) {
    // The canvas is dropped even if the save then fails, so Painter gives null from here on. A
    // second SavePng skips this step and writes the same pixels again.
    if (m_ptrImpl->ptrCanvas) {
        m_ptrImpl->ptrCanvas->End();
        m_ptrImpl->ptrCanvas.reset();
    }
    if (IsNull()) {
        error = "there is no picture to write";
        return 0;
    }
    QSaveFile file(OxToQt(path));
    if (!file.open(QIODevice::WriteOnly)) {
        error = OxFromQt(file.errorString());
        return 0;
    }
    QImageWriter writer(&file, "png");
    if (!writer.write(m_ptrImpl->objImage)) {
        // A device error, such as a full disk, is the underlying cause and is reported ahead of
        // the writer's own message.
        error = OxFromQt(file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString());
        file.cancelWriting();
        return 0;
    }
    // Only the commit puts the data at path, so a save can still fail after the write succeeded.
    if (!file.commit()) {
        error = OxFromQt(file.errorString());
        return 0;
    }
    return 1;
}

} // namespace OX::OxGui
