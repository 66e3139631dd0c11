#include "objects/Font.h"

namespace TorvaneApi
{

CFont::CFont(Ogre::Font* font, const FacadeRef& facade) : CWrapper(font, facade) {}

}
