// A scene of 10 billboard sets of 1,000 billboards each and 1,000 particle
// systems of two emitters each (a point and a box), every one hanging from
// the scene root, saved and loaded through the database's scene stages (the
// file-system format's Serialize, as the driver runs it) beside the plain
// way doing the same work:
// - the save: TinyXML building the same document for both files (each
//   object's element the stages' own, cloned, its values taken from the
//   Ogre objects with their bare getters), printed and each file replaced
//   in one go;
// - the load: TinyXML's LoadFile of both files, a read of every row's
//   value, and bare Ogre making the same sets, billboards, systems and
//   emitters with the files' values (createBillboardSet, createBillboard,
//   createParticleSystem, addEmitter).
// The stages' save is the whole request: every scene stage (the others'
// files nearly empty) and its commit, whose syncs the plain save's two
// replaced files pay a part of.
// The files are written once by the stages; each side runs once a round on
// a fresh headless scene (ParticleFX's emitters loaded), whose set-up is not
// timed. Both sides are checked for every object after their run.

#include "bench/DatabasePairs.h"
#include "bench/DatabaseBenchSupport.h"

#include "tests/support/HeadlessFacade.h"

#include <Core/os/SafeFile.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>

#include <OGRE/Ogre.h>
#include <OGRE/OgreBillboard.h>
#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreParticleEmitter.h>
#include <OGRE/OgreParticleSystemManager.h>
#include <OGRE/OgrePlugin.h>

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace DatabaseBench
{

namespace
{

namespace fs = std::filesystem;

const BenchSupport::Sized<int> kSets(10, 2);
const BenchSupport::Sized<int> kBillboards(1000, 20);
const BenchSupport::Sized<int> kSystems(1000, 20);
const char* const kEmitterTypes[] = {"Point", "Box"};
/// The template every system is made from: no emitters of its own.
const char* const kTemplate = "BenchEffect";
const char* const kSetsFile = "billboardsets.xml";
const char* const kSystemsFile = "particles.xml";

// ---- the scene ----------------------------------------------------------------

/// The headless root loads plug-ins but never initialises them, so
/// ParticleFX's emitter factories are registered by hand, once.
void LoadParticleFX()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    Ogre::Root& root = TestSupport::CHeadlessOgre::Root();
    root.loadPlugin(BENCH_PARTICLEFX_PLUGIN);
    for (Ogre::Plugin* plugin : root.getInstalledPlugins())
        if (plugin->getName().find("ParticleFX") != std::string::npos)
            plugin->initialise();
    Ogre::ParticleSystemManager::getSingleton().createTemplate(kTemplate, Ogre::RGN_DEFAULT);
}

/// A fresh headless scene whose only node is the scene root.
std::unique_ptr<TestSupport::CHeadlessFacade> FreshEffects()
{
    LoadParticleFX();
    auto harness = std::make_unique<TestSupport::CHeadlessFacade>();
    harness->facade.NodeRemove(harness->facade.NodeGet("CameraNode"));
    return harness;
}

/// The scene to save, made through the facade with values that differ
/// from object to object.
std::unique_ptr<TestSupport::CHeadlessFacade> EffectsScene()
{
    auto harness = FreshEffects();
    TorvaneApi::IGraphicsInterface& graphics = harness->facade;
    TorvaneApi::INode* root = graphics.NodeGet("SceneRoot");
    for (int s = 0; s < kSets; ++s)
    {
        TorvaneApi::IBillboardSet* set = graphics.BillboardSetAdd("Set" + std::to_string(s));
        root->AttachBillboardSet(set);
        set->SetMaterialName("BaseWhite");
        set->SetDefaultDimensions(float(s + 1), 2.0f);
        for (int b = 0; b < kBillboards; ++b)
        {
            TorvaneApi::IBillboard* billboard =
                set->AddBillboard(TorvaneMath::CVector3(float(b % 100), float(b / 100), float(s)),
                                  TorvaneApi::CColourValue(float(b % 7) / 7.0f, 0.5f, float(s) / kSets, 1.0f));
            billboard->SetPropertyValue("Rotation", std::to_string(b % 360));
        }
    }
    for (int p = 0; p < kSystems; ++p)
    {
        TorvaneApi::IParticleSystem* system = graphics.ParticleSystemAdd("System" + std::to_string(p), kTemplate);
        root->AttachParticleSystem(system);
        system->SetPropertyValue("Particle_quota", std::to_string(50 + p % 100));
        for (const char* type : kEmitterTypes)
        {
            TorvaneApi::IParticleEmitter* emitter = system->AddEmitter(type);
            emitter->SetPropertyValue("Emission_rate", std::to_string(5 + p % 20));
            emitter->SetPropertyValue("Angle", std::to_string(p % 90));
        }
    }
    return harness;
}

/// The folder of the effect pairs' archives.
fs::path EffectsFolder()
{
    return RunFolder() / "Effects";
}

/// The archive the loads read, beside the one the saves write.
std::string LoadArchive()
{
    return (EffectsFolder() / "Load.scs").string();
}

/// The archive the stages' saves write.
std::string SaveArchive()
{
    return (EffectsFolder() / "Save.scs").string();
}

/// The Graphics folder of an archive.
fs::path GraphicsOf(const std::string& archive)
{
    return fs::path(archive).replace_extension() / "Graphics";
}

/// Writes the load's scene through the stages, once, and keeps only the
/// set and system files (the other stages find no file and pass).
void WriteEffects()
{
    static bool written = false;
    if (written)
        return;
    fs::create_directories(EffectsFolder());
    auto harness = EffectsScene();
    SerializeScene(*harness, LoadArchive(), false);
    for (const fs::directory_entry& entry : fs::directory_iterator(GraphicsOf(LoadArchive())))
        if (entry.path().filename() != kSetsFile && entry.path().filename() != kSystemsFile)
            fs::remove_all(entry.path());
    written = true;
}

// ---- the check ------------------------------------------------------------------

/// Every set with its billboards and every system with its emitters.
bool AllEffectsThere(Ogre::SceneManager& scene)
{
    for (int s = 0; s < kSets; ++s)
    {
        const std::string name = "Set" + std::to_string(s);
        if (!scene.hasBillboardSet(name) || scene.getBillboardSet(name)->getNumBillboards() != kBillboards)
            return false;
    }
    for (int p = 0; p < kSystems; ++p)
    {
        const std::string name = "System" + std::to_string(p);
        if (!scene.hasParticleSystem(name) || scene.getParticleSystem(name)->getNumEmitters() != 2 ||
            scene.getParticleSystem(name)->getEmitter(1)->getType() != kEmitterTypes[1])
            return false;
    }
    return true;
}

void CheckEffects(benchmark::State& state, bool whole)
{
    if (LoggedAnError())
        state.SkipWithError("the stages logged an error");
    else if (!whole)
        state.SkipWithError("the effects did not come back whole");
}

/// The number of `tag` elements in the list `list` of every element of the
/// file's root, when every element holds `each` of them; -1 otherwise.
int CountOf(const fs::path& file, const char* list, const char* tag, int each)
{
    TiXmlDocument document;
    if (!document.LoadFile(file.string()))
        return -1;
    int objects = 0;
    for (const TiXmlElement* element = document.RootElement()->FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement(), ++objects)
    {
        int listed = 0;
        ForEachListed(*element, list, tag, [&](const TiXmlElement&) { ++listed; });
        if (listed != each)
            return -1;
    }
    return objects;
}

/// The set and system files of an archive hold every set with its
/// billboards and every system with its emitters.
bool SavedWhole(const std::string& archive)
{
    return CountOf(GraphicsOf(archive) / kSetsFile, "Billboards", "Billboard", kBillboards) == kSets &&
           CountOf(GraphicsOf(archive) / kSystemsFile, "Emitters", "Emitter", 2) == kSystems;
}

// ---- load -----------------------------------------------------------------------

void StagesEffectsLoad(benchmark::State& state)
{
    WriteEffects();
    auto harness = FreshEffects();
    for (auto _ : state)
        SerializeScene(*harness, LoadArchive(), true);
    CheckEffects(state, AllEffectsThere(*harness->ogre.Scene()));
}

const char* ValueText(const TiXmlElement* row)
{
    const char* text = row != nullptr ? row->Attribute("Value") : nullptr;
    return text != nullptr ? text : "";
}

/// The value of the row `name` of `element`, or of its row `axis` below it.
float Number(const TiXmlElement& element, const char* name, const char* axis = nullptr)
{
    const TiXmlElement* row = element.FirstChildElement(name);
    if (axis != nullptr && row != nullptr)
        row = row->FirstChildElement(axis);
    return std::strtof(ValueText(row), nullptr);
}

Ogre::Vector3 Vector(const TiXmlElement& element, const char* name)
{
    return Ogre::Vector3(Number(element, name, "X"), Number(element, name, "Y"), Number(element, name, "Z"));
}

/// A packed colour as the files hold it: red in the lowest byte, opaque.
Ogre::ColourValue Colour(const TiXmlElement& element, const char* name, const char* part = nullptr)
{
    const TiXmlElement* row = element.FirstChildElement(name);
    if (part != nullptr && row != nullptr)
        row = row->FirstChildElement(part);
    Ogre::ColourValue colour;
    colour.setAsABGR(Ogre::ABGR(std::strtoul(ValueText(row), nullptr, 10)) | 0xFF000000u);
    return colour;
}

/// The parent named in the files: the scene root by its file name.
Ogre::SceneNode* ParentNode(Ogre::SceneManager& scene, const TiXmlElement& element)
{
    const char* name = element.Attribute("Parent_node");
    return name == nullptr || std::string(name) == "SceneRoot" ? scene.getRootSceneNode() : scene.getSceneNode(name);
}

void BareLoadBillboard(Ogre::BillboardSet& set, const TiXmlElement& saved)
{
    Ogre::Billboard* billboard = set.createBillboard(Vector(saved, "Position"), Colour(saved, "Colour"));
    billboard->setRotation(Ogre::Degree(Number(saved, "Rotation")));
    const TiXmlElement* size = saved.FirstChildElement("Size");
    if (size != nullptr && std::string(ValueText(size->FirstChildElement("Own_size"))) == "True")
        billboard->setDimensions(Number(*size, "Width"), Number(*size, "Height"));
}

void BareLoadSets(Ogre::SceneManager& scene, const fs::path& folder)
{
    TiXmlDocument document;
    document.LoadFile((folder / kSetsFile).string());
    benchmark::DoNotOptimize(ReadValues(*document.RootElement()));
    for (const TiXmlElement* saved = document.RootElement()->FirstChildElement(); saved != nullptr;
         saved = saved->NextSiblingElement())
    {
        Ogre::BillboardSet* set =
            scene.createBillboardSet(saved->Attribute("Name"), unsigned(Number(*saved, "Pool_size")));
        ParentNode(scene, *saved)->attachObject(set);
        set->setMaterialName(saved->Attribute("Material"));
        set->setDefaultDimensions(Number(*saved, "Default_width"), Number(*saved, "Default_height"));
        ForEachListed(*saved, "Billboards", "Billboard",
                      [&](const TiXmlElement& billboard) { BareLoadBillboard(*set, billboard); });
    }
}

void BareLoadEmitter(Ogre::ParticleSystem& system, const TiXmlElement& saved)
{
    Ogre::ParticleEmitter* emitter = system.addEmitter(saved.Attribute("Type"));
    emitter->setColourRangeStart(Colour(saved, "Colour", "Colour_start"));
    emitter->setColourRangeEnd(Colour(saved, "Colour", "Colour_end"));
    emitter->setDirection(Vector(saved, "Direction"));
    emitter->setPosition(Vector(saved, "Position"));
    emitter->setTimeToLive(Number(saved, "Time_to_live", "Time_to_live_min"),
                           Number(saved, "Time_to_live", "Time_to_live_max"));
    emitter->setParticleVelocity(Number(saved, "Velocity", "Velocity_min"), Number(saved, "Velocity", "Velocity_max"));
    emitter->setEmissionRate(Number(saved, "Emission_rate"));
    emitter->setAngle(Ogre::Degree(Number(saved, "Angle")));
    // The box's own sizes go by Ogre's parameter names, as its script would give them.
    for (const char* extent : {"width", "height", "depth"})
        if (const TiXmlElement* row = saved.FirstChildElement(extent))
            emitter->setParameter(extent, ValueText(row));
}

void BareLoadSystems(Ogre::SceneManager& scene, const fs::path& folder)
{
    TiXmlDocument document;
    document.LoadFile((folder / kSystemsFile).string());
    benchmark::DoNotOptimize(ReadValues(*document.RootElement()));
    for (const TiXmlElement* saved = document.RootElement()->FirstChildElement(); saved != nullptr;
         saved = saved->NextSiblingElement())
    {
        Ogre::ParticleSystem* system =
            scene.createParticleSystem(saved->Attribute("Name"), saved->Attribute("Parent_template"));
        ParentNode(scene, *saved)->attachObject(system);
        system->removeAllEmitters();
        system->setParticleQuota(size_t(Number(*saved, "Particle_quota")));
        system->setDefaultDimensions(Number(*saved, "Default_particle_width"),
                                     Number(*saved, "Default_particle_height"));
        system->setMaterialName(ValueText(saved->FirstChildElement("Material_name")));
        ForEachListed(*saved, "Emitters", "Emitter",
                      [&](const TiXmlElement& emitter) { BareLoadEmitter(*system, emitter); });
    }
}

void BareEffectsLoad(benchmark::State& state)
{
    WriteEffects();
    auto harness = FreshEffects();
    Ogre::SceneManager& scene = *harness->ogre.Scene();
    const fs::path folder = GraphicsOf(LoadArchive());
    for (auto _ : state)
    {
        BareLoadSets(scene, folder);
        BareLoadSystems(scene, folder);
    }
    CheckEffects(state, AllEffectsThere(scene));
}

// ---- save -----------------------------------------------------------------------

void StagesEffectsSave(benchmark::State& state)
{
    fs::create_directories(EffectsFolder());
    auto harness = EffectsScene();
    for (auto _ : state)
        SerializeScene(*harness, SaveArchive(), false);
    CheckEffects(state, SavedWhole(SaveArchive()));
}

/// The elements of the stages' files the plain save fills in: one set
/// without its billboards, one billboard, one system without its emitters,
/// one emitter per type, taken once from the load's files.
struct SSkeletons
{
    std::unique_ptr<TiXmlElement> set, billboard, system;
    std::map<std::string, std::unique_ptr<TiXmlElement>> emitters;   // by type
};

/// `element` cloned without its child `list`, which is left empty.
std::unique_ptr<TiXmlElement> WithoutList(const TiXmlElement& element, const char* list)
{
    std::unique_ptr<TiXmlElement> skeleton(element.Clone()->ToElement());
    TiXmlElement* children = skeleton->FirstChildElement(list);
    children->Clear();
    return skeleton;
}

const SSkeletons& Skeletons()
{
    static SSkeletons skeletons;
    if (skeletons.set)
        return skeletons;
    WriteEffects();
    TiXmlDocument sets, systems;
    sets.LoadFile((GraphicsOf(LoadArchive()) / kSetsFile).string());
    systems.LoadFile((GraphicsOf(LoadArchive()) / kSystemsFile).string());
    const TiXmlElement& set = *sets.RootElement()->FirstChildElement();
    skeletons.set = WithoutList(set, "Billboards");
    skeletons.billboard.reset(set.FirstChildElement("Billboards")->FirstChildElement()->Clone()->ToElement());
    const TiXmlElement& system = *systems.RootElement()->FirstChildElement();
    skeletons.system = WithoutList(system, "Emitters");
    ForEachListed(system, "Emitters", "Emitter", [&](const TiXmlElement& emitter) {
        skeletons.emitters[emitter.Attribute("Type")].reset(emitter.Clone()->ToElement());
    });
    return skeletons;
}

void SetRow(TiXmlElement& element, const char* name, const std::string& value, const char* axis = nullptr)
{
    TiXmlElement* row = element.FirstChildElement(name);
    if (axis != nullptr)
        row = row->FirstChildElement(axis);
    row->SetAttribute("Value", value);
}

/// A number as the files write it: padded, or plain (`fixed`) as
/// billboards' and some emitter rows are.
std::string Text(double value, bool fixed = false)
{
    char text[32];
    std::snprintf(text, sizeof(text), fixed ? "%f" : "%10.5f", value);
    return text;
}

void SetVector(TiXmlElement& element, const char* name, const Ogre::Vector3& vector, bool fixed = false)
{
    SetRow(element, name, Text(vector.x, fixed), "X");
    SetRow(element, name, Text(vector.y, fixed), "Y");
    SetRow(element, name, Text(vector.z, fixed), "Z");
}

std::string Packed(const Ogre::ColourValue& colour)
{
    return std::to_string(colour.getAsABGR() & 0x00FFFFFFu);
}

/// The element of one billboard of `set`, its values from the billboard;
/// one without a size of its own shows the set's.
void BareSaveBillboard(TiXmlElement& list, const TiXmlElement& skeleton, const Ogre::BillboardSet& set,
                       const Ogre::Billboard& billboard)
{
    TiXmlElement& element = *list.InsertEndChild(skeleton)->ToElement();
    SetVector(element, "Position", billboard.getPosition(), true);
    TiXmlElement& size = *element.FirstChildElement("Size");
    const bool own = billboard.hasOwnDimensions();
    SetRow(size, "Own_size", own ? "True" : "False");
    SetRow(size, "Width", Text(own ? billboard.getOwnWidth() : set.getDefaultWidth(), true));
    SetRow(size, "Height", Text(own ? billboard.getOwnHeight() : set.getDefaultHeight(), true));
    SetRow(element, "Rotation", std::to_string(int(billboard.getRotation().valueDegrees())));
    SetRow(element, "Colour", Packed(billboard.getColour()));
}

void BareSaveSets(Ogre::SceneManager& scene, const fs::path& folder)
{
    const SSkeletons& skeletons = Skeletons();
    TiXmlDocument document;
    TiXmlElement& root = *document.InsertEndChild(TiXmlElement("BillboardSets"))->ToElement();
    for (const auto& named : scene.getMovableObjects(Ogre::BillboardSetFactory::FACTORY_TYPE_NAME))
    {
        Ogre::BillboardSet& set = *static_cast<Ogre::BillboardSet*>(named.second);
        TiXmlElement& element = *root.InsertEndChild(*skeletons.set)->ToElement();
        element.SetAttribute("Name", set.getName());
        SetRow(element, "Name", set.getName());
        SetRow(element, "Material", set.getMaterialName());
        SetRow(element, "Pool_size", std::to_string(set.getPoolSize()));
        SetRow(element, "Default_width", Text(set.getDefaultWidth()));
        SetRow(element, "Default_height", Text(set.getDefaultHeight()));
        TiXmlElement& list = *element.FirstChildElement("Billboards");
        for (int b = 0; b < set.getNumBillboards(); ++b)
            BareSaveBillboard(list, *skeletons.billboard, set, *set.getBillboard(unsigned(b)));
    }
    TiXmlPrinter printer;
    document.Accept(&printer);
    Core::Os::WriteFileAtomically((folder / kSetsFile).string(), printer.Str());
}

void BareSaveEmitter(TiXmlElement& list, const TiXmlElement& skeleton, const Ogre::ParticleEmitter& emitter)
{
    TiXmlElement& element = *list.InsertEndChild(skeleton)->ToElement();
    TiXmlElement& colour = *element.FirstChildElement("Colour");
    SetRow(colour, "Colour_start", Packed(emitter.getColourRangeStart()));
    SetRow(colour, "Colour_end", Packed(emitter.getColourRangeEnd()));
    SetVector(element, "Direction", emitter.getDirection());
    SetVector(element, "Position", emitter.getPosition());
    SetRow(element, "Time_to_live", Text(emitter.getMinTimeToLive()), "Time_to_live_min");
    SetRow(element, "Time_to_live", Text(emitter.getMaxTimeToLive()), "Time_to_live_max");
    SetRow(element, "Velocity", Text(emitter.getMinParticleVelocity()), "Velocity_min");
    SetRow(element, "Velocity", Text(emitter.getMaxParticleVelocity()), "Velocity_max");
    SetRow(element, "Emission_rate", Text(emitter.getEmissionRate(), true));
    SetRow(element, "Angle", Text(emitter.getAngle().valueDegrees(), true));
    for (const char* extent : {"width", "height", "depth"})
        if (element.FirstChildElement(extent) != nullptr)
            SetRow(element, extent, emitter.getParameter(extent));
}

void BareSaveSystems(Ogre::SceneManager& scene, const fs::path& folder)
{
    const SSkeletons& skeletons = Skeletons();
    TiXmlDocument document;
    TiXmlElement& root = *document.InsertEndChild(TiXmlElement("Systems"))->ToElement();
    for (const auto& named : scene.getMovableObjects(Ogre::ParticleSystemFactory::FACTORY_TYPE_NAME))
    {
        Ogre::ParticleSystem& system = *static_cast<Ogre::ParticleSystem*>(named.second);
        TiXmlElement& element = *root.InsertEndChild(*skeletons.system)->ToElement();
        element.SetAttribute("Name", system.getName());
        SetRow(element, "Name", system.getName());
        SetRow(element, "Particle_quota", std::to_string(system.getParticleQuota()));
        SetRow(element, "Default_particle_width", Text(system.getDefaultWidth()));
        SetRow(element, "Default_particle_height", Text(system.getDefaultHeight()));
        SetRow(element, "Material_name", system.getMaterialName());
        TiXmlElement& list = *element.FirstChildElement("Emitters");
        for (unsigned short e = 0; e < system.getNumEmitters(); ++e)
        {
            const Ogre::ParticleEmitter& emitter = *system.getEmitter(e);
            BareSaveEmitter(list, *skeletons.emitters.at(emitter.getType()), emitter);
        }
    }
    TiXmlPrinter printer;
    document.Accept(&printer);
    Core::Os::WriteFileAtomically((folder / kSystemsFile).string(), printer.Str());
}

/// The archive whose files the plain saves write.
std::string BareArchive()
{
    return (EffectsFolder() / "Bare.scs").string();
}

void BareEffectsSave(benchmark::State& state)
{
    const fs::path folder = GraphicsOf(BareArchive());
    fs::create_directories(folder);
    auto harness = EffectsScene();
    Ogre::SceneManager& scene = *harness->ogre.Scene();
    Skeletons();
    for (auto _ : state)
    {
        BareSaveSets(scene, folder);
        BareSaveSystems(scene, folder);
    }
    CheckEffects(state, SavedWhole(BareArchive()));
}

}

std::vector<BenchSupport::Pair> EffectsPairs()
{
    return { BenchSupport::OneRun({ "Scene save of 10 x 1,000 billboards and 1,000 particle systems",
                                    "StagesEffectsSave", StagesEffectsSave, "BareEffectsSave", BareEffectsSave }),
             BenchSupport::OneRun({ "Scene load of 10 x 1,000 billboards and 1,000 particle systems",
                                    "StagesEffectsLoad", StagesEffectsLoad, "BareEffectsLoad", BareEffectsLoad }) };
}

}
