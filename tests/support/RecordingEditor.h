#ifndef TESTSUPPORT_RECORDINGEDITOR_H
#define TESTSUPPORT_RECORDINGEDITOR_H

// The one editor the database tests hand to the stages: each tool records
// the calls made on it, in order, and makes what it is asked for through the
// graphics API object, so that a stage can go on filling it.

#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneApi/GraphicsResources.h>
#include <TorvaneApi/Graph.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneApi/Physics.h>
#include <TorvaneApi/Scripting.h>
#include <TorvaneApi/Sound.h>
#include <TorvaneApi/GraphicsTerrain.h>

#include "database/reading/DatabaseConverters.h"


#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport
{

/// An editor that records every call made on it and creates what it is
/// asked for through the facade, so the stage can fill it.
class CRecordingEditor : public TorvaneApi::IQuernelInterface,
                         public TorvaneApi::IEditorManager,
                         public TorvaneApi::ISceneExplorer,
                         public TorvaneApi::IMeshInstanceBuilder,
                         public TorvaneApi::IParticleTemplateEditor,
                         public TorvaneApi::IResourceList,
                         public TorvaneApi::IMaterialEditor,
                         public TorvaneApi::IParticleEditor,
                         public TorvaneApi::IBillboardChainEditor,
                         public TorvaneApi::IBillboardEditor,
                         public TorvaneApi::IRibbonTrailEditor,
                         public TorvaneApi::IBoneAttachmentEditor,
                         public TorvaneApi::IStaticGeometryEditor,
                         public TorvaneApi::ILayerManager,
                         public TorvaneApi::IPhysicsEditor,
                         public TorvaneApi::IScriptingEditor,
                         public TorvaneApi::IGraphEditor,
                         public TorvaneApi::ISoundEditor,
                         public TorvaneApi::ITerrainEditor
{
public:
    explicit CRecordingEditor(TorvaneApi::IGraphicsInterface& theGraphics) : graphics(theGraphics) {}

    TorvaneApi::IEditorController* GetController() override { return nullptr; }
    TorvaneApi::IEditorSaveSelection* GetSaveSelection() override { return nullptr; }
    TorvaneApi::IEditorManager* GetEditorManager() override { return this; }
    TorvaneApi::ISceneExplorer* GetSceneExplorer() override { return this; }
    TorvaneApi::IMeshInstanceBuilder* GetMeshInstanceBuilder() override { return this; }
    TorvaneApi::IMaterialEditor* GetMaterialEditor() override { return this; }

    void SelectItem(const std::string& name, int flags) override
    {
        Record("SelectItem " + name + " " + std::to_string(flags));
    }
    void RefreshItem(const std::string& name) override { Record("RefreshItem " + name); }
    TorvaneApi::INode* AddNode(const std::string& name, int a, int b, int c, int d, int e, const std::string& parent) override
    {
        Record("AddNode " + name + Numbers({a, b, c, d, e}) + " " + parent);
        TorvaneApi::INode* node = graphics.NodeAdd(name);
        graphics.NodeGet("SceneRoot")->AddChildNode(node);
        return node;
    }
    TorvaneApi::ILight* AddLight(const std::string& name, const std::string& type, int a, int b, int c, int d) override
    {
        Record("AddLight " + name + " " + type + Numbers({a, b, c, d}));
        return graphics.LightAdd(name);
    }
    TorvaneApi::ICamera* AddCamera(const std::string& name, const std::string& options, int a, int b, int c, int d) override
    {
        Record("AddCamera " + name + " '" + options + "'" + Numbers({a, b, c, d}));
        return graphics.CameraAdd(name);
    }
    TorvaneApi::IParticleSystem* AddParticleSystem(const std::string& name, const std::string& templateName, int a,
                                                   int b, int c) override
    {
        Record("AddParticleSystem " + name + " " + templateName + Numbers({a, b, c}));
        return MakeParticleSystem(name, templateName);
    }
    void SelectParent(const std::string& parent, int flags) override
    {
        Record("SelectParent " + parent + " " + std::to_string(flags));
    }
    TorvaneApi::IMeshInstance* Create(const std::string& name, const std::string& mesh, int a, int b, int c, int d) override
    {
        Record("Create " + name + " " + mesh + Numbers({a, b, c, d}));
        return graphics.MeshInstanceAdd(name, mesh);
    }
    TorvaneApi::IMeshInstance* CreateAtRoot(const std::string& name, const std::string& mesh, int flags) override
    {
        Record("CreateAtRoot " + name + " " + mesh + " " + std::to_string(flags));
        return graphics.MeshInstanceAdd(name, mesh);
    }
    void Name(const std::string& name) override { Record("Name " + name); }
    bool AddToStaticGeometry(TorvaneApi::IStaticGeometry*, TorvaneApi::IMeshInstance* mesh) override
    {
        Record("AddToStaticGeometry " + mesh->GetName());
        return true;
    }

    // ---- particle templates and the resource list
    TorvaneApi::IParticleTemplateEditor* GetParticleTemplateEditor() override
    {
        return withParticleTools ? this : nullptr;
    }
    TorvaneApi::IResourceList* GetResourceList() override { return withParticleTools ? this : nullptr; }
    /// Discards the template of that name, as an editor may.
    void PrepareTemplate(const std::string& name) override
    {
        Record("PrepareTemplate " + name);
        if (graphics.ParticleSystemGetTemplate(name) != nullptr)
            graphics.ParticleSystemRemoveTemplate(name);
    }
    TorvaneApi::IParticleSystem* CreateTemplate(const std::string& name, const std::string& group, bool flag) override
    {
        Record("CreateTemplate " + name + " " + group + " " + std::to_string(flag));
        lastTemplate = refusedTemplates.count(name) != 0 ? nullptr : graphics.ParticleSystemCreateTemplate(name, group);
        return lastTemplate;
    }
    TorvaneApi::IParticleEmitter* AddEmitter(const std::string& type, bool flag) override
    {
        Record("AddEmitter " + type + " " + std::to_string(flag));
        return lastTemplate->AddEmitter(type);
    }
    TorvaneApi::IParticleAffector* AddAffector(const std::string& type, bool flag) override
    {
        Record("AddAffector " + type + " " + std::to_string(flag));
        return lastTemplate->AddAffector(type);
    }
    void AddResource(const std::string& name) override { Record("AddResource " + name); }

    /// Whether the editor has the particle-template service and the resource list.
    bool withParticleTools = true;
    /// Names of the templates the editor refuses to create.
    std::set<std::string> refusedTemplates;

    // The material tool builds in the material, technique and pass it made last.
    void SelectMaterial(const std::string& name, bool flag) override
    {
        Record("SelectMaterial " + name + (flag ? " true" : " false"));
    }
    TorvaneApi::IMaterial* CreateMaterial(const std::string& name, const std::string& category, bool flag) override
    {
        Record("CreateMaterial " + name + " " + category + (flag ? " true" : " false"));
        if (name == refusedMaterial)
            return nullptr;
        material = graphics.MaterialAdd(name, "Custom");
        material->SetPropertyValue("Category", category);
        return material;
    }
    void RefreshMaterial(const std::string& name) override { Record("RefreshMaterial " + name); }
    TorvaneApi::ITechnique* CreateTechnique() override
    {
        Record("CreateTechnique");
        return technique = material->CreateTechnique();
    }
    TorvaneApi::IPass* CreatePass() override
    {
        Record("CreatePass");
        return pass = technique->CreatePass();
    }
    TorvaneApi::ITextureUnitState* CreateTextureUnitState() override
    {
        Record("CreateTextureUnitState");
        return pass->CreateTextureUnitState();
    }
    void EndItem() override { Record("EndItem"); }

    // ---- scene particle systems
    TorvaneApi::IParticleEditor* GetParticleEditor() override { return withParticleTools ? this : nullptr; }
    TorvaneApi::IParticleSystem* CreateParticleSystem(const std::string& name, const std::string& templateName,
                                                      int flags) override
    {
        Record("CreateParticleSystem " + name + " " + templateName + " " + std::to_string(flags));
        return MakeParticleSystem(name, templateName);
    }
    void RefreshParticleSystem(const std::string& name) override { Record("RefreshParticleSystem " + name); }
    /// Fills the system the editor made last (or the one a test names).
    TorvaneApi::IParticleEmitter* AddParticleEmitter(const std::string& type, int flags) override
    {
        Record("AddParticleEmitter " + type + " " + std::to_string(flags));
        return particleSystem != nullptr ? particleSystem->AddEmitter(type) : nullptr;
    }
    TorvaneApi::IParticleAffector* AddParticleAffector(const std::string& type, int flags) override
    {
        Record("AddParticleAffector " + type + " " + std::to_string(flags));
        return particleSystem != nullptr ? particleSystem->AddAffector(type) : nullptr;
    }

    /// Names of the particle systems the editor refuses to create.
    std::set<std::string> refusedSystems;
    /// The system the particle editor adds emitters and affectors to.
    TorvaneApi::IParticleSystem* particleSystem = nullptr;

    // ---- billboard chains: the tool works on the chain it created last and
    // answers FindChainElement with the element it appended last.
    TorvaneApi::IBillboardChainEditor* GetBillboardChainEditor() override
    {
        return withChainTool ? this : nullptr;
    }
    TorvaneApi::IBillboardChain* AddBillboardChain(const std::string& name, const std::string& materialName,
                                                   const std::string& text, int a, int b, int c) override
    {
        Record("AddBillboardChain " + name + " " + materialName + " '" + text + "'" + Numbers({a, b, c}));
        return MakeChain(name, false);
    }
    TorvaneApi::IBillboardChain* CreateBillboardChain(const std::string& name, const std::string& materialName,
                                                      const std::string& text, int flag) override
    {
        Record("CreateBillboardChain " + name + " " + materialName + " '" + text + "'" + Numbers({flag}));
        return MakeChain(name, false);
    }
    TorvaneApi::IBillboardChain* CreateBillboardChainTemplate(const std::string& name,
                                                              const std::string& materialName) override
    {
        Record("CreateBillboardChainTemplate " + name + " " + materialName);
        return MakeChain(name, true);
    }
    /// The chain tool's and the trail tool's call alike: it works on the
    /// chain or trail the editor made or selected last.
    void ChangeNumberOfChains(unsigned int count) override
    {
        Record("ChangeNumberOfChains " + std::to_string(count));
        if (lastWithChains == chain && chain != nullptr)
            chain->SetNumberOfChains(count);
        else if (trail != nullptr)
            trail->SetNumberOfChains(count);
    }
    void AppendChainElement(TorvaneApi::IBillboardChain* target, unsigned int index) override
    {
        Record("AppendChainElement " + target->GetName() + " " + std::to_string(index));
        chainElement = target->AddChainElement(index, TorvaneMath::CVector3(0, 0, 0), 1, 0,
                                               TorvaneApi::CColourValue(1, 1, 1, 1));
    }
    TorvaneApi::IBillboardChainElement* FindChainElement(const std::string& name) override
    {
        Record("FindChainElement " + name);
        return lostElements.count(name) != 0 ? nullptr : chainElement;
    }
    void RefreshChainItem(const std::string& name) override { Record("RefreshChainItem " + name); }

    /// Whether the editor has the billboard chain tool.
    bool withChainTool = true;
    /// Names of the chains the editor refuses to create.
    std::set<std::string> refusedChains;
    /// Names of the chain elements the editor cannot find.
    std::set<std::string> lostElements;

    // ---- billboard sets: billboards go into the set made last; a refused
    // name gives null, as an editor that cannot make it does.
    TorvaneApi::IBillboardEditor* GetBillboardEditor() override { return withBillboardTool ? this : nullptr; }
    TorvaneApi::IBillboardSet* AddBillboardSet(const std::string& name, const std::string& materialName,
                                               const std::string& templateName, int a, int b, int c) override
    {
        Record("AddBillboardSet " + name + " " + materialName + " '" + templateName + "'" + Numbers({a, b, c}));
        return MakeSet(name, true);
    }
    TorvaneApi::IBillboardSet* CreateBillboardSet(const std::string& name, const std::string& materialName,
                                                  const std::string& templateName, int flag) override
    {
        Record("CreateBillboardSet " + name + " " + materialName + " '" + templateName + "'" + Numbers({flag}));
        return MakeSet(name, false);
    }
    TorvaneApi::IBillboardSet* CreateBillboardSetTemplate(const std::string& name,
                                                          const std::string& materialName) override
    {
        Record("CreateBillboardSetTemplate " + name + " " + materialName);
        return MakeSet(name, false);
    }
    TorvaneApi::IBillboard* CreateBillboardItem(const std::string& name) override
    {
        Record("CreateBillboardItem " + name);
        if (refusedNames.count(name) != 0 || lastSet == nullptr)
            return nullptr;
        return lastSet->AddBillboard(TorvaneMath::CVector3(0, 0, 0), TorvaneApi::CColourValue());
    }
    void RefreshBillboardItem(const std::string& name) override { Record("RefreshBillboardItem " + name); }

    /// Whether the editor has the billboard tool.
    bool withBillboardTool = true;
    /// Names of the billboard sets and billboards the editor refuses to create.
    std::set<std::string> refusedNames;

    // ---- ribbon trails: made through the facade; the tracked-object calls
    // work on the trail made or selected last.
    TorvaneApi::IRibbonTrailEditor* GetRibbonTrailEditor() override { return withTrailTools ? this : nullptr; }
    TorvaneApi::IRibbonTrail* AddRibbonTrail(const std::string& name, const std::string& trailMaterial,
                                             const std::string& text, int a, int b, int c) override
    {
        Record("AddRibbonTrail " + name + " " + trailMaterial + " '" + text + "'" + Numbers({a, b, c}));
        return MakeTrail(name, trailMaterial);
    }
    TorvaneApi::IRibbonTrail* CreateRibbonTrail(const std::string& name, const std::string& trailMaterial,
                                                const std::string& text, int flag) override
    {
        Record("CreateRibbonTrail " + name + " " + trailMaterial + " '" + text + "' " + std::to_string(flag));
        return MakeTrail(name, trailMaterial);
    }
    TorvaneApi::IRibbonTrail* CreateRibbonTrailTemplate(const std::string& name, const std::string& trailMaterial) override
    {
        Record("CreateRibbonTrailTemplate " + name + " " + trailMaterial);
        return MakeTrail(name, trailMaterial);
    }
    void SelectRibbonTrail(TorvaneApi::IRibbonTrail* selected, int flags) override
    {
        Record("SelectRibbonTrail " + selected->GetName() + " " + std::to_string(flags));
        trail = selected;
        lastWithChains = selected;
    }
    void AddTrackedNode(const std::string& node) override
    {
        Record("AddTrackedNode " + node);
        trail->AddNode(graphics.NodeGet(node));
    }
    void AddTrackedBone(const std::string& name, TorvaneApi::IBone* bone) override
    {
        Record("AddTrackedBone " + name + " " + bone->GetName());
        graphics.RibbonTrailGet(name)->AddBone(bone);
    }
    void RefreshTrailItem(const std::string& name) override { Record("RefreshTrailItem " + name); }

    /// Whether the editor has the ribbon trail tool.
    bool withTrailTools = true;
    /// Names of the trails the editor refuses to create.
    std::set<std::string> refusedTrails;

    // ---- bone attachments: hung through the facade on the bone selected last.
    TorvaneApi::IBoneAttachmentEditor* GetBoneAttachmentEditor() override { return withBoneTool ? this : nullptr; }
    void SelectBone(const std::string& meshInstance, const std::string& bone) override
    {
        Record("SelectBone " + meshInstance + " " + bone);
        boneOwner = meshInstance;
        selectedBone = bone;
    }
    void AttachObject(const std::string& name, int kind) override
    {
        Record("AttachObject " + name + " " + std::to_string(kind));
        if (!attachesObjects)
            return;
        TorvaneApi::IMeshInstance* owner = graphics.MeshInstanceGet(boneOwner);
        const TorvaneMath::CQuaternion still;
        const TorvaneMath::CVector3 origin(0.0f, 0.0f, 0.0f);
        switch (kind)
        {
        case 0: owner->AttachLightToBone(selectedBone, graphics.LightGet(name), still, origin); break;
        case 1: owner->AttachCameraToBone(selectedBone, graphics.CameraGet(name), still, origin); break;
        case 2: owner->AttachMeshInstanceToBone(selectedBone, graphics.MeshInstanceGet(name), still, origin); break;
        case 3: owner->AttachParticleSystemToBone(selectedBone, graphics.ParticleSystemGet(name), still, origin); break;
        case 4: owner->AttachRibbonTrailToBone(selectedBone, graphics.RibbonTrailGet(name), still, origin); break;
        case 5: owner->AttachBillboardSetToBone(selectedBone, graphics.BillboardSetGet(name), still, origin); break;
        case 6: owner->AttachBillboardChainToBone(selectedBone, graphics.BillboardChainGet(name), still, origin); break;
        case 7: owner->AttachProjectorToBone(selectedBone, graphics.ProjectorGet(name), still, origin); break;
        default: break;
        }
    }

    /// Whether the editor has the bone-attachment tool.
    bool withBoneTool = true;
    /// False: AttachObject records the call and hangs nothing.
    bool attachesObjects = true;
    // ---- static geometries: made through the facade; a refused name gives null.
    TorvaneApi::IStaticGeometryEditor* GetStaticGeometryEditor() override
    {
        return withStaticGeometryTool ? this : nullptr;
    }
    TorvaneApi::IStaticGeometry* AddStaticGeometry(const std::string& name, int flags) override
    {
        Record("AddStaticGeometry " + name + " " + std::to_string(flags));
        if (refusedGeometries.count(name) != 0)
            return nullptr;
        return graphics.StaticGeometryAdd(name, TorvaneApi::GSGT_NORMAL, false);
    }
    void RefreshStaticGeometry(const std::string& name) override { Record("RefreshStaticGeometry " + name); }

    /// Whether the editor has the static geometry tool.
    bool withStaticGeometryTool = true;
    /// Names of the static geometries the editor refuses to create.
    std::set<std::string> refusedGeometries;

    // ---- layers: kept in order, each with its objects; an object's kind
    // code is the one the test gave it (0 otherwise).
    TorvaneApi::ILayerManager* GetLayerManager() override { return withLayers ? this : nullptr; }
    void CreateLayer(const std::string& layer) override
    {
        Record("CreateLayer " + layer);
        layers.emplace_back(layer, std::vector<Core::CBase*>());
    }
    void AddObjectToLayer(Core::CBase* object, const std::string& layer, int flags) override
    {
        Record("AddObjectToLayer " + object->GetName() + " " + layer + " " + std::to_string(flags));
        for (auto& entry : layers)
            if (entry.first == layer)
                entry.second.push_back(object);
    }
    void GetLayerNames(std::vector<std::string>& names) override
    {
        for (const auto& entry : layers)
            names.push_back(entry.first);
    }
    int GetObjectKind(Core::CBase* object) override
    {
        const auto found = kinds.find(object);
        return found != kinds.end() ? found->second : 0;
    }
    void GetLayerObjects(std::vector<Core::CBase*>& objects, const std::string& layer) override
    {
        for (const auto& entry : layers)
            if (entry.first == layer)
                objects.insert(objects.end(), entry.second.begin(), entry.second.end());
    }

    /// Whether the editor keeps layers.
    bool withLayers = true;
    /// The layers in order, each with its objects in order.
    std::vector<std::pair<std::string, std::vector<Core::CBase*>>> layers;
    /// The kind code GetObjectKind answers for an object.
    std::map<Core::CBase*, int> kinds;
    // ---- one call every tool of the physics, scripting, logic and sound
    // views answers alike (and the handler registers, through their own
    // objects): it records the name.
    void NotifyObjectLoaded(const std::string& name) override { Record("NotifyObjectLoaded " + name); }

    // ---- physics: made through `physics` in the world the editor created or
    // selected last; groups and geometries under the parent named last.
    TorvaneApi::IPhysicsEditor* GetPhysicsEditor() override { return physics != nullptr ? this : nullptr; }
    TorvaneApi::IWorld* WorldCreate(const std::string& name, int a, int b, int c) override
    {
        Record("WorldCreate " + name + Numbers({a, b, c}));
        if (refusedPhysics.count(name) != 0)
            return nullptr;
        selectedWorld = physics->WorldAdd(name, TorvaneMath::CVector3(0, -9.8f, 0), 0.0001f, 0.5f, 0.1f, 0.1f);
        return selectedWorld;
    }
    TorvaneApi::ICollisionGroup* CollisionGroupCreate(const std::string& name, const std::string& type, int a,
                                                      int b) override
    {
        Record("CollisionGroupCreate " + name + " " + type + Numbers({a, b}));
        if (refusedPhysics.count(name) != 0)
            return nullptr;
        return selectedWorld->GetCollisionGroup(parentGroup)
            ->AddCollisionGroup(name, Vaultane::GetSpaceTypeFromString(type), true, TorvaneMath::CVector3(0, 0, 0),
                                TorvaneMath::CVector3(0, 0, 0), 0);
    }
    TorvaneApi::IDynamicShape* DynamicShapeCreate(const std::string& name, const std::string& text1,
                                                  const std::string& text2, int a, int b, int c, int d) override
    {
        Record("DynamicShapeCreate " + name + " '" + text1 + "' '" + text2 + "'" + Numbers({a, b, c, d}));
        if (refusedPhysics.count(name) != 0)
            return nullptr;
        return selectedWorld->AddDynamic(name, TorvaneMath::CVector3(0, 0, 0), TorvaneMath::CQuaternion(),
                                         TorvaneMath::CVector3(1, 1, 1), DefaultMaterial(), nullptr);
    }
    /// Planes, boxes, spheres, capsules and cylinders of unit size; any other
    /// kind (they need a mesh, a terrain or parts) gives null.
    TorvaneApi::IStaticShape* StaticShapeCreate(const std::string& name, const std::string& type,
                                                const std::string& group, const std::string& meshTemplate, int a,
                                                int b, int c, int d) override
    {
        Record("StaticShapeCreate " + name + " " + type + " " + group + " '" + meshTemplate + "'" +
               Numbers({a, b, c, d}));
        TorvaneApi::IStaticShape* shape = refusedPhysics.count(name) != 0 ? nullptr : MakeStaticShape(name, type, group);
        if (shape != nullptr && !parentBody.empty())
            shape->SetDynamicShape(selectedWorld->GetDynamicShape(parentBody));
        parentBody.clear();
        return shape;
    }
    TorvaneApi::IJoint* JointCreate(const std::string& name, const std::string& type, const std::string& first,
                                    const std::string& second, int a, int b, int c) override
    {
        Record("JointCreate " + name + " " + type + " " + first + " " + second + Numbers({a, b, c}));
        if (refusedPhysics.count(name) != 0)
            return nullptr;
        return selectedWorld->AddJoint(name, Vaultane::GetJointTypeFromString(type), BodyOrNull(first),
                                       BodyOrNull(second), 0);
    }
    TorvaneApi::IForce* ForceCreate(const std::string& name, const std::string& falloff, int a, int b, int c) override
    {
        Record("ForceCreate " + name + " " + falloff + Numbers({a, b, c}));
        if (refusedPhysics.count(name) != 0)
            return nullptr;
        const TorvaneMath::CVector3 zero(0, 0, 0);
        return selectedWorld->AddForce(name, 0, 0, zero, zero, zero, 1);
    }
    /// A trigger around no geometry of its own.
    TorvaneApi::ITrigger* TriggerCreate(const std::string& name, const std::string& type, int a, int b, int c) override
    {
        Record("TriggerCreate " + name + " " + type + Numbers({a, b, c}));
        return refusedPhysics.count(name) != 0 ? nullptr : selectedWorld->AddTrigger(name, nullptr);
    }
    TorvaneApi::IRay* RayCreate(const std::string& name, int a, int b, int c) override
    {
        Record("RayCreate " + name + Numbers({a, b, c}));
        if (refusedPhysics.count(name) != 0)
            return nullptr;
        return selectedWorld->AddRay(name, 0, TorvaneMath::CVector3(0, 0, 0), TorvaneMath::CVector3(0, -1, 0), 1, 0);
    }
    TorvaneApi::IWorld* GetSelectedWorld() override
    {
        Record("GetSelectedWorld");
        return selectedWorld;
    }
    TorvaneApi::ICollisionGroup* GetSelectedCollisionGroup() override
    {
        Record("GetSelectedCollisionGroup");
        return selectedGroup;
    }
    void SetParentCollisionGroup(const std::string& name) override
    {
        Record("SetParentCollisionGroup " + name);
        parentGroup = name;
    }
    void SetParentDynamicShape(const std::string& name) override
    {
        Record("SetParentDynamicShape " + name);
        parentBody = name;
    }

    /// The physics module the physics views make their objects in; null: no physics views.
    TorvaneApi::IPhysicsInterface* physics = nullptr;
    /// The world the editor selected (the one it created last, or set by a test).
    TorvaneApi::IWorld* selectedWorld = nullptr;
    /// The collision group the editor has selected, or null.
    TorvaneApi::ICollisionGroup* selectedGroup = nullptr;
    /// Names of the physics objects the editor refuses to create.
    std::set<std::string> refusedPhysics;

    // ---- scripting: made through `scripting`; owners are found by name.
    TorvaneApi::IScriptingEditor* GetScriptingEditor() override { return scripting != nullptr ? this : nullptr; }
    TorvaneApi::IScriptingProcess* ProcessFindByType(const std::string& type) override
    {
        Record("ProcessFindByType " + type);
        for (TorvaneApi::IScriptingProcess* process : scripting->ProcessGetAll())
            if (process->GetType() == type)
                return process;
        return nullptr;
    }
    TorvaneApi::IScriptingInterpretor* InterpretorFindByType(const std::string& processType,
                                                             const std::string& type) override
    {
        Record("InterpretorFindByType " + processType + " " + type);
        for (TorvaneApi::IScriptingProcess* process : scripting->ProcessGetAll())
            if (process->GetType() == processType)
                for (TorvaneApi::IScriptingInterpretor* interpretor : process->InterpretorGetAll())
                    if (interpretor->GetType() == type)
                        return interpretor;
        return nullptr;
    }
    TorvaneApi::IScriptingProcess* ProcessCreate(const std::string& name, const std::string& type, int a) override
    {
        Record("ProcessCreate " + name + " " + type + Numbers({a}));
        return refusedScripting.count(name) != 0 ? nullptr : scripting->ProcessAdd(name, type);
    }
    TorvaneApi::IScriptingInterpretor* InterpretorCreate(const std::string& name, const std::string& type,
                                                         const std::string& process, int a) override
    {
        Record("InterpretorCreate " + name + " " + type + " " + process + Numbers({a}));
        if (refusedScripting.count(name) != 0)
            return nullptr;
        return scripting->ProcessGet(process)->InterpretorAdd(name, type);
    }
    TorvaneApi::IScriptingFile* ScriptingFileCreate(const std::string& name, const std::string& interpretor,
                                                    const std::string& process, int a) override
    {
        Record("ScriptingFileCreate " + name + " " + interpretor + " " + process + Numbers({a}));
        if (refusedScripting.count(name) != 0)
            return nullptr;
        return scripting->ProcessGet(process)->InterpretorGet(interpretor)->ScriptingFileAdd(name);
    }
    TorvaneApi::IScriptingObject* ObjectCreate(const std::string& name, const std::string& type,
                                               const std::string& interpretor, const std::string& process,
                                               int a) override
    {
        Record("ObjectCreate " + name + " " + type + " " + interpretor + " " + process + Numbers({a}));
        if (refusedScripting.count(name) != 0)
            return nullptr;
        return scripting->ProcessGet(process)->InterpretorGet(interpretor)->ObjectAdd(name, type);
    }
    TorvaneApi::IScriptingEvent* EventCreate(const std::string& name, const std::string& type,
                                             const std::string& object, const std::string& interpretor,
                                             const std::string& process, int a) override
    {
        Record("EventCreate " + name + " " + type + " " + object + " " + interpretor + " " + process + Numbers({a}));
        if (refusedScripting.count(name) != 0)
            return nullptr;
        return scripting->ProcessGet(process)->InterpretorGet(interpretor)->ObjectGet(object)->EventAdd(name, type);
    }

    /// The scripting module the scripting views make their objects in; null: no scripting views.
    TorvaneApi::IScriptingInterface* scripting = nullptr;
    /// Names of the scripting objects the editor refuses to create.
    std::set<std::string> refusedScripting;

    // ---- logic graphs: made through `logic`; attached nodes join the selected graph.
    TorvaneApi::IGraphEditor* GetGraphEditor() override { return logic != nullptr ? this : nullptr; }
    TorvaneApi::IGraphNode* GraphNodeCreate(const std::string& name, int a, int b, int c) override
    {
        Record("GraphNodeCreate " + name + Numbers({a, b, c}));
        return refusedGraphs.count(name) != 0 ? nullptr : logic->GraphNodeAdd(name);
    }
    TorvaneApi::IGraph* GraphCreate(const std::string& name, const std::string& type, int a, int b) override
    {
        Record("GraphCreate " + name + " " + type + Numbers({a, b}));
        return refusedGraphs.count(name) != 0 ? nullptr : logic->GraphAdd(name, type, nullptr);
    }
    void GraphSelect(TorvaneApi::IGraph* graph, int a) override
    {
        Record("GraphSelect " + (graph != nullptr ? graph->GetName() : std::string("(none)")) + Numbers({a}));
        selectedGraph = graph;
    }
    void GraphNodeAttach(const std::string& node) override
    {
        Record("GraphNodeAttach " + node);
        if (selectedGraph != nullptr)
            selectedGraph->AddNode(logic->GraphNodeGet(node));
    }

    /// The logic module the graph views make their objects in; null: no graph views.
    TorvaneApi::ILogicInterface* logic = nullptr;
    /// Names of the graphs and graph nodes the editor refuses to create.
    std::set<std::string> refusedGraphs;

    // ---- sound: made through `sound`.
    TorvaneApi::ISoundEditor* GetSoundEditor() override { return sound != nullptr ? this : nullptr; }
    TorvaneApi::ISoundListener* SoundListenerGet(const std::string& name) override
    {
        Record("SoundListenerGet " + name);
        return withListener ? sound->ListenerGet() : nullptr;
    }
    TorvaneApi::ISoundBuffer* SoundBufferCreate(const std::string& name, bool flag, int a, int b) override
    {
        Record("SoundBufferCreate " + name + " " + std::to_string(flag) + Numbers({a, b}));
        return refusedSounds.count(name) != 0 ? nullptr : sound->BufferAdd(name);
    }
    TorvaneApi::ISoundStream* SoundStreamCreate(const std::string& name, const std::string& path, int a,
                                                int b) override
    {
        Record("SoundStreamCreate " + name + " " + path + Numbers({a, b}));
        if (refusedSounds.count(name) != 0)
            return nullptr;
        return sound->SoundStreamAdd(name, path, false, TorvaneApi::GSSC_WAV_FILE);
    }
    TorvaneApi::ISoundSource* SoundSourceCreate(const std::string& name, const std::string& buffer, int a,
                                                int b) override
    {
        Record("SoundSourceCreate " + name + " " + buffer + Numbers({a, b}));
        if (refusedSounds.count(name) != 0)
            return nullptr;
        TorvaneApi::ISoundSource* source = sound->SourceAdd(name);
        if (!buffer.empty())
            sound->SourceBindToBuffer(source, sound->BufferGet(buffer));
        return source;
    }
    TorvaneApi::ISoundEffect* SoundEffectCreate(const std::string& name, int a) override
    {
        Record("SoundEffectCreate " + name + Numbers({a}));
        return refusedSounds.count(name) != 0 ? nullptr : sound->EffectAdd(name);
    }
    TorvaneApi::ISoundFilter* SoundFilterCreate(const std::string& name, int a, int b) override
    {
        Record("SoundFilterCreate " + name + Numbers({a, b}));
        return refusedSounds.count(name) != 0 ? nullptr : sound->FilterAdd(name);
    }
    TorvaneApi::ISoundEffectSlot* SoundEffectSlotCreate(const std::string& name, int a, int b) override
    {
        Record("SoundEffectSlotCreate " + name + Numbers({a, b}));
        return refusedSounds.count(name) != 0 ? nullptr : sound->EffectSlotAdd(name);
    }

    /// The sound module the sound views make their objects in; null: no sound views.
    TorvaneApi::ISoundInterface* sound = nullptr;
    /// False: the editor has no listener to give.
    bool withListener = true;
    /// Names of the sound objects the editor refuses to create.
    std::set<std::string> refusedSounds;

    // ---- the three handler registers: each records its calls under its kind.
    TorvaneApi::IHandlerRegister* GetComponentHandlerRegister() override { return &componentHandlers; }
    TorvaneApi::IHandlerRegister* GetBehaviorHandlerRegister() override { return &behaviorHandlers; }
    TorvaneApi::IHandlerRegister* GetActorHandlerRegister() override { return &actorHandlers; }
    // ---- terrains: made through the facade as the stage's direct path
    // makes them; splat textures go to the terrain made last.
    TorvaneApi::ITerrainEditor* GetTerrainEditor() override { return withTerrainTool ? this : nullptr; }
    TorvaneApi::ITerrain* CreateTerrain(const std::string& name, const std::string& text, int sizeX, int sizeY,
                                        int a, int b) override
    {
        Record("CreateTerrain " + name + " '" + text + "'" + Numbers({sizeX, sizeY, a, b}));
        if (refusedTerrains.count(name) != 0)
            return terrain = nullptr;
        TorvaneMath::CVector2 size(static_cast<float>(sizeX + 1), static_cast<float>(sizeY + 1));
        TorvaneMath::CVector3 extents(1, 1, 2);
        return terrain = graphics.TerrainAdd(name, size, "", extents, nullptr);
    }
    void CreateBrush(const std::string& name, const std::string& image, int size) override
    {
        Record("CreateBrush " + name + " " + image + Numbers({size}));
        graphics.TerrainAddBrush(name, image, static_cast<short>(size), static_cast<short>(size));
    }
    void AddSplatTexture(const std::string& name) override
    {
        Record("AddSplatTexture " + name);
        std::vector<std::string> textures = terrain->GetSplattingTextures();
        // A terrain made without a texture has one free channel: the first texture takes it.
        if (textures.size() == 1 && textures[0].empty())
            textures.clear();
        textures.push_back(name);
        terrain->SetSplattingTextures(textures);
    }

    /// Whether the editor has the terrain tool.
    bool withTerrainTool = true;
    /// Names of the terrains the editor refuses to create.
    std::set<std::string> refusedTerrains;

    std::vector<std::string> calls;
    /// The material the material tool refuses to create.
    std::string refusedMaterial;

private:
    /// One register of factory handlers; its calls go to the editor's list, named by its kind.
    class CHandlerRegister : public TorvaneApi::IHandlerRegister
    {
    public:
        CHandlerRegister(CRecordingEditor& theEditor, const char* theKind) : editor(theEditor), kind(theKind) {}
        void AddFactoryHandler(const std::string& handler, const std::string& factoryType, int handlerId) override
        {
            editor.Record(std::string(kind) + " AddFactoryHandler " + handler + " " + factoryType + " " +
                          std::to_string(handlerId));
        }
        void NotifyObjectLoaded(const std::string& name) override
        {
            editor.Record(std::string(kind) + " NotifyObjectLoaded " + name);
        }

    private:
        CRecordingEditor& editor;
        const char* kind;
    };

    TorvaneApi::IPhysicsMaterial* DefaultMaterial() const
    {
        return physics->MaterialGetFromStock("Default_physics_material");
    }
    TorvaneApi::IDynamicShape* BodyOrNull(const std::string& name) const
    {
        return name.empty() || !selectedWorld->HasDynamicShape(name) ? nullptr : selectedWorld->GetDynamicShape(name);
    }
    /// A geometry of the kind text in the named group of the selected world, or null for a kind it cannot make.
    TorvaneApi::IStaticShape* MakeStaticShape(const std::string& name, const std::string& type,
                                              const std::string& groupName) const
    {
        TorvaneApi::ICollisionGroup* group =
            selectedWorld->GetCollisionGroup(groupName.empty() ? std::string("RootSpace") : groupName);
        const TorvaneMath::CVector3 origin(0, 0, 0);
        const TorvaneMath::CVector3 unit(1, 1, 1);
        const TorvaneMath::CQuaternion turn;
        if (type == "Plane")
            return group->AddStaticPlane(name, origin, turn, unit, DefaultMaterial(), nullptr);
        if (type == "Box")
            return group->AddStaticBox(name, origin, turn, unit, DefaultMaterial(), unit, nullptr);
        if (type == "Sphere")
            return group->AddStaticSphere(name, origin, turn, unit, DefaultMaterial(), 1, nullptr);
        if (type == "Capsule")
            return group->AddStaticCapsule(name, origin, turn, unit, DefaultMaterial(), 1, 1, nullptr);
        if (type == "Cylinder")
            return group->AddStaticCylinder(name, origin, turn, unit, DefaultMaterial(), 1, 1, nullptr);
        return nullptr;
    }
    /// A trail of that material, made the current one; null for a refused name.
    TorvaneApi::IRibbonTrail* MakeTrail(const std::string& name, const std::string& trailMaterial)
    {
        trail = refusedTrails.count(name) != 0 ? nullptr : graphics.RibbonTrailAdd(name);
        lastWithChains = trail;
        if (trail != nullptr && !trailMaterial.empty())
            trail->SetMaterialName(trailMaterial);
        return trail;
    }
    void Record(const std::string& call) { calls.push_back(call); }
    /// A set made through the facade, under the scene root when it hangs under an item.
    TorvaneApi::IBillboardSet* MakeSet(const std::string& name, bool underItem)
    {
        lastSet = refusedNames.count(name) != 0 ? nullptr : graphics.BillboardSetAdd(name);
        if (lastSet != nullptr && underItem)
            graphics.NodeGet("SceneRoot")->AttachBillboardSet(lastSet);
        return lastSet;
    }
    static std::string Numbers(const std::vector<int>& numbers)
    {
        std::string text;
        for (int number : numbers)
            text += " " + std::to_string(number);
        return text;
    }

    /// A system from the template, hanging nowhere: where the editor shows
    /// it is its own (and a headless scene has no clock to run it by).
    TorvaneApi::IParticleSystem* MakeParticleSystem(const std::string& name, const std::string& templateName)
    {
        if (refusedSystems.count(name) != 0)
            return nullptr;
        return particleSystem = graphics.ParticleSystemAdd(name, templateName);
    }

    /// A chain (a template when `isTemplate`), or null for a name the editor refuses.
    TorvaneApi::IBillboardChain* MakeChain(const std::string& name, bool isTemplate)
    {
        if (refusedChains.count(name) != 0)
            return nullptr;
        chain = graphics.BillboardChainAdd(name);
        lastWithChains = chain;
        if (isTemplate)
            chain->SetPropertyValue("Template", "True");
        return chain;
    }

    TorvaneApi::IGraphicsInterface& graphics;
    TorvaneApi::IBillboardChain* chain = nullptr;
    TorvaneApi::IBillboardChainElement* chainElement = nullptr;
    TorvaneApi::IParticleSystem* lastTemplate = nullptr;
    TorvaneApi::IMaterial* material = nullptr;
    TorvaneApi::ITechnique* technique = nullptr;
    TorvaneApi::IPass* pass = nullptr;
    TorvaneApi::IBillboardSet* lastSet = nullptr;
    TorvaneApi::IRibbonTrail* trail = nullptr;
    std::string boneOwner;    ///< the mesh instance of the bone selected last
    std::string selectedBone; ///< the bone selected last
    TorvaneApi::ITerrain* terrain = nullptr;
    /// The chain or trail ChangeNumberOfChains works on.
    Core::CBase* lastWithChains = nullptr;
    /// The group the next collision group is created under.
    std::string parentGroup = "RootSpace";
    /// The body the next geometry is created on; empty: none.
    std::string parentBody;
    /// The graph GraphNodeAttach joins nodes to.
    TorvaneApi::IGraph* selectedGraph = nullptr;
    CHandlerRegister componentHandlers{*this, "component"};
    CHandlerRegister behaviorHandlers{*this, "behavior"};
    CHandlerRegister actorHandlers{*this, "actor"};
};

}

#endif
