/*
 * Wraps an Ogre render system and keeps its capabilities' API object in step with it. That object
 * is made on demand through the facade's side table, and is dropped again before a
 * reinitialisation or shutdown reaches Ogre. Configuration options are handed out as copies,
 * independent of Ogre's own map.
 */
#include "graphics/objects/RenderSystem.h"

#include "graphics/bridge/ApiSideLinks.h"
#include "graphics/bridge/FacadeLinks.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/objects/RenderSystemCapabilities.h"

#include <Core/ApiError.h>

namespace TorvaneApi
{

CRenderSystem::CRenderSystem(Ogre::RenderSystem* system, const FacadeRef& theFacade,
                             const std::weak_ptr<void>& theAlive)
    : CWrapper(system, theFacade),
      alive(theAlive)
{
}

const char* CRenderSystem::PropertySourceFile() const { return Core::kGraphicsApiSource; }

// Turns a missing facade into an API error under the caller's code and function name, so the
// reference returned is usable without a further check.
Prismane::CApiSideLinks& CRenderSystem::Links(Core::CCoreException::ERROR_CODE code, const char* function) const
{
    auto* graphics = GetFacadeLinks();
    if (graphics == nullptr)
        Core::ThrowApiError(code, "The graphics API object is gone", function, Core::kGraphicsApiSource, __LINE__);
    return graphics->GetSideLinks();
}

IRenderSystemCapabilities* CRenderSystem::GetCapabilities()
{
    static const char* const function = "TorvaneApi::CRenderSystem::GetCapabilities";
    CHeldGraphicsContext held(GetFacade());
    Prismane::CApiSideLinks& links = Links(Core::E_INVALID_OPERATION, function);
    return Prismane::TranslateOgreErrors(Core::E_INVALID_OPERATION, function, [&] {
        return links.FindOrLink<CRenderSystemCapabilities>(GetOgreObject()->getCapabilities(), alive);
    });
}

// The link is looked up by the current capabilities pointer, so this must run before Ogre can
// replace or destroy that object. With the facade gone it does nothing instead of throwing, and
// Reinitialize and Shutdown still go ahead.
void CRenderSystem::ForgetCapabilities()
{
    CHeldGraphicsContext held(GetFacade());
    if (auto* graphics = GetFacadeLinks())
        graphics->GetSideLinks().Forget(GetOgreObject()->getCapabilities());
}

void CRenderSystem::Reinitialize()
{
    ForgetCapabilities();
    GetOgreObject()->reinitialise();
}

void CRenderSystem::Shutdown()
{
    ForgetCapabilities();
    GetOgreObject()->shutdown();
}

Core::CCollection<std::string, CConfigOption> CRenderSystem::GetConfigOptions()
{
    Core::CCollection<std::string, CConfigOption> copy;
    for (const auto& entry : GetOgreObject()->getConfigOptions())
    {
        const Ogre::ConfigOption& option = entry.second;
        // The smart pointer frees the record if copying a string throws; release() below gives it
        // up to the collection.
        auto record = std::make_unique<CConfigOption>();
        record->currentValue = option.currentValue;
        record->name = option.name;
        record->possibleValues.assign(option.possibleValues.begin(), option.possibleValues.end());
        record->immutable = option.immutable;
        copy.AddInstance(entry.first, record.release());
    }
    return copy;
}

}
