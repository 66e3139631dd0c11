// The project's factory handlers: components.xml, behaviors.xml and
// actors.xml in the project's AIScripting folder hold, per registered
// factory of their kind, the handlers of its blueprint, and for actor
// factories also their archetypes. The factories themselves belong to the
// modules that register them; a load only adds the handlers and archetypes
// a fresh factory lacks.
//
// The three stages differ only in the row of the table below; a factory
// element that fails (a missing attribute, an id outside the blueprint)
// costs that factory's remaining handlers and archetypes and logs its line,
// and the next factory is read. The element of a factory that is not
// registered (its module is absent) is kept as read and saved back
// (KeptRecords.h), with one Warning per factory.

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/module/DatabaseLog.h"
#include "database/logic/LogicRecords.h"
#include "database/scene/SceneStage.h"
#include "database/model/KeptRecords.h"
#include "database/reading/StageDocument.h"
#include "database/reading/RowRefusal.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <Core/os/Paths.h>
#include <TorvaneApi/Actor.h>
#include <TorvaneApi/Archetype.h>
#include <TorvaneApi/Behavior.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/EventHandler.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Logic.h>

#include <tinyxml.h>

#include <cstdint>
#include <list>
#include <string>

namespace Vaultane
{

namespace
{

/// One kind of factory as its stage saves and loads it.
struct SFactoryKind
{
    const char* file;           ///< in the project's AIScripting folder
    const char* root;           ///< the root element a save writes
    const char* operation;      ///< the stage's qualified name, for its exceptions
    const char* unknownFactory; ///< the message when no factory has the element's name
    const char* failureHead;    ///< opens the failure line; the factory's name follows
    const char* failureTail;    ///< closes the failure line
    /// Every registered factory of the kind, ascending by type name.
    std::list<TorvaneApi::IComponentFactory*> (*getAll)(TorvaneApi::ILogicInterface&);
    /// The factory registered under a type name, or null.
    TorvaneApi::IComponentFactory* (*get)(TorvaneApi::ILogicInterface&, const std::string&);
    /// The editor's handler register of the kind.
    TorvaneApi::IHandlerRegister* (TorvaneApi::IEditorManager::*handlerRegister)();
    /// The actor factory of a type name, for the kind whose factories keep
    /// archetypes; null for the others.
    TorvaneApi::IActorFactory* (*actorFactory)(TorvaneApi::ILogicInterface&, const std::string&);
    /// Names the kind in the Warning about factories that are not registered.
    const char* noun;
};

template <class Factory>
std::list<TorvaneApi::IComponentFactory*> AsComponentFactories(const std::list<Factory*>& factories)
{
    return std::list<TorvaneApi::IComponentFactory*>(factories.begin(), factories.end());
}

const SFactoryKind ComponentFactories = {
    "components.xml",
    "Component_factories",
    "CFileSystemDatabaseSerializerInterface::SerializeScriptingAIComponentFactories",
    "Cannot find a component factory with the specified name registered to the system",
    "Database - Reading component factory ' ",
    " ' failed. The scene may not behave correctly\n",
    [](TorvaneApi::ILogicInterface& logic) { return logic.ComponentFactoryGetAll(); },
    [](TorvaneApi::ILogicInterface& logic, const std::string& type) { return logic.ComponentFactoryGet(type); },
    &TorvaneApi::IEditorManager::GetComponentHandlerRegister,
    nullptr,
    "component"};

const SFactoryKind BehaviorFactories = {
    "behaviors.xml",
    "Behavior_factories",
    "CFileSystemDatabaseSerializerInterface::SerializeScriptingAIBehaviorFactories",
    "Cannot find a behavior factory with the specified name registered to the system",
    "Database - Reading behavior factory ' ",
    " ' failed. The scene may not behave correctly\n",
    [](TorvaneApi::ILogicInterface& logic) { return AsComponentFactories(logic.BehaviorFactoryGetAll()); },
    [](TorvaneApi::ILogicInterface& logic, const std::string& type) -> TorvaneApi::IComponentFactory* {
        return logic.BehaviorFactoryGet(type);
    },
    &TorvaneApi::IEditorManager::GetBehaviorHandlerRegister,
    nullptr,
    "behavior"};

const SFactoryKind ActorFactories = {
    "actors.xml",
    "Actor_factories",
    "CFileSystemDatabaseSerializerInterface::SerializeScriptingAIActorFactories",
    "Cannot find a actor factory with the specified name registered to the system",
    "Database - Reading actor factory ' ",
    " ' failed. The scene may not behave correctly \n",
    [](TorvaneApi::ILogicInterface& logic) { return AsComponentFactories(logic.ActorFactoryGetAll()); },
    [](TorvaneApi::ILogicInterface& logic, const std::string& type) -> TorvaneApi::IComponentFactory* {
        return logic.ActorFactoryGet(type);
    },
    &TorvaneApi::IEditorManager::GetActorHandlerRegister,
    [](TorvaneApi::ILogicInterface& logic, const std::string& type) { return logic.ActorFactoryGet(type); },
    "actor"};


/// The flag attributes a load reads without an editor, and their bits.
const struct
{
    const char* name;
    std::uint16_t bit;
} FactoryHandlerFlags[] = {
    {"Call_parent_event", TorvaneApi::EHCC_CALL_PARENT_EVENT},
    {"Call_parent_event_exclusive", TorvaneApi::EHCC_CALL_PARENT_EVENT_EXCLUSIVE},
    {"Call_script_event", TorvaneApi::EHCC_CALL_SCRIPT_EVENT},
    {"Call_script_event_exclusive", TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE},
    {"Propagate_to_children", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN},
    {"Propagate_to_children_exclusive", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN_EXCLUSIVE},
};

/// What one run of one kind's stage works with.
class CFactoryHandlersRun
{
public:
    /// A run of `theKind` on the logic module; `theEditor` may be null.
    CFactoryHandlersRun(const SFactoryKind& theKind, TorvaneApi::ILogicInterface& theLogic,
                        TorvaneApi::IQuernelInterface* theEditor, const std::string& theArchetypesFolder)
        : kind(theKind), logic(theLogic), editor(theEditor), archetypesFolder(theArchetypesFolder)
    {
    }

