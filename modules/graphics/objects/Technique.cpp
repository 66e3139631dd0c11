#include "objects/Technique.h"

#include "bridge/ApiLink.h"

namespace TorvaneApi
{

CTechnique::CTechnique(Ogre::Technique* technique, const FacadeRef& theFacade) : CWrapper(technique, theFacade) {}

CTechnique* CTechnique::Of(Ogre::Technique* technique, const FacadeRef& theFacade)
{
    return Prismane::FindOrMake<CTechnique>(technique, theFacade);
}

}
