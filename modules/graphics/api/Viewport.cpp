/*
 * Stores the borrowed viewport and the facade reference for later lookups.
 */
#include "Viewport.h"

namespace TorvaneApi
{

CViewport::CViewport(Ogre::Viewport* viewport, const FacadeRef& facade) : viewport(viewport), facade(facade) {}

}
