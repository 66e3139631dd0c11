// The editor's layers of the scene (Layers\layers.xml): each layer's name
// and the kind and name of every object in it. A load makes the layers
// again in the editor and puts back the objects the earlier stages of the
// same load made, found by kind and name; it makes no object itself. The
// kinds are the editor's codes, one row each; physics objects are found in
// their world, whose name the file keeps beside theirs.

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/module/DatabaseLog.h"
#include "database/scene/SceneStage.h"
#include "database/reading/StageDocument.h"

#include <Core/ApiError.h>
#include <Core/Base.h>
#include <Core/CoreException.h>
#include <Core/os/Paths.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneApi/GraphicsSceneObjects.h>
#include <TorvaneApi/GraphicsTerrain.h>
#include <TorvaneApi/Physics.h>

#include <tinyxml.h>

#include <exception>
#include <string>
#include <vector>

namespace Vaultane
{

namespace
{

using TorvaneApi::IGraphicsInterface;
using TorvaneApi::IWorld;

const char* const LyFunction = "CFileSystemDatabaseSerializerInterface::SerializeLayers";

[[noreturn]] void LyNotFound(const std::string& description)
{
    Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, description, LyFunction, __FILE__, __LINE__);
}

/// The modules a load finds the layers' objects through; either may be absent.
struct SLyModules
{
    IGraphicsInterface* graphics;
    TorvaneApi::IPhysicsInterface* physics;

    /// The graphics interface; its absence fails the object named `name`.
    IGraphicsInterface& Graphics(const std::string& name) const
    {
        if (graphics == nullptr)
            LyNotFound("Layer object ' " + name + " ' not found: there is no graphics module");
        return *graphics;
    }

