// A graphics scene of 10,000 objects saved and loaded through the database's
// scene stages (the file-system format's Serialize, as the driver runs it)
// beside the plain way doing the same work. The scene: 4,000 nodes below the
// scene root; 3,000 mesh instances, 100 of them skinned (three bones each);
// 1,000 lights, 1,000 particle systems and 1,000 billboard sets. Every
// skinned mesh instance carries a light on its "Arm", a particle system on
// its "Hand" and a billboard set on its "Root"; every other object hangs
// from a node.
// - The save: TinyXML building the same documents for the six files (each
//   object's element the stages' own, cloned, its name, parent and place
//   taken from the Ogre objects with their bare getters), printed and each
//   file replaced in one go. The stages' save is the whole request: every
//   scene stage and its commit.
// - The load: TinyXML's LoadFile of the six files, a read of every row's
//   value, and bare Ogre making the same objects with the files' values
//   (createSceneNode, createEntity, createLight, createParticleSystem,
//   createBillboardSet) and hanging the bones' objects (attachObjectToBone).
// The files are written once by the stages; each side runs once a round on
// a fresh headless scene, whose set-up is not timed. Both sides are checked
// for every object after their run.

#include "bench/DatabasePairs.h"
#include "bench/DatabaseBenchSupport.h"

#include "tests/support/HeadlessFacade.h"
#include "tests/support/MeshFixtures.h"

#include <Core/os/SafeFile.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector3.h>

