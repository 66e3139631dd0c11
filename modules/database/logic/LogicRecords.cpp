// The logic object record, shared by the behaviors, components and actors
// stages.

#include "database/logic/LogicRecords.h"
#include "database/reading/PrefabMark.h"

#include "database/model/FileSystemDatabaseSerializerInterface.h"
#include "database/model/KeptRecords.h"
#include "database/reading/StageDocument.h"
#include "database/reading/RowRefusal.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <Core/PropertiesCollection.h>
#include <Core/PropertyText.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/EventHandler.h>
#include <TorvaneApi/Scripting.h>

#include <tinyxml.h>

#include <algorithm>
#include <cstdint>

namespace Vaultane
{

// Turns a logic object into an XML element and restores its scripting link, event handlers and
// property rows from one. Write puts out the whole record in a fixed order, while reading is split
// into separate steps. The scripting link has to be restored before the handlers, because a
// handler that names a scripting event looks it up in the object's linked scripting object. When
// reading, prefab mode and the presence of an editor decide how scripting objects are found, how
// handlers are created and which names get the prefab prefix. A missing attribute or a refused
// handler ends in an error that carries the operation name given at construction.
const std::array<const char*, 11> kHandlerAttributes = {"Name",
                                                        "Handler_ID",
                                                        "Call_parent_event",
                                                        "Call_parent_event_exclusive",
                                                        "Call_script_event",
                                                        "Call_script_event_exclusive",
                                                        "Propagate_to_children",
                                                        "Propagate_to_children_exclusive",
                                                        "System_handler",
                                                        "Scripting_event",
                                                        "Signal_type"};

namespace
{

const char* const RecordSourceFile = "FileSystemDatabaseSerializerInterface";

/// The six call-convention attributes with their bits, in the order they
/// are written (which is not the bits' order).
struct SRecordConventionBit
{
    const char* attribute;
    unsigned short bit;
};
// CallConvention walks this table when reading. The names must also stand in kHandlerAttributes:
// one found only here would never be written, and Required would then reject the saved record.
const SRecordConventionBit RecordConventionBits[] = {
    {"Call_parent_event", TorvaneApi::EHCC_CALL_PARENT_EVENT},
    {"Call_parent_event_exclusive", TorvaneApi::EHCC_CALL_PARENT_EVENT_EXCLUSIVE},
    {"Call_script_event", TorvaneApi::EHCC_CALL_SCRIPT_EVENT},
    {"Call_script_event_exclusive", TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE},
    {"Propagate_to_children", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN},
    {"Propagate_to_children_exclusive", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN_EXCLUSIVE},
};


// Shared by four refusals in ReadHandler: no blueprint, an editor that returns no handler, a slot
// already taken, and a blueprint that adds none.
const char* const RecordNoHandlerSlot =
    "Event handler cannot be created. Possible cause, parent factory event handler template doesnt allow it";

}

CLogicRecords::CLogicRecords(const CFileSystemDatabaseSerializerInterface& theSerializer, ELogicKind theKind,
                             std::string theOperation)
    : serializer(theSerializer), kind(theKind), operation(std::move(theOperation))
{
    // Kept owners matter only to Write. When loading, the map stays empty, which also turns
    // WriteKeptOwner into a no-op.
    if (serializer.IsLoading())
        return;
    const CKeptFile* actors = serializer.Kept(EKeptPart::Scene, kKeptActorsFile);
    if (actors == nullptr)
        return;
    // The kept actor's list of the stage's kind names what it owns.
    const char* list = kind == ELogicKind::Component ? "Components" : kind == ELogicKind::Behavior ? "Behaviors" : "Actors";
    keptOwners = actors->Records().Owners(list);
}

// Outside prefab mode each serializable object is taken. In prefab mode the prefab mark decides as
// well, and it is consulted only for objects that passed the serializable test.
bool CLogicRecords::Selects(TorvaneApi::IComponent& object) const
{
    if (!object.IsSerializable())
        return false;
    if (serializer.GetMode() != SM_PREFAB)
        return true;
    return TakePrefabMark(object);
}

// The two optional steps let a stage insert its own attributes at fixed places, after Type and
// after Instanced; an empty step is skipped. The property rows must be written before
// WriteKeptOwner runs, since it edits the Parent_actor row among them.
void CLogicRecords::Write(TiXmlElement& element, TorvaneApi::IComponent& object, const CAttributeStep& afterType,
                          const CAttributeStep& afterInstanced) const
{
    element.SetAttribute("Name", object.GetPropertyValue("Name"));
    element.SetAttribute("Type", object.GetPropertyValue("Type"));
    if (afterType)
        afterType(element, object);
    WriteScriptingLink(element, object);
    // Logic objects declare no "Instanced" row: the flag is the object's own.
    element.SetAttribute("Instanced", Core::PropertyText::FromBool(object.IsInstanced()));
    if (afterInstanced)
        afterInstanced(element, object);
    WriteHandlers(element, object);
    CFileSystemDatabaseSerializerInterface::WriteObjectRows(&element, &object);
    WriteKeptOwner(element, object);
}

// Fills in an owner from the kept actors file when the object's own Parent_actor value came out
// empty. A value already written wins, and an object without a kept owner or without that row is
// left as it is. For example, if the kept file lists "Door" under "House" and the row's Value is
// "", it becomes "House".
void CLogicRecords::WriteKeptOwner(TiXmlElement& element, TorvaneApi::IComponent& object) const
{
    if (keptOwners.empty())
        return;
    const auto owner = keptOwners.find(object.GetPropertyValue("Name"));
    TiXmlElement* row = element.FirstChildElement("Parent_actor");
    if (owner == keptOwners.end() || row == nullptr || !AttributeText(*row, "Value").empty())
        return;
    row->SetAttribute("Value", owner->second);
}

void CLogicRecords::WriteScriptingLink(TiXmlElement& element, TorvaneApi::IComponent& object) const
{
    const std::string process = object.GetPropertyValue("Scripting_process");
    element.SetAttribute("Scripting_process", process);
    element.SetAttribute("Scripting_interpretor", object.GetPropertyValue("Scripting_interpretor"));
    element.SetAttribute("Scripting_object", object.GetPropertyValue("Scripting_object"));
    // The three names above are written even when empty, but the type attributes follow only for a
    // named process with a linked scripting object. Reading a prefab in an editor requires the
    // process and interpretor types to recreate both.
    TorvaneApi::IScriptingObject* scripting = object.GetScriptingObject();
    if (process.empty() || scripting == nullptr)
        return;
    TorvaneApi::IScriptingInterpretor* interpretor = scripting->GetParentInterpretor();
    // The process is reached through the interpretor, so without an interpretor both types are
    // written as empty strings.
    TorvaneApi::IScriptingProcess* owner = interpretor != nullptr ? interpretor->GetParentProcess() : nullptr;
    element.SetAttribute("Scripting_process_type", owner != nullptr ? owner->GetType() : std::string());
    element.SetAttribute("Scripting_interpretor_type", interpretor != nullptr ? interpretor->GetType() : std::string());
    element.SetAttribute("Scripting_object_type", scripting->GetType());
}

void CLogicRecords::WriteHandlers(TiXmlElement& element, TorvaneApi::IComponent& object) const
{
    // Linked before the blueprint check, so an object without a blueprint still gets an empty
    // Handlers element. LinkEndChild hands the allocation to the parent element, which deletes it.
    TiXmlElement* list = new TiXmlElement("Handlers");
    element.LinkEndChild(list);
    const TorvaneApi::IEventHandlerBlueprint* blueprint = object.GetBlueprint();
    if (blueprint == nullptr)
        return;
    const int slots = blueprint->GetMaxHandlersNumber();
    // The occupied slots come in index order: the handlers go out by ID.
    for (const auto& slot : blueprint->GetOccupiedSlots())
    {
        // A slot outside 0 to the handler maximum minus one is not written.
        if (slot.first < 0 || slot.first >= slots)
            continue;
        TiXmlElement* record = new TiXmlElement("Handler");
        list->LinkEndChild(record);
        // Each attribute name doubles as the handler's property name, so one list drives both the
        // lookup and the output.
        for (const char* attribute : kHandlerAttributes)
            record->SetAttribute(attribute, slot.second->GetPropertyValue(attribute));
    }
}

// Leaves the object unlinked when there is no scripting interface, no object, or an absent or
// empty process name. Otherwise the link comes from one of two paths: an editor loading a prefab
// creates what it needs by type, and every other load looks up the process, interpretor and object
// by name.
void CLogicRecords::ReadScriptingLink(const TiXmlElement& record, TorvaneApi::IComponent* object) const
{
    TorvaneApi::IScriptingInterface* scripting = serializer.GetModuleInterfaces().scripting;
    const char* process = record.Attribute("Scripting_process");
    if (scripting == nullptr || object == nullptr || process == nullptr || *process == '\0')
        return;
    TorvaneApi::IScriptingInterpretor* interpretor = nullptr;
    if (HasEditor() && serializer.GetMode() == SM_PREFAB)
    {
        // A prefab brings its scripts along: the editor provides processes
        // and interpretors of the saved types, the objects carry the prefix.
        const std::string processType = Required(record, "Scripting_process_type");
        const std::string interpretorType = Required(record, "Scripting_interpretor_type");
        SceneEditor().GetScriptingEditor()->CreateEditorProcess(processType);
        interpretor = SceneEditor().GetScriptingEditor()->CreateEditorInterpretor(processType, interpretorType);
        if (interpretor == nullptr)
            Fail("The editor gave no interpretor of type ' " + interpretorType + " '");
        // The prefix must match the one the prefab's scripting objects carry, or the lookup asks
        // for a different name.
        object->SetScriptingObject(
            interpretor->ObjectGet(serializer.GetNames().prefabPrefix + Required(record, "Scripting_object")));
        return;
    }
    const std::string interpretorName = Required(record, "Scripting_interpretor");
    const std::string objectName = Required(record, "Scripting_object");
    interpretor = scripting->ProcessGet(process)->InterpretorGet(interpretorName);
    object->SetScriptingObject(interpretor->ObjectGet(objectName));
}

void CLogicRecords::ReadHandlers(const TiXmlElement& handlers, TorvaneApi::IComponent& object) const
{
    for (const TiXmlElement* record = handlers.FirstChildElement(); record != nullptr;
         record = record->NextSiblingElement())
        ReadHandler(*record, object);
}

// Ors together the bits of the attributes that read exactly "True"; any other text, "true"
// included, leaves its bit clear, and a missing attribute is an error. With only Call_parent_event
// and Propagate_to_children set to "True", the result is EHCC_CALL_PARENT_EVENT |
// EHCC_PROPAGATE_TO_CHILDREN.
unsigned short CLogicRecords::CallConvention(const TiXmlElement& record, const CLogicRecords& records)
{
    unsigned short bits = 0;
    for (const SRecordConventionBit& convention : RecordConventionBits)
        if (records.Required(record, convention.attribute) == "True")
            bits = static_cast<unsigned short>(bits | convention.bit);
    return bits;
}

void CLogicRecords::ReadHandler(const TiXmlElement& record, TorvaneApi::IComponent& object) const
{
    TorvaneApi::IEventHandlerBlueprint* blueprint = object.GetBlueprint();
    if (blueprint == nullptr)
        Fail(RecordNoHandlerSlot);
    const std::string name = Required(record, "Name");
    // Read wide and bounded by the blueprint's slots: "2048", "-1" or
    // "70000" name no slot, and cut to 16 bits some would name a wrong one.
    const long long lastSlot = std::min<long long>(blueprint->GetSlotCount(), blueprint->GetMaxHandlersNumber()) - 1;
    // The bound has to apply before the 16-bit casts further down, where 65537 would turn into
    // slot 1.
    const int id =
        AttributeCount<int>(record, "Handler_ID", Required(record, "Handler_ID"), lastSlot, operation + "::Handler_ID");
    const unsigned short convention = CallConvention(record, *this);
    const std::string eventName = Required(record, "Scripting_event");
    TorvaneApi::IEventHandler* handler = nullptr;
    if (HasEditor())
    {
        // The editor takes no convention at creation, so it is set afterwards. System_handler is
        // not read on this path.
        handler = KindEditor().CreateEditorEventHandler(name, id, &object);
        if (handler == nullptr)
            Fail(RecordNoHandlerSlot);
        handler->SetCallConvention(convention);
    }
    else
    {
        const bool system = Required(record, "System_handler") == "True";
        // A second record with the same Handler_ID fails here instead of reaching AddEventHandler.
        if (blueprint->GetEventHandler(static_cast<std::int16_t>(id)) != nullptr)
            Fail(RecordNoHandlerSlot);
        handler = blueprint->AddEventHandler(name, convention, nullptr, static_cast<std::int16_t>(id), system);
        if (handler == nullptr)
            Fail(RecordNoHandlerSlot);
    }
    // An empty Scripting_event is valid and leaves the handler without an event; the attribute
    // itself must still be present.
    if (eventName.empty())
        return;
    TorvaneApi::IScriptingObject* scripting = object.GetScriptingObject();
    if (scripting == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND,
                            "Handler ' " + name + " ' names the scripting event ' " + eventName +
                                " ' of an object linked to no scripting object",
                            operation, RecordSourceFile, __LINE__);
    handler->SetScriptingEvent(scripting->EventGet(eventName));
}

void CLogicRecords::ReadRow(TiXmlElement& element, TorvaneApi::IComponent& object) const
{
    CFileSystemDatabaseSerializerInterface::ReadObjectRow(&element, &object);
}

// Tells a missing attribute, which throws, from an empty one, which comes back as an empty string
// for the caller to judge.
std::string CLogicRecords::Required(const TiXmlElement& element, const char* name) const
{
    const char* text = element.Attribute(name);
    if (text == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND,
                            "Element ' " + element.ValueStr() + " ' has no attribute ' " + name + " '", operation,
                            RecordSourceFile, __LINE__);
    return text;
}

// Adds the prefix only when an editor is present in prefab mode. With prefix "P_" and no editor,
// "Door" stays "Door" here, while ObjectName gives "P_Door".
std::string CLogicRecords::EditorName(const std::string& name) const
{
    return HasEditor() && serializer.GetMode() == SM_PREFAB ? serializer.GetNames().prefabPrefix + name : name;
}

// Depends on prefab mode alone, whether or not an editor is present.
std::string CLogicRecords::ObjectName(const std::string& name) const
{
    return serializer.GetMode() == SM_PREFAB ? serializer.GetNames().prefabPrefix + name : name;
}

bool CLogicRecords::HasEditor() const { return serializer.GetModuleInterfaces().editor != nullptr; }

// Callers use the reference without a check, so a missing editor and a missing scene editor both
// end in Fail.
TorvaneApi::ISceneEditor& CLogicRecords::SceneEditor() const
{
    TorvaneApi::IQuernelInterface* editor = serializer.GetModuleInterfaces().editor;
    TorvaneApi::ISceneEditor* scene = editor != nullptr ? editor->GetSceneEditor() : nullptr;
    if (scene == nullptr)
        Fail("The editor has no scene editor");
    return *scene;
}

TorvaneApi::ILogicObjectEditor& CLogicRecords::KindEditor() const
{
    TorvaneApi::ISceneEditor& scene = SceneEditor();
    // Stays null if the scene editor has no editor for the kind or no case matches, and the check
    // after the switch catches both.
    TorvaneApi::ILogicObjectEditor* editing = nullptr;
    switch (kind)
    {
    case ELogicKind::Behavior:
        editing = scene.GetBehaviorEditor();
        break;
    case ELogicKind::Component:
        editing = scene.GetComponentEditor();
        break;
    case ELogicKind::Actor:
        editing = scene.GetActorEditor();
        break;
    }
    if (editing == nullptr)
        Fail("The editor has no editing object for this kind");
    return *editing;
}

// Must not return, since callers go on to use the pointer they have just found null. The line
// reported is the one in here, so the message and operation are what identify the failing step.
void CLogicRecords::Fail(const std::string& message) const
{
    Core::ThrowApiError(Core::E_INVALID_OPERATION, message, operation, RecordSourceFile, __LINE__);
}

}
