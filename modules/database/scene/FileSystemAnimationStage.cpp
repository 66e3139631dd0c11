// The animation side of the scene's mesh instances (animations.xml), one row
// of SSceneStageKind run by the scene-stage engine (SceneStage.h). An
// "Entity" element holds the rows of the mesh instance's animation states
// and, with a skeleton, of the skeleton instance and of each bone; under
// each bone, in eight lists of a fixed order, the objects hung on it with
// the rows of the tag point that carries each one (its offset).
//
// A load makes no object: the mesh instances and what hangs on their bones
// come from the stages before this one and are found by name; hanging an
// object on its bone makes its tag point. Each entity, animation state,
// bone and attachment fails alone, with its own line: the rest loads.

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/module/DatabaseLog.h"
#include "database/scene/SceneStage.h"

#include <Core/ApiError.h>
#include <Core/Base.h>
#include <Core/CoreException.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsAnimations.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector3.h>

#include <tinyxml.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Vaultane
{

namespace
{

using TorvaneApi::IBone;
using TorvaneApi::IGraphicsInterface;
using TorvaneApi::IMeshInstance;
using TorvaneApi::ISkeletonInstance;
using TorvaneApi::ITagPoint;

const char* const AnFailureTail = " ' failed. The scene may not look correctly\n";
const char* const AnEntityHead = "Database - Reading graphics entity animations ' ";
const char* const AnNoCollectionTail = " ' failed. The specified mesh may have a skeleton registered but no animations "
                                       "defined for it. The scene may not look correctly\n";
const char* const AnStateHead = "Database - Reading animation instance ' ";
const char* const AnBoneHead = "Database - Reading skeleton bone instance ' ";
const char* const AnAttachmentHead = "Database - Graphics animation bone object attachment ' ";
const char* const AnAttachmentTail = " ' already present. We cannot correctly load the prefab\n";

/// One bone's load: what its attachments and lines need.
struct SBoneLoad
{
    CSceneStageRun& run;
    IMeshInstance& meshInstance;
    IBone& bone;
    const std::string& entityName; ///< the "Entity" element's "Name", for the bone line
};

/// One kind of object hung on bones: its list and item elements, the
/// editor's code for it, how a save lists it and how a load hangs it.
struct SBoneKind
{
    const char* listElement;
    const char* itemElement;
    int editorCode;
    /// Writes one item element per object of the kind on the bone.
    std::function<void(IMeshInstance&, IBone&, TiXmlElement& list, const char* item)> save;
    /// Finds the item's object and hangs it on the bone (throws on failure).
    std::function<void(const SBoneLoad&, TiXmlElement& item, int code)> load;
};

TiXmlElement& AnAppend(TiXmlElement& parent, const char* name)
{
    return *parent.InsertEndChild(TiXmlElement(name))->ToElement();
}

[[noreturn]] void AnThrow(const std::string& what)
{
    Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, what, "Vaultane::SerializeGraphicsAnimationInstances", __FILE__,
                        __LINE__);
}

std::string AnRequiredName(const TiXmlElement& element)
{
    const char* name = element.Attribute("Name");
    if (name == nullptr)
        AnThrow(std::string("Element without a name: ") + element.Value());
    return name;
}

template <class I>
void AnSaveAttached(IMeshInstance& meshInstance, IBone& bone, TiXmlElement& list, const char* item,
                    std::vector<I*> (IMeshInstance::*listed)(IBone*))
{
    for (I* object : (meshInstance.*listed)(&bone))
    {
        TiXmlElement& element = AnAppend(list, item);
        element.SetAttribute("Name", object->GetPropertyValue("Name"));
        if (ITagPoint* tagPoint = object->GetParentTagPoint())
            CFileSystemDatabaseSerializerInterface::WriteObjectRows(&element, tagPoint);
    }
}

TorvaneApi::IBoneAttachmentEditor& AnBoneEditor(TorvaneApi::IEditorManager& manager)
{
    TorvaneApi::IBoneAttachmentEditor* editor = manager.GetBoneAttachmentEditor();
    if (editor == nullptr)
        AnThrow("The editor has no bone-attachment tool");
    return *editor;
}

// The object leaves where it hangs first: a node it hangs on directly, or
// the bone of a mesh instance (a load into a scene that has it there already).
template <class I>
void AnTakeOff(I& object)
{
    if (ITagPoint* tagPoint = object.GetParentTagPoint())
    {
        if (IMeshInstance* owner = tagPoint->GetParentEntity())
            owner->DetachObjectFromBone(&object);
    }
    else if (TorvaneApi::INode* node = object.GetParentNode())
        node->DetachObject(object.GetName());
}

// With an editor the object is hung through its bone-attachment tool, in a
// prefab run under the prefixed name; without one, by the mesh instance
// with no offset. The tag point's rows then set the offset.
template <class I>
void AnLoadAttached(const SBoneLoad& load, TiXmlElement& item, int code, I* (IGraphicsInterface::*find)(std::string),
                    ITagPoint* (IMeshInstance::*attach)(const std::string&, I*, const TorvaneMath::CQuaternion&,
                                                        const TorvaneMath::CVector3&))
{
    TorvaneApi::IQuernelInterface* editor = load.run.Serializer().GetModuleInterfaces().editor;
    TorvaneApi::IEditorManager* manager = editor != nullptr ? editor->GetEditorManager() : nullptr;
    if (editor != nullptr && manager == nullptr)
        AnThrow("The editor has no editor manager");
    const std::string saved = AnRequiredName(item);
    const std::string name = editor != nullptr && load.run.IsPrefab() ? load.run.Prefix() + saved : saved;
    I* object = (load.run.Graphics().*find)(name);
    if (object == nullptr)
    {
        LogDatabaseError(AnBoneHead + load.entityName + AnFailureTail);
        return;
    }
    // An editor without the tool refuses before the object leaves its node.
    if (manager != nullptr)
        AnBoneEditor(*manager);
    AnTakeOff(*object);
    if (manager != nullptr)
    {
        AnBoneEditor(*manager).SelectBone(load.meshInstance.GetName(), load.bone.GetName());
        AnBoneEditor(*manager).AttachObject(object->GetName(), code);
    }
    else
        (load.meshInstance.*attach)(load.bone.GetName(), object, TorvaneMath::CQuaternion(1.0f, 0.0f, 0.0f, 0.0f),
                                    TorvaneMath::CVector3(0.0f, 0.0f, 0.0f));
    ITagPoint* tagPoint = object->GetParentTagPoint();
    if (tagPoint == nullptr)
    {
        LogDatabaseError(AnBoneHead + load.entityName + AnFailureTail);
        return;
    }
    CFileSystemDatabaseSerializerInterface::ReadObjectRows(item.FirstChildElement(), tagPoint);
}

template <class I>
SBoneKind AnKind(const char* list, const char* item, int code, std::vector<I*> (IMeshInstance::*listed)(IBone*),
                 I* (IGraphicsInterface::*find)(std::string),
                 ITagPoint* (IMeshInstance::*attach)(const std::string&, I*, const TorvaneMath::CQuaternion&,
                                                     const TorvaneMath::CVector3&))
{
    SBoneKind kind{list, item, code, nullptr, nullptr};
    kind.save = [listed](IMeshInstance& meshInstance, IBone& bone, TiXmlElement& element, const char* name)
    { AnSaveAttached<I>(meshInstance, bone, element, name, listed); };
    kind.load = [find, attach](const SBoneLoad& load, TiXmlElement& element, int editorCode)
    { AnLoadAttached<I>(load, element, editorCode, find, attach); };
    return kind;
}

/// The lists under a bone, in the order of the file; the editor codes are
/// the editor's own and not in list order.
const std::array<SBoneKind, 8>& AnBoneKinds()
{
    using namespace TorvaneApi;
    static const std::array<SBoneKind, 8> kinds = {
        AnKind<ILight>("Lights", "Light", 0, &IMeshInstance::GetBoneAttachedLights, &IGraphicsInterface::LightGet,
                       &IMeshInstance::AttachLightToBone),
        AnKind<ICamera>("Cameras", "Camera", 1, &IMeshInstance::GetBoneAttachedCameras, &IGraphicsInterface::CameraGet,
                        &IMeshInstance::AttachCameraToBone),
        AnKind<IMeshInstance>("Entities", "Entity", 2, &IMeshInstance::GetBoneAttachedMeshInstances,
                              &IGraphicsInterface::MeshInstanceGet, &IMeshInstance::AttachMeshInstanceToBone),
        AnKind<IParticleSystem>("ParticleSystems", "ParticleSystem", 3, &IMeshInstance::GetBoneAttachedParticleSystems,
                                &IGraphicsInterface::ParticleSystemGet, &IMeshInstance::AttachParticleSystemToBone),
        AnKind<IBillboardSet>("BillboardSets", "BillboardSet", 5, &IMeshInstance::GetBoneAttachedBillboardSets,
                              &IGraphicsInterface::BillboardSetGet, &IMeshInstance::AttachBillboardSetToBone),
        AnKind<IBillboardChain>("BillboardChains", "BillboardChain", 6, &IMeshInstance::GetBoneAttachedBillboardChains,
                                &IGraphicsInterface::BillboardChainGet, &IMeshInstance::AttachBillboardChainToBone),
        AnKind<IRibbonTrail>("RibbonTrails", "RibbonTrail", 4, &IMeshInstance::GetBoneAttachedRibbonTrails,
                             &IGraphicsInterface::RibbonTrailGet, &IMeshInstance::AttachRibbonTrailToBone),
        AnKind<IProjector>("Projectors", "Projector", 7, &IMeshInstance::GetBoneAttachedProjectors,
                           &IGraphicsInterface::ProjectorGet, &IMeshInstance::AttachProjectorToBone),
    };
    return kinds;
}

IMeshInstance& AnMeshInstance(Core::CBase& object)
{
    return dynamic_cast<IMeshInstance&>(object);
}

// ---- save ------------------------------------------------------------------------

// A mesh instance the animation manager does not know has no states to
// write; its skeleton is written all the same.
void AnSaveStates(CSceneStageRun& run, IMeshInstance& meshInstance, TiXmlElement& entity)
{
    TiXmlElement& animations = AnAppend(entity, "Animations");
    TorvaneApi::IAnimationsCollection* collection = nullptr;
    try
    {
        collection = run.Graphics().AnimationGetCollection(&meshInstance);
    }
    catch (const Core::CCoreException&)
    {
        return;
    }
    if (collection == nullptr)
        return;
    for (TorvaneApi::IAnimationState* state : collection->AnimationStateGetAll())
    {
        if (!state->IsSerializable())
            continue;
        TiXmlElement& animation = AnAppend(animations, "Animation");
        animation.SetAttribute("Name", state->GetPropertyValue("Name"));
        CFileSystemDatabaseSerializerInterface::WriteObjectRows(&animation, state);
    }
}

void AnSaveBone(IMeshInstance& meshInstance, IBone& bone, TiXmlElement& bones)
{
    TiXmlElement& element = AnAppend(bones, "Bone");
    element.SetAttribute("Name", bone.GetPropertyValue("Name"));
    TiXmlElement& attached = AnAppend(element, "AttachedObjects");
    for (const SBoneKind& kind : AnBoneKinds())
        kind.save(meshInstance, bone, AnAppend(attached, kind.listElement), kind.itemElement);
    CFileSystemDatabaseSerializerInterface::WriteObjectRows(&element, &bone);
}

void AnSaveEntity(CSceneStageRun& run, Core::CBase& object, TiXmlElement& entity)
{
    IMeshInstance& meshInstance = AnMeshInstance(object);
    AnSaveStates(run, meshInstance, entity);
    if (!meshInstance.HasSkeleton())
        return;
    ISkeletonInstance* skeleton = meshInstance.GetSkeleton();
    TiXmlElement& element = AnAppend(entity, "Skeleton");
    element.SetAttribute("Name", skeleton->GetPropertyValue("Name"));
    TiXmlElement& bones = AnAppend(element, "Bones");
    for (unsigned short index = 0; index < skeleton->GetNumBones(); ++index)
    {
        IBone* bone = skeleton->GetBone(index);
        if (bone->IsSerializable())
            AnSaveBone(meshInstance, *bone, bones);
    }
    CFileSystemDatabaseSerializerInterface::WriteObjectRows(&element, skeleton);
}

// ---- load ------------------------------------------------------------------------

void AnLoadAttachment(const SBoneLoad& load, const SBoneKind& kind, TiXmlElement& item)
{
    try
    {
        kind.load(load, item, kind.editorCode);
        return;
    }
    catch (const Core::CCoreException& failure)
    {
        LogDatabaseError(AnAttachmentHead + load.run.Prefix() + AttributeText(item, "Name") + AnAttachmentTail);
        LogDatabaseError(failure.GetDescription() + "\n");
    }
    catch (const std::exception& failure)
    {
        LogDatabaseError(AnAttachmentHead + load.run.Prefix() + AttributeText(item, "Name") + AnAttachmentTail);
        LogDatabaseError(std::string(failure.what()) + "\n");
    }
}

// The lists are told apart by their place; the eighth may be missing (files
// from before projectors hung on bones). A bone with fewer lists gets its
// line after what it has is loaded.
void AnLoadBone(CSceneStageRun& run, IMeshInstance& meshInstance, ISkeletonInstance& skeleton,
                TiXmlElement& element, const std::string& entityName)
{
    const auto boneLine = [&] { return AnBoneHead + entityName + AnFailureTail; };
    IBone* bone = nullptr;
    if (!TryObject([&] { bone = skeleton.GetBone(AnRequiredName(element)); }, boneLine) || bone == nullptr)
        return;
    TiXmlElement* attached = element.FirstChildElement();
    if (attached == nullptr)
    {
        LogDatabaseError(boneLine());
        return;
    }
    const SBoneLoad load{run, meshInstance, *bone, entityName};
    std::size_t position = 0;
    for (TiXmlElement* list = attached->FirstChildElement(); list && position < AnBoneKinds().size();
         list = list->NextSiblingElement(), ++position)
        for (TiXmlElement* item = list->FirstChildElement(); item; item = item->NextSiblingElement())
            AnLoadAttachment(load, AnBoneKinds()[position], *item);
    if (position + 1 < AnBoneKinds().size())
        LogDatabaseError(boneLine());
    TryObject([&] { CFileSystemDatabaseSerializerInterface::ReadObjectRows(attached->NextSiblingElement(), bone); },
              boneLine);
}

void AnLoadStates(CSceneStageRun& run, TorvaneApi::IAnimationsCollection& collection, TiXmlElement& animations,
                  const std::string& entityName)
{
    for (TiXmlElement* element = animations.FirstChildElement(); element; element = element->NextSiblingElement())
        TryObject(
            [&] {
                TorvaneApi::IAnimationState* state = collection.AnimationStateGet(AnRequiredName(*element));
                if (state == nullptr)
                    AnThrow("No animation state " + AttributeText(*element, "Name"));
                run.Serializer().ReadObjectRows(element->FirstChildElement(), state);
            },
            [&] { return AnStateHead + entityName + AnFailureTail; });
}

// A mesh instance that lost its skeleton since the save passes over the
// "Skeleton" element; one that gained one has none to read.
void AnLoadEntity(CSceneStageRun& run, TiXmlElement& entity, Core::CBase& object)
{
    IMeshInstance& meshInstance = AnMeshInstance(object);
    const std::string entityName = AttributeText(entity, "Name");
    TiXmlElement* animations = entity.FirstChildElement();
    if (animations == nullptr)
        return;
    TorvaneApi::IAnimationsCollection* collection = nullptr;
    if (!TryObject([&] { collection = run.Graphics().AnimationGetCollection(&meshInstance); },
                   [&] { return AnEntityHead + meshInstance.GetName() + AnNoCollectionTail; }))
        return;
    if (collection != nullptr)
        AnLoadStates(run, *collection, *animations, entityName);
    TiXmlElement* skeletonElement = animations->NextSiblingElement();
    if (!meshInstance.HasSkeleton() || skeletonElement == nullptr)
        return;
    TiXmlElement* bones = skeletonElement->FirstChildElement();
    if (bones == nullptr)
        return;
    ISkeletonInstance* skeleton = meshInstance.GetSkeleton();
    for (TiXmlElement* bone = bones->FirstChildElement(); bone; bone = bone->NextSiblingElement())
        AnLoadBone(run, meshInstance, *skeleton, *bone, entityName);
    run.Serializer().ReadObjectRows(bones->NextSiblingElement(), skeleton);
}

// Both roads find the mesh instance the entity stage made; with an editor a
// prefab's names carry its prefix.
Core::CBase* AnFind(CSceneStageRun& run, TiXmlElement& element, const std::string&)
{
    const bool prefixed = run.Serializer().GetModuleInterfaces().editor != nullptr && run.IsPrefab();
    const std::string saved = AttributeText(element, "Name");
    return run.Graphics().MeshInstanceGet(prefixed ? run.Prefix() + saved : saved);
}

// Every save leaves the mesh instances it passes at "Prefab_state" "False",
// those without animations too: the entity stage leaves that to this one.
void AnResetPrefabState(Core::CBase& object)
{
    if (Core::CCoreProperty* state = object.GetProperty("Prefab_state"))
        state->SetValue("False");
}

SSceneStageKind MakeAnimationKind()
{
    SSceneStageKind kind;
    kind.stem = "animations";
    kind.rootElement = "Entities";
    kind.objectElement = "Entity";
    kind.failureHead = AnEntityHead;
    kind.attributes = {"Name", "Mesh", "Parent_node", "Instanced"};
    kind.writesOwnRows = false;
    kind.passed = AnResetPrefabState;
    kind.writes = [](Core::CBase& object)
    {
        IMeshInstance& meshInstance = AnMeshInstance(object);
        return meshInstance.HasVertexAnimation() || meshInstance.HasSkeleton();
    };
    kind.getAll = [](IGraphicsInterface& graphics)
    {
        const std::vector<IMeshInstance*> all = graphics.MeshInstanceGetAll();
        return std::vector<Core::CBase*>(all.begin(), all.end());
    };
    kind.has = [](IGraphicsInterface& graphics, const std::string& name) { return graphics.HasMeshInstance(name); };
    kind.beforeRows = AnSaveEntity;
    kind.throughEditor = AnFind;
    kind.direct = AnFind;
    kind.applyRows = AnLoadEntity;
    return kind;
}

}

void CFileSystemDatabaseSerializerInterface::SerializeGraphicsAnimationInstances()
{
    static const SSceneStageKind kind = MakeAnimationKind();
    RunSceneStage(*this, kind);
}

}
