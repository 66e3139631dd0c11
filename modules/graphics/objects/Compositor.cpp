#include "objects/Compositor.h"

namespace TorvaneApi
{

CCompositor::CCompositor(Ogre::Compositor* compositor, const FacadeRef& theFacade) : CWrapper(compositor, theFacade) {}

}
