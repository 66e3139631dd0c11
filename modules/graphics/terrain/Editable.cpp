/*
 * Turns a brush's world bounds into the range of grid elements it may touch, and tells listeners
 * when the grid goes away. getEditRect works out each axis separately with editSpan and yields a
 * rectangle only if both axes hold an element. That rectangle is a bounding box, so callers still
 * test each element against the brush.
 */
#include "graphics/terrain/Editable.h"

#include "graphics/terrain/Brush.h"
#include "graphics/terrain/EditableListener.h"

#include <algorithm>
#include <cmath>

namespace ET
{

namespace
{

/// One side of an edit rectangle: the elements from ceil(low / scale) to
/// floor(high / scale), within 0 .. count - 1. Kept signed and bounded until
/// the end, so that a stroke far off (or not a number) gives an empty span
/// rather than a wrapped one.
struct SEditSpan
{
    // Both ends are included; first greater than last means no element.
    long long first;
    long long last;
};

SEditSpan editSpan(Ogre::Real low, Ogre::Real high, Ogre::Real scale, unsigned int count)
{
    // With low 2.5, high 7.5 and scale 2 the quotients are 1.25 and 3.75, giving elements 2 to 3.
    // A span that falls between two elements comes out with first above last.
    const double first = std::ceil(low / scale);
    const double last = std::floor(high / scale);
    // The tests are negated so that a value that is not a number also ends up here, before the
    // conversion to an integer, which would be undefined for it.
    if (!(first <= last) || !(last >= 0) || !(first <= static_cast<double>(count) - 1))
        return SEditSpan{ 1, 0 };
    return SEditSpan{ static_cast<long long>(std::max(first, 0.0)),
                      static_cast<long long>(std::min(last, static_cast<double>(count) - 1)) };
}

}

Editable::Editable(const Ogre::Vector2& scale, unsigned int width, unsigned int height)
    : editScale(scale), editWidth(width), editHeight(height)
{
}

Editable::~Editable()
{
    // Walks a copy because a listener may unregister itself or others while being told; the search
    // in the live list skips those already removed. Derived parts of the object are destroyed by
    // now, so a listener can use only the Editable part.
    const std::vector<EditableListener*> told = listeners;
    for (EditableListener* listener : told)
        if (std::find(listeners.begin(), listeners.end(), listener) != listeners.end())
            listener->editableDestroyed(this);
}

EditRect Editable::getEditRect(Ogre::Real x, Ogre::Real z, const Brush& brush)
{
    const SEditSpan alongX = editSpan(x + brush.getMinX(), x + brush.getMaxX(), editScale.x, editWidth);
    const SEditSpan alongZ = editSpan(z + brush.getMinZ(), z + brush.getMaxZ(), editScale.y, editHeight);
    EditRect rect;
    if (alongX.first <= alongX.last && alongZ.first <= alongZ.last)
    {
        rect.x0 = static_cast<unsigned int>(alongX.first);
        rect.x1 = static_cast<unsigned int>(alongX.last);
        rect.z0 = static_cast<unsigned int>(alongZ.first);
        rect.z1 = static_cast<unsigned int>(alongZ.last);
    }
    // Stored even when empty, so a stroke that misses also replaces the previous rectangle.
    lastEditRect = rect;
    return rect;
}

// Duplicates are kept, and each registration needs its own removal.
void Editable::addEditableListener(EditableListener* listener) { listeners.push_back(listener); }

void Editable::removeEditableListener(EditableListener* listener)
{
    const std::vector<EditableListener*>::iterator found = std::find(listeners.begin(), listeners.end(), listener);
    if (found != listeners.end())
        listeners.erase(found);
}

}
