#include "OxQtImageFile.h"

#include <QByteArray>
#include <QFile>
#include <QImageReader>

namespace OX::OxGui {

QImage OxQtImageFile::Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const QByteArray head = file.peek(8);
    QByteArray format;
    if (head.startsWith("BM"))
        format = "bmp";
    else if (head.startsWith("\x89PNG\r\n\x1a\n"))
        format = "png";
    if (!format.isEmpty()) {
        QImageReader reader(&file, format);
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (!image.isNull())
            return image;
        file.seek(0);
    }
    QImageReader reader(&file);
    return reader.read();
}

} // namespace OX::OxGui
