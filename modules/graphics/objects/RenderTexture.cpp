#include "objects/RenderTexture.h"

namespace TorvaneApi
{

CRenderTexture::CRenderTexture(Ogre::RenderTexture* target, const FacadeRef& facade, const std::string& textureName)
    : CWrapper(target, facade)
{
    SetName(textureName);
}

}
