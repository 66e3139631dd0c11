// The scene's physics worlds (pworlds.xml): one "World" element per world,
// its property block, then one element per section (collision groups,
// bodies, geometries, joints, forces, triggers, rays, vehicles, ragdolls).
// The frame here walks the worlds and the section table; each section
// writes and reads its own objects.
//
// A load maps each "World" element onto a world by its name, so that a
// scene of several worlds comes back as several; a prefab brings its
// objects into the scene's world. A loaded world stays paused until the
// start event resumes the worlds.

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/module/DatabaseLog.h"
#include "database/physics/PhysicsSectionRules.h"
#include "database/physics/PhysicsSections.h"
#include "database/physics/PhysicsWorldsRun.h"
#include "database/scene/SceneStage.h"
#include "database/reading/StageDocument.h"

#include <Core/ApiError.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>
#include <Core/os/Paths.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Physics.h>

#include <tinyxml.h>

#include <string>

namespace Vaultane
{

const std::vector<SPhysicsSection>& PhysicsSections()
{
    static const std::vector<SPhysicsSection> sections = {
        {"Spaces", &SavePhysicsSpaces, &LoadPhysicsSpaces, false},
        {"Bodies", &SavePhysicsBodies, &LoadPhysicsBodies, false},
        {"Geometries", &SavePhysicsGeometries, &LoadPhysicsGeometries, false},
        {"Joints", &SavePhysicsJoints, &LoadPhysicsJoints, false},
        {"Forces", &SavePhysicsForces, &LoadPhysicsForces, false},
        {"Triggers", &SavePhysicsTriggers, &LoadPhysicsTriggers, false},
        // Vehicles and ragdolls are written after the rays and never read:
        // the reading of a world ends with its rays.
        {"Rays", &SavePhysicsRays, &LoadPhysicsRays, true},
        {"Vehicles", &SavePhysicsVehicles, nullptr, false},
        {"Ragdolls", &SavePhysicsRagdolls, nullptr, false},
    };
    return sections;
}

namespace
{

const char* const WorldFailureHead = "Database - Reading physics world instance ' ";

/// The section of that element name, or null.
const SPhysicsSection* SectionNamed(const std::string& name)
{
    for (const SPhysicsSection& section : PhysicsSections())
        if (name == section.element)
            return &section;
    return nullptr;
}

void SaveWorld(CPhysicsWorldsRun& run, TorvaneApi::IWorld& world, TiXmlElement& root)
{
    TiXmlElement* element = root.InsertEndChild(TiXmlElement("World"))->ToElement();
    element->SetAttribute("Name", world.GetPropertyValue("Name"));
    element->SetAttribute("Step", world.GetPropertyValue("Step"));
    CPhysicsWorldsRun::WriteInstanced(*element, world);
    // A prefab keeps its world whatever its state, without the world's own
    // values: the prefab goes into the world of the scene it is put in.
    if (run.IsPrefab())
        run.Writes(world);
    else
        CPhysicsWorldsRun::WriteBlock(*element, world);
    run.SetWorld(&world);
    for (const SPhysicsSection& section : PhysicsSections())
        section.save(run, world, *element->InsertEndChild(TiXmlElement(section.element))->ToElement());
}

void SaveWorlds(CPhysicsWorldsRun& run, CStageDocument& file)
{
    TiXmlElement* root = file.GetDocument().InsertEndChild(TiXmlElement("Worlds"))->ToElement();
    for (TorvaneApi::IWorld* world : run.Physics().WorldGetAll())
        if (world->IsSerializable())
            SaveWorld(run, *world, *root);
}

const char* const kStepRow = "Vaultane::SerializePhysicsWorlds::Step";

/// True when the step text is a number above 0 but finer than the smallest
/// step: the stepper would never catch up. Steps travel as floats: the
/// smallest one read into a float is taken.
bool TooFine(const std::string& text)
{
    try
    {
        const float step = Core::ValueGuard::FiniteText<float>(text, kStepRow, Core::ValueGuard::Positive());
        return step < static_cast<float>(PhysicsFileBounds::kMinStep);
    }
    catch (const Core::CCoreException&)
    {
        return false;
    }
}

/// TooFine, with the refusal line logged when true.
bool RefusedAsTooFine(const std::string& text, const std::string& worldName)
{
    if (!TooFine(text))
        return false;
    LogPhysicsRefusal(PhysicsRecord("world", worldName), "Step", text,
                      "is below the smallest step " + Core::ValueGuard::NumberText(PhysicsFileBounds::kMinStep));
    return true;
}

/// The step a "World" element asks for; a text that is no number above 0
/// gets the module's default step (the step a world without a stepper
/// shows), with a Warning: a stepper of step 0 would never advance. So does
/// a step below the smallest, with its refusal line.
float StepOf(const TiXmlElement& element, TorvaneApi::IWorld& world)
{
    const std::string text = AttributeText(element, "Step");
    const std::string name = AttributeText(element, "Name");
    const float fallback = Core::PropertyText::ToFloating<float>(world.GetPropertyValue("Step"));
    if (RefusedAsTooFine(text, name))
        return fallback;
    try
    {
        return Core::ValueGuard::FiniteText<float>(text, kStepRow, Core::ValueGuard::Positive());
    }
    catch (const Core::CCoreException&)
    {
    }
    LogDatabaseWarning("Database - Physics world ' " + name + " ' has no usable step ' " + text +
                       " ': the default step is used\n");
    return fallback;
}

/// True for the world's own "Step" row when it is too fine: it is passed
/// over, its line logged unless the element's step said the same.
bool PassesOverStepRow(const TiXmlElement& element, const TiXmlElement& child)
{
    const char* value = child.Attribute("Value");
    if (child.ValueStr() != "Step" || child.FirstChildElement() != nullptr || value == nullptr)
        return false;
    if (value == AttributeText(element, "Step"))
        return TooFine(value);
    return RefusedAsTooFine(value, AttributeText(element, "Name"));
}

/// Readies a world the load made: its stepper, its listeners, paused.
void SetUpWorld(TorvaneApi::IWorld& world, const TiXmlElement& element)
{
    world.CreateStepper(StepOf(element, world), false);
    world.SetCollisionListener();
    world.SetStepListener();
    world.PauseWorld(true);
}

TorvaneApi::IWorld* MadeThroughEditor(const CPhysicsWorldsRun& run, const TiXmlElement& element,
                                      const std::string& name, const std::string& notified)
{
    TorvaneApi::IWorld* world = run.PhysicsEditor().WorldCreate(name, 1, 0, 0);
    if (world == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "The editor did not create the world",
                            "CFileSystemDatabaseSerializerInterface::SerializePhysicsWorlds", __FILE__, __LINE__);
    SetUpWorld(*world, element);
    run.Notify(notified);
    return world;
}

/// What a "World" element maps to: its world, none (skip it), or the end
/// of the stage.
struct SMapped
{
    TorvaneApi::IWorld* world = nullptr;
    bool endStage = false;
};

SMapped MapThroughEditor(const CPhysicsWorldsRun& run, const TiXmlElement& element)
{
    const std::string name = AttributeText(element, "Name");
    SMapped mapped;
    if (run.IsPrefab())
    {
        if (!run.Physics().HasWorld(""))
        {
            mapped.world = MadeThroughEditor(run, element, run.Prefix() + "_World", run.Prefix());
            return mapped;
        }
        mapped.world = run.PhysicsEditor().GetSelectedWorld();
        if (mapped.world == nullptr)
        {
            LogDatabaseError("Database - No physics world instance ' " + run.PrefabName() +
                             " ' selected. We cannot create the specified prebab\n");
            mapped.endStage = true;
        }
        return mapped;
    }
    if (run.IsMerge() && run.Physics().HasWorld(name))
    {
        LogDatabaseError("Database - Physics world instance ' " + name +
                         " ' existing already. We cannot merge it into the current scene\n");
        mapped.world = run.Physics().WorldGet(name);
        return mapped;
    }
    mapped.world = MadeThroughEditor(run, element, name, name);
    return mapped;
}

TorvaneApi::IWorld* MapDirectly(const CPhysicsWorldsRun& run, const TiXmlElement& element)
{
    TorvaneApi::IPhysicsInterface& physics = run.Physics();
    TorvaneApi::IWorld* world = nullptr;
    if (run.IsPrefab() && physics.HasWorld(""))
        world = physics.WorldGetAll().front(); // a prefab joins the scene's world
    else
    {
        const std::string name = run.LoadedName(AttributeText(element, "Name"));
        world = physics.HasWorld(name)
                    ? physics.WorldGet(name)
                    : physics.WorldAdd(name, TorvaneMath::CVector3(0, -9.8f, 0), 0.0001f, 0.5f, 0.1f, 0.1f);
    }
    SetUpWorld(*world, element);
    return world;
}

SMapped MapWorld(const CPhysicsWorldsRun& run, const TiXmlElement& element)
{
    // A nameless element would read as "any world" and make a world no
    // later element can name.
    if (AttributeText(element, "Name").empty())
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "A physics world element has no name",
                            "CFileSystemDatabaseSerializerInterface::SerializePhysicsWorlds", __FILE__, __LINE__);
    if (run.OnEditorPath(element))
        return MapThroughEditor(run, element);
    SMapped mapped;
    mapped.world = MapDirectly(run, element);
    return mapped;
}

/// True for a child that has children and no row among them: a section of
/// a name the format does not know, which no block could apply.
bool IsUnknownSection(const TiXmlElement& child, const Core::CBase& world)
{
    if (child.FirstChildElement() == nullptr || world.GetCollection(child.ValueStr()) != nullptr)
        return false;
    for (const TiXmlElement* row = child.FirstChildElement(); row != nullptr; row = row->NextSiblingElement())
        if (row->Attribute("Value") != nullptr)
            return false;
    return true;
}

/// Reads the children of a mapped "World" element: sections, until the
/// section that ends a world, and the world's own block items.
void ReadWorldChildren(CPhysicsWorldsRun& run, TiXmlElement& element, TorvaneApi::IWorld& world)
{
    run.SetWorld(&world);
    const std::string name = AttributeText(element, "Name");
    for (TiXmlElement* child = element.FirstChildElement(); child != nullptr; child = child->NextSiblingElement())
    {
        if (const SPhysicsSection* section = SectionNamed(child->ValueStr()))
        {
            if (section->load != nullptr && child->FirstChildElement() != nullptr)
                section->load(run, *child);
            if (section->endsWorld)
                return;
            continue;
        }
        if (PassesOverStepRow(element, *child))
            continue;
        if (IsUnknownSection(*child, world))
        {
            LogDatabaseWarning("Database - ' " + child->ValueStr() + " ' of physics world ' " + name +
                               " ' is no section and is skipped\n");
            continue;
        }
        // A value the world refuses costs that value only.
        TryObject([&] { CFileSystemDatabaseSerializerInterface::ReadObjectRow(child, &world); },
                  [&] { return PhysicsFailureLine(WorldFailureHead, name); });
    }
}

void LoadWorlds(CPhysicsWorldsRun& run, const CStageDocument& file)
{
    std::size_t count = 0;
    for (const TiXmlElement* element = file.FirstElement()->FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement())
        ++count;
    std::size_t left = PhysicsElementsRead(count, PhysicsFileBounds::kMostWorlds, "", "Worlds", "worlds");
    for (TiXmlElement* element = file.FirstElement()->FirstChildElement(); element != nullptr && left > 0;
         element = element->NextSiblingElement(), --left)
    {
        SMapped mapped;
        TryObject([&] { mapped = MapWorld(run, *element); },
                  [&] { return PhysicsFailureLine(WorldFailureHead, AttributeText(*element, "Name")); });
        if (mapped.endStage)
            return;
        if (mapped.world != nullptr)
            ReadWorldChildren(run, *element, *mapped.world);
    }
}

}

void CFileSystemDatabaseSerializerInterface::SerializePhysicsWorlds()
{
    TorvaneApi::IPhysicsInterface* physics = modules.physics;
    CStageDocument file(Core::Os::JoinPath(paths.scenePhysics, "pworlds.xml"));
    if (loading)
    {
        if (physics == nullptr)
            return;
        if (file.Load())
        {
            CPhysicsWorldsRun run(*this, *physics);
            LoadWorlds(run, file);
        }
        return;
    }
    // Without the physics module the scene's worlds are unknown, not
    // absent: an emptied file would lose them for good.
    if (physics == nullptr)
    {
        LogDatabaseWarning("Database - ' " + file.GetPath() + " ' is not saved: its module is absent\n");
        return;
    }
    CPhysicsWorldsRun run(*this, *physics);
    SaveWorlds(run, file);
    file.Save();
}

}
