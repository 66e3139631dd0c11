#include "objects/Texture.h"

namespace TorvaneApi
{

CTexture::CTexture(Ogre::Texture* texture, const FacadeRef& theFacade) : CWrapper(texture, theFacade) {}

}
