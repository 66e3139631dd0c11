// The creation, properties and links passes of the actors file.

#include "database/logic/ActorPasses.h"

#include "database/module/DatabaseLog.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"
#include "database/logic/LogicRecords.h"
#include "database/model/KeptRecords.h"

#include <Core/CoreException.h>
#include <TorvaneApi/Actor.h>
#include <TorvaneApi/Behavior.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Logic.h>

#include <tinyxml.h>

#include <algorithm>
#include <exception>

namespace Vaultane
{

namespace
{

/// The link lists of an actor element and how each entry is applied; every
/// other child of an actor element is a row or a sub-collection.
struct SActorList
{
    const char* element;
    // The entry's name arrives as the file has it; the run's own form of it is made by calls to
    // records.ObjectName inside the methods, not by ReadList.
    void (CActorPasses::*apply)(const std::string&, TorvaneApi::IActor&) const;
};

// Serves the failure lines, so a missing Name gives empty text instead of another failure. The
// null test matters: a std::string must not be built from a null pointer.
std::string ActorElementName(const TiXmlElement& element)
{
    const char* name = element.Attribute("Name");
    return name != nullptr ? name : "";
}

std::string ActorHandlersFailure(const std::string& name)
{
    return "Database - Reading event handlers for ' " + name + " ' failed. The scene may not behave correctly\n";
}

std::string ActorLinkFailure(const std::string& name)
{
    return "Database - Reading attached behavior' " + name +
           " ' failed. Some mesh resources could have been updated. The scene may not look correctly\n";
}

}

// The logic interface and the records are held by reference and must outlive this object. theKept
// is copied, so its default argument may be a temporary, but the lists it points to stay owned
// elsewhere.
CActorPasses::CActorPasses(TorvaneApi::ILogicInterface& theLogic, const CLogicRecords& theRecords,
                           std::uint16_t theMode, const SKeptLogic& theKept)
    : logic(theLogic), records(theRecords), mode(theMode), kept(theKept)
{
}

// Shared by all three passes. An actor that could not be created may bring this line up again in
// the later passes, since each of them looks it up afresh through Loaded.
std::string CActorPasses::ActorFailure(const std::string& name)
{
    return "Database - Reading ai actor ' " + name + " ' failed. The scene may not look correctly\n";
}

// ---- creation pass

void CActorPasses::Create(TiXmlElement& root) const
{
    for (const TiXmlElement* element = root.FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement())
    {
        // The actor is made before its scripting link is read, both under one guard. If only the
        // link fails, the actor is reported but not removed here, and the later passes can still
        // look it up by name.
        TryObject([&] { records.ReadScriptingLink(*element, CreateActor(*element)); },
                  [&] { return ActorFailure(ActorElementName(*element)); });
    }
}

TorvaneApi::IActor* CActorPasses::CreateActor(const TiXmlElement& element) const
{
    const std::string name = records.ObjectName(records.Required(element, "Name"));
    const std::string type = records.Required(element, "Type");
    // Without the editor neither the mode nor the Archetype attribute is looked at.
    if (!records.HasEditor())
        return logic.ActorAdd(name, type, nullptr);
    // A merge or a prefab takes over an actor the editor's scene has; a
    // scene or a snapshot brings its actors, with their archetypes.
    if (mode == SM_MERGE || mode == SM_PREFAB)
        return EditorActor(name, type, "", true);
    // Archetype is asked for on this road only, so an element without one is still accepted in a
    // merge, in a prefab and without the editor.
    return EditorActor(name, type, records.Required(element, "Archetype"), false);
}

TorvaneApi::IActor* CActorPasses::EditorActor(const std::string& name, const std::string& type,
                                              const std::string& archetype, bool reuse) const
{
    TorvaneApi::ISceneEditor& scene = records.SceneEditor();
    if (reuse)
    {
        // A Core exception from the lookup is taken as "no such actor" and control falls through
        // to creation. CreateActor passes an empty archetype together with reuse, so an actor made
        // after a failed lookup is created without one. Other exception types pass on to the
        // caller.
        try
        {
            return logic.ActorGet(name);
        }
        catch (const Core::CCoreException&)
        {
        }
    }
    TorvaneApi::IActor* actor = scene.GetActorEditor()->CreateEditorActor(name, type, archetype, 0, 0);
    if (actor == nullptr)
        records.Fail("Actor cannot be created. Possible cause, type factory not present");
    // Reached only by an actor created just above; a reused one has already been returned and is
    // not registered again.
    scene.GetActorEditor()->RegisterEditorActor(name);
    return actor;
}

// ---- properties pass

TorvaneApi::IActor& CActorPasses::Loaded(const TiXmlElement& element) const
{
    // The name goes through the same ObjectName step as in CreateActor, so a renamed actor is
    // found under the name it was created with.
    TorvaneApi::IActor* actor = logic.ActorGet(records.ObjectName(records.Required(element, "Name")));
    // Fail has to leave by an exception, because the pointer is dereferenced right after it.
    if (actor == nullptr)
        records.Fail("Loaded actor cannot be found.");
    return *actor;
}

void CActorPasses::Properties(TiXmlElement& root) const
{
    // These are the children the links pass handles: "Handlers" plus the four names in ReadList's
    // table. The two must stay in step: a list missing here would also be read as a row, and a
    // name present only here would be passed over by both passes.
    static const char* const reserved[] = {"Attached_behaviors", "Handlers", "Actors", "Behaviors", "Components"};
    for (TiXmlElement* element = root.FirstChildElement(); element != nullptr; element = element->NextSiblingElement())
    {
        // A refused row ends that actor's rows (those before it stay) with
        // the actor's line: one bad row must not cost the scene the other
        // actors' properties and every link.
        TryObject(
            [&] {
                TorvaneApi::IActor& actor = Loaded(*element);
                for (TiXmlElement* child = element->FirstChildElement(); child != nullptr;
                     child = child->NextSiblingElement())
                {
                    // Compares text, whole and case-sensitively: "Components" is skipped, while
                    // "components" would go to ReadRow.
                    if (std::find(std::begin(reserved), std::end(reserved), child->ValueStr()) == std::end(reserved))
                        records.ReadRow(*child, actor);
                }
            },
            [&] { return ActorFailure(ActorElementName(*element)); });
    }
}

// ---- links pass

void CActorPasses::Links(TiXmlElement& root) const
{
    for (const TiXmlElement* element = root.FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement())
    {
        // The file's spelling of the name, before ObjectName. It is used for the failure lines and
        // for filing kept entries.
        const std::string name = ActorElementName(*element);
        TorvaneApi::IActor* actor = nullptr;
        // The lookup has a guard of its own, so that below each child element can fail separately:
        // a broken Handlers element does not stop the actor's lists from being linked.
        if (!TryObject([&] { actor = &Loaded(*element); }, [&] { return ActorFailure(name); }))
            continue;
        for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement())
        {
            if (child->ValueStr() == "Handlers")
                TryObject([&] { records.ReadHandlers(*child, *actor); }, [&] { return ActorHandlersFailure(name); });
            else
                ReadList(*child, *actor, name);
        }
    }
}

