#include "game/world/actors/factories/EffectNodeFactory.h"

#include "game/base/GameLog.h"
#include "game/world/effects/Effect.h"

#include <Core/CoreException.h>
#include <Core/Log.h>

#include <exception>
#include <string>
#include <utility>

namespace Ashgrave
{

CEffectNodeFactory::CEffectNodeFactory(const SFactoryRow& theRow, SEffectNodeParts theParts)
    : CGameActorFactory(theRow), parts(std::move(theParts))
{
}

TorvaneApi::IActor* CEffectNodeFactory::CreateInstance(TorvaneApi::IScriptingObject* scriptingObject,
                                                       const std::string& name, bool persistent)
{
    TorvaneApi::IActor* actor = BuildInstanceActor(scriptingObject, name, persistent);
    if (actor == nullptr)
        return nullptr;
    auto* effect = dynamic_cast<CEffect*>(actor);
    std::string failure = "it is no effect";
    try
    {
        if (effect != nullptr)
        {
            CEffectNodeSetup().SetUp(*effect, parts);
            return effect;
        }
    }
    catch (const Core::CCoreException& refusal)
    {
        failure = refusal.GetDescription();
    }
    catch (const std::exception& refusal)
    {
        failure = refusal.what();
    }
    catch (...)
    {
        failure = "an unknown failure";
    }
    // The logic module only hears that no actor was made: the cause is told here.
    if (Core::ILog* log = GameLog())
        log->Write("The effect \"" + name + "\" of \"" + GetTypeName() + "\" could not be set up: " + failure + "\n",
                   Core::LMT_WARNING);
    // The logic module's ActorCreate then reports an invalid actor. What the
    // effect holds by now goes with it, whatever failed: nothing of a
    // half-made effect stays in the scene.
    try
    {
        Destroy(actor);
    }
    catch (...)
    {
    }
    return nullptr;
}

void CEffectNodeFactory::Destroy(TorvaneApi::IComponent* object)
{
    TorvaneApi::IActor* actor = dynamic_cast<TorvaneApi::IActor*>(object);
    if (actor == nullptr)
        return;
    // The actor goes whatever its graphics objects do; their failure follows.
    std::exception_ptr failure;
    if (auto* effect = dynamic_cast<CEffect*>(actor))
    {
        try
        {
            TakeDownNodeObjects(*effect);
        }
        catch (...)
        {
            failure = std::current_exception();
        }
    }
    CommonRemoval(actor);
    if (failure)
        std::rethrow_exception(failure);
}

TorvaneApi::IActor* CEffectNodeFactory::BuildInstanceActor(TorvaneApi::IScriptingObject* scriptingObject,
                                                           const std::string& name, bool persistent)
{
    return Create(scriptingObject, name, persistent);
}

void CEffectNodeFactory::TakeDownNodeObjects(CEffect& effect) { CEffectNodeSetup().TakeDownNode(effect); }

}
