#include "objects/TextureUnitState.h"

#include "objects/Pass.h"

namespace TorvaneApi
{

CTextureUnitState::CTextureUnitState(Ogre::TextureUnitState* unit, const FacadeRef& theFacade)
    : CWrapper(unit, theFacade)
{
}

CTextureUnitState* CTextureUnitState::Of(Ogre::TextureUnitState* unit, const FacadeRef& theFacade)
{
    if (unit == nullptr)
        return nullptr;
    return CPass::Of(unit->getParent(), theFacade)->UnitWrapperOf(unit);
}

}