    /// Fills the document with every registered factory of the kind, and
    /// the kept records of those that are not, in their places.
    void Save(CStageDocument& file, const CKeptFile* kept) const
    {
        TiXmlElement* root = new TiXmlElement(kind.root);
        file.GetDocument().LinkEndChild(root);
        for (TorvaneApi::IComponentFactory* factory : kind.getAll(logic))
        {
            TiXmlElement* element = new TiXmlElement("Factory");
            root->LinkEndChild(element);
            element->SetAttribute("Name", factory->GetTypeName());
            SaveHandlers(*element, *factory);
            if (kind.actorFactory != nullptr)
                SaveArchetypes(*element, *factory);
        }
        if (kept != nullptr)
            kept->Records().Restore(*root, file.GetPath());
    }

    /// Adds the handlers and archetypes of every factory element, each under
    /// its own failure line. The record of a factory that is not registered
    /// (its module is absent) goes into `keep` (dropped when null).
    void Load(const CStageDocument& file, CKeptFile* keep) const
    {
        KeepUnmadeRecords(
            *file.FirstElement(), keep != nullptr ? &keep->Records() : nullptr, "Name",
            [this](const std::string& type) { return kind.get(logic, type) != nullptr; }, kind.noun, file.GetPath());
        for (TiXmlElement* element = file.FirstElement()->FirstChildElement(); element != nullptr;
             element = element->NextSiblingElement())
            TryObject([&] { LoadFactory(*element); },
                      [&] { return kind.failureHead + AttributeText(*element, "Name") + kind.failureTail; });
    }

private:
    /// Throws code 7 with `message`, from the stage's operation.
    [[noreturn]] void Fail(const std::string& message) const
    {
        Core::ThrowApiError(Core::E_INVALID_OPERATION, message, kind.operation,
                            "FileSystemDatabaseSerializerInterface", __LINE__);
    }

    /// The attribute's text; an absent one fails the factory, so that no
    /// null text reaches the logic module or the editor.
    std::string Required(const TiXmlElement& element, const char* name) const
    {
        const char* text = element.Attribute(name);
        if (text == nullptr)
            Fail(std::string("The element has no attribute \"") + name + "\"");
        return text;
    }

