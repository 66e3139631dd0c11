#include "objects/Texture.h"

namespace TorvaneApi
{

CTexture::CTexture(Ogre::Texture* texture, const FacadeRef& facade) : CWrapper(texture, facade) {}

}
