#pragma once
// OxPoint3DI: an integer point (pixels); z is 0 for the planar drawing of the toolkit. A plain value.

namespace OX::OxCore {

class OxPoint3DI {
public:
    constexpr OxPoint3DI(int x = 0, int y = 0, int z = 0) : m_intX(x), m_intY(y), m_intZ(z) {}

    constexpr bool operator==(const OxPoint3DI& other) const = default;

    int Get_intX() const { return m_intX; }
    int Get_intY() const { return m_intY; }
    int Get_intZ() const { return m_intZ; }
    void Set_intX(int x) { m_intX = x; }
    void Set_intY(int y) { m_intY = y; }
    void Set_intZ(int z) { m_intZ = z; }

private:
    int m_intX;
    int m_intY;
    int m_intZ;
};

} // namespace OX::OxCore
