/*
 * Turns an archetype name into a live actor by asking another module to load it. CreateActor
 * writes its request as one semicolon-separated text, RequestSerialization wraps a pointer to that
 * text in an event for the logic module's notification handler, and the finished actor is then
 * fetched by name. This works because the raise is synchronous: the look-up relies on the load
 * having ended when the call returns. A result of 0 means success, and other values become an
 * exception.
 */
#include "logic/Archetype.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <Core/PropertyTable.h>
#include <Core/Event.h>
#include <Core/Notifiable.h>
#include <Core/SerializableEvent.h>
#include <TorvaneApi/Actor.h>
#include <TorvaneApi/Logic.h>

#include "logic/LogicManager.h"

#include <cstdint>

namespace Axilane
{

namespace
{

const char* const kArchetypeSourceFile = ".\\Archetype";

/// The data bits of an archetype load: a scene part read as a prefab or archetype.
const uint16_t ARCHETYPE_LOAD_DATA = Core::SF_SCENE | Core::SF_PREFAB;

}

// ---- TorvaneApi::IArchetype -----------------------------------------------------

}

namespace TorvaneApi
{

IArchetype::IArchetype(const std::string& name, const std::string& theActorName, IActorFactory* theFactory)
    : factory(theFactory), actorName(theActorName)
{
    SetName(name);
}

IArchetype::~IArchetype() {}

// The table is built on the first call and shared by every archetype. An archetype without a
// factory shows an empty Type.
const Core::CPropertyTable& IArchetype::ClassProperties()
{
    typedef Core::CPropertyTable Row;
    // The four rows are views of the fields: writes change nothing.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<IArchetype>("CArchetype", ".\\Archetype")
            .Linked("Name", Core::CPT_STRING, Row::READ_ONLY, "The name of the archetype",
                    [](IArchetype& a) { return a.GetName(); }, nullptr)
            .Linked("ActorName", Core::CPT_STRING, Row::READ_ONLY,
                    "The name of the actor which will be created when we create this archetype",
                    [](IArchetype& a) { return a.actorName; }, nullptr)
            .Linked("Type", Core::CPT_STRING, Row::READ_ONLY, "The type of the archetype",
                    [](IArchetype& a) { return a.factory != nullptr ? a.factory->GetTypeName() : std::string(); },
                    nullptr)
            .Linked("Path", Core::CPT_STRING, Row::READ_ONLY, "The path of the archetype",
                    [](IArchetype& a) { return a.path; }, nullptr)
            .Build();
    return table;
}

const Core::CPropertyTable* IArchetype::GetClassPropertyTable() const { return &ClassProperties(); }

}

namespace Axilane
{

// ---- CArchetype -------------------------------------------------------------------

CArchetype::CArchetype(const std::string& name, const std::string& theActorName, TorvaneApi::IActorFactory* theFactory)
    : IArchetype(name, theActorName, theFactory)
{
}

CArchetype::~CArchetype() {}

TorvaneApi::IActor* CArchetype::CreateActor(const std::string& name)
{
    // The database module reads the request while the raise runs; the text
    // is rebuilt by every call.
    static std::string request;
    // With path "p", archetype "Orc" and requested name "A1", the text is
    // "p;Orc;A1;archetype;PrefabTest;Orc", and the actor is then looked up as "A1Orc".
    request = path + ";" + GetName() + ";" + name + ";archetype" + ";PrefabTest" + ";" + GetName();
    if (RequestSerialization(&request, 1, ARCHETYPE_LOAD_DATA) != 0)
        Core::ThrowApiError(Core::CCoreException::E_INVALID_OPERATION, "Serialization archetype failed",
                            "CArchetype::CreateActor", kArchetypeSourceFile, __LINE__);

    // The loaded actor carries the requested name followed by the archetype's.
    CLogicManager* manager = CLogicManager::GetInstance();
    // The logic interface is preferred; the manager answers the look-up when none is set.
    if (TorvaneApi::ILogicInterface* logic = manager->GetLogicInterface())
        return logic->ActorGet(name + GetName());
    return manager->ActorGet(name + GetName());
}

int CArchetype::RequestSerialization(void* archive, int load, uint16_t data)
{
    // The result 1 for a missing handler is non-zero, so CreateActor reports it as a failed load.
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
    // Just the value 1 loads; 0 or 2, for instance, would raise a save.
    holder.event->SetType(load == 1 ? Core::CET_LOAD : Core::CET_SAVE);
    // The event carries the caller's pointer, so the archive must stay alive until RaiseEvent
    // returns.
    holder.event->SetArchive(archive);
    // The bits travel as the pointer's value, so a receiver must convert it back to an integer and
    // not dereference it.
    holder.event->SetData(reinterpret_cast<void*>(static_cast<uintptr_t>(data)));
    return handler->RaiseEvent(holder.event);
}

}
