#pragma once
// OxColor: a colour value of red, green, blue and alpha components, each meant to be 0 to 255
// (stored as given, unchecked). Default: opaque black (0, 0, 0, 255). A YonBase, type name "OxColor",
// that writes itself compactly as the element's value "r,g,b,a". Owns nothing.

#include "YonBase.h"

#include <string>

namespace OX::OxCore {

class OxColor : public YON::YonBase {
public:
    OxColor(int red = 0, int green = 0, int blue = 0, int alpha = 255);
    OxColor(const OxColor& other) = default;
    OxColor& operator=(const OxColor& other) = default;
    ~OxColor() override;

    /// Compares the four components.
    bool operator==(const OxColor& other) const {
        return m_intRed == other.m_intRed && m_intGreen == other.m_intGreen && m_intBlue == other.m_intBlue &&
               m_intAlpha == other.m_intAlpha;
    }
    bool operator!=(const OxColor& other) const { return !(*this == other); }

    /// Sets the open element's value to "r,g,b,a" (decimal). name is not used. Returns 1.
    int Write(YON::YonElementSink& sink, const std::string& name, bool contents) override;
    /// Reads "r,g,b,a" from the cursor's element's value. 0 with the colour unchanged when the value is not
    /// four comma-separated decimal ints; else 1.
    int Read(YON::YonElementCursor& cursor) override;

    int Get_intRed() const { return m_intRed; }
    int Get_intGreen() const { return m_intGreen; }
    int Get_intBlue() const { return m_intBlue; }
    int Get_intAlpha() const { return m_intAlpha; }
    void Set_intRed(int red) { m_intRed = red; }
    void Set_intGreen(int green) { m_intGreen = green; }
    void Set_intBlue(int blue) { m_intBlue = blue; }
    void Set_intAlpha(int alpha) { m_intAlpha = alpha; }

private:
    int m_intRed;
    int m_intGreen;
    int m_intBlue;
    int m_intAlpha;
};

} // namespace OX::OxCore