#include <OGRE/Ogre.h>
#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreParticleSystemManager.h>
#include <OGRE/OgreTagPoint.h>

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace DatabaseBench
{

namespace
{

namespace fs = std::filesystem;

/// This family's scene.
const BenchSupport::Sized<SGraphicsCounts> kFamilyScene({4000, 3000, 100, 1000, 1000, 1000},
                                                         {40, 30, 2, 10, 10, 10});
const char* const kCube = "GraphicsCube.mesh";
const char* const kHero = "GraphicsHero";
/// The template every system is made from: no emitters of its own.
const char* const kTemplate = "BenchGraphicsEffect";

/// The six files of the scene, in the order the plain sides go through them.
const char* const kNodesFile = "nodes.xml";
const char* const kEntitiesFile = "entities.xml";
const char* const kLightsFile = "lights.xml";
const char* const kSystemsFile = "particles.xml";
const char* const kSetsFile = "billboardsets.xml";
const char* const kAnimationsFile = "animations.xml";
const char* const kFiles[] = {kNodesFile, kEntitiesFile, kLightsFile, kSystemsFile, kSetsFile, kAnimationsFile};

std::string Numbered(const char* stem, int index)
{
    return stem + std::to_string(index);
}

}

// ---- the scene ----------------------------------------------------------------

std::unique_ptr<SGraphicsScene> FreshGraphicsScene(bool skinnedMesh)
{
    TestSupport::CHeadlessOgre::Root();
    if (!Ogre::ParticleSystemManager::getSingleton().getTemplate(kTemplate))
        Ogre::ParticleSystemManager::getSingleton().createTemplate(kTemplate, Ogre::RGN_DEFAULT);
    auto scene = std::make_unique<SGraphicsScene>();
    scene->harness = std::make_unique<TestSupport::CHeadlessFacade>();
    scene->fixtures = std::make_unique<TestSupport::CMeshFixtures>();
    scene->harness->ogre.MakeCubeMesh(kCube);
    if (skinnedMesh)
        scene->fixtures->Keep(TestSupport::MakeSkinnedMesh(kHero));
    scene->Graphics().NodeRemove(scene->Graphics().NodeGet("CameraNode"));
    return scene;
}

namespace
{

/// The node the `index`th object that hangs from a node goes on.
TorvaneApi::INode& NodeFor(TorvaneApi::IGraphicsInterface& graphics, const SGraphicsCounts& counts, int index)
{
    return *graphics.NodeGet(Numbered("GNode", index % counts.nodes));
}

}

std::unique_ptr<SGraphicsScene> GraphicsScene(const SGraphicsCounts& counts)
{
    auto scene = FreshGraphicsScene(counts.skinned > 0);
    TorvaneApi::IGraphicsInterface& graphics = scene->Graphics();
    TorvaneApi::INode* root = graphics.NodeGet("SceneRoot");
    for (int n = 0; n < counts.nodes; ++n)
    {
        TorvaneApi::INode* node = graphics.NodeAdd(Numbered("GNode", n));
        root->AddChildNode(node);
        node->SetPosition(TorvaneMath::CVector3(float(n % 100), float(n / 100), 0.0f));
    }
    const TorvaneMath::CQuaternion still(1.0f, 0.0f, 0.0f, 0.0f);
    const TorvaneMath::CVector3 offset(0.5f, 0.0f, 0.0f);
    for (int m = 0; m < counts.meshInstances; ++m)
    {
        TorvaneApi::IMeshInstance* mesh =
            graphics.MeshInstanceAdd(Numbered("GMesh", m), m < counts.skinned ? kHero : kCube);
        NodeFor(graphics, counts, m).AttachMeshInstance(mesh);
        graphics.AnimationRegisterMeshInstance(mesh);
    }
    for (int l = 0; l < counts.lights; ++l)
    {
        TorvaneApi::ILight* light = graphics.LightAdd(Numbered("GLight", l));
        if (l < counts.skinned)
            graphics.MeshInstanceGet(Numbered("GMesh", l))->AttachLightToBone("Arm", light, still, offset);
        else
            NodeFor(graphics, counts, counts.meshInstances + l).AttachLight(light);
    }
    for (int p = 0; p < counts.systems; ++p)
    {
        TorvaneApi::IParticleSystem* system = graphics.ParticleSystemAdd(Numbered("GSystem", p), kTemplate);
        if (p < counts.skinned)
            graphics.MeshInstanceGet(Numbered("GMesh", p))->AttachParticleSystemToBone("Hand", system, still, offset);
        else
            NodeFor(graphics, counts, counts.meshInstances + counts.lights + p).AttachParticleSystem(system);
    }
    for (int b = 0; b < counts.sets; ++b)
    {
        TorvaneApi::IBillboardSet* set = graphics.BillboardSetAdd(Numbered("GSet", b));
        set->SetMaterialName("BaseWhite");
        set->SetDefaultDimensions(float(b % 10 + 1), 2.0f);
        if (b < counts.skinned)
            graphics.MeshInstanceGet(Numbered("GMesh", b))->AttachBillboardSetToBone("Root", set, still, offset);
        else
            NodeFor(graphics, counts, counts.meshInstances + counts.lights + counts.systems + b)
                .AttachBillboardSet(set);
    }
    return scene;
}

namespace
{

fs::path GraphicsPairsFolder()
{
    return RunFolder() / "GraphicsScene";
}

/// The archive the loads read, beside the ones the saves write.
std::string LoadArchive()
{
    return (GraphicsPairsFolder() / "Load.scs").string();
}

std::string StagesSaveArchive()
{
    return (GraphicsPairsFolder() / "Save.scs").string();
}

std::string BareSaveArchive()
{
    return (GraphicsPairsFolder() / "Bare.scs").string();
}

fs::path GraphicsOf(const std::string& archive)
{
    return fs::path(archive).replace_extension() / "Graphics";
}

/// Writes the load's scene through the stages, once, and keeps only the
/// six files (the other stages find no file and pass).
void WriteGraphicsScene()
{
    static bool written = false;
    if (written)
        return;
    fs::create_directories(GraphicsPairsFolder());
    auto scene = GraphicsScene(kFamilyScene);
    SerializeScene(*scene->harness, LoadArchive(), false);
    for (const fs::directory_entry& entry : fs::directory_iterator(GraphicsOf(LoadArchive())))
    {
        bool kept = false;
        for (const char* file : kFiles)
            kept = kept || entry.path().filename() == file;
        if (!kept)
            fs::remove_all(entry.path());
    }
    written = true;
}

// ---- the checks -----------------------------------------------------------------

/// The objects a skinned mesh instance carries on its bones.
const int kOnBones = 3;

}

bool AllGraphicsThere(Ogre::SceneManager& scene, const SGraphicsCounts& counts)
{
    for (int n = 0; n < counts.nodes; ++n)
        if (!scene.hasSceneNode(Numbered("GNode", n)))
            return false;
    if (scene.getMovableObjects(Ogre::EntityFactory::FACTORY_TYPE_NAME).size() != std::size_t(counts.meshInstances) ||
        scene.getMovableObjects(Ogre::LightFactory::FACTORY_TYPE_NAME).size() != std::size_t(counts.lights) ||
        scene.getMovableObjects(Ogre::ParticleSystemFactory::FACTORY_TYPE_NAME).size() != std::size_t(counts.systems) ||
        scene.getMovableObjects(Ogre::BillboardSetFactory::FACTORY_TYPE_NAME).size() != std::size_t(counts.sets))
        return false;
    for (int m = 0; m < counts.skinned; ++m)
        if (scene.getEntity(Numbered("GMesh", m))->getAttachedObjects().size() != std::size_t(kOnBones))
            return false;
    return true;
}

namespace
{

void CheckGraphics(benchmark::State& state, bool whole)
{
    if (LoggedAnError())
        state.SkipWithError("the stages logged an error");
    else if (!whole)
        state.SkipWithError("the graphics scene did not come back whole");
}

int ElementsIn(const fs::path& file)
{
    TiXmlDocument document;
    if (!document.LoadFile(file.string()))
        return -1;
    int elements = 0;
    for (const TiXmlElement* element = document.RootElement()->FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement())
        ++elements;
    return elements;
}

/// The objects hung on the bones of every "Entity" of the animations file.
int OnBonesIn(const fs::path& file)
{
    TiXmlDocument document;
    if (!document.LoadFile(file.string()))
        return -1;
    int attached = 0;
    for (const TiXmlElement* entity = document.RootElement()->FirstChildElement(); entity != nullptr;
         entity = entity->NextSiblingElement())
        ForEachListed(*entity->FirstChildElement("Skeleton"), "Bones", "Bone", [&](const TiXmlElement& bone) {
            for (const TiXmlElement* list = bone.FirstChildElement("AttachedObjects")->FirstChildElement();
                 list != nullptr; list = list->NextSiblingElement())
                for (const TiXmlElement* item = list->FirstChildElement(); item; item = item->NextSiblingElement())
                    ++attached;
        });
    return attached;
}

}

bool GraphicsSavedWhole(const fs::path& folder, const SGraphicsCounts& counts)
{
    return ElementsIn(folder / kNodesFile) == counts.nodes + 1 &&
           ElementsIn(folder / kEntitiesFile) == counts.meshInstances &&
           ElementsIn(folder / kLightsFile) == counts.lights && ElementsIn(folder / kSystemsFile) == counts.systems &&
           ElementsIn(folder / kSetsFile) == counts.sets && ElementsIn(folder / kAnimationsFile) == counts.skinned &&
           OnBonesIn(folder / kAnimationsFile) == counts.skinned * kOnBones;
}

namespace
{

// ---- load -----------------------------------------------------------------------

void StagesGraphicsLoad(benchmark::State& state)
{
    WriteGraphicsScene();
    auto scene = FreshGraphicsScene();
    for (auto _ : state)
        SerializeScene(*scene->harness, LoadArchive(), true);
    CheckGraphics(state, AllGraphicsThere(scene->Scene(), kFamilyScene));
}

const char* RowText(const TiXmlElement* row)
{
    const char* text = row != nullptr ? row->Attribute("Value") : nullptr;
    return text != nullptr ? text : "";
}

/// The value of the row `name` of `element`, or of its row `axis` below it.
float RowNumber(const TiXmlElement& element, const char* name, const char* axis = nullptr)
{
    const TiXmlElement* row = element.FirstChildElement(name);
    if (axis != nullptr && row != nullptr)
        row = row->FirstChildElement(axis);
    return std::strtof(RowText(row), nullptr);
}

Ogre::Vector3 RowVector(const TiXmlElement& element, const char* name)
{
    return Ogre::Vector3(RowNumber(element, name, "X"), RowNumber(element, name, "Y"), RowNumber(element, name, "Z"));
}

Ogre::Quaternion RowQuaternion(const TiXmlElement& element, const char* name)
{
    if (element.FirstChildElement(name) == nullptr)
        return Ogre::Quaternion::IDENTITY;
    return Ogre::Quaternion(RowNumber(element, name, "W"), RowNumber(element, name, "X"), RowNumber(element, name, "Y"),
                            RowNumber(element, name, "Z"));
}

/// The light types by the names the files give them.
const char* const kLightTypes[] = {"Point", "Directional", "Spotlight"};

Ogre::Light::LightTypes LightType(const char* name)
{
    for (int type = 0; type < 3; ++type)
        if (std::string(name) == kLightTypes[type])
            return Ogre::Light::LightTypes(type);
    return Ogre::Light::LT_POINT;
}

/// A packed colour as the files hold it: red in the lowest byte, opaque.
Ogre::ColourValue Packed(const TiXmlElement& element, const char* name)
{
    Ogre::ColourValue colour;
    colour.setAsABGR(Ogre::ABGR(std::strtoul(RowText(element.FirstChildElement(name)), nullptr, 10)) | 0xFF000000u);
    return colour;
}

/// A plain load's scene and the nodes it made, by name: a loader keeps
/// them so, since Ogre's own look-up of a node by name walks them all.
struct SBareLoad
{
    Ogre::SceneManager& scene;
    std::unordered_map<std::string, Ogre::SceneNode*> nodes;
};

/// The node an element names as its parent; none for an object that hangs
/// on a bone, the root by its file name.
Ogre::SceneNode* SavedParent(SBareLoad& load, const TiXmlElement& element)
{
    const char* name = element.Attribute("Parent_node");
    if (name == nullptr || *name == '\0')
        return nullptr;
    return std::string(name) == "SceneRoot" ? load.scene.getRootSceneNode() : load.nodes.at(name);
}

void HangOn(SBareLoad& load, const TiXmlElement& element, Ogre::MovableObject& object)
{
    if (Ogre::SceneNode* node = SavedParent(load, element))
        node->attachObject(&object);
}

/// Opens `file` of `folder`, reads every row's value and calls `make` on
/// every object's element.
template <class Make>
void BareLoadFile(const fs::path& folder, const char* file, Make make)
{
    TiXmlDocument document;
    document.LoadFile((folder / file).string());
    benchmark::DoNotOptimize(ReadValues(*document.RootElement()));
    for (const TiXmlElement* element = document.RootElement()->FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement())
        make(*element);
}

void BareLoadNode(SBareLoad& load, const TiXmlElement& element)
{
    Ogre::SceneNode* parent = SavedParent(load, element);
    if (parent == nullptr)
        return;   // the scene root itself
    Ogre::SceneNode* node = load.scene.createSceneNode(element.Attribute("Name"));
    load.nodes[node->getName()] = node;
    parent->addChild(node);
    node->setPosition(RowVector(element, "Position"));
    node->setOrientation(RowQuaternion(element, "Orientation"));
    node->setScale(RowVector(element, "Scale"));
}

/// The object an item under a bone names, by its list.
Ogre::MovableObject* ListedObject(Ogre::SceneManager& scene, const std::string& list, const char* name)
{
    if (list == "Lights")
        return scene.getLight(name);
    if (list == "ParticleSystems")
        return scene.getParticleSystem(name);
    if (list == "BillboardSets")
        return scene.getBillboardSet(name);
    return scene.getMovableObject(name, Ogre::EntityFactory::FACTORY_TYPE_NAME);
}

/// The entity's animation states with the file's values, and its bones'
/// objects hung on them at the file's offsets.
void BareLoadAnimations(Ogre::SceneManager& scene, const TiXmlElement& element)
{
    Ogre::Entity* entity = scene.getEntity(element.Attribute("Name"));
    ForEachListed(element, "Animations", "Animation", [&](const TiXmlElement& saved) {
        Ogre::AnimationState* state = entity->getAnimationState(saved.Attribute("Name"));
        state->setEnabled(std::string(RowText(saved.FirstChildElement("Enabled"))) == "True");
        state->setLoop(std::string(RowText(saved.FirstChildElement("Loop"))) == "True");
        state->setWeight(RowNumber(saved, "Weight"));
        state->setTimePosition(RowNumber(saved, "Time_position"));
    });
    ForEachListed(*element.FirstChildElement("Skeleton"), "Bones", "Bone", [&](const TiXmlElement& bone) {
        const char* boneName = bone.Attribute("Name");
        Ogre::Bone* skeletal = entity->getSkeleton()->getBone(boneName);
        skeletal->setOrientation(RowQuaternion(bone, "Orientation"));
        skeletal->setPosition(RowVector(bone, "Position"));
        skeletal->setScale(RowVector(bone, "Scale"));
        for (const TiXmlElement* list = bone.FirstChildElement("AttachedObjects")->FirstChildElement(); list;
             list = list->NextSiblingElement())
            for (const TiXmlElement* item = list->FirstChildElement(); item; item = item->NextSiblingElement())
                entity->attachObjectToBone(boneName, ListedObject(scene, list->Value(), item->Attribute("Name")),
                                           RowQuaternion(*item, "Orientation"), RowVector(*item, "Position"));
    });
}

}

void BareLoadGraphics(Ogre::SceneManager& scene, const fs::path& folder)
{
    SBareLoad load{scene, {}};
    BareLoadFile(folder, kNodesFile, [&](const TiXmlElement& element) { BareLoadNode(load, element); });
    BareLoadFile(folder, kEntitiesFile, [&](const TiXmlElement& element) {
        Ogre::Entity* entity = scene.createEntity(element.Attribute("Name"), element.Attribute("Mesh"));
        HangOn(load, element, *entity);
        unsigned index = 0;
        ForEachListed(element, "SubEntities", "SubEntity", [&](const TiXmlElement& sub) {
            entity->getSubEntity(index++)->setMaterialName(RowText(sub.FirstChildElement("Material_name")));
        });
    });
    BareLoadFile(folder, kLightsFile, [&](const TiXmlElement& element) {
        Ogre::Light* light = scene.createLight(element.Attribute("Name"));
        light->setType(LightType(element.Attribute("Type")));
        HangOn(load, element, *light);
        light->setDiffuseColour(Packed(element, "Diffuse_colour"));
        light->setSpecularColour(Packed(element, "Specular_colour"));
        light->setAttenuation(RowNumber(element, "Attenuation", "Range"), RowNumber(element, "Attenuation", "Constant"),
                              RowNumber(element, "Attenuation", "Linear"), RowNumber(element, "Attenuation", "Quadric"));
    });
    BareLoadFile(folder, kSystemsFile, [&](const TiXmlElement& element) {
        Ogre::ParticleSystem* system =
            scene.createParticleSystem(element.Attribute("Name"), element.Attribute("Parent_template"));
        HangOn(load, element, *system);
        system->removeAllEmitters();
        system->setParticleQuota(std::size_t(RowNumber(element, "Particle_quota")));
    });
    BareLoadFile(folder, kSetsFile, [&](const TiXmlElement& element) {
        Ogre::BillboardSet* set =
            scene.createBillboardSet(element.Attribute("Name"), unsigned(RowNumber(element, "Pool_size")));
        HangOn(load, element, *set);
        set->setMaterialName(element.Attribute("Material"));
        set->setDefaultDimensions(RowNumber(element, "Default_width"), RowNumber(element, "Default_height"));
    });
    BareLoadFile(folder, kAnimationsFile,
                 [&](const TiXmlElement& element) { BareLoadAnimations(scene, element); });
}

namespace
{

void BareGraphicsLoad(benchmark::State& state)
{
    WriteGraphicsScene();
    auto scene = FreshGraphicsScene();
    const fs::path folder = GraphicsOf(LoadArchive());
    for (auto _ : state)
        BareLoadGraphics(scene->Scene(), folder);
    CheckGraphics(state, AllGraphicsThere(scene->Scene(), kFamilyScene));
}

// ---- save -----------------------------------------------------------------------

void StagesGraphicsSave(benchmark::State& state)
{
    fs::create_directories(GraphicsPairsFolder());
    auto scene = GraphicsScene(kFamilyScene);
    for (auto _ : state)
        SerializeScene(*scene->harness, StagesSaveArchive(), false);
    CheckGraphics(state, GraphicsSavedWhole(GraphicsOf(StagesSaveArchive()), kFamilyScene));
}

/// The elements of the stages' files the plain save fills in, taken once
/// from a scene's files the stages wrote: per file its root's name and one
/// object's element, the entities' one per mesh.
struct SGraphicsSkeletons
{
    std::map<std::string, std::string> roots;                             // by file
    std::map<std::string, std::unique_ptr<TiXmlElement>> objects;         // by file
    std::map<std::string, std::unique_ptr<TiXmlElement>> entities;        // by mesh
    std::unique_ptr<TiXmlElement> sceneRoot;
};

/// The skeletons of the graphics files in `source`, read once.
const SGraphicsSkeletons& GraphicsSkeletons(const fs::path& source)
{
    static std::map<std::string, SGraphicsSkeletons> bySource;
    SGraphicsSkeletons& skeletons = bySource[source.string()];
    if (!skeletons.roots.empty())
        return skeletons;
    for (const char* file : kFiles)
    {
        TiXmlDocument document;
        document.LoadFile((source / file).string());
        skeletons.roots[file] = document.RootElement()->Value();
        const TiXmlElement* first = document.RootElement()->FirstChildElement();
        // The nodes' file starts with the scene root, which the plain save
        // writes as it is.
        if (std::string(file) == kNodesFile)
        {
            skeletons.sceneRoot.reset(first->Clone()->ToElement());
            first = first->NextSiblingElement();
        }
        // A file of no objects (a scene without skinned meshes) gives none.
        if (first != nullptr)
            skeletons.objects[file].reset(first->Clone()->ToElement());
        if (std::string(file) == kEntitiesFile)
            for (const TiXmlElement* element = first; element; element = element->NextSiblingElement())
                if (skeletons.entities.count(element->Attribute("Mesh")) == 0)
                    skeletons.entities[element->Attribute("Mesh")].reset(element->Clone()->ToElement());
    }
    return skeletons;
}

/// A number as the files write it: padded, or plain (`fixed`) as the
/// nodes' and the tag points' rows are.
std::string Text(double value, bool fixed = false)
{
    char text[32];
    std::snprintf(text, sizeof(text), fixed ? "%f" : "%10.5f", value);
    return text;
}

std::string Packed(const Ogre::ColourValue& colour)
{
    return std::to_string(colour.getAsABGR() & 0x00FFFFFFu);
}

void SetRow(TiXmlElement& element, const char* name, const std::string& value, const char* axis = nullptr)
{
    TiXmlElement* row = element.FirstChildElement(name);
    if (row != nullptr && axis != nullptr)
        row = row->FirstChildElement(axis);
    if (row != nullptr)
        row->SetAttribute("Value", value);
}

void SetVector(TiXmlElement& element, const char* name, const Ogre::Vector3& vector, bool fixed = false)
{
    SetRow(element, name, Text(vector.x, fixed), "X");
    SetRow(element, name, Text(vector.y, fixed), "Y");
    SetRow(element, name, Text(vector.z, fixed), "Z");
}

/// The parent's name as the files write it: none for an object on a bone.
std::string ParentName(const Ogre::Node* node)
{
    if (node == nullptr || dynamic_cast<const Ogre::TagPoint*>(node) != nullptr)
        return "";
    return node->getName() == "Ogre/SceneRoot" ? "SceneRoot" : node->getName();
}

/// The element of `object` in `root`: the skeleton's, with the object's
/// name and parent.
TiXmlElement& Stamped(TiXmlElement& root, const TiXmlElement& skeleton, const std::string& name,
                      const Ogre::Node* parent)
{
    TiXmlElement& element = *root.InsertEndChild(skeleton)->ToElement();
    element.SetAttribute("Name", name);
    element.SetAttribute("Parent_node", ParentName(parent));
    SetRow(element, "Name", name);
    // The row names the parent by its own name, the scene root's too.
    SetRow(element, "Parent_node", ParentName(parent).empty() ? "" : parent->getName());
    return element;
}

void Write(TiXmlDocument& document, const fs::path& file)
{
    TiXmlPrinter printer;
    document.Accept(&printer);
    Core::Os::WriteFileAtomically(file.string(), printer.Str());
}

/// The file `file` with one element of its skeleton per movable object of
/// type `type`, filled in by `fill`.
template <class Fill>
void BareSaveMovables(Ogre::SceneManager& scene, const fs::path& folder, const SGraphicsSkeletons& skeletons,
                      const char* file, const char* type, Fill fill)
{
    TiXmlDocument document;
    TiXmlElement& root = *document.InsertEndChild(TiXmlElement(skeletons.roots.at(file)))->ToElement();
    for (const auto& named : scene.getMovableObjects(type))
        fill(root, *named.second);
    Write(document, folder / file);
}

void BareSaveNodes(Ogre::SceneManager& scene, const fs::path& folder, const SGraphicsSkeletons& skeletons)
{
    TiXmlDocument document;
    TiXmlElement& root = *document.InsertEndChild(TiXmlElement(skeletons.roots.at(kNodesFile)))->ToElement();
    root.InsertEndChild(*skeletons.sceneRoot);
    for (Ogre::Node* node : scene.getRootSceneNode()->getChildren())
    {
        TiXmlElement& element = Stamped(root, *skeletons.objects.at(kNodesFile), node->getName(), node->getParent());
        SetVector(element, "Position", node->getPosition(), true);
        SetVector(element, "Scale", node->getScale(), true);
        SetVector(element, "World_position", node->_getDerivedPosition(), true);
        SetVector(element, "World_scale", node->_getDerivedScale(), true);
    }
    Write(document, folder / kNodesFile);
}

/// Calls `fill` on every `tag` element of the `list` child of `item`, to be
/// filled in.
template <class Fill>
void ForEachToFill(TiXmlElement& item, const char* list, const char* tag, Fill fill)
{
    TiXmlElement* children = item.FirstChildElement(list);
    for (TiXmlElement* child = children != nullptr ? children->FirstChildElement(tag) : nullptr; child != nullptr;
         child = child->NextSiblingElement(tag))
        fill(*child);
}

/// The animations' element of a skinned entity: its states' values and the
/// names and offsets of what hangs on its bones, each list holding the
/// objects of its type ("Lights" the "Light").
void BareSaveAnimations(TiXmlElement& root, const TiXmlElement& skeleton, Ogre::Entity& entity)
{
    TiXmlElement& element = Stamped(root, skeleton, entity.getName(), entity.getParentNode());
    element.SetAttribute("Mesh", entity.getMesh()->getName());
    ForEachToFill(element, "Animations", "Animation", [&](TiXmlElement& animation) {
        const Ogre::AnimationState* state = entity.getAnimationState(animation.Attribute("Name"));
        SetRow(animation, "Enabled", state->getEnabled() ? "True" : "False");
        SetRow(animation, "Weight", Text(state->getWeight(), true));
        SetRow(animation, "Time_position", Text(state->getTimePosition(), true));
    });
    ForEachToFill(*element.FirstChildElement("Skeleton"), "Bones", "Bone", [&](TiXmlElement& bone) {
        for (TiXmlElement* list = bone.FirstChildElement("AttachedObjects")->FirstChildElement(); list;
             list = list->NextSiblingElement())
        {
            TiXmlElement* item = list->FirstChildElement();
            for (const Ogre::MovableObject* attached : entity.getAttachedObjects())
                if (item != nullptr && std::string(list->Value()).compare(0, attached->getMovableType().size(),
                                                                          attached->getMovableType()) == 0)
                {
                    item->SetAttribute("Name", attached->getName());
                    SetVector(*item, "Position", attached->getParentNode()->getPosition(), true);
                    item = item->NextSiblingElement();
                }
        }
    });
}

}

void BareSaveGraphics(Ogre::SceneManager& scene, const fs::path& folder, const fs::path& source)
{
    const SGraphicsSkeletons& skeletons = GraphicsSkeletons(source);
    BareSaveNodes(scene, folder, skeletons);
    BareSaveMovables(scene, folder, skeletons, kEntitiesFile, Ogre::EntityFactory::FACTORY_TYPE_NAME.c_str(),
                     [&](TiXmlElement& root, Ogre::MovableObject& object) {
                         Ogre::Entity& entity = static_cast<Ogre::Entity&>(object);
                         TiXmlElement& element = Stamped(root, *skeletons.entities.at(entity.getMesh()->getName()),
                                                         entity.getName(), entity.getParentNode());
                         element.SetAttribute("Mesh", entity.getMesh()->getName());
                     });
    BareSaveMovables(scene, folder, skeletons, kLightsFile, Ogre::LightFactory::FACTORY_TYPE_NAME.c_str(),
                     [&](TiXmlElement& root, Ogre::MovableObject& object) {
                         Ogre::Light& light = static_cast<Ogre::Light&>(object);
                         TiXmlElement& element =
                             Stamped(root, *skeletons.objects.at(kLightsFile), light.getName(), light.getParentNode());
                         element.SetAttribute("Type", kLightTypes[light.getType()]);
                         SetRow(element, "Diffuse_colour", Packed(light.getDiffuseColour()));
                         SetRow(element, "Specular_colour", Packed(light.getSpecularColour()));
                         SetRow(element, "Attenuation", Text(light.getAttenuationRange()), "Range");
                     });
    BareSaveMovables(scene, folder, skeletons, kSystemsFile, Ogre::ParticleSystemFactory::FACTORY_TYPE_NAME.c_str(),
                     [&](TiXmlElement& root, Ogre::MovableObject& object) {
                         Ogre::ParticleSystem& system = static_cast<Ogre::ParticleSystem&>(object);
                         TiXmlElement& element = Stamped(root, *skeletons.objects.at(kSystemsFile), system.getName(),
                                                         system.getParentNode());
                         SetRow(element, "Particle_quota", std::to_string(system.getParticleQuota()));
                     });
    BareSaveMovables(scene, folder, skeletons, kSetsFile, Ogre::BillboardSetFactory::FACTORY_TYPE_NAME.c_str(),
                     [&](TiXmlElement& root, Ogre::MovableObject& object) {
                         Ogre::BillboardSet& set = static_cast<Ogre::BillboardSet&>(object);
                         TiXmlElement& element =
                             Stamped(root, *skeletons.objects.at(kSetsFile), set.getName(), set.getParentNode());
                         SetRow(element, "Default_width", Text(set.getDefaultWidth()));
                         SetRow(element, "Default_height", Text(set.getDefaultHeight()));
                     });
    BareSaveMovables(scene, folder, skeletons, kAnimationsFile, Ogre::EntityFactory::FACTORY_TYPE_NAME.c_str(),
                     [&](TiXmlElement& root, Ogre::MovableObject& object) {
                         Ogre::Entity& entity = static_cast<Ogre::Entity&>(object);
                         if (entity.hasSkeleton())
                             BareSaveAnimations(root, *skeletons.objects.at(kAnimationsFile), entity);
                     });
}

namespace
{

void BareGraphicsSave(benchmark::State& state)
{
    const fs::path folder = GraphicsOf(BareSaveArchive());
    fs::create_directories(folder);
    // The skeletons come from the load's files, whose scene is made and
    // gone before this one (both hold the same meshes).
    WriteGraphicsScene();
    const fs::path source = GraphicsOf(LoadArchive());
    GraphicsSkeletons(source);
    auto scene = GraphicsScene(kFamilyScene);
    for (auto _ : state)
        BareSaveGraphics(scene->Scene(), folder, source);
    CheckGraphics(state, GraphicsSavedWhole(GraphicsOf(BareSaveArchive()), kFamilyScene));
}

}

std::vector<BenchSupport::Pair> GraphicsPairs()
{
    return { BenchSupport::OneRun({ "Scene save of a graphics scene of 10,000 objects (100 skinned)",
                                    "StagesGraphicsSave", StagesGraphicsSave, "BareGraphicsSave", BareGraphicsSave }),
             BenchSupport::OneRun({ "Scene load of a graphics scene of 10,000 objects (100 skinned)",
                                    "StagesGraphicsLoad", StagesGraphicsLoad, "BareGraphicsLoad",
                                    BareGraphicsLoad }) };
}

}