    TorvaneApi::IEventHandlerBlueprint& BlueprintOf(const TorvaneApi::IComponentFactory& factory) const
    {
        TorvaneApi::IEventHandlerBlueprint* blueprint = factory.GetBlueprint();
        if (blueprint == nullptr)
            Fail("The factory has no event handler blueprint");
        return *blueprint;
    }

    /// The folder of a factory's archetypes; created when the type name is a
    /// safe folder name (one that cannot climb out of the Archetypes folder).
    std::string ArchetypeFolder(const std::string& type, bool create) const
    {
        const std::string folder = Core::Os::JoinPath(archetypesFolder, type);
        if (!create)
            return folder;
        if (Core::Os::IsSafeName(type))
            CFileSystemDatabaseSerializerInterface::CreateFolder(folder);
        else
            LogDatabaseError("Database - The actor factory ' " + type +
                             " ' is no safe folder name: its archetype folder is not created\n");
        return folder;
    }

    void SaveHandlers(TiXmlElement& element, const TorvaneApi::IComponentFactory& factory) const
    {
        TiXmlElement* handlers = new TiXmlElement("Handlers");
        element.LinkEndChild(handlers);
        const TorvaneApi::IEventHandlerBlueprint* blueprint = factory.GetBlueprint();
        if (blueprint == nullptr)
            return;
        // The occupied slots come in ascending id order, system ones first.
        for (const auto& slot : blueprint->GetOccupiedSlots())
        {
            if (slot.first < 0 || slot.first >= blueprint->GetMaxHandlersNumber())
                continue;
            TiXmlElement* saved = new TiXmlElement("Handler");
            handlers->LinkEndChild(saved);
            for (const char* attribute : kHandlerAttributes)
                saved->SetAttribute(attribute, slot.second->GetPropertyValue(attribute));
        }
    }

    void SaveArchetypes(TiXmlElement& element, TorvaneApi::IComponentFactory& factory) const
    {
        TiXmlElement* list = new TiXmlElement("Archetypes");
        element.LinkEndChild(list);
        // The save writes no file into the factory's archetype folder, so it
        // makes none: a saved project holds no empty folder.
        TorvaneApi::IActorFactory* actors = kind.actorFactory(logic, factory.GetTypeName());
        if (actors == nullptr)
            return;
        Core::CCollection<std::string, TorvaneApi::IArchetype>& archetypes = actors->GetArchetypes();
        for (TorvaneApi::IArchetype* archetype = archetypes.GetFirstInstance(); archetype != nullptr;
             archetype = archetypes.GetNextInstance())
        {
            TiXmlElement* saved = new TiXmlElement("Archetype");
            list->LinkEndChild(saved);
            saved->SetAttribute("Name", archetype->GetName());
            saved->SetAttribute("ActorName", archetype->GetActorName());
        }
    }

    void LoadFactory(TiXmlElement& element) const
    {
        TorvaneApi::IComponentFactory* factory = kind.get(logic, Required(element, "Name"));
        if (factory == nullptr)
            Fail(kind.unknownFactory);
        TiXmlElement* first = element.FirstChildElement();
        // Actor factories keep one handler list, then their archetype lists.
        for (TiXmlElement* list = first; list != nullptr; list = list->NextSiblingElement())
        {
            const bool archetypes = kind.actorFactory != nullptr && list != first;
            for (TiXmlElement* entry = list->FirstChildElement(); entry != nullptr; entry = entry->NextSiblingElement())
            {
                if (archetypes)
                    LoadArchetype(*entry, *factory);
                else
                    LoadHandler(*entry, *factory);
            }
        }
    }

    /// The handler's id, refused outside the blueprint's slots.
    std::int16_t HandlerId(const TiXmlElement& handler, const TorvaneApi::IEventHandlerBlueprint& blueprint) const
    {
        return AttributeCount<std::int16_t>(handler, "Handler_ID", Required(handler, "Handler_ID"),
                                            blueprint.GetSlotCount() - 1, std::string(kind.operation) + "::Handler_ID");
    }