void CActorPasses::ReadList(const TiXmlElement& list, TorvaneApi::IActor& actor, const std::string& name) const
{
    static const SActorList lists[] = {
        {"Attached_behaviors", &CActorPasses::AttachBehavior},
        {"Components", &CActorPasses::AddComponent},
        {"Behaviors", &CActorPasses::AddBehavior},
        {"Actors", &CActorPasses::AddChildActor},
    };
    const SActorList* kind = std::find_if(std::begin(lists), std::end(lists),
                                          [&](const SActorList& entry) { return list.ValueStr() == entry.element; });
    if (kind == std::end(lists))
        return; // a row: the properties pass's
    // An entry naming a kept record stays in the list as read, for the
    // next save; the live ones around it are linked.
    const CKeptList* targets = KeptTargets(list.ValueStr());
    // Done before any entry is applied, so a list that breaks off halfway has already had its kept
    // entries recorded.
    KeepLinksToKept(kept.actors, name, list, targets);
    // The editor keeps its own account of what a component it is handed
    // belongs to: one it refuses costs that component only.
    const bool eachOnItsOwn = records.HasEditor() && kind->apply == &CActorPasses::AddComponent;
    TryObject(
        [&] {
            for (const TiXmlElement* entry = list.FirstChildElement(); entry != nullptr;
                 entry = entry->NextSiblingElement())
            {
                const char* entryName = entry->Attribute("Name");
                // An entry without a Name is not skipped here; it goes on to records.Required like
                // any other.
                if (targets != nullptr && entryName != nullptr && targets->Holds(entryName))
                    continue;
                // Take entries A, B and C where B throws. Normally A stays linked, C is not tried
                // and the list's failure line is logged. For Components with the editor, A and C
                // are both linked and B is dropped without a line.
                if (!eachOnItsOwn)
                {
                    (this->*kind->apply)(records.Required(*entry, "Name"), actor);
                    continue;
                }
                try
                {
                    (this->*kind->apply)(records.Required(*entry, "Name"), actor);
                }
                catch (const Core::CCoreException&)
                {
                }
                catch (const std::exception&)
                {
                }
            }
        },
        [&] { return ActorLinkFailure(name); });
}

