#include "game/world/actors/factories/GameActorFactory.h"

#include "game/world/actors/factories/ActorFactoryScene.h"

#include <Core/CoreProperty.h>
#include <TorvaneApi/EventHandler.h>

namespace Ashgrave
{

void MarkInstanced(Core::CBase& object, bool instanced)
{
    if (object.GetProperty("Instanced") == nullptr)
        object.AddProperty("Instanced")->SetValueAsBool(false);
    object.SetInstanced(instanced);
}

CGameActorFactory::CGameActorFactory(const SFactoryRow& theRow) : row(theRow)
{
    typeName = row.typeName;
    const std::int16_t firstCustom = blueprint->GetFirstCustomHandlerIndex();
    for (std::size_t i = 0; i < row.eventCount; ++i)
    {
        const SFactoryEvent& event = row.events[i];
        blueprint->AddEventHandler(event.name, event.callFlags, nullptr, event.handlerId,
                                   event.handlerId < firstCustom);
    }
}

CGameActorFactory::~CGameActorFactory() = default;

TorvaneApi::IComponent* CGameActorFactory::Create(TorvaneApi::IScriptingObject* scriptingObject,
                                                  const std::string& name)
{
    return Create(scriptingObject, name, false);
}

TorvaneApi::IComponent* CGameActorFactory::CreateInstance(TorvaneApi::IScriptingObject* scriptingObject,
                                                          const std::string& name)
{
    return CreateInstance(scriptingObject, name, false);
}

TorvaneApi::IActor* CGameActorFactory::CreateActor(TorvaneApi::IScriptingObject* scriptingObject,
                                                   const std::string& name, bool persistent)
{
    return Create(scriptingObject, name, persistent);
}

TorvaneApi::IActor* CGameActorFactory::CreateArchetypeActor(TorvaneApi::IScriptingObject* scriptingObject,
                                                            const std::string& name, bool persistent)
{
    return CreateInstance(scriptingObject, name, persistent);
}

TorvaneApi::IActor* CGameActorFactory::Create(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name,
                                              bool persistent)
{
    TorvaneApi::IActor* actor = BuildActor(scriptingObject, name);
    if (persistent)
        actor->SetPersistent(true);
    if (row.automaticUpdateOff)
        actor->SetAutomaticUpdate(false);
    if (row.instancedAfterCreate)
        MarkInstanced(*actor);
    return actor;
}

TorvaneApi::IActor* CGameActorFactory::CreateInstance(TorvaneApi::IScriptingObject* scriptingObject,
                                                      const std::string& name, bool persistent)
{
    return Create(scriptingObject, name, persistent);
}

void CGameActorFactory::Destroy(TorvaneApi::IComponent* object)
{
    if (TorvaneApi::IActor* actor = dynamic_cast<TorvaneApi::IActor*>(object))
        CommonRemoval(actor);
}

void CGameActorFactory::CommonRemoval(TorvaneApi::IActor* actor)
{
    // The scenes walk their lists every slice and at their release: an actor
    // taken down (also from inside such a walk, or before its scene in a
    // reset) must not stay listed there.
    CActorFactoryScene::ForgetInLiveScenes(actor);
    // The actor holds only references to its components: the scene loader's
    // node and mesh components, and the instanced objects they wrap, would
    // outlive it. The logic module's removal takes them apart first, then
    // runs the actor's release step and deletes it.
    Axilane::CActorFactory::Destroy(actor);
}

}