    /// Adds a handler the factory lacks; a taken slot keeps its handler as it is.
    void LoadHandler(const TiXmlElement& handler, TorvaneApi::IComponentFactory& factory) const
    {
        TorvaneApi::IEventHandlerBlueprint& blueprint = BlueprintOf(factory);
        const std::string name = Required(handler, "Name");
        const std::int16_t id = HandlerId(handler, blueprint);
        if (editor != nullptr)
        {
            // The editor keeps the project's handlers: it adds them to the
            // factory itself, so the flags are its own.
            if (blueprint.GetEventHandler(id) == nullptr)
                Register().AddFactoryHandler(name, factory.GetTypeName(), id);
            Register().NotifyObjectLoaded(name);
            return;
        }
        std::uint16_t flags = 0;
        for (const auto& flag : FactoryHandlerFlags)
            if (Required(handler, flag.name) == "True")
                flags = static_cast<std::uint16_t>(flags | flag.bit);
        if (blueprint.GetEventHandler(id) == nullptr)
            blueprint.AddEventHandler(name, flags, nullptr, id, id < blueprint.GetFirstCustomHandlerIndex());
    }

    void LoadArchetype(const TiXmlElement& element, TorvaneApi::IComponentFactory& factory) const
    {
        TorvaneApi::IActorFactory* actors = kind.actorFactory(logic, factory.GetTypeName());
        if (actors == nullptr)
            Fail("The factory keeps no archetypes");
        const std::string name = Required(element, "Name");
        const std::string actorName = Required(element, "ActorName");
        const std::string folder = ArchetypeFolder(factory.GetTypeName(), editor != nullptr);
        TorvaneApi::IArchetype* archetype = actors->CreateArchetype(name, actorName);
        if (archetype == nullptr)
            Fail("The factory did not create the archetype");
        archetype->SetPath(folder);
    }

    /// The editor's handler register of the kind, fetched anew for every call.
    TorvaneApi::IHandlerRegister& Register() const
    {
        TorvaneApi::IEditorManager* tools = editor->GetEditorManager();
        TorvaneApi::IHandlerRegister* handlers = tools != nullptr ? (tools->*kind.handlerRegister)() : nullptr;
        if (handlers == nullptr)
            Fail("The editor has no handler register");
        return *handlers;
    }

    const SFactoryKind& kind;
    TorvaneApi::ILogicInterface& logic;
    TorvaneApi::IQuernelInterface* editor;
    std::string archetypesFolder;
};

/// Saves or loads the file of one kind of factory after the serializer's load flag.
void SerializeFactoryHandlers(const SFactoryKind& kind, CFileSystemDatabaseSerializerInterface& serializer)
{
    const SRunPaths& paths = serializer.GetPaths();
    const SModuleInterfaces& modules = serializer.GetModuleInterfaces();
    TorvaneApi::ILogicInterface* logic = modules.logic;
    CStageDocument file(Core::Os::JoinPath(paths.projectAIScripting, kind.file));
    const std::string keptFile = std::string("AIScripting/") + kind.file;
    if (serializer.IsLoading())
    {
        CKeptFile* keep = serializer.KeepForLoad(EKeptPart::Project, keptFile);
        if (logic == nullptr || !file.Load())
            return;
        TorvaneApi::CHeldContext<TorvaneApi::ILogicInterface> held(logic);
        CFactoryHandlersRun(kind, *logic, modules.editor, paths.projectArchetypes).Load(file, keep);
        return;
    }
    // Without the logic module the project's handlers are unknown, not
    // absent: an emptied file would lose them for good.
    if (logic == nullptr)
    {
        LogDatabaseWarning("Database - ' " + file.GetPath() + " ' is not saved: its module is absent\n");
        return;
    }
    {
        TorvaneApi::CHeldContext<TorvaneApi::ILogicInterface> held(logic);
        CFactoryHandlersRun(kind, *logic, modules.editor, paths.projectArchetypes)
            .Save(file, serializer.Kept(EKeptPart::Project, keptFile));
    }
    file.Save();
}

}

void CFileSystemDatabaseSerializerInterface::SerializeScriptingAIComponentFactories()
{
    SerializeFactoryHandlers(ComponentFactories, *this);
}

void CFileSystemDatabaseSerializerInterface::SerializeScriptingAIBehaviorFactories()
{
    SerializeFactoryHandlers(BehaviorFactories, *this);
}

void CFileSystemDatabaseSerializerInterface::SerializeScriptingAIActorFactories()
{
    SerializeFactoryHandlers(ActorFactories, *this);
}

}
