/*
 * Lets a caller bind and unbind render textures as the colour attachments of one Ogre target. Bind
 * and unbind both turn the request into checks first, index range and then the state of attachment
 * 0, and reach Ogre once these pass. Surfaces therefore go in from attachment 0 upwards. The
 * property table is built once and shared by the targets.
 */
#include "graphics/objects/MultiRenderTarget.h"

#include "graphics/objects/RenderTexture.h"

namespace TorvaneApi
{

namespace
{

const char* const kMultiRenderTargetClass = "TorvaneApi::CMultiRenderTarget";

/// Refuses an attachment the renderer does not have: Ogre indexes a fixed array with it.
void CheckAttachment(unsigned int attachment, const std::string& function)
{
    // The index is unsigned, so a negative number passed by a caller arrives as a huge one and is
    // refused here too.
    if (attachment >= OGRE_MAX_MULTIPLE_RENDER_TARGETS)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Attachment index out of range", function,
                            Core::kGraphicsApiSource, __LINE__);
}

/// Refuses leaving the first attachment empty while the target is in use: the
/// renderer sizes the target by its first surface and aborts without one.
void CheckFirstSurfaceStays(const Ogre::MultiRenderTarget& target, unsigned int attachment, bool unbinding,
                            const std::string& function)
{
    const Ogre::MultiRenderTarget::BoundSufaceList& bound = target.getBoundSurfaceList();
    const bool firstBound = !bound.empty() && bound[0] != nullptr;
    // Binding 0 passes on an empty target, while binding 1 there is refused. With 0 bound,
    // unbinding 2 passes and unbinding 0 is refused.
    if ((unbinding && (attachment == 0 || !firstBound)) || (!unbinding && attachment > 0 && !firstBound))
        Core::ThrowApiError(Core::E_INVALID_OPERATION,
                            "Surfaces bind from attachment 0 up, and attachment 0 stays bound", function,
                            Core::kGraphicsApiSource, __LINE__);
}

}

CMultiRenderTarget::CMultiRenderTarget(Ogre::MultiRenderTarget* target, const FacadeRef& theFacade)
    : CTextureTargetWrapper(target, theFacade, kMultiRenderTargetClass)
{
}

const Core::CPropertyTable& CMultiRenderTarget::ClassProperties()
{
    static const Core::CPropertyTable table = BuildTargetProperties<CMultiRenderTarget>(kMultiRenderTargetClass);
    return table;
}

void CMultiRenderTarget::BindSurface(unsigned int attachment, IRenderTexture* target)
{
    const std::string function = Name("BindSurface");
    auto* own = dynamic_cast<CRenderTexture*>(target);
    // The cast gives null for a null argument as well as for a foreign implementation, so one test
    // covers both.
    if (own == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "No render texture of the graphics module given", function,
                            Core::kGraphicsApiSource, __LINE__);
    CheckAttachment(attachment, function);
    CheckFirstSurfaceStays(*GetOgreObject(), attachment, false, function);
    Prismane::TranslateOgreErrors(Core::E_ALREADY_EXISTS, function,
                                  [&] { GetOgreObject()->bindSurface(attachment, own->GetOgreObject()); });
}

void CMultiRenderTarget::UnbindSurface(unsigned int attachment)
{
    const std::string function = Name("UnbindSurface");
    // The range check comes first, so the later steps work with an index that the renderer has.
    CheckAttachment(attachment, function);
    CheckFirstSurfaceStays(*GetOgreObject(), attachment, true, function);
    Prismane::TranslateOgreErrors(Core::E_ALREADY_EXISTS, function,
                                  [&] { GetOgreObject()->unbindSurface(attachment); });
}

}
