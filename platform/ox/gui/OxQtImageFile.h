#pragma once
// OxQtImageFile (internal to the toolkit): reads an image file (a resource or a file on disk) as the
// toolkit's bitmaps and window icons do. Bitmap and PNG files, told by their first bytes, are read by Qt's
// own readers without looking for image plugins, which take longer to load than such an image takes to
// read; any other file, or one that only starts like them, is read by whatever reader Qt finds for it.

#include <QImage>
#include <QString>

namespace OX::OxGui {

class OxQtImageFile {
public:
    /// The image in the file at path; a null image when there is none or Qt cannot read it.
    static QImage Read(const QString& path);
};

} // namespace OX::OxGui
