#ifndef TESTSUPPORT_RECORDINGEDITOR_H
#define TESTSUPPORT_RECORDINGEDITOR_H

// The one editor the database tests hand to the stages: each tool records
// the calls made on it, in order, and makes what it is asked for through the
// graphics API object, so that a stage can go on filling it.

#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneApi/GraphicsResources.h>
#include <TorvaneApi/GraphicsTerrain.h>

#include <set>
#include <string>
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
    TorvaneApi::ITerrain* terrain = nullptr;
    /// The chain or trail ChangeNumberOfChains works on.
    Core::CBase* lastWithChains = nullptr;
};

}

#endif
