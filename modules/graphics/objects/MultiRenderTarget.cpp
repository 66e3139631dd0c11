#include "objects/MultiRenderTarget.h"

namespace TorvaneApi
{

CMultiRenderTarget::CMultiRenderTarget(Ogre::MultiRenderTarget* target, const FacadeRef& facade)
    : CWrapper(target, facade)
{
}

}
