#ifndef TORVANEAPI_EDITOR_H
#define TORVANEAPI_EDITOR_H

// What the modules rely on of the scene editor when it hosts them. The
// editor itself is not part of the engine: these are the calls the database
// stages make on it, and the answers they rely on. Without an editor the
// stages create everything through the module interfaces directly.

#include <Core/Base.h>

#include <string>
#include <vector>

namespace TorvaneApi
{

class INode;
class ILight;
class ICamera;
class IMeshInstance;
class IStaticGeometry;
class IPhysicsMaterial;
class IGUIWindow;
class IParticleSystem;
class IParticleEmitter;
class IParticleAffector;
class IMaterial;
class ITechnique;
class IPass;
class ITextureUnitState;
class IBillboardChain;
class IBillboardChainElement;
class IBillboardSet;
class IBillboard;
class IRibbonTrail;
class IBone;
class IWorld;
class ICollisionGroup;
class IDynamicShape;
class IStaticShape;
class IJoint;
class IForce;
class ITrigger;
class IRay;
class IScriptingProcess;
class IScriptingInterpretor;
class IScriptingFile;
class IScriptingObject;
class IScriptingEvent;
class IGraph;
class IGraphNode;
class ISoundListener;
class ISoundBuffer;
class ISoundStream;
class ISoundSource;
class ISoundEffect;
class ISoundFilter;
class ISoundEffectSlot;
class ITerrain;
class IComponent;
class IBehavior;
class IActor;
class IEventHandler;

/// The editor's GUI workspace: sheets and windows the project load creates
/// through it are known to the editor's GUI views.
class IGUIWorkspace
{
public:
    virtual ~IGUIWorkspace() {}
    /// Readies the workspace for a new sheet; called before each sheet is created.
    virtual void StartSheet() = 0;
    /// Creates a sheet of that name and returns its window; the two numbers are the editor's own.
    virtual IGUIWindow* CreateSheet(const std::string& name, int value1, int value2) = 0;
    /// Names the window the next window is created under; the flag is the editor's own.
    virtual void SetCurrentParent(IGUIWindow* parent, bool flag) = 0;
    /// Creates a window of that name and type under the current parent; null when the type cannot be made.
    virtual IGUIWindow* CreateGUIWindow(const std::string& name, const std::string& type, int value1, int value2,
                                        int value3) = 0;
    /// Selects the sheet or window of that name in the editor's views.
    virtual void SelectWindow(const std::string& name) = 0;
};

/// The editor's controller: switched off while a load or save by path runs,
/// so that the editor does not act on a half-built scene.
class IEditorController
{
public:
    virtual ~IEditorController() {}
    /// Switches the controller on (true) or off (false).
    virtual void Switch(bool on) = 0;
    /// The GUI workspace; null for an editor without one.
    virtual IGUIWorkspace* GetGUIWorkspace() { return nullptr; }
};

/// The questions the editor answers before a save, one per group of stages.
enum EDITOR_SAVE_QUESTION : int
{
    ESQ_SCENE_OBJECTS = 1,       ///< scene objects and layers
    ESQ_MESHES_AND_TEXTURES = 2, ///< meshes and textures
    ESQ_MATERIALS = 3,           ///< graphics materials
    ESQ_PARTICLE_TEMPLATES = 4,  ///< particle templates
    ESQ_BILLBOARD_TEMPLATES = 5, ///< billboard set, billboard chain and ribbon trail templates
    ESQ_GUI_SHEETS = 6,          ///< GUI sheets
    ESQ_SCENE_LOGIC = 7          ///< scene logic
};

/// The user's choice of what a save writes.
class IEditorSaveSelection
{
public:
    virtual ~IEditorSaveSelection() {}
    /// True when the save is to write the group the question names.
    virtual bool Answer(EDITOR_SAVE_QUESTION question) = 0;
};

/// The editor's tree of scene objects: objects the stages create through it
/// are known to the editor.
class ISceneExplorer
{
public:
    virtual ~ISceneExplorer() {}
    /// Names the object under which the next object is added.
    virtual void SelectItem(const std::string& name, int flags) = 0;
    /// Updates the editor's view of the object of that name.
    virtual void RefreshItem(const std::string& name) = 0;
    /// Creates a node under the selected item (or under `parent` when it is
    /// not empty) and returns it; the four flags are the editor's own.
    virtual INode* AddNode(const std::string& name, int visible, int flag1, int flag2, int flag3, int flag4,
                           const std::string& parent) = 0;
    /// Creates a light of the type text under the selected item and returns it.
    virtual ILight* AddLight(const std::string& name, const std::string& type, int visible, int flag1, int flag2,
                             int flag3) = 0;
    /// Creates a camera under the selected item and returns it.
    virtual ICamera* AddCamera(const std::string& name, const std::string& options, int visible, int flag1, int flag2,
                               int flag3) = 0;
    /// Creates a particle system from the template under the selected item
    /// and returns it; null when refused or for an explorer without particles.
    virtual IParticleSystem* AddParticleSystem(const std::string& /*name*/, const std::string& /*templateName*/,
                                               int /*visible*/, int /*flag1*/, int /*flag2*/)
    {
        return nullptr;
    }
    /// Creates a billboard chain drawn with that material under the selected
    /// item and returns it (null when refused); text and numbers are the editor's own.
    virtual IBillboardChain* AddBillboardChain(const std::string& /*name*/, const std::string& /*material*/,
                                               const std::string& /*text*/, int /*flag1*/, int /*flag2*/,
                                               int /*flag3*/)
    {
        return nullptr;
    }
    /// Creates a billboard set of that material (and template, when not
    /// empty) under the selected item and returns it; null for an editor without billboard sets.
    virtual IBillboardSet* AddBillboardSet(const std::string&, const std::string&, const std::string&, int, int, int)
    {
        return nullptr;
    }
    /// Creates a ribbon trail of that material under the selected item and
    /// returns it; the text and flags are the editor's own. Null for an
    /// explorer without ribbon trails.
    virtual IRibbonTrail* AddRibbonTrail(const std::string& /*name*/, const std::string& /*material*/,
                                         const std::string& /*text*/, int /*visible*/, int /*flag1*/, int /*flag2*/)
    {
        return nullptr;
    }
};

/// The editor's billboard chain view: chains, chain templates and chain
/// elements a load makes through it are known to the editor.
class IBillboardChainEditor
{
public:
    virtual ~IBillboardChainEditor() {}
    /// Creates a chain attached to no node and returns it (null when refused); text and flag are the editor's own.
    virtual IBillboardChain* CreateBillboardChain(const std::string& name, const std::string& material,
                                                  const std::string& text, int flag) = 0;
    /// Creates a chain template and returns it (null when refused).
    virtual IBillboardChain* CreateBillboardChainTemplate(const std::string& name, const std::string& material) = 0;
    /// Sets the number of chains of the chain the editor created last.
    virtual void ChangeNumberOfChains(unsigned int count) = 0;
    /// Adds an element at the head of that chain of `chain`, named by the editor.
    virtual void AppendChainElement(IBillboardChain* chain, unsigned int chainIndex) = 0;
    /// The element the editor knows by that name, or null.
    virtual IBillboardChainElement* FindChainElement(const std::string& name) = 0;
    /// Updates the editor's view of the chain or element of that name.
    virtual void RefreshChainItem(const std::string& name) = 0;
};

/// The editor's builder of mesh instances: it places them in its scene and
/// its static geometries, so that the editor knows them.
class IMeshInstanceBuilder
{
public:
    virtual ~IMeshInstanceBuilder() {}
    /// Names the node under which the next mesh instance is created.
    virtual void SelectParent(const std::string& parent, int flags) = 0;
    /// Creates a mesh instance under the selected parent; null when the editor refuses.
    virtual IMeshInstance* Create(const std::string& name, const std::string& mesh, int visible, int flag1,
                                  int flag2, int flag3) = 0;
    /// Creates a mesh instance on a node of its own under the scene root; null when refused.
    virtual IMeshInstance* CreateAtRoot(const std::string& name, const std::string& mesh, int flags) = 0;
    /// Names the mesh instance last created in the editor's views.
    virtual void Name(const std::string& name) = 0;
    /// Adds the mesh instance to the static geometry; false when the editor refuses.
    virtual bool AddToStaticGeometry(IStaticGeometry* geometry, IMeshInstance* meshInstance) = 0;
};

/// The editor's list of physics materials: materials the stages create
/// through it are known to the editor.
class IPhysicsMaterialEditor
{
public:
    virtual ~IPhysicsMaterialEditor() {}
    /// Creates a physics material of that name and returns it (null when
    /// refused); `selected` is the editor's own flag.
    virtual IPhysicsMaterial* CreateMaterial(const std::string& name, bool selected) = 0;
};

/// The editor's particle-template service: templates a project load makes
/// through it, with their emitters and affectors, are known to the editor's
/// particle views.
class IParticleTemplateEditor
{
public:
    virtual ~IParticleTemplateEditor() {}
    /// Names the template about to be made again; what becomes of an older
    /// one of that name is the editor's.
    virtual void PrepareTemplate(const std::string& name) = 0;
    /// Creates a template of that name in that resource group and returns it
    /// (null when refused); `selected` is the editor's own flag.
    virtual IParticleSystem* CreateTemplate(const std::string& name, const std::string& group, bool selected) = 0;
    /// Adds an emitter of that type to the template last created and returns
    /// it (null when refused); `selected` is the editor's own flag.
    virtual IParticleEmitter* AddEmitter(const std::string& type, bool selected) = 0;
    /// Adds an affector of that type to the template last created and returns
    /// it (null when refused); `selected` is the editor's own flag.
    virtual IParticleAffector* AddAffector(const std::string& type, bool selected) = 0;
};

/// The editor's particle views of the scene: systems, emitters and
/// affectors a scene load makes through it are known to the editor.
class IParticleEditor
{
public:
    virtual ~IParticleEditor() {}
    /// Creates a particle system from the template, hanging under no node,
    /// and returns it (null when refused); `flags` are the editor's own.
    virtual IParticleSystem* CreateParticleSystem(const std::string& name, const std::string& templateName,
                                                  int flags) = 0;
    /// Updates the editor's view of the particle system of that name.
    virtual void RefreshParticleSystem(const std::string& name) = 0;
    /// Adds an emitter of that type to the system the editor works on and
    /// returns it (null when refused); `flags` are the editor's own.
    virtual IParticleEmitter* AddParticleEmitter(const std::string& type, int flags) = 0;
    /// Adds an affector of that type to the system the editor works on and
    /// returns it (null when refused); `flags` are the editor's own.
    virtual IParticleAffector* AddParticleAffector(const std::string& type, int flags) = 0;
};

/// The editor's list of project resources: a resource a project load made
/// through the editor is added to it by name.
class IResourceList
{
public:
    virtual ~IResourceList() {}
    /// Lists the resource of that name.
    virtual void AddResource(const std::string& name) = 0;
};

/// The editor's material view: a material a project load rebuilds through
/// it is known to the editor down to its texture units. The calls come in
/// tree order: the material, then each technique, its passes and their
/// units, every item ended innermost first once it has been read.
class IMaterialEditor
{
public:
    virtual ~IMaterialEditor() {}
    /// Names the material the next calls are about; `flag` is the editor's own.
    virtual void SelectMaterial(const std::string& name, bool flag) = 0;
    /// Creates a material of that name and category without techniques and
    /// returns it (null when refused); `flag` is the editor's own.
    virtual IMaterial* CreateMaterial(const std::string& name, const std::string& category, bool flag) = 0;
    /// Updates the editor's view of the material of that name.
    virtual void RefreshMaterial(const std::string& name) = 0;
    /// Appends a technique to the material being built; null when refused.
    virtual ITechnique* CreateTechnique() = 0;
    /// Appends a pass to the technique being built; null when refused.
    virtual IPass* CreatePass() = 0;
    /// Appends a texture unit to the pass being built; null when refused.
    virtual ITextureUnitState* CreateTextureUnitState() = 0;
    /// Tells that the texture unit, pass or technique created last and not
    /// yet ended has been read completely.
    virtual void EndItem() = 0;
};

/// The editor's billboard tool: sets, templates and billboards a load makes
/// through it are known to the editor's billboard views.
class IBillboardEditor
{
public:
    virtual ~IBillboardEditor() {}
    /// Creates a billboard set that hangs under no item and returns it (null
    /// when refused); `flag` is the editor's own.
    virtual IBillboardSet* CreateBillboardSet(const std::string& name, const std::string& material,
                                              const std::string& templateName, int flag) = 0;
    /// Creates a billboard set template and returns it (null when refused).
    virtual IBillboardSet* CreateBillboardSetTemplate(const std::string& name, const std::string& material) = 0;
    /// Adds a billboard to the set created last and returns it (null when refused).
    virtual IBillboard* CreateBillboardItem(const std::string& name) = 0;
    /// Updates the editor's view of the billboard of that name.
    virtual void RefreshBillboardItem(const std::string& name) = 0;
};

/// The editor's ribbon trail view: trails a load builds through it, with
/// the nodes and bones they follow, are known to the editor.
class IRibbonTrailEditor
{
public:
    virtual ~IRibbonTrailEditor() {}
    /// Creates a trail of that material attached to no node and returns it
    /// (null when refused); the text and flag are the editor's own.
    virtual IRibbonTrail* CreateRibbonTrail(const std::string& name, const std::string& material,
                                            const std::string& text, int flag) = 0;
    /// Creates a trail template of that material and returns it (null when refused).
    virtual IRibbonTrail* CreateRibbonTrailTemplate(const std::string& name, const std::string& material) = 0;
    /// Sets the number of chains of the trail created or selected last.
    virtual void ChangeNumberOfChains(unsigned int chains) = 0;
    /// Makes the trail the one the tracked-object calls work on; `flags` is the editor's own.
    virtual void SelectRibbonTrail(IRibbonTrail* trail, int flags) = 0;
    /// Makes the selected trail follow the scene node of that name.
    virtual void AddTrackedNode(const std::string& node) = 0;
    /// Makes the trail of that name follow the bone.
    virtual void AddTrackedBone(const std::string& trail, IBone* bone) = 0;
    /// Updates the editor's view of the trail template of that name.
    virtual void RefreshTrailItem(const std::string& name) = 0;
};

/// The editor's bone-attachment tool: objects a load hangs on bones go
/// through it, so the editor knows what hangs where.
class IBoneAttachmentEditor
{
public:
    virtual ~IBoneAttachmentEditor() {}
    /// Notes the bone of that mesh instance to which the next object goes.
    virtual void SelectBone(const std::string& meshInstance, const std::string& bone) = 0;
    /// Hangs the named object of that kind on the noted bone through a new tag point.
    /// Kinds: 0 light, 1 camera, 2 mesh instance, 3 particle system,
    /// 4 ribbon trail, 5 billboard set, 6 billboard chain, 7 projector.
    virtual void AttachObject(const std::string& object, int kind) = 0;
};

/// The editor's static geometry tool: static geometries a scene load makes
/// through it are known to the editor.
class IStaticGeometryEditor
{
public:
    virtual ~IStaticGeometryEditor() {}
    /// Creates a static geometry of that name and returns it (null when
    /// refused); `flags` are the editor's own.
    virtual IStaticGeometry* AddStaticGeometry(const std::string& name, int flags) = 0;
    /// Updates the editor's view of the static geometry of that name.
    virtual void RefreshStaticGeometry(const std::string& name) = 0;
};

/// The editor's layers: named groups of scene objects, kept with the scene.
class ILayerManager
{
public:
    virtual ~ILayerManager() {}
    /// Adds a layer of that name.
    virtual void CreateLayer(const std::string& layer) = 0;
    /// Puts the object into the layer of that name; `flags` are the editor's own.
    virtual void AddObjectToLayer(Core::CBase* object, const std::string& layer, int flags) = 0;
    /// Fills `names` with the names of all layers, in the editor's order.
    virtual void GetLayerNames(std::vector<std::string>& names) = 0;
    /// The editor's kind code of the object (1 node, 2 mesh instance ...).
    virtual int GetObjectKind(Core::CBase* object) = 0;
    /// Fills `objects` with the objects of the layer of that name, in the editor's order.
    virtual void GetLayerObjects(std::vector<Core::CBase*>& objects, const std::string& layer) = 0;
};

/// What every editor tool of the physics, scripting, logic and sound views
/// is told after a load made an object through it.
class IEditorTool
{
public:
    virtual ~IEditorTool() {}
    /// The object of that name (as created through the tool) has been read.
    virtual void NotifyObjectLoaded(const std::string& name) = 0;
};

/// The editor's physics views: worlds and their objects a scene load makes
/// through it are known to the editor. The trailing numbers of every create
/// call are the editor's own; each create answers the new object, or null
/// when the editor refuses.
class IPhysicsEditor : public IEditorTool
{
public:
    /// Creates a world of that name and returns it.
    virtual IWorld* WorldCreate(const std::string& name, int value1, int value2, int value3) = 0;
    /// Creates a collision group of that kind text ("Simple", "Hash", "Quad")
    /// in the current world, under the group named last by SetParentCollisionGroup.
    virtual ICollisionGroup* CollisionGroupCreate(const std::string& name, const std::string& type, int value1,
                                                  int value2) = 0;
    /// Creates a body in the current world; the two texts are the editor's own.
    virtual IDynamicShape* DynamicShapeCreate(const std::string& name, const std::string& text1,
                                              const std::string& text2, int value1, int value2, int value3,
                                              int value4) = 0;
    /// Creates a geometry of that kind text in the named group of the current
    /// world (under the body named last by SetParentDynamicShape, when one
    /// was); `meshTemplate` is empty for kinds without a mesh.
    virtual IStaticShape* StaticShapeCreate(const std::string& name, const std::string& type,
                                            const std::string& group, const std::string& meshTemplate, int value1,
                                            int value2, int value3, int value4) = 0;
    /// Creates a joint of that kind text between the two named bodies.
    virtual IJoint* JointCreate(const std::string& name, const std::string& type, const std::string& first,
                                const std::string& second, int value1, int value2, int value3) = 0;
    /// Creates a force of that falloff text.
    virtual IForce* ForceCreate(const std::string& name, const std::string& falloff, int value1, int value2,
                                int value3) = 0;
    /// Creates a trigger of that kind text.
    virtual ITrigger* TriggerCreate(const std::string& name, const std::string& type, int value1, int value2,
                                    int value3) = 0;
    /// Creates a ray.
    virtual IRay* RayCreate(const std::string& name, int value1, int value2, int value3) = 0;
    /// The world selected in the editor, or null.
    virtual IWorld* GetSelectedWorld() = 0;
    /// The collision group selected in the editor, or null.
    virtual ICollisionGroup* GetSelectedCollisionGroup() = 0;
    /// Names the group the next collision group or geometry is created under.
    virtual void SetParentCollisionGroup(const std::string& name) = 0;
    /// Names the body the next geometry is created on.
    virtual void SetParentDynamicShape(const std::string& name) = 0;
};

/// The editor's scripting views: processes, interpretors, files, objects
/// and events a load makes through it are known to the editor. The trailing
/// number of every create call is the editor's own.
class IScriptingEditor : public IEditorTool
{
public:
    /// An existing process of that type, or null.
    virtual IScriptingProcess* ProcessFindByType(const std::string& type) = 0;
    /// An existing interpretor of that type in a process of that process type, or null.
    virtual IScriptingInterpretor* InterpretorFindByType(const std::string& processType,
                                                         const std::string& type) = 0;
    /// Creates a process of that type and returns it (null when refused).
    virtual IScriptingProcess* ProcessCreate(const std::string& name, const std::string& type, int value) = 0;
    /// Creates an interpretor of that type in the named process (null when refused).
    virtual IScriptingInterpretor* InterpretorCreate(const std::string& name, const std::string& type,
                                                     const std::string& process, int value) = 0;
    /// Creates a scripting file in the named interpretor of the named process (null when refused).
    virtual IScriptingFile* ScriptingFileCreate(const std::string& name, const std::string& interpretor,
                                                const std::string& process, int value) = 0;
    /// Creates a scripting object of that type in the named interpretor (null when refused).
    virtual IScriptingObject* ObjectCreate(const std::string& name, const std::string& type,
                                           const std::string& interpretor, const std::string& process,
                                           int value) = 0;
    /// Creates an event of that type on the named object (null when refused).
    virtual IScriptingEvent* EventCreate(const std::string& name, const std::string& type, const std::string& object,
                                         const std::string& interpretor, const std::string& process, int value) = 0;
};

/// The editor's logic graph views: graphs and graph nodes a load makes
/// through it are known to the editor.
class IGraphEditor : public IEditorTool
{
public:
    /// Creates a graph node and returns it (null when refused); the numbers are the editor's own.
    virtual IGraphNode* GraphNodeCreate(const std::string& name, int value1, int value2, int value3) = 0;
    /// Creates a graph of that type and returns it (null when refused); the numbers are the editor's own.
    virtual IGraph* GraphCreate(const std::string& name, const std::string& type, int value1, int value2) = 0;
    /// Makes the graph the one GraphNodeAttach joins nodes to; the number is the editor's own.
    virtual void GraphSelect(IGraph* graph, int value) = 0;
    /// Joins the node of that name to the selected graph.
    virtual void GraphNodeAttach(const std::string& node) = 0;
};

/// The editor's sound views: the listener and the sound objects a load makes
/// through it are known to the editor. The trailing numbers are the editor's own.
class ISoundEditor : public IEditorTool
{
public:
    /// The editor's listener of that name.
    virtual ISoundListener* SoundListenerGet(const std::string& name) = 0;
    /// Creates a buffer of that name (a file name); the flag is the editor's own.
    virtual ISoundBuffer* SoundBufferCreate(const std::string& name, bool flag, int value1, int value2) = 0;
    /// Creates a stream of that name playing the file at `path`.
    virtual ISoundStream* SoundStreamCreate(const std::string& name, const std::string& path, int value1,
                                            int value2) = 0;
    /// Creates a source bound to the named buffer.
    virtual ISoundSource* SoundSourceCreate(const std::string& name, const std::string& buffer, int value1,
                                            int value2) = 0;
    /// Creates an effect.
    virtual ISoundEffect* SoundEffectCreate(const std::string& name, int value) = 0;
    /// Creates a filter.
    virtual ISoundFilter* SoundFilterCreate(const std::string& name, int value1, int value2) = 0;
    /// Creates an effect slot.
    virtual ISoundEffectSlot* SoundEffectSlotCreate(const std::string& name, int value1, int value2) = 0;
};

/// One of the editor's registers of event handlers of the AI factories
/// (components, behaviors or actors).
class IHandlerRegister : public IEditorTool
{
public:
    /// Adds the handler of that name and id to the factory of that type name.
    virtual void AddFactoryHandler(const std::string& handler, const std::string& factoryType, int handlerId) = 0;
};

/// The editor's terrain tool: terrains, their splat textures and the
/// brushes a load makes through it are known to the editor's terrain views.
class ITerrainEditor
{
public:
    virtual ~ITerrainEditor() {}
    /// Creates a terrain of that size and returns it (null when refused);
    /// the text and the two numbers after the size are the editor's own.
    virtual ITerrain* CreateTerrain(const std::string& name, const std::string& text, int sizeX, int sizeY,
                                    int value1, int value2) = 0;
    /// Creates a brush from that image file; `size` is the editor's own.
    virtual void CreateBrush(const std::string& name, const std::string& image, int size) = 0;
    /// Adds the splat texture to the terrain created last.
    virtual void AddSplatTexture(const std::string& name) = 0;
};

/// Hands out the editor's tools; the stages fetch a tool anew before every call on it.
class IEditorManager
{
public:
    virtual ~IEditorManager() {}
    /// The scene explorer.
    virtual ISceneExplorer* GetSceneExplorer() = 0;
    /// The builder of mesh instances.
    virtual IMeshInstanceBuilder* GetMeshInstanceBuilder() = 0;
    /// The physics material tool; null for an editor without one.
    virtual IPhysicsMaterialEditor* GetPhysicsMaterialEditor() { return nullptr; }
    /// The particle-template service; null for an editor without one.
    virtual IParticleTemplateEditor* GetParticleTemplateEditor() { return nullptr; }
    /// The resource list; null for an editor without one.
    virtual IResourceList* GetResourceList() { return nullptr; }
    /// The graphics material tool; null for an editor without one.
    virtual IMaterialEditor* GetMaterialEditor() { return nullptr; }
    /// The particle views of the scene; null for an editor without them.
    virtual IParticleEditor* GetParticleEditor() { return nullptr; }
    /// The billboard chain tool; null for an editor without one.
    virtual IBillboardChainEditor* GetBillboardChainEditor() { return nullptr; }
    /// The billboard tool; null for an editor without one.
    virtual IBillboardEditor* GetBillboardEditor() { return nullptr; }
    /// The ribbon trail tool; null for an editor without one.
    virtual IRibbonTrailEditor* GetRibbonTrailEditor() { return nullptr; }
    /// The bone-attachment tool; null for an editor without one.
    virtual IBoneAttachmentEditor* GetBoneAttachmentEditor() { return nullptr; }
    /// The static geometry tool; null for an editor without one.
    virtual IStaticGeometryEditor* GetStaticGeometryEditor() { return nullptr; }
    /// The layer manager; null for an editor without layers.
    virtual ILayerManager* GetLayerManager() { return nullptr; }
    /// The physics views; null for an editor without them.
    virtual IPhysicsEditor* GetPhysicsEditor() { return nullptr; }
    /// The scripting views; null for an editor without them.
    virtual IScriptingEditor* GetScriptingEditor() { return nullptr; }
    /// The logic graph views; null for an editor without them.
    virtual IGraphEditor* GetGraphEditor() { return nullptr; }
    /// The sound views; null for an editor without them.
    virtual ISoundEditor* GetSoundEditor() { return nullptr; }
    /// The handler register of the component factories; null for an editor without one.
    virtual IHandlerRegister* GetComponentHandlerRegister() { return nullptr; }
    /// The handler register of the behavior factories; null for an editor without one.
    virtual IHandlerRegister* GetBehaviorHandlerRegister() { return nullptr; }
    /// The handler register of the actor factories; null for an editor without one.
    virtual IHandlerRegister* GetActorHandlerRegister() { return nullptr; }
    /// The terrain tool; null for an editor without one.
    virtual ITerrainEditor* GetTerrainEditor() { return nullptr; }
};

/// What the editor's views of components and actors share: the handlers
/// their blueprints gain and the behaviors attached to them go through the
/// editor, so its views know them.
class ILogicObjectEditor
{
public:
    virtual ~ILogicObjectEditor() {}
    /// Adds a handler of that name in slot `handlerID` of the owner's
    /// blueprint and returns it; null when refused.
    virtual IEventHandler* CreateEditorEventHandler(const std::string& name, int handlerID, IComponent* owner) = 0;
    /// Attaches the behavior of that name to the owner (a component or actor).
    virtual void AttachEditorBehavior(const std::string& behavior, IComponent* owner) = 0;
};

/// The editor's behavior view: behaviors a load makes through it are known
/// to the editor, under the name given.
class IBehaviorEditor : public ILogicObjectEditor
{
public:
    /// Creates a behavior of that type under that name and returns it (null
    /// when refused); `flags` are the editor's own. The logic module knows
    /// it by that name afterwards.
    virtual IBehavior* CreateEditorBehavior(const std::string& name, const std::string& type, int flags) = 0;
    /// Tells the editor the behavior of that name is complete.
    virtual void RegisterEditorBehavior(const std::string& name) = 0;
};

/// The editor's component view: components a load makes through it are
/// known to the editor, under the name given.
class IComponentEditor : public ILogicObjectEditor
{
public:
    /// Creates a component of that type standing for the engine object
    /// `object` (empty: none) and returns it (null when refused); the three
    /// owner names are the editor's own. The logic module knows it by that name afterwards.
    virtual IComponent* CreateEditorComponent(const std::string& name, const std::string& type,
                                              const std::string& object, const std::string& owner1,
                                              const std::string& owner2, const std::string& owner3,
                                              IScriptingObject* scriptingObject) = 0;
    /// Tells the editor the component of that name is complete.
    virtual void RegisterEditorComponent(const std::string& name) = 0;
};

/// The editor's actor view: actors a load makes through it, and what they
/// hold, are known to the editor.
class IActorEditor : public ILogicObjectEditor
{
public:
    /// Creates an actor of that type (of that archetype, when not empty)
    /// under that name and returns it (null when refused); the two numbers
    /// are the editor's own. The logic module knows it by that name afterwards.
    virtual IActor* CreateEditorActor(const std::string& name, const std::string& type,
                                      const std::string& archetype, int value1, int value2) = 0;
    /// Tells the editor the actor of that name is complete.
    virtual void RegisterEditorActor(const std::string& name) = 0;
    /// Puts the component of that name in the actor.
    virtual void AddEditorComponent(const std::string& component, IActor* actor) = 0;
    /// Puts the behavior of that name in the actor.
    virtual void AddEditorBehavior(const std::string& behavior, IActor* actor) = 0;
    /// Makes the actor of that name a child of the actor.
    virtual void AddEditorChildActor(const std::string& child, IActor* actor) = 0;
};

/// The scripting runtime as the editor's scene keeps it: a load that links
/// objects of a prefab to scripts has the editor provide the interpretors.
class ISceneScriptingEditor
{
public:
    virtual ~ISceneScriptingEditor() {}
    /// Makes sure a process of that type exists.
    virtual void CreateEditorProcess(const std::string& processType) = 0;
    /// An interpretor of that type in a process of that type; never null.
    virtual IScriptingInterpretor* CreateEditorInterpretor(const std::string& processType,
                                                           const std::string& interpretorType) = 0;
};

/// The physics side of the editor's scene.
class IScenePhysicsEditor
{
public:
    virtual ~IScenePhysicsEditor() {}
    /// The physics world the editor works in now, or null.
    virtual IWorld* GetEditorWorld() = 0;
};

/// The editor's scene: hands out its editing object of each kind; the
/// stages fetch one anew before every call on it.
class ISceneEditor
{
public:
    virtual ~ISceneEditor() {}
    /// The behavior-editing object.
    virtual IBehaviorEditor* GetBehaviorEditor() = 0;
    /// The component-editing object.
    virtual IComponentEditor* GetComponentEditor() = 0;
    /// The actor-editing object.
    virtual IActorEditor* GetActorEditor() = 0;
    /// The scripting-editing object.
    virtual ISceneScriptingEditor* GetScriptingEditor() = 0;
    /// The physics-editing object.
    virtual IScenePhysicsEditor* GetPhysicsEditor() = 0;
};

/// The editor's interface as the modules see it ("Loomwright", version 1.0).
class IQuernelInterface : public Core::CBase
{
public:
    /// The controller switched around loads and saves by path.
    virtual IEditorController* GetController() = 0;
    /// The answers to the save questions.
    virtual IEditorSaveSelection* GetSaveSelection() = 0;
    /// The editor's tools.
    virtual IEditorManager* GetEditorManager() = 0;
    /// The editor's scene, whose editing objects make the logic objects of
    /// a load; null for an editor without one.
    virtual ISceneEditor* GetSceneEditor() { return nullptr; }
};

}

#endif
