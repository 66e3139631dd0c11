// The scene's components: one logic object record per component in
// components.xml of the scene's AIScripting folder, with the wrapped
// object's name and owner links, and the behaviors attached to it. The
// stage runs after the behaviors (which components attach by name) and
// before the actors (which take components by name). Components no factory
// makes, and attached behaviors that are kept records, are kept as read and
// saved back in their places (KeptRecords.h). A GUI component's link to a
// window of the scene is saved empty: the scene keeps no GUI file, and its
// scripts make its windows and link them only after its stages ran.

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/logic/ComponentOwnerLinks.h"
#include "database/module/DatabaseLog.h"
#include "database/logic/LogicRecords.h"
#include "database/model/KeptRecords.h"
#include "database/reading/StageDocument.h"

#include <Core/CoreException.h>
#include <Core/os/Paths.h>
#include <TorvaneApi/Behavior.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/GUIOwners.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Logic.h>

#include <tinyxml.h>

#include <algorithm>
#include <list>
#include <string>

namespace Vaultane
{

namespace
{

const char* const ComponentsOperation = "CFileSystemDatabaseSerializerInterface::SerializeScriptingAIComponents";

/// What one load of the components works with.
struct SComponentsLoad
{
    TorvaneApi::ILogicInterface& logic;
    const CLogicRecords& records;
    const CComponentOwnerLinks& owners;
    std::uint16_t mode;
    /// The file's keep (null: nothing is kept) and the behaviors file's kept records.
    CKeptFile* keep;
    const CKeptList* keptBehaviors;
};

/// The element's "Name" as the failure lines show it (empty when absent).
std::string ComponentName(const TiXmlElement& element)
{
    const char* name = element.Attribute("Name");
    return name != nullptr ? name : "";
}

/// The wrapped object's name and the attached behaviors' names and types:
/// what a component's record holds beyond the shared one.
void WriteObjectName(TiXmlElement& element, TorvaneApi::IComponent& component)
{
    if (component.GetProperty("Object") != nullptr)
        element.SetAttribute("Object", component.GetPropertyValue("Object"));
}

/// The attached behaviors; those of them that are kept records stay in their places.
void WriteAttachedBehaviors(TiXmlElement& element, TorvaneApi::IComponent& component, const CKeptFile* kept,
                            const std::string& path)
{
    TiXmlElement* list = new TiXmlElement("Behaviors");
    element.LinkEndChild(list);
    for (TorvaneApi::IBehavior* behavior : component.GetAttachedBehaviors())
    {
        TiXmlElement* attached = new TiXmlElement("Behavior");
        list->LinkEndChild(attached);
        attached->SetAttribute("Name", behavior->GetPropertyValue("Name"));
        attached->SetAttribute("Type", behavior->GetPropertyValue("Type"));
    }
    const CKeptList* links = kept != nullptr ? kept->FindLinks(component.GetPropertyValue("Name"), "Behaviors") : nullptr;
    if (links != nullptr)
        links->Restore(*list, path);
}

/// Whether the component links a window that goes with the scene (a window
/// the GUI destroyed reads as no link already).
bool LinksASceneWindow(TorvaneApi::IComponent& component, TorvaneApi::IGUIInterface* gui)
{
    TorvaneApi::IGUIOwners* owners = TorvaneApi::GUIOwnersOf(gui);
    auto* window = dynamic_cast<TorvaneApi::IGUIWindow*>(component.GetWrappedObject());
    if (owners == nullptr || window == nullptr)
        return false;
    TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    try
    {
        return owners->GetWindowOwner(window) == TorvaneApi::GUI_OWNER_SCENE;
    }
    catch (const Core::CCoreException&)
    {
        return false;
    }
}

/// Empties the record's link, its attribute and its row: a name there would
/// name no window yet when the scene loads again.
void WriteNoWindowLink(TiXmlElement& element)
{
    element.SetAttribute("Object", "");
    if (TiXmlElement* row = element.FirstChildElement("Object"))
        row->SetAttribute("Value", "");
}

void SaveComponents(CStageDocument& file, TorvaneApi::ILogicInterface& logic, const CLogicRecords& records,
                    const CKeptFile* kept, TorvaneApi::IGUIInterface* gui)
{
    TiXmlElement* root = new TiXmlElement("Components");
    file.GetDocument().LinkEndChild(root);
    // The logic module lists them by name: the file does not depend on the
    // order they were made in.
    for (TorvaneApi::IComponent* component : logic.ComponentGetAll())
    {
        if (!records.Selects(*component))
            continue;
        TiXmlElement* element = new TiXmlElement("Component");
        root->LinkEndChild(element);
        records.Write(*element, *component, &WriteObjectName, &CComponentOwnerLinks::WriteAttributes);
        if (LinksASceneWindow(*component, gui))
            WriteNoWindowLink(*element);
        WriteAttachedBehaviors(*element, *component, kept, file.GetPath());
    }
    if (kept != nullptr)
        kept->Records().Restore(*root, file.GetPath());
}

/// The editor's component-editing object, fetched anew for every call.
TorvaneApi::IComponentEditor& ComponentEditor(const CLogicRecords& records)
{
    TorvaneApi::IComponentEditor* editor = records.SceneEditor().GetComponentEditor();
    if (editor == nullptr)
        records.Fail("The editor has no component editor");
    return *editor;
}

/// The component the editor makes for the element, under `name`; in merge
/// and prefab loads one the scene already has of that name is taken.
TorvaneApi::IComponent* EditorComponent(const TiXmlElement& element, const std::string& name,
                                        const SComponentsLoad& load)
{
    // Worked out first, whatever the road: the editor is asked for its
    // world in every run that hands a physics object one.
    const SEditorOwners owners = load.owners.EditorOwners(element);
    if (load.mode == SM_MERGE || load.mode == SM_PREFAB)
    {
        try
        {
            return load.logic.ComponentGet(name);
        }
        catch (const Core::CCoreException&)
        {
        }
    }
    const char* object = element.Attribute("Object");
    const std::string objectName = object != nullptr ? load.records.EditorName(object) : std::string();
    TorvaneApi::IComponent* component =
        ComponentEditor(load.records)
            .CreateEditorComponent(name, load.records.Required(element, "Type"), objectName, owners.first,
                                   owners.second, owners.third, nullptr);
    if (component == nullptr)
        load.records.Fail("Component cannot be created. Possible cause, type factory not present");
    ComponentEditor(load.records).RegisterEditorComponent(name);
    return component;
}

/// The component the element stands for, linked to its scripting object.
/// Throws when it cannot be made or linked (a made one stays, unlinked).
TorvaneApi::IComponent* ComponentFor(const TiXmlElement& element, const SComponentsLoad& load)
{
    // A prefab's components live under its prefix on both roads, where the
    // actors and the archetypes look for them.
    const std::string name = load.records.ObjectName(load.records.Required(element, "Name"));
    TorvaneApi::IComponent* component =
        load.records.HasEditor()
            ? EditorComponent(element, name, load)
            : load.logic.ComponentAdd(name, load.records.Required(element, "Type"), nullptr);
    load.records.ReadScriptingLink(element, component);
    return component;
}

/// Attaches the behaviors the "Behaviors" element names, in file order;
/// one that is a kept record stays in the list as read, for the next save.
void AttachBehaviors(const TiXmlElement& list, TorvaneApi::IComponent& component, const std::string& componentName,
                     const SComponentsLoad& load)
{
    // A merge or a prefab keeps the attachments the editor's scene has.
    if (load.records.HasEditor() && load.mode != SM_BY_PATH && load.mode != SM_SNAPSHOT)
        return;
    KeepLinksToKept(load.keep, componentName, list, load.keptBehaviors);
    for (const TiXmlElement* attached = list.FirstChildElement(); attached != nullptr;
         attached = attached->NextSiblingElement())
    {
        const std::string name = load.records.Required(*attached, "Name");
        if (load.keptBehaviors != nullptr && load.keptBehaviors->Holds(name))
            continue;
        if (load.records.HasEditor())
        {
            ComponentEditor(load.records).AttachEditorBehavior(name, &component);
            continue;
        }
        TorvaneApi::IBehavior* behavior = load.logic.BehaviorGet(load.records.ObjectName(name));
        if (behavior == nullptr)
            load.records.Fail("Attaching behavior cannot be found.");
        behavior->RegisterComponent(&component);
        // The behavior only takes notice: the component's own list is what
        // its scripts see and what the next save writes.
        std::list<TorvaneApi::IBehavior*>& attachedNow = component.GetAttachedBehaviors();
        if (std::find(attachedNow.begin(), attachedNow.end(), behavior) == attachedNow.end())
            component.AttachBehavior(behavior);
    }
}

/// One property or sub-collection element; a prefab's links are rewritten.
void ReadComponentRow(TiXmlElement& row, TorvaneApi::IComponent& component, const SComponentsLoad& load)
{
    if (row.FirstChildElement() == nullptr && load.owners.RewriteRow(row, component))
        return;
    load.records.ReadRow(row, component);
}

/// The handlers, rows and attached behaviors of one component, in file
/// order, each element under its own line: a refused one costs only itself.
void FillComponent(TiXmlElement& element, TorvaneApi::IComponent& component, const SComponentsLoad& load)
{
    const std::string name = ComponentName(element);
    for (TiXmlElement* child = element.FirstChildElement(); child != nullptr; child = child->NextSiblingElement())
    {
        if (child->ValueStr() == "Handlers")
            TryObject([&] { load.records.ReadHandlers(*child, component); },
                      [&] {
                          return "Database - Reading event handlers for ' " + name +
                                 " ' failed. The scene may not behave correctly\n";
                      });
        else if (child->ValueStr() == "Behaviors")
            TryObject([&] { AttachBehaviors(*child, component, name, load); },
                      [&] {
                          return "Database - Reading attached behavior' " + name +
                                 " ' failed. Some mesh resources could have been updated. The scene may not look "
                                 "correctly\n";
                      });
        else
            // A sub-collection too: one refused row must not cost the scene
            // its actors.
            TryObject([&] { ReadComponentRow(*child, component, load); },
                      [&] {
                          return "Database - Reading component property' " + name +
                                 " ' failed. The scene may not look correctly\n";
                      });
    }
}

void LoadComponents(const CStageDocument& file, const SComponentsLoad& load)
{
    for (TiXmlElement* element = file.FirstElement()->FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement())
    {
        TorvaneApi::IComponent* component = nullptr;
        if (!TryObject([&] { component = ComponentFor(*element, load); },
                       [&] {
                           return "Database - Reading ai component ' " + ComponentName(*element) +
                                  " ' failed. The scene may not look correctly\n";
                       }))
            continue;
        FillComponent(*element, *component, load);
    }
}

}

void CFileSystemDatabaseSerializerInterface::SerializeScriptingAIComponents()
{
    TorvaneApi::ILogicInterface* logic = modules.logic;
    CStageDocument file(Core::Os::JoinPath(paths.sceneAIScripting, "components.xml"));
    const CLogicRecords records(*this, ELogicKind::Component, ComponentsOperation);
    if (loading)
    {
        CKeptFile* keep = KeepForLoad(EKeptPart::Scene, kKeptComponentsFile);
        if (logic == nullptr || !file.Load())
            return;
        CComponentOwnerLinks::CWorldSource world;
        if (records.HasEditor())
            world = [&records]() -> TorvaneApi::IWorld* {
                TorvaneApi::IScenePhysicsEditor* physics = records.SceneEditor().GetPhysicsEditor();
                return physics != nullptr ? physics->GetEditorWorld() : nullptr;
            };
        const CComponentOwnerLinks owners(mode == SM_PREFAB, names.prefabPrefix, world);
        TorvaneApi::CHeldContext<TorvaneApi::ILogicInterface> held(logic);
        KeepUnmadeRecords(
            *file.FirstElement(), keep != nullptr ? &keep->Records() : nullptr, "Type",
            [logic](const std::string& type) { return logic->ComponentFactoryGet(type) != nullptr; }, "component",
            file.GetPath());
        const CKeptFile* behaviors = Kept(EKeptPart::Scene, kKeptBehaviorsFile);
        // Rows that link a component to a scene node look the node up through
        // the graphics API, which enters the render section on every call.
        // Entered once here (after the logic section, the engine's lock
        // order), the rows need not wait for a frame each: the graphics
        // thread takes the section back at once after every frame, and a
        // large scene would wait a frame per row.
        TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> render(modules.graphics);
        LoadComponents(file, SComponentsLoad{*logic, records, owners, mode, keep,
                                             behaviors != nullptr ? &behaviors->Records() : nullptr});
        return;
    }
    // Without the logic module the scene's components are unknown, not
    // absent: an emptied file would lose them for good.
    if (logic == nullptr)
    {
        LogDatabaseWarning("Database - ' " + file.GetPath() + " ' is not saved: its module is absent\n");
        return;
    }
    {
        TorvaneApi::CHeldContext<TorvaneApi::ILogicInterface> held(logic);
        SaveComponents(file, *logic, records, Kept(EKeptPart::Scene, kKeptComponentsFile), modules.gui);
    }
    file.Save();
}

}
