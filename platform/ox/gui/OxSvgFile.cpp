/*
 * Writes drawing calls as SVG elements into a text buffer that is passed on to a QSaveFile in
 * portions. Open writes the header and makes the painter, the drawing methods append elements
 * using the current pen, brush, offset and clip, and Finish closes the document and commits the
 * file. Pen and brush are kept as ready-made attribute strings, so each shape only joins text. A
 * write error is remembered and reported by Finish, not by the drawing call that met it.
 */
#include "OxSvgFile.h"

#include "OxBitmap.h"
#include "OxPainter.h"
#include "OxQtConvert.h"

#include <QBuffer>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>

namespace OX::OxGui {

using OX::OxCore::OxBrush;
using OX::OxCore::OxColor;
using OX::OxCore::OxPen;
using OX::OxCore::OxPoint3DI;
using OX::OxCore::OxRectI;

namespace {

/// The text is handed to the file whenever this much has gathered.
constexpr std::size_t c_intFlushBytes = 256 * 1024;

/// "#rrggbb" of a colour (components clamped to 0 .. 255).
std::string Hex(const OxColor& color) {
    const QColor qcolor = OxToQt(color);
    // Exactly "#", six hex digits and the terminating null.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", qcolor.red(), qcolor.green(), qcolor.blue());
    return text;
}

/// ` name="value"` for the paint of a colour: its hex and, when not opaque, its opacity.
std::string Paint(const char* name, const OxColor& color) {
    std::string out = std::string(" ") + name + "=\"" + Hex(color) + "\"";
    const int alpha = std::clamp(color.Get_intAlpha(), 0, 255);
    // Opacity is a separate attribute because the hex form has no alpha. An alpha of 128 under the
    // name "fill" adds fill-opacity="0.502"; 255 adds nothing.
    if (alpha < 255) {
        char text[48];
        std::snprintf(text, sizeof text, " %s-opacity=\"%.3f\"", name, alpha / 255.0);
        out += text;
    }
    return out;
}

/// text as XML character data or attribute text: valid UTF-8 (bad sequences become U+FFFD), the
/// characters XML 1.0 cannot carry replaced by U+FFFD, and & < > " escaped.
std::string Escape(const std::string& text) {
    std::string valid;
    // Pure ASCII is valid UTF-8 already and skips the round trip through QString, which is what
    // replaces bad sequences in other text.
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
    if (ascii) {
        valid = text;
    } else {
        QString unicode = OxToQt(text);
        for (QChar& c : unicode)
            if (c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
                c = QChar(0xFFFD);
        valid = unicode.toStdString();
    }
    std::string out;
    out.reserve(valid.size() + 8);
    for (const char c : valid) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            // Control characters other than tab, line feed and carriage return are not allowed in
            // XML 1.0 even when escaped, so the three UTF-8 bytes of U+FFFD take their place. The
            // cast keeps bytes of 0x80 and above from counting as negative and being replaced too.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
                out += "\xEF\xBF\xBD";
            else
                out += c;
        }
    }
    return out;
}

void AppendInt(std::string& out, long long value) {
    char text[24];
    const int length = std::snprintf(text, sizeof text, "%lld", value);
    out.append(text, static_cast<std::size_t>(length));
}

/// value + 0.5: the centre of pixel value.
void AppendCentre(std::string& out, long long value) {
    // Negative values move towards zero, so the digits before ".5" shrink by one: -3 gives "-2.5"
    // and -1 gives "-0.5". Writing the text directly avoids floating-point formatting.
    if (value < 0) {
        out += '-';
        AppendInt(out, -value - 1);
    } else {
        AppendInt(out, value);
    }
    out += ".5";
}

} // namespace

