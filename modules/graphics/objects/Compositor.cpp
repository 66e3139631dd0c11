#include "objects/Compositor.h"

namespace TorvaneApi
{

CCompositor::CCompositor(Ogre::Compositor* compositor, const FacadeRef& facade) : CWrapper(compositor, facade) {}

}
