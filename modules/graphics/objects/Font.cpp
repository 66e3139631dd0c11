#include "objects/Font.h"

namespace TorvaneApi
{

CFont::CFont(Ogre::Font* font, const FacadeRef& theFacade) : CWrapper(font, theFacade) {}

}
