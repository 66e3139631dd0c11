// The scene's actors: one logic object record per actor in actors.xml of
// the scene's AIScripting folder, with the actor's archetype and its four
// link lists. The stage runs last: the scripting objects, behaviors and
// components an actor links to exist by then. Actors no factory makes, and
// the list entries naming records the logic files kept, are kept as read
// and saved back in their places (KeptRecords.h).

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/logic/ActorPasses.h"
#include "database/module/DatabaseLog.h"
#include "database/logic/LogicRecords.h"
#include "database/model/KeptRecords.h"
#include "database/reading/StageDocument.h"

#include <Core/os/Paths.h>
#include <TorvaneApi/Actor.h>
#include <TorvaneApi/Behavior.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Logic.h>

#include <tinyxml.h>

#include <string>

namespace Vaultane
{

namespace
{

const char* const ActorsOperation = "CFileSystemDatabaseSerializerInterface::SerializeScriptingAIActors";

/// A reference to a logic object in one of an actor's link lists.
void AddActorReference(TiXmlElement& list, const char* element, TorvaneApi::IComponent& object)
{
    TiXmlElement* entry = new TiXmlElement(element);
    entry->SetAttribute("Name", object.GetPropertyValue("Name"));
    entry->SetAttribute("Type", object.GetPropertyValue("Type"));
    list.LinkEndChild(entry);
}

TiXmlElement& AddActorList(TiXmlElement& actor, const char* name)
{
    TiXmlElement* list = new TiXmlElement(name);
    actor.LinkEndChild(list);
    return *list;
}

/// Puts the kept entries of the actor's list back in their places.
void RestoreKeptLinks(TiXmlElement& list, const std::string& actor, const CKeptFile* kept, const std::string& path)
{
    const CKeptList* links = kept != nullptr ? kept->FindLinks(actor, list.ValueStr()) : nullptr;
    if (links != nullptr)
        links->Restore(list, path);
}

/// The actor's components, behaviors and child actors (all from its one
/// component list, told apart by kind), then the behaviors attached to it;
/// the entries of each list that name a kept record stay in their places.
/// A part that is not saved (made at run time) is not listed either: the
/// next load would look for a record that is not there.
void WriteActorLinks(TiXmlElement& element, TorvaneApi::IActor& actor, const CKeptFile* kept, const std::string& path)
{
    TiXmlElement& components = AddActorList(element, "Components");
    TiXmlElement& behaviors = AddActorList(element, "Behaviors");
    TiXmlElement& children = AddActorList(element, "Actors");
    for (TorvaneApi::IComponent* component : actor.ComponentGetAll())
    {
        if (!component->IsSerializable())
            continue;
        if (component->GetTypeID() == TorvaneApi::CTID_ACTOR)
            AddActorReference(children, "Actor", *component);
        else if (component->GetTypeID() == TorvaneApi::CTID_BEHAVIOR)
            AddActorReference(behaviors, "Behavior", *component);
        else
            AddActorReference(components, "Component", *component);
    }
    TiXmlElement& attached = AddActorList(element, "Attached_behaviors");
    for (TorvaneApi::IBehavior* behavior : actor.GetAttachedBehaviors())
        AddActorReference(attached, "Behavior", *behavior);
    const std::string name = actor.GetPropertyValue("Name");
    for (TiXmlElement* list : {&components, &behaviors, &children, &attached})
        RestoreKeptLinks(*list, name, kept, path);
}

void SaveActors(CStageDocument& file, TorvaneApi::ILogicInterface& logic, const CLogicRecords& records,
                const CKeptFile* kept)
{
    TiXmlElement* root = new TiXmlElement("Actors");
    file.GetDocument().LinkEndChild(root);
    const CLogicRecords::CAttributeStep archetype = [](TiXmlElement& element, TorvaneApi::IComponent& object) {
        TorvaneApi::IActor* parent = static_cast<TorvaneApi::IActor&>(object).GetArchetypeParent();
        element.SetAttribute("Archetype", parent != nullptr ? parent->GetName() : std::string());
    };
    for (TorvaneApi::IActor* actor : logic.ActorGetAll())
    {
        if (!records.Selects(*actor))
            continue;
        TiXmlElement* element = new TiXmlElement("Actor");
        root->LinkEndChild(element);
        records.Write(*element, *actor, archetype);
        WriteActorLinks(*element, *actor, kept, file.GetPath());
    }
    if (kept != nullptr)
        kept->Records().Restore(*root, file.GetPath());
}

}

void CFileSystemDatabaseSerializerInterface::SerializeScriptingAIActors()
{
    TorvaneApi::ILogicInterface* logic = modules.logic;
    CStageDocument file(Core::Os::JoinPath(paths.sceneAIScripting, "actors.xml"));
    const CLogicRecords records(*this, ELogicKind::Actor, ActorsOperation);
    if (loading)
    {
        CKeptFile* keep = KeepForLoad(EKeptPart::Scene, kKeptActorsFile);
        if (logic == nullptr || !file.Load())
            return;
        TorvaneApi::CHeldContext<TorvaneApi::ILogicInterface> held(logic);
        // One parse serves the three passes: none of them changes the
        // document, once the actors no factory makes are taken out of it.
        TiXmlElement& root = *file.FirstElement();
        KeepUnmadeRecords(
            root, keep != nullptr ? &keep->Records() : nullptr, "Type",
            [logic](const std::string& type) { return logic->ActorFactoryGet(type) != nullptr; }, "actor",
            file.GetPath());
        SKeptLogic kept;
        kept.actors = keep;
        if (const CKeptFile* components = Kept(EKeptPart::Scene, kKeptComponentsFile))
            kept.components = &components->Records();
        if (const CKeptFile* behaviors = Kept(EKeptPart::Scene, kKeptBehaviorsFile))
            kept.behaviors = &behaviors->Records();
        const CActorPasses passes(*logic, records, mode, kept);
        passes.Create(root);
        passes.Properties(root);
        passes.Links(root);
        return;
    }
    // Without the logic module the scene's actors are unknown, not absent:
    // an emptied file would lose them for good.
    if (logic == nullptr)
    {
        LogDatabaseWarning("Database - ' " + file.GetPath() + " ' is not saved: its module is absent\n");
        return;
    }
    {
        TorvaneApi::CHeldContext<TorvaneApi::ILogicInterface> held(logic);
        SaveActors(file, *logic, records, Kept(EKeptPart::Scene, kKeptActorsFile));
    }
    file.Save();
}

}
