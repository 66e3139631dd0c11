#include "objects/Pass.h"

#include "bridge/ApiLink.h"
#include "objects/TextureUnitState.h"

namespace TorvaneApi
{

CPass::CPass(Ogre::Pass* pass, const FacadeRef& theFacade) : CWrapper(pass, theFacade) {}

CPass::~CPass() { ReleaseUnitWrappers(); }

CPass* CPass::Of(Ogre::Pass* pass, const FacadeRef& theFacade)
{
    return Prismane::FindOrMake<CPass>(pass, theFacade);
}

CTextureUnitState* CPass::UnitWrapperOf(Ogre::TextureUnitState* unit)
{
    if (unit == nullptr)
        return nullptr;
    CTextureUnitState*& kept = units[unit];
    if (kept == nullptr)
        kept = new CTextureUnitState(unit, GetFacadeRef());
    return kept;
}

void CPass::ReleaseUnitWrapper(const Ogre::TextureUnitState* unit)
{
    const auto found = units.find(unit);
    if (found == units.end())
        return;
    CTextureUnitState* released = found->second;
    units.erase(found);
    released->ReleaseApiObject();
}

void CPass::ReleaseUnitWrappers()
{
    // Emptied first: a unit's release reaching back into the pass finds
    // nothing left to release twice.
    std::unordered_map<const Ogre::TextureUnitState*, CTextureUnitState*> released;
    released.swap(units);
    for (const auto& unit : released)
        unit.second->ReleaseApiObject();
}

}