struct OxSvgFile::Impl {
    std::unique_ptr<QSaveFile> ptrFile;
    std::unique_ptr<OxPainter> ptrPainter;
    std::string strText;
    std::string strError;
    QFont objFont;
    std::unique_ptr<QFontMetrics> ptrMetrics;
    std::string strFontAttributes;
    std::string strPen;      ///< stroke paint of the pen
    std::string strPenFill;  ///< the pen's colour as a fill (text, one-pixel rectangles)
    std::string strPenWidth; ///< stroke-width of the pen
    /// How a line of the pen ends and breaks: square caps, or the dashes of a dashed pen with flat caps.
    std::string strPenLine = " stroke-linecap=\"square\"";
    std::string strBrushFill; ///< fill paint of the brush, or fill="none"
    bool blnBrush = false;
    int intDx = 0;
    int intDy = 0;
    int intClips = 0;
    bool blnClipOpen = false;

    void Flush() {
        // Without a file the text stays in the buffer. With one, the buffer is emptied even after
        // a failure, so that a long picture does not pile up in memory; only the first error is
        // kept, and no further writes are tried after it.
        if (strText.empty() || !ptrFile)
            return;
        if (strError.empty() && ptrFile->write(strText.data(), static_cast<qint64>(strText.size())) !=
                                    static_cast<qint64>(strText.size()))
            strError = OxFromQt(ptrFile->errorString());
        strText.clear();
    }
    // Called at the end of a drawing operation, once its element is complete, to keep the buffer
    // from growing far past the limit.
    void Gathered() {
        if (strText.size() >= c_intFlushBytes)
            Flush();
    }
    /// ` x="..." y="..." width="..." height="..."` of the pixels left .. left + width - 1 by top .. top +
    /// height - 1.
    void Box(int left, int top, int width, int height) {
        strText += " x=\"";
        // Widened before the offset is added, so the sum cannot overflow an int.
        AppendInt(strText, static_cast<long long>(left) + intDx);
        strText += "\" y=\"";
        AppendInt(strText, static_cast<long long>(top) + intDy);
        strText += "\" width=\"";
        AppendInt(strText, width);
        strText += "\" height=\"";
        AppendInt(strText, height);
        strText += "\"";
    }
    /// A path that fills the ring of pixels around the edges of the box with the pen's colour.
    void Frame(int left, int top, int width, int height) {
        // Two subpaths under the even-odd rule: the outer box is filled and the inner one, a pixel
        // smaller on each side, is left open. A 10 by 6 box at 0,0 gives "M0 0h10v6h-10zM1
        // 1v4h8v-4z". Width and height must be above 2, or there is no hole; DrawRect sees to
        // that.
        const long long x = static_cast<long long>(left) + intDx;
        const long long y = static_cast<long long>(top) + intDy;
        strText += "<path d=\"M";
        AppendInt(strText, x);
        strText += ' ';
        AppendInt(strText, y);
        strText += 'h';
        AppendInt(strText, width);
        strText += 'v';
        AppendInt(strText, height);
        strText += 'h';
        AppendInt(strText, -width);
        strText += "zM";
        AppendInt(strText, x + 1);
        strText += ' ';
        AppendInt(strText, y + 1);
        strText += 'v';
        AppendInt(strText, height - 2);
        strText += 'h';
        AppendInt(strText, width - 2);
        strText += 'v';
        AppendInt(strText, -(height - 2));
        strText += "z\" fill-rule=\"evenodd\"" + strPenFill + " stroke=\"none\"/>\n";
    }
    // Both ends are pixel centres, and the offset is added here, so callers pass untranslated
    // coordinates. With a pen one wide, the square caps add half a pixel at each end: from 0 to 4
    // the line runs 0.5 to 4.5 and covers pixels 0 to 4 whole.
    void Line(long long x1, long long y1, long long x2, long long y2) {
        strText += "<line x1=\"";
        AppendCentre(strText, x1 + intDx);
        strText += "\" y1=\"";
        AppendCentre(strText, y1 + intDy);
        strText += "\" x2=\"";
        AppendCentre(strText, x2 + intDx);
        strText += "\" y2=\"";
        AppendCentre(strText, y2 + intDy);
        strText += "\"" + strPen + strPenWidth + strPenLine + "/>\n";
        Gathered();
    }
    void CloseClip() {
        // Does nothing when no clip group is open, so SetClip, ClearClip and Finish can call it
        // without checking.
        if (!blnClipOpen)
            return;
        strText += "</g>\n";
        blnClipOpen = false;
    }
};

