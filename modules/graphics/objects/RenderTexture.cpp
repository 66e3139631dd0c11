#include "objects/RenderTexture.h"

namespace TorvaneApi
{

CRenderTexture::CRenderTexture(Ogre::RenderTexture* target, const FacadeRef& theFacade, const std::string& textureName)
    : CWrapper(target, theFacade)
{
    SetName(textureName);
}

}
