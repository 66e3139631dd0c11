#ifndef ET_ARRAYBRUSH_H
#define ET_ARRAYBRUSH_H

// A brush whose intensity comes from a grid of floats (usually a grey-scale
// image) stretched over its rectangle.

#include "graphics/terrain/Array2D.h"
#include "graphics/terrain/Brush.h"

namespace ET
{

class ArrayBrush : public Brush
{
public:
    /// A copy of the array over a size.x x size.y rectangle turned by rotation.
    ArrayBrush(const Array2D<float>& array, const Ogre::Vector2& size, const Ogre::Radian& theRotation);

    /// The bilinear sample of the array at ((width - 1) u, (height - 1) v);
    /// coordinates beyond 0 .. 1 read the edge.
    Ogre::Real getValue(const Ogre::Vector2& coords) const override;

    /// The intensities.
    const Array2D<float>& getArray() const { return array; }
    /// Replaces the intensities with a copy (the brush's size stays).
    void setArray(const Array2D<float>& theArray) { array = theArray; }

private:
    Array2D<float> array;
};

}

#endif