OxSvgFile::OxSvgFile() : m_ptrImpl(std::make_unique<Impl>()) {}

OxSvgFile::~OxSvgFile() {
    // A picture that was never finished is dropped: QSaveFile leaves an existing file at the path
    // as it was until commit.
    if (m_ptrImpl->ptrFile)
        m_ptrImpl->ptrFile->cancelWriting();
}

int OxSvgFile::Open(const std::string& path, int width, int height, const std::string& title,
                    std::string& error) {
    Impl& impl = *m_ptrImpl;
    if (impl.ptrFile) {
        error = "a picture is already open";
        return 0;
    }
    auto file = std::make_unique<QSaveFile>(OxToQt(path));
    if (!file->open(QIODevice::WriteOnly)) {
        error = OxFromQt(file->errorString());
        return 0;
    }
    // Taken over only once it has opened, so a failed Open leaves no picture open and may be tried
    // again.
    impl.ptrFile = std::move(file);
    impl.strError.clear();
    // Offset, clip count and clip state start afresh, since the same object can write another
    // picture after Finish.
    impl.intDx = impl.intDy = 0;
    impl.intClips = 0;
    impl.blnClipOpen = false;
    impl.objFont = QGuiApplication::font();
    impl.ptrMetrics = std::make_unique<QFontMetrics>(impl.objFont);
    // The family the font resolved to, and the generic one for a viewer without it.
    impl.strFontAttributes = " font-family=\"" + Escape(OxFromQt(QFontInfo(impl.objFont).family())) +
                             ", sans-serif\" font-size=\"" +
                             std::to_string(QFontInfo(impl.objFont).pixelSize()) + "px\"";
    impl.strText = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                   "version=\"1.1\" width=\"" +
                   std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
                   std::to_string(width) + " " + std::to_string(height) + "\">\n<title>" + Escape(title) +
                   "</title>\n";
    impl.ptrPainter = std::make_unique<OxPainter>(*this);
    return 1;
}

OxPainter* OxSvgFile::Painter() { return m_ptrImpl->ptrPainter.get(); }

int OxSvgFile::Finish(std::string& error) {
    Impl& impl = *m_ptrImpl;
    if (!impl.ptrFile) {
        error = "no picture is open";
        return 0;
    }
    // The painter goes before the closing tags are written, so it can no longer add elements after
    // them. Pointers obtained from Painter are dangling from here on.
    impl.ptrPainter.reset();
    impl.CloseClip();
    impl.strText += "</svg>\n";
    impl.Flush();
    // Moving the file out ends the picture on every path below, whether it succeeds or fails, so a
    // new Open is possible afterwards.
    std::unique_ptr<QSaveFile> file = std::move(impl.ptrFile);
    if (!impl.strError.empty()) {
        error = impl.strError;
        file->cancelWriting();
        return 0;
    }
    // The data reaches the target path only with the commit, which can still fail after all writes
    // have succeeded.
    if (!file->commit()) {
        error = OxFromQt(file->errorString());
        return 0;
    }
    return 1;
}

void OxSvgFile::SetPen(const OxPen& pen) {
    Impl& impl = *m_ptrImpl;
    impl.strPen = Paint("stroke", pen.Get_objColor());
    impl.strPenFill = Paint("fill", pen.Get_objColor());
    char text[48];
    // A width of 0 or less is drawn as 1, and the dash length below follows the same rule.
    std::snprintf(text, sizeof text, " stroke-width=\"%g\"",
                  pen.Get_sngWidth() > 0.0f ? pen.Get_sngWidth() : 1.0);
    impl.strPenWidth = text;
    if (pen.Get_enmStyle() == OxPen::OxDashLine) {
        // Dash and gap are each three pen widths: a width of 2 gives "6 6". The caps are flat
        // because square ones would lengthen each dash by half a width at both ends and narrow the
        // gaps.
        const double dash = 3.0 * (pen.Get_sngWidth() > 0.0f ? pen.Get_sngWidth() : 1.0);
        char dashes[96];
        std::snprintf(dashes, sizeof dashes, " stroke-dasharray=\"%g %g\" stroke-linecap=\"butt\"", dash,
                      dash);
        impl.strPenLine = dashes;
    } else {
        impl.strPenLine = " stroke-linecap=\"square\"";
    }
}

