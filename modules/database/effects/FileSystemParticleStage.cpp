// The scene's particle systems (particles.xml), one row of SSceneStageKind
// run by the scene-stage engine (SceneStage.h). A system is made again from
// its template; its emitters and affectors are the file's, not the
// template's: a load drops those the template gave and adds the saved ones
// in file order, each filled before the next is made.

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/module/DatabaseLog.h"
#include "database/effects/EmitterDirection.h"
#include "database/scene/SceneStage.h"

#include <Core/ApiError.h>
#include <Core/Base.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>

#include <tinyxml.h>

#include <string>
#include <vector>

namespace Vaultane
{

namespace
{

using TorvaneApi::IParticleAffector;
using TorvaneApi::IParticleEmitter;
using TorvaneApi::IParticleSystem;

const char* const PsFunction = "CFileSystemDatabaseSerializerInterface::SerializeGraphicsParticleInstances";
const char* const PsClashHead = "Database - Particle system instance ' ";
const char* const PsPrefabClashTail = " ' already present. We cannot create this prefab particle system\n";
const char* const PsEmitters = "Emitters";
const char* const PsEmitter = "Emitter";

/// Refuses what the editor or the facade could not give: the element fails with its line.
template <class T>
T* PsMade(T* made, const char* refusal)
{
    if (made == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, refusal, PsFunction, __FILE__, __LINE__);
    return made;
}

/// Not instanced: no "Instanced" attribute, or exactly "False".
bool PsNotInstanced(const TiXmlElement& element)
{
    const char* instanced = element.Attribute("Instanced");
    return instanced == nullptr || std::string(instanced) == "False";
}

bool PsHasEditor(const CSceneStageRun& run)
{
    return run.Serializer().GetModuleInterfaces().editor != nullptr;
}

/// The editor's particle views, fetched anew for every call made on them.
TorvaneApi::IParticleEditor& PsParticleEditor(const CSceneStageRun& run)
{
    TorvaneApi::IQuernelInterface* editor = run.Serializer().GetModuleInterfaces().editor;
    return *PsMade(editor->GetEditorManager()->GetParticleEditor(), "The editor has no particle views");
}

// ---- save -------------------------------------------------------------------

/// Appends an element for an emitter or affector with its three attributes and rows.
TiXmlElement* PsWritePart(CSceneStageRun& run, TiXmlElement& list, const char* name, Core::CBase& part)
{
    TiXmlElement* element = list.InsertEndChild(TiXmlElement(name))->ToElement();
    for (const char* attribute : {"Name", "Type", "Instanced"})
        if (part.GetProperty(attribute) != nullptr)
            element->SetAttribute(attribute, part.GetPropertyValue(attribute));
    run.Serializer().WriteObjectRows(element, &part);
    return element;
}

/// Every written system is left unmarked, whatever the run's mode.
void PsUnmark(CSceneStageRun&, Core::CBase& system, TiXmlElement&)
{
    if (Core::CCoreProperty* state = system.GetProperty("Prefab_state"))
        state->SetValue("False");
}

/// After the system's rows: the "Visible" rule, then every emitter and affector.
void PsWriteParts(CSceneStageRun& run, Core::CBase& object, TiXmlElement& element)
{
    IParticleSystem& system = dynamic_cast<IParticleSystem&>(object);
    ApplyVisibleRule(element, system.GetRenderingDistance());
    TiXmlElement* emitters = element.InsertEndChild(TiXmlElement(PsEmitters))->ToElement();
    for (unsigned short i = 0; i < system.GetNumEmiters(); ++i)
    {
        IParticleEmitter* emitter = system.GetEmitter(i);
        WriteEmitterDirection(*PsWritePart(run, *emitters, PsEmitter, *emitter), *emitter);
    }
    TiXmlElement* affectors = element.InsertEndChild(TiXmlElement("Affectors"))->ToElement();
    for (unsigned short i = 0; i < system.GetNumAffectors(); ++i)
        PsWritePart(run, *affectors, "Affector", *system.GetAffector(i));
}

// ---- creation ---------------------------------------------------------------

std::string PsSavedName(const TiXmlElement& element)
{
    return AttributeText(element, "Name");
}

/// Prefab runs: the prefab's own parent stands for the parent it was saved
/// under, and every name carries the prefix. Null: the element is skipped.
IParticleSystem* PsPrefabThroughEditor(CSceneStageRun& run, const TiXmlElement& element, const std::string& parent)
{
    run.Explorer().SelectItem(run.Prefix() + run.PrefabParentOf(parent), 0);
    const std::string name = run.Prefix() + PsSavedName(element);
    if (run.Clashes(name))
        return nullptr;
    IParticleSystem* system =
        run.Explorer().AddParticleSystem(name, AttributeText(element, "Parent_template"), 1, 0, 0);
    if (system == nullptr)
        LogDatabaseError(PsClashHead + name + PsPrefabClashTail);
    return system;
}

/// By-path, snapshot and merge runs. A system the editor cannot make fails
/// its element, in merge runs too: there is nothing to fill.
IParticleSystem* PsSceneThroughEditor(CSceneStageRun& run, const TiXmlElement& element, const std::string& parent)
{
    const std::string name = PsSavedName(element);
    const std::string templateName = AttributeText(element, "Parent_template");
    if (run.Mode() == SM_MERGE)
    {
        run.Explorer().SelectItem(parent, 0);
        if (run.Clashes(name))
            return nullptr;
        return PsMade(run.Explorer().AddParticleSystem(name, templateName, 1, 0, 0),
                      "Particle system cannot be created. Possible cause, missing template");
    }
    if (parent.empty())
        return PsMade(PsParticleEditor(run).CreateParticleSystem(name, templateName, 0),
                      "Particle system cannot be created. Possible cause, missing template");
    run.Explorer().SelectItem(parent, 0);
    return PsMade(run.Explorer().AddParticleSystem(name, templateName, 1, 0, 0),
                  "Particle system cannot be created. Possible cause, missing template");
}

Core::CBase* PsThroughEditor(CSceneStageRun& run, TiXmlElement& element, const std::string& parent)
{
    IParticleSystem* system =
        run.IsPrefab() ? PsPrefabThroughEditor(run, element, parent) : PsSceneThroughEditor(run, element, parent);
    if (system == nullptr)
        return nullptr; // refused as a clash, its line is logged
    const std::string name = run.IsPrefab() ? run.Prefix() + PsSavedName(element) : PsSavedName(element);
    run.Explorer().RefreshItem(name);
    PsParticleEditor(run).RefreshParticleSystem(name);
    return system;
}

// The template's emitters and affectors go only once the system hangs where
// it should: one whose node is missing keeps them, as it was made.
Core::CBase* PsDirect(CSceneStageRun& run, TiXmlElement& element, const std::string&)
{
    const std::string name = run.IsPrefab() ? run.Prefix() + PsSavedName(element) : PsSavedName(element);
    IParticleSystem* system = run.Graphics().ParticleSystemAdd(name, AttributeText(element, "Parent_template"));
    const std::string parent = AttributeText(element, "Parent_node");
    if (!parent.empty())
    {
        const bool prefixed = run.IsPrefab() && parent != SceneRootName;
        run.Graphics().NodeGet(prefixed ? run.Prefix() + parent : parent)->AttachParticleSystem(system);
    }
    system->RemoveAllEmitters();
    system->RemoveAllAffectors();
    return system;
}

// ---- rows -------------------------------------------------------------------

/// The emitters list: named so (also when empty, as a system without
/// emitters saves it), or whatever holds an "Emitter" element first.
bool PsIsEmitterList(const TiXmlElement& element)
{
    const TiXmlElement* first = element.FirstChildElement();
    return element.ValueStr() == PsEmitters || (first != nullptr && first->ValueStr() == PsEmitter);
}

IParticleEmitter* PsAddEmitter(CSceneStageRun& run, const TiXmlElement& saved, IParticleSystem& system)
{
    const std::string type = AttributeText(saved, "Type");
    if (PsHasEditor(run) && PsNotInstanced(saved))
        return PsMade(PsParticleEditor(run).AddParticleEmitter(type, 0), "The editor did not add the saved emitter");
    return system.AddEmitter(type);
}

IParticleAffector* PsAddAffector(CSceneStageRun& run, const TiXmlElement& saved, IParticleSystem& system)
{
    const std::string type = AttributeText(saved, "Type");
    if (PsHasEditor(run) && PsNotInstanced(saved))
        return PsMade(PsParticleEditor(run).AddParticleAffector(type, 0), "The editor did not add the saved affector");
    return system.AddAffector(type);
}

void PsReadEmitters(CSceneStageRun& run, TiXmlElement& list, IParticleSystem& system)
{
    for (TiXmlElement* saved = list.FirstChildElement(); saved; saved = saved->NextSiblingElement())
    {
        IParticleEmitter* emitter = PsAddEmitter(run, *saved, system);
        for (TiXmlElement* child = saved->FirstChildElement(); child; child = child->NextSiblingElement())
        {
            if (IsEmitterDirection(*child, *emitter))
                ReadEmitterDirection(*child, *emitter, PsFunction);
            else
                run.Serializer().ReadObjectRow(child, emitter);
        }
    }
}

void PsReadAffectors(CSceneStageRun& run, TiXmlElement& list, IParticleSystem& system)
{
    for (TiXmlElement* saved = list.FirstChildElement(); saved; saved = saved->NextSiblingElement())
        run.Serializer().ReadObjectRows(saved->FirstChildElement(), PsAddAffector(run, *saved, system));
}

/// The system's own rows in file order up to its emitters list; the element
/// after that list holds the affectors, and nothing later is read.
void PsReadRows(CSceneStageRun& run, TiXmlElement& element, Core::CBase& object)
{
    IParticleSystem& system = dynamic_cast<IParticleSystem&>(object);
    for (TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
    {
        if (!PsIsEmitterList(*child))
        {
            run.Serializer().ReadObjectRow(child, &system);
            continue;
        }
        PsReadEmitters(run, *child, system);
        if (TiXmlElement* affectors = child->NextSiblingElement())
            PsReadAffectors(run, *affectors, system);
        return;
    }
}

SSceneStageKind MakeParticleSystemKind()
{
    SSceneStageKind kind;
    kind.stem = "particles";
    kind.rootElement = "Systems";
    kind.objectElement = "System";
    kind.failureHead = "Database - Reading particle system instance ' ";
    kind.clashHead = PsClashHead;
    kind.prefabClashTail = PsPrefabClashTail;
    kind.mergeClashTail = " ' already present. We cannot merge it into the current scene \n";
    kind.attributes = {"Name", "Parent_template", "Parent_node", "Instanced"};
    kind.getAll = [](TorvaneApi::IGraphicsInterface& graphics)
    {
        const std::vector<IParticleSystem*> systems = graphics.ParticleSystemGetAll();
        return std::vector<Core::CBase*>(systems.begin(), systems.end());
    };
    kind.has = [](TorvaneApi::IGraphicsInterface& graphics, const std::string& name)
    { return graphics.HasParticleSystem(name); };
    kind.beforeRows = PsUnmark;
    kind.afterRows = PsWriteParts;
    kind.throughEditor = PsThroughEditor;
    kind.direct = PsDirect;
    kind.applyRows = PsReadRows;
    return kind;
}

}

void CFileSystemDatabaseSerializerInterface::SerializeGraphicsParticleInstances()
{
    static const SSceneStageKind kind = MakeParticleSystemKind();
    RunSceneStage(*this, kind);
}

}
