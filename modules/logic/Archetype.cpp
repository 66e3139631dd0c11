#include "Archetype.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <Core/Event.h>
#include <Core/Notifiable.h>
#include <Core/SerializableEvent.h>
#include <TorvaneApi/Actor.h>
#include <TorvaneApi/Logic.h>

#include "LogicManager.h"

#include <cstdint>

namespace
{

const char* const SOURCE_FILE = ".\\Archetype";

/// The data bits of an archetype load: a scene part read as a prefab or archetype.
const uint16_t ARCHETYPE_LOAD_DATA = Core::SF_SCENE | Core::SF_PREFAB;

}

// ---- TorvaneApi::IArchetype -----------------------------------------------------

namespace TorvaneApi
{

IArchetype::IArchetype(const std::string& name, const std::string& actorName, IActorFactory* factory)
    : factory(factory), actorName(actorName)
{
    SetName(name);
}

IArchetype::~IArchetype() {}

void IArchetype::_DeclareProperties()
{
    Core::CBase::_DeclareProperties();
    DeclareProperty("Name", Core::CPT_STRING, true, true, "The name of the archetype")->SetValue(GetName());
    DeclareProperty("ActorName", Core::CPT_STRING, true, true,
                    "The name of the actor which will be created when we create this archetype")
        ->SetValue(actorName);
    DeclareProperty("Type", Core::CPT_STRING, true, true, "The type of the archetype")
        ->SetValue(factory != nullptr ? factory->GetTypeName() : std::string());
    DeclareProperty("Path", Core::CPT_STRING, true, true, "The path of the archetype")->SetValue(path);
}

}

// ---- CArchetype -------------------------------------------------------------------

CArchetype::CArchetype(const std::string& name, const std::string& actorName, TorvaneApi::IActorFactory* factory)
    : IArchetype(name, actorName, factory)
{
}

CArchetype::~CArchetype() {}

TorvaneApi::IActor* CArchetype::CreateActor(const std::string& name)
{
    // The database module reads the request while the raise runs; the text
    // is rebuilt by every call.
    static std::string request;
    request = path + ";" + GetName() + ";" + name + ";archetype" + ";PrefabTest" + ";" + GetName();
    if (RequestSerialization(&request, 1, ARCHETYPE_LOAD_DATA) != 0)
        throw Core::CCoreException(Core::CCoreException::E_INVALID_OPERATION, "Serialization archetype failed",
                                   "CArchetype::CreateActor", SOURCE_FILE, __LINE__);

    // The loaded actor carries the requested name followed by the archetype's.
    CLogicManager* manager = CLogicManager::GetInstance();
    if (TorvaneApi::ILogicInterface* logic = manager->GetLogicInterface())
        return logic->ActorGet(name + GetName());
    return manager->ActorGet(name + GetName());
}

int CArchetype::RequestSerialization(void* archive, int load, uint16_t data)
{
    Core::INotifiable* handler = CLogicManager::GetInstance()->GetModuleNotificationHandler();
    if (handler == nullptr)
        return 1;

    // Deleted on every way out: the hooks may throw to the caller.
    struct EventHolder
    {
        Core::CSerializableEvent* event;
        ~EventHolder() { event->Destroy(); }
    } holder{new Core::CSerializableEvent()};

    holder.event->SetID(-1);
    holder.event->SetType(load == 1 ? Core::CET_LOAD : Core::CET_SAVE);
    holder.event->SetArchive(archive);
    holder.event->SetData(reinterpret_cast<void*>(static_cast<uintptr_t>(data)));
    return handler->RaiseEvent(holder.event);
}

void CArchetype::_WritePropertyValue(Core::CCoreProperty&, const std::string&)
{
    // The archetype's linked properties are shown, never written.
}

std::string CArchetype::_ReadPropertyValue(Core::CCoreProperty& property)
{
    if (property.GetCollectionParent() != this)
        return property.GetValue();
    const std::string& name = property.GetName();
    if (name == "Name")
        return GetName();
    if (name == "ActorName")
        return actorName;
    if (name == "Type")
        return factory != nullptr ? factory->GetTypeName() : std::string();
    if (name == "Path")
        return path;
    return property.GetValue();
}
