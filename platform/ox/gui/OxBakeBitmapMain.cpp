// OxBakeBitmap: run when a program is built, writes one of its bitmaps in the baked form that the toolkit
// shows without decoding or scaling it at start (see OxBitmap.h and OxQtImageFile.h).
//
//   OxBakeBitmap INPUT OUTPUT [WIDTH HEIGHT]
//
// Reads the image file INPUT as OxBitmap::Load reads a resource, scales it to WIDTH x HEIGHT when they are
// given, by the same code as OxBitmap::ScaleBitmap, and writes the pixels to OUTPUT. Exits with status 1
// and a message when the image cannot be read or written, 2 for wrong arguments.

#include "OxBitmap.h"
#include "OxQtConvert.h"
#include "OxQtImageFile.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        std::fputs("usage: OxBakeBitmap INPUT OUTPUT [WIDTH HEIGHT]\n", stderr);
        return 2;
    }
    OX::OxGui::OxBitmap bitmap =
        OX::OxGui::OxFromQt(OX::OxGui::OxQtImageFile::Read(QString::fromLocal8Bit(argv[1])), 0);
    if (bitmap.IsNull()) {
        std::fprintf(stderr, "OxBakeBitmap: cannot read the image %s\n", argv[1]);
        return 1;
    }
    if (argc == 5) {
        const int width = std::atoi(argv[3]);
        const int height = std::atoi(argv[4]);
        if (width <= 0 || height <= 0) {
            std::fputs("OxBakeBitmap: WIDTH and HEIGHT must be positive\n", stderr);
            return 2;
        }
        if (bitmap.ScaleBitmap(OX::OxCore::OxRectI(0, width, 0, height)) != 1 || bitmap.IsNull()) {
            std::fprintf(stderr, "OxBakeBitmap: cannot scale the image %s\n", argv[1]);
            return 1;
        }
    }
    if (!OX::OxGui::OxQtImageFile::WriteBaked(OX::OxGui::OxToQt(bitmap), QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "OxBakeBitmap: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
