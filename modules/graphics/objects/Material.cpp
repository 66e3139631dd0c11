#include "objects/Material.h"

namespace TorvaneApi
{

CMaterial::CMaterial(Ogre::Material* material, const FacadeRef& theFacade) : CWrapper(material, theFacade) {}

}