    /// The world of that name; the physics module's absence fails the object named `name`.
    IWorld& World(const std::string& world, const std::string& name) const
    {
        if (physics == nullptr)
            LyNotFound("Layer object ' " + name + " ' not found: there is no physics module");
        IWorld* found = physics->WorldGet(world);
        if (found == nullptr)
            LyNotFound("Layer object ' " + name + " ' not found: there is no world ' " + world + " '");
        return *found;
    }
};

/// An object a module answered with: none counts as not found.
Core::CBase* LyFound(Core::CBase* object, const std::string& name)
{
    if (object == nullptr)
        LyNotFound("Layer object ' " + name + " ' not found");
    return object;
}

template <class T, T* (IGraphicsInterface::*Get)(std::string)>
Core::CBase* LyFromGraphics(const SLyModules& modules, const std::string& name, const std::string&)
{
    return LyFound((modules.Graphics(name).*Get)(name), name);
}

template <class T, T* (IWorld::*Get)(const std::string&)>
Core::CBase* LyFromWorld(const SLyModules& modules, const std::string& name, const std::string& world)
{
    return LyFound((modules.World(world, name).*Get)(name), name);
}

Core::CBase* LyJointFromWorld(const SLyModules& modules, const std::string& name, const std::string& world)
{
    return LyFound(modules.World(world, name).GetJoint(name, false), name);
}

/// The world that holds a physics object of the kind `T`, or null.
template <class T, IWorld* (T::*Owner)()>
IWorld* LyWorldOf(Core::CBase& object)
{
    T* typed = dynamic_cast<T*>(&object);
    return typed != nullptr ? (typed->*Owner)() : nullptr;
}

/// One kind of layer object: the editor's code, the file's word, how a load
/// finds it, and (physics kinds) the world that holds it.
struct SLyKind
{
    int code;
    const char* word;
    Core::CBase* (*find)(const SLyModules&, const std::string& name, const std::string& world);
    IWorld* (*worldOf)(Core::CBase&);
};

using TorvaneApi::ICamera;
using TorvaneApi::IDynamicShape;
using TorvaneApi::IForce;
using TorvaneApi::IJoint;
using TorvaneApi::ILight;
using TorvaneApi::IMeshInstance;
using TorvaneApi::INode;
using TorvaneApi::IParticleSystem;
using TorvaneApi::IBillboardChain;
using TorvaneApi::IBillboardSet;
using TorvaneApi::IRay;
using TorvaneApi::IRibbonTrail;
using TorvaneApi::IStaticGeometry;
using TorvaneApi::IStaticShape;
using TorvaneApi::ITerrain;
using TorvaneApi::ITrigger;

const SLyKind LyKinds[] = {
    {1, "Node", LyFromGraphics<INode, &IGraphicsInterface::NodeGet>, nullptr},
    {2, "Entity", LyFromGraphics<IMeshInstance, &IGraphicsInterface::MeshInstanceGet>, nullptr},
    {3, "Light", LyFromGraphics<ILight, &IGraphicsInterface::LightGet>, nullptr},
    {4, "Camera", LyFromGraphics<ICamera, &IGraphicsInterface::CameraGet>, nullptr},
    {5, "Particle", LyFromGraphics<IParticleSystem, &IGraphicsInterface::ParticleSystemGet>, nullptr},
    {6, "BillboardSet", LyFromGraphics<IBillboardSet, &IGraphicsInterface::BillboardSetGet>, nullptr},
    {7, "BillboardChain", LyFromGraphics<IBillboardChain, &IGraphicsInterface::BillboardChainGet>, nullptr},
    {8, "RibbonTrail", LyFromGraphics<IRibbonTrail, &IGraphicsInterface::RibbonTrailGet>, nullptr},
    {38, "Geometry", LyFromWorld<IStaticShape, &IWorld::GetStaticShape>,
     LyWorldOf<IStaticShape, &IStaticShape::GetParentWorld>},
    {46, "ManualEntity", LyFromGraphics<IStaticGeometry, &IGraphicsInterface::StaticGeometryGet>, nullptr},
    {50, "Body", LyFromWorld<IDynamicShape, &IWorld::GetDynamicShape>,
     LyWorldOf<IDynamicShape, &IDynamicShape::GetWorld>},
    {51, "Ray", LyFromWorld<IRay, &IWorld::GetRay>, LyWorldOf<IRay, &IRay::GetWorld>},
    {52, "Joint", LyJointFromWorld, LyWorldOf<IJoint, &IJoint::GetWorld>},
    {53, "Force", LyFromWorld<IForce, &IWorld::GetForce>, LyWorldOf<IForce, &IForce::GetWorld>},
    {54, "Trigger", LyFromWorld<ITrigger, &IWorld::GetTrigger>, LyWorldOf<ITrigger, &ITrigger::GetWorld>},
    {55, "Terrain", LyFromGraphics<ITerrain, &IGraphicsInterface::TerrainGet>, nullptr},
};

/// The kind of the editor's code, or null ("None": not kept).
const SLyKind* LyKindOfCode(int code)
{
    for (const SLyKind& kind : LyKinds)
        if (kind.code == code)
            return &kind;
    return nullptr;
}

/// The kind of the file's word, or null (the object is left out).
const SLyKind* LyKindOfWord(const std::string& word)
{
    for (const SLyKind& kind : LyKinds)
        if (word == kind.word)
            return &kind;
    return nullptr;
}

void LySaveObject(TorvaneApi::ILayerManager& layers, Core::CBase& object, TiXmlElement& layer)
{
    TiXmlElement* element = layer.InsertEndChild(TiXmlElement("Object"))->ToElement();
    const SLyKind* kind = LyKindOfCode(layers.GetObjectKind(&object));
    element->SetAttribute("Name", object.GetName());
    element->SetAttribute("Type", kind != nullptr ? kind->word : "None");
    IWorld* world = kind != nullptr && kind->worldOf != nullptr ? kind->worldOf(object) : nullptr;
    if (world != nullptr && !world->GetName().empty())
        element->SetAttribute("World", world->GetName());
}

void LySave(TorvaneApi::ILayerManager& layers, const std::string& path)
{
    CStageDocument file(path);
    TiXmlElement* root = file.GetDocument().InsertEndChild(TiXmlElement("Layers"))->ToElement();
    std::vector<std::string> names;
    layers.GetLayerNames(names);
    for (const std::string& name : names)
    {
        TiXmlElement* layer = root->InsertEndChild(TiXmlElement("Layer"))->ToElement();
        layer->SetAttribute("Name", name);
        std::vector<Core::CBase*> objects;
        layers.GetLayerObjects(objects, name);
        for (Core::CBase* object : objects)
            LySaveObject(layers, *object, *layer);
    }
    file.Save();
}

// An object not found (gone from the scene, its module or world absent)
// costs that object only: the reason is logged and the next one is read.
void LyLoadObject(TorvaneApi::ILayerManager& layers, const SLyModules& modules, const TiXmlElement& element,
                  const std::string& layer)
{
    const std::string name = AttributeText(element, "Name");
    try
    {
        const SLyKind* kind = LyKindOfWord(AttributeText(element, "Type"));
        if (kind == nullptr)
            return;
        Core::CBase* object = kind->find(modules, name, AttributeText(element, "World"));
        layers.AddObjectToLayer(object, layer, 0);
    }
    catch (const Core::CCoreException& failure)
    {
        LogDatabaseError(failure.GetDescription() + "\n");
    }
    catch (const std::exception& failure)
    {
        LogDatabaseError(std::string(failure.what()) + "\n");
    }
}

void LyLoad(TorvaneApi::ILayerManager& layers, const SLyModules& modules, const std::string& path)
{
    CStageDocument file(path);
    file.Load();
    TiXmlElement* root = file.FirstElement();
    if (root == nullptr)
        return;
    for (TiXmlElement* layer = root->FirstChildElement(); layer; layer = layer->NextSiblingElement())
    {
        const std::string name = AttributeText(*layer, "Name");
        layers.CreateLayer(name);
        for (TiXmlElement* object = layer->FirstChildElement(); object; object = object->NextSiblingElement())
            LyLoadObject(layers, modules, *object, name);
    }
}

}

// A prefab brings objects into the scene's layers, not layers of its own.
void CFileSystemDatabaseSerializerInterface::SerializeLayers()
{
    if (mode == SM_PREFAB || modules.editor == nullptr)
        return;
    const std::string path = Core::Os::JoinPath(paths.sceneLayers, "layers.xml");
    TorvaneApi::ILayerManager* layers = modules.editor->GetEditorManager()->GetLayerManager();
    if (layers == nullptr)
    {
        // Writing an emptied file would lose the scene's layers for good.
        LogDatabaseWarning("Database - ' " + path + " ' is not read or saved: the editor keeps no layers\n");
        return;
    }
    if (loading)
        LyLoad(*layers, SLyModules{modules.graphics, modules.physics}, path);
    else
        LySave(*layers, path);
}

}
