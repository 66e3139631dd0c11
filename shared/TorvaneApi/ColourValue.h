#ifndef TORVANEAPI_COLOURVALUE_H
#define TORVANEAPI_COLOURVALUE_H

namespace TorvaneApi
{

/// A colour of the engine API: red, green, blue and alpha as floats,
/// 1 being full intensity.
class CColourValue
{
public:
    float r, g, b, a;

    /// Opaque white.
    CColourValue() : r(1.0f), g(1.0f), b(1.0f), a(1.0f) {}
    /// The colour (red, green, blue, alpha); opaque when alpha is left out.
    CColourValue(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    CColourValue operator+(const CColourValue& c) const { return CColourValue(r + c.r, g + c.g, b + c.b, a + c.a); }
    CColourValue operator-(const CColourValue& c) const { return CColourValue(r - c.r, g - c.g, b - c.b, a - c.a); }
    CColourValue operator*(float s) const { return CColourValue(r * s, g * s, b * s, a * s); }
    CColourValue operator/(float s) const
    {
        const float inv = 1.0f / s;
        return CColourValue(r * inv, g * inv, b * inv, a * inv);
    }
    bool operator==(const CColourValue& c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }
    bool operator!=(const CColourValue& c) const { return !(*this == c); }
};

}

#endif
