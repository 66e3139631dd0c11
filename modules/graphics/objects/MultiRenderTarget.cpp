#include "objects/MultiRenderTarget.h"

namespace TorvaneApi
{

CMultiRenderTarget::CMultiRenderTarget(Ogre::MultiRenderTarget* target, const FacadeRef& theFacade)
    : CWrapper(target, theFacade)
{
}

}
