#pragma once
// OxRectI: an integer rectangle given by its left, right, top and bottom edges (pixels). A plain value;
// edges are stored as given, so right may lie left of left.

namespace OX::OxCore {

class OxRectI {
public:
    constexpr OxRectI(int left = 0, int right = 0, int top = 0, int bottom = 0)
        : m_intLeft(left), m_intRight(right), m_intTop(top), m_intBottom(bottom) {}

    constexpr bool operator==(const OxRectI& other) const = default;

    int Get_intLeft() const { return m_intLeft; }
    int Get_intRight() const { return m_intRight; }
    int Get_intTop() const { return m_intTop; }
    int Get_intBottom() const { return m_intBottom; }
    void Set_intLeft(int left) { m_intLeft = left; }
    void Set_intRight(int right) { m_intRight = right; }
    void Set_intTop(int top) { m_intTop = top; }
    void Set_intBottom(int bottom) { m_intBottom = bottom; }

    /// right - left (negative when right lies left of left), clamped to the int range.
    int Width() const;
    /// bottom - top, clamped to the int range.
    int Height() const;
    /// Sets all four edges to 0 and returns *this.
    OxRectI& Zero();

private:
    int m_intLeft;
    int m_intRight;
    int m_intTop;
    int m_intBottom;
};

} // namespace OX::OxCore
