#pragma once
// OxTestPicture: the pixels of a picture a test looks at, held by value: a PNG file that a widget rendered,
// or what the offscreen screen shows of a window once the event loop has done what was asked of it (a
// repaint that was never asked for leaves the old picture there, as on a real screen).

#include <cstdint>
#include <string>
#include <vector>

class QImage;

namespace OxTest {

class OxTestPicture {
public:
    /// The picture in a PNG file; null when the file cannot be read as one.
    static OxTestPicture FromPng(const std::string& path);
    /// Runs the events waiting in the event loop (posted repaints included), then takes what the screen
    /// shows inside the shown window titled title (a toolkit window's text): what was painted there last,
    /// in the window's own coordinates. Null when no such window is shown.
    static OxTestPicture FromScreen(const std::string& title);

    bool IsNull() const { return m_intWidth == 0 || m_intHeight == 0; }
    int Width() const { return m_intWidth; }
    int Height() const { return m_intHeight; }
    /// The pixel at (x, y) as "R,G,B" (decimal components); "outside" beyond the picture.
    std::string At(int x, int y) const;

private:
    OxTestPicture() = default;
    explicit OxTestPicture(const QImage& image);

    int m_intWidth = 0;
    int m_intHeight = 0;
    std::vector<std::uint32_t> m_arrPixels; ///< rows top to bottom, 0xffRRGGBB
};

} // namespace OxTest
