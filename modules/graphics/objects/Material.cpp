#include "objects/Material.h"

namespace TorvaneApi
{

CMaterial::CMaterial(Ogre::Material* material, const FacadeRef& facade) : CWrapper(material, facade) {}

}
