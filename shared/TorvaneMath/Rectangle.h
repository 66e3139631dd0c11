#ifndef TORVANEMATH_RECTANGLE_H
#define TORVANEMATH_RECTANGLE_H

#include <TorvaneMath/MathExport.h>

namespace TorvaneMath
{

/// An axis-aligned rectangle: GUI areas and texture-coordinate ranges.
class TORVANE_MATH_API CRectangle
{
public:
    float left, top, right, bottom;

    /// The empty rectangle at the origin.
    CRectangle() : left(0.0f), top(0.0f), right(0.0f), bottom(0.0f) {}
    /// The rectangle with these edges.
    CRectangle(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

    bool operator==(const CRectangle& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const CRectangle& o) const { return !(*this == o); }
};

}

#endif
