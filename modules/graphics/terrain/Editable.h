#ifndef ET_EDITABLE_H
#define ET_EDITABLE_H

// A grid of elements that brushes edit (heights, texels): its size, the
// world size of an element, and the rectangle the last stroke covered.

#include "graphics/terrain/EditRect.h"

#include <OGRE/OgreVector.h>

#include <vector>

namespace ET
{

class Brush;
class EditableListener;

class Editable
{
public:
    /// width x height elements of `scale` world units each (x, z).
    Editable(const Ogre::Vector2& scale, unsigned int width, unsigned int height);
    /// Tells every listener editableDestroyed.
    virtual ~Editable();
    Editable(const Editable&) = delete;
    Editable& operator=(const Editable&) = delete;

    /// The elements a brush centred at the local point (x, z) covers, also
    /// kept as the last edit rectangle; empty when it misses the area.
    EditRect getEditRect(Ogre::Real x, Ogre::Real z, const Brush& brush);
    /// The rectangle of the last getEditRect.
    const EditRect& getLastEditRect() const { return lastEditRect; }

    /// World units per element along x and z.
    const Ogre::Vector2& getEditScale() const { return editScale; }
    /// Elements along x.
    unsigned int getEditWidth() const { return editWidth; }
    /// Elements along z.
    unsigned int getEditHeight() const { return editHeight; }

    /// Registers a listener (not owned).
    void addEditableListener(EditableListener* listener);
    /// Removes the listener's first occurrence, if any.
    void removeEditableListener(EditableListener* listener);

protected:
    /// A new element size (a terrain's vertex spacing changed).
    void setEditScale(const Ogre::Vector2& scale) { editScale = scale; }

private:
    Ogre::Vector2 editScale;
    unsigned int editWidth;
    unsigned int editHeight;
    EditRect lastEditRect;
    std::vector<EditableListener*> listeners;
};

}

#endif
