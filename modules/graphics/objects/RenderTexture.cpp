/*
 * Wraps a render texture's target through the shared target wrapper and names it after the
 * texture; its property table is built on the first request and then reused.
 */
#include "graphics/objects/RenderTexture.h"

namespace TorvaneApi
{

namespace
{

const char* const kRenderTextureClass = "TorvaneApi::CRenderTexture";

}

CRenderTexture::CRenderTexture(Ogre::RenderTexture* target, const FacadeRef& theFacade, const std::string& textureName)
    : CTextureTargetWrapper(target, theFacade, kRenderTextureClass)
{
    SetName(textureName);
}

const Core::CPropertyTable& CRenderTexture::ClassProperties()
{
    static const Core::CPropertyTable table = BuildTargetProperties<CRenderTexture>(kRenderTextureClass);
    return table;
}

}