void OxSvgFile::SetBrush(const OxBrush& brush) {
    Impl& impl = *m_ptrImpl;
    // Any style other than solid counts as no brush; DrawRect then leaves out the inner rectangle.
    impl.blnBrush = brush.Get_enmStyle() == OX::OxCore::OxSolidBrush;
    impl.strBrushFill = impl.blnBrush ? Paint("fill", brush.Get_objColor()) : " fill=\"none\"";
}

void OxSvgFile::DrawRect(const OxRectI& rect, bool) {
    Impl& impl = *m_ptrImpl;
    // Edges may come in either order. Right and bottom are exclusive, so 0 to 10 covers pixels 0
    // to 9.
    const int left = std::min(rect.Get_intLeft(), rect.Get_intRight());
    const int right = std::max(rect.Get_intLeft(), rect.Get_intRight());
    const int top = std::min(rect.Get_intTop(), rect.Get_intBottom());
    const int bottom = std::max(rect.Get_intTop(), rect.Get_intBottom());
    const int width = right - left;
    const int height = bottom - top;
    // The far end is the last pixel, not the exclusive edge: width 0 and height 5 give a line from
    // top to top + 4, and a rectangle empty both ways gives a single point.
    if (width == 0 || height == 0) {
        // No area: a line (or a point) along its edges.
        impl.Line(left, top, left + std::max(0, width - 1), top + std::max(0, height - 1));
        return;
    }
    if (width <= 2 || height <= 2) {
        // The outline covers every pixel.
        impl.strText += "<rect";
        impl.Box(left, top, width, height);
        impl.strText += impl.strPenFill + " stroke=\"none\"/>\n";
    } else {
        // The outline as the ring of the outermost pixels, filled, and the fill inside it: whole pixels in
        // any viewer, without the corners that strokes leave to the viewer's joins.
        impl.Frame(left, top, width, height);
        if (impl.blnBrush) {
            impl.strText += "<rect";
            // Starts one pixel in and is two smaller each way, which is exactly the hole the frame
            // leaves, so a translucent pen and brush do not overlap.
            impl.Box(left + 1, top + 1, width - 2, height - 2);
            impl.strText += impl.strBrushFill + " stroke=\"none\"/>\n";
        }
    }
    impl.Gathered();
}

// Uses the brush passed in, not the one from SetBrush, and draws no outline. Corners lie on pixel
// centres, so point 3,4 without an offset is written as "3.5,4.5".
void OxSvgFile::FillPolygon(const std::vector<OxPoint3DI>& points, const OxBrush& brush) {
    if (brush.Get_enmStyle() != OX::OxCore::OxSolidBrush)
        return;
    Impl& impl = *m_ptrImpl;
    impl.strText += "<polygon points=\"";
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0)
            impl.strText += ' ';
        AppendCentre(impl.strText, static_cast<long long>(points[i].Get_intX()) + impl.intDx);
        impl.strText += ',';
        AppendCentre(impl.strText, static_cast<long long>(points[i].Get_intY()) + impl.intDy);
    }
    impl.strText += "\"" + Paint("fill", brush.Get_objColor()) + " stroke=\"none\"/>\n";
    impl.Gathered();
}

void OxSvgFile::FillRect(const OxRectI& rect, const OxBrush& brush) {
    if (brush.Get_enmStyle() != OX::OxCore::OxSolidBrush)
        return;
    Impl& impl = *m_ptrImpl;
    const int left = std::min(rect.Get_intLeft(), rect.Get_intRight());
    const int top = std::min(rect.Get_intTop(), rect.Get_intBottom());
    const int width = std::abs(rect.Get_intRight() - rect.Get_intLeft());
    const int height = std::abs(rect.Get_intBottom() - rect.Get_intTop());
    // Unlike DrawRect, an empty rectangle draws nothing, as there is no outline to show.
    if (width == 0 || height == 0)
        return;
    impl.strText += "<rect";
    impl.Box(left, top, width, height);
    impl.strText += Paint("fill", brush.Get_objColor()) + " stroke=\"none\"/>\n";
    impl.Gathered();
}

