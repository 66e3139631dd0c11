#ifndef PRISMANE_API_FONT_H
#define PRISMANE_API_FONT_H

// The API object of a font resource, linked back through the facade's side
// table like the other resources.

#include "bridge/Wrapper.h"

#include <OGRE/Overlay/OgreFont.h>

namespace TorvaneApi
{

/// Borrows the font: the font manager creates and destroys it.
class CFont : public CWrapper<IFont, Ogre::Font>
{
public:
    /// The font's API object, handed out by `facade`.
    CFont(Ogre::Font* font, const FacadeRef& theFacade);
};

}

#endif