// Both behavior lists name records of the same file and so share one keep. Null means that no
// entry of the list is held back.
const CKeptList* CActorPasses::KeptTargets(const std::string& list) const
{
    if (list == "Components")
        return kept.components;
    if (list == "Behaviors" || list == "Attached_behaviors")
        return kept.behaviors;
    // The pointer is tested first because Records() is called through it, unlike the other two,
    // which are handed on as they are.
    if (list == "Actors" && kept.actors != nullptr)
        return &kept.actors->Records();
    return nullptr;
}

void CActorPasses::AttachBehavior(const std::string& name, TorvaneApi::IActor& actor) const
{
    if (records.HasEditor())
    {
        // A merge or a prefab keeps the attachments the editor's scene has.
        TorvaneApi::ISceneEditor& scene = records.SceneEditor();
        if (mode == SM_BY_PATH || mode == SM_SNAPSHOT)
            scene.GetActorEditor()->AttachEditorBehavior(name, &actor);
        return;
    }
    TorvaneApi::IBehavior* behavior = logic.BehaviorGet(records.ObjectName(name));
    if (behavior == nullptr)
        records.Fail("Attaching behavior cannot be found.");
    // The attachment is two-sided: the behavior registers the actor here, and the actor lists the
    // behavior below.
    behavior->RegisterComponent(&actor);
    // The actor keeps the list too: the next save writes it from there.
    std::list<TorvaneApi::IBehavior*>& attached = actor.GetAttachedBehaviors();
    // Keeps the actor's list free of duplicates: a behavior named twice in the file is registered
    // twice but listed, and so saved, once.
    if (std::find(attached.begin(), attached.end(), behavior) == attached.end())
        actor.AttachBehavior(behavior);
}

void CActorPasses::AddComponent(const std::string& name, TorvaneApi::IActor& actor) const
{
    const std::string component = records.ObjectName(name);
    if (records.HasEditor())
        records.SceneEditor().GetActorEditor()->AddEditorComponent(component, &actor);
    // Looked up on both roads, since the placeable step below needs the object itself even when
    // the editor has done the adding.
    TorvaneApi::IComponent* found = logic.ComponentGet(component);
    if (found == nullptr)
        records.Fail("Attaching component cannot be found.");
    // With the editor, AddEditorComponent was already given this component, so it is not added a
    // second time.
    if (!records.HasEditor())
        actor.ComponentAdd(found);
    if (found->GetPlaceable())
        actor.AddPlaceableComponent(found);
}

void CActorPasses::AddBehavior(const std::string& name, TorvaneApi::IActor& actor) const
{
    if (records.HasEditor())
    {
        records.SceneEditor().GetActorEditor()->AddEditorBehavior(records.ObjectName(name), &actor);
        return;
    }
    TorvaneApi::IBehavior* behavior = logic.BehaviorGet(records.ObjectName(name));
    if (behavior == nullptr)
        records.Fail("Attaching component cannot be found.");
    // The behavior joins the same component list as plain components; on save the type ID sorts it
    // back into "Behaviors". Attached behaviors are held in a separate list.
    actor.ComponentAdd(behavior);
}

void CActorPasses::AddChildActor(const std::string& name, TorvaneApi::IActor& actor) const
{
    if (records.HasEditor())
    {
        records.SceneEditor().GetActorEditor()->AddEditorChildActor(records.ObjectName(name), &actor);
        return;
    }
    TorvaneApi::IActor* child = logic.ActorGet(records.ObjectName(name));
    if (child == nullptr)
        records.Fail("Attaching actor cannot be found.");
    // Child actors also go into the one component list, and saving tells them apart by their type
    // ID.
    actor.ComponentAdd(child);
}

}