void OxSvgFile::DrawLine(const OxPoint3DI& from, const OxPoint3DI& to, bool) {
    m_ptrImpl->Line(from.Get_intX(), from.Get_intY(), to.Get_intX(), to.Get_intY());
}

void OxSvgFile::DrawText(const std::string& text, const OxPoint3DI& topLeft, bool) {
    Impl& impl = *m_ptrImpl;
    // The metrics are made by Open; before it there is no font to place the text with.
    if (!impl.ptrMetrics)
        return;
    impl.strText += "<text x=\"";
    AppendInt(impl.strText, static_cast<long long>(topLeft.Get_intX()) + impl.intDx);
    impl.strText += "\" y=\"";
    AppendInt(impl.strText,
              static_cast<long long>(topLeft.Get_intY()) + impl.intDy + impl.ptrMetrics->ascent());
    impl.strText += "\"" + impl.strFontAttributes + impl.strPenFill + " xml:space=\"preserve\">" +
                    Escape(text) + "</text>\n";
    impl.Gathered();
}

void OxSvgFile::DrawBitmap(const OxBitmap& bitmap, const OxRectI& target) {
    if (bitmap.IsNull())
        return;
    Impl& impl = *m_ptrImpl;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The pixels are embedded as base64 PNG, so the picture needs no second file. With
    // preserveAspectRatio="none" they are stretched to fill the target box.
    OxToQt(bitmap).save(&buffer, "PNG");
    impl.strText += "<image";
    impl.Box(std::min(target.Get_intLeft(), target.Get_intRight()),
             std::min(target.Get_intTop(), target.Get_intBottom()), std::abs(target.Width()),
             std::abs(target.Height()));
    impl.strText += " preserveAspectRatio=\"none\" xlink:href=\"data:image/png;base64," +
                    png.toBase64().toStdString() + "\"/>\n";
    impl.Gathered();
}

void OxSvgFile::Translate(int dx, int dy) {
    // Offsets add up over calls. They are worked into coordinates as elements are written, so
    // shapes and clips already written stay where they are.
    m_ptrImpl->intDx += dx;
    m_ptrImpl->intDy += dy;
}

void OxSvgFile::SetClip(const OxRectI& rect) {
    Impl& impl = *m_ptrImpl;
    // The previous group is closed first, so a new clip replaces the old one instead of being
    // intersected with it.
    impl.CloseClip();
    // The running number keeps ids unique within the document; a repeated id would make url(#...)
    // ambiguous.
    const std::string id = "clip" + std::to_string(++impl.intClips);
    impl.strText += "<defs><clipPath id=\"" + id + "\"><rect";
    impl.Box(std::min(rect.Get_intLeft(), rect.Get_intRight()),
             std::min(rect.Get_intTop(), rect.Get_intBottom()), std::abs(rect.Width()),
             std::abs(rect.Height()));
    impl.strText += "/></clipPath></defs>\n<g clip-path=\"url(#" + id + ")\">\n";
    impl.blnClipOpen = true;
    impl.Gathered();
}

void OxSvgFile::ClearClip() { m_ptrImpl->CloseClip(); }

int OxSvgFile::TextWidth(const std::string& text) {
    // Before the first Open the application's font is measured, so sizes can be asked for while
    // the picture is still being planned. After it, the metrics are those DrawText uses.
    const QFontMetrics metrics(m_ptrImpl->ptrMetrics ? *m_ptrImpl->ptrMetrics
                                                     : QFontMetrics(QGuiApplication::font()));
    return metrics.horizontalAdvance(OxToQt(text));
}

int OxSvgFile::TextHeight() {
    const QFontMetrics metrics(m_ptrImpl->ptrMetrics ? *m_ptrImpl->ptrMetrics
                                                     : QFontMetrics(QGuiApplication::font()));
    return metrics.height();
}

} // namespace OX::OxGui
