/*
 * Maps brush coordinates onto a private copy of a float grid and reads it between elements.
 */
#include "graphics/terrain/ArrayBrush.h"

#include "graphics/terrain/ArraySampling.h"

namespace ET
{

ArrayBrush::ArrayBrush(const Array2D<float>& theArray, const Ogre::Vector2& size, const Ogre::Radian& theRotation)
    : Brush(size.x, size.y, theRotation), array(theArray)
{
}

Ogre::Real ArrayBrush::getValue(const Ogre::Vector2& coords) const
{
    // An empty grid has to stop here, because width - 1 would wrap around on an unsigned 0.
    // Otherwise u = 0.6 on a grid 5 wide reads position 2.4.
    if (array.getCount() == 0)
        return 0;
    // getInterpolatedValue keeps its sample on the array.
    return getInterpolatedValue(array, (array.getWidth() - 1) * coords.x, (array.getHeight() - 1) * coords.y);
}

}
