#ifndef PRISMANE_GRAPHICSAPIINTERFACE_H
#define PRISMANE_GRAPHICSAPIINTERFACE_H

// The graphics module's API object, as far as the other modules call it yet.
// Every operation holds the render critical section: callers come from
// other threads while the graphics thread renders.
//
// Threads: any thread may call any operation, Detach included. Detach waits
// until no other thread holds the render critical section, then switches
// the object to a section of its own (the render section goes with the
// manager); a thread that was waiting to enter meanwhile ends up in the new
// section, and LeaveContext always leaves the section EnterContext entered.

#include <Core/ApiError.h>
#include <Core/Interface.h>
#include <Core/os/CriticalSection.h>
#include <TorvaneApi/Graphics.h>

#include "graphics/bridge/ApiSideLinks.h"
#include "graphics/bridge/FacadeLinks.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/SwitchableSection.h"
#include "graphics/bridge/UniqueNames.h"
#include "graphics/bridge/Wrapper.h"

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Prismane
{
class CGraphicApplicationManager;
class CMeshTriangleCache;
class CResourceRemovalWatch;
}

namespace Ogre
{
class PCZSceneManager;
class PCZone;
class SceneManager;
class ResourceGroupManager;
class Image;
class Texture;
class GpuProgram;
class RenderTexture;
class StaticGeometry;
}

namespace TorvaneApi
{

class CTerrainBrush;
class CZone;

/// Its API objects reach it as their IFacadeLinks through the facade cell,
/// never as this class.
class CGraphicsAPIInterface : public Core::CInterface, public IGraphicsInterface, public Prismane::IFacadeLinks
{
public:
    CGraphicsAPIInterface(Prismane::CGraphicApplicationManager* theManager, Core::Os::CCriticalSection* theContext);
    /// Its API objects that outlive it (their Ogre objects still there) stop
    /// naming it.
    ~CGraphicsAPIInterface() override;

    /// The cell the API objects it hands out find it through.
    const FacadeRef& GetFacadeRef() const { return facadeRef; }

    /// The scene objects counted against the ceiling of scene objects: the
    /// scene manager's movable objects and cameras, and the projectors,
    /// movable texts and lines the application manager keeps itself.
    std::size_t SceneObjectCount();

    /// Enters the current context (the render critical section while
    /// attached), re-entrantly.
    void EnterContext() override;
    /// Leaves the context EnterContext entered.
    void LeaveContext() override;
    /// The current context; a caller that enters it directly must not
    /// outlive the attachment (EnterContext is safe across Detach).
    Core::Os::CCriticalSection* GetCriticalSection() override { return context.Current(); }

    /// Registers a frame callback; a taken id throws E_ALREADY_EXISTS, and E_ITEM_NOT_FOUND
    /// once detached.
    void FrameCallbackAdd(int id, Core::ICallback* callback) override;
    /// Removes a frame callback; no frame calls it once this returns. An
    /// unknown id throws E_ITEM_NOT_FOUND.
    void FrameCallbackRemove(int id) override;

    // ---- registries of nodes, cameras, lights, mesh instances and manual
    //      objects (GraphicsSceneRegistries.cpp) ---------------------------
    // The scene manager keeps the objects by name; a name it does not know
    // fails with E_ITEM_NOT_FOUND, as do Ogre's refusals, except where noted.
    /// "SceneRoot" gives the scene's root node.
    INode* NodeGet(std::string name) override;
    /// A new node with no parent ("SceneRoot": the root); E_ALREADY_EXISTS on failure.
    INode* NodeAdd(std::string name) override;
    INode* NodeAddAsChild(std::string name, std::string parentName) override;
    /// The root cannot be removed (E_ITEM_NOT_FOUND).
    void NodeRemove(INode* node) override;
    void NodeRemove(std::string name) override;
    /// Every node below the root (detached ones stay); E_INVALID_OPERATION on failure.
    void NodeRemoveAll() override;
    std::vector<INode*> NodeGetAll() override;
    bool HasNode(std::string name) override;

    /// "MainCamera" wraps the start-up camera anew; E_ALREADY_EXISTS on failure.
    ICamera* CameraAdd(std::string name) override;
    void CameraRemove(ICamera* camera) override;
    void CameraRemove(std::string name) override;
    /// Keeps "MainCamera" and every camera a viewport shows (the texture
    /// shadows' among them): the next frame draws through them. Code 7.
    void CameraRemoveAll() override;
    ICamera* CameraGet(std::string name) override;
    void CameraAttachToNode(std::string cameraName, std::string nodeName) override;
    void CameraAttachToNode(ICamera* camera, std::string nodeName) override;
    std::vector<ICamera*> CameraGetAll() override;
    bool HasCamera(std::string name) override;

    /// A new light with attenuation range 10, constant 1, no falloff; E_ALREADY_EXISTS
    /// on failure. Finding a light never changes its attenuation.
    ILight* LightAdd(std::string name) override;
    void LightRemove(ILight* light) override;
    void LightRemove(std::string name) override;
    /// Code 7 on failure.
    void LightRemoveAll() override;
    ILight* LightGet(std::string name) override;
    void LightAttachToNode(std::string lightName, std::string nodeName) override;
    void LightAttachToNode(ILight* light, std::string nodeName) override;
    std::vector<ILight*> LightGetAll() override;
    bool HasLight(std::string name) override;

    /// An instance of the mesh; E_ALREADY_EXISTS on failure.
    IMeshInstance* MeshInstanceAdd(std::string name, std::string meshName) override;
    void MeshInstanceRemove(IMeshInstance* meshInstance) override;
    void MeshInstanceRemove(std::string name) override;
    /// Code 7 on failure.
    void MeshInstanceRemoveAll() override;
    IMeshInstance* MeshInstanceGet(std::string name) override;
    void MeshInstanceAttachToNode(std::string meshInstanceName, std::string nodeName) override;
    void MeshInstanceAttachToNode(IMeshInstance* meshInstance, std::string nodeName) override;
    std::vector<IMeshInstance*> MeshInstanceGetAll() override;
    bool HasMeshInstance(std::string name) override;

    /// Code 6 on failure.
    IManualObject* ManualObjectAdd(std::string name) override;
    IManualObject* ManualObjectGet(std::string name) override;
    void ManualObjectRemove(IManualObject* manualObject) override;
    void ManualObjectRemove(std::string name) override;
    void ManualObjectRemoveAll() override;
    std::vector<IManualObject*> ManualObjectGetAll() override;
    bool HasManualObject(std::string name) override;

    // The other scene families' removals and listings made so far.

    // ---- animation collections (GraphicsAnimations.cpp) --------------------
    // A collection has one API object however it is reached (here or through
    // its mesh instance); the collection owns it. The manager's failures
    // (E_ALREADY_EXISTS registered already, E_ITEM_NOT_FOUND not registered) pass unchanged.
    /// The collection of the registered instance; null, and nothing
    /// registered, when its entity has no animation states.
    IAnimationsCollection* AnimationRegisterMeshInstance(IMeshInstance* meshInstance) override;
    void AnimationUnregisterMeshInstance(IMeshInstance* meshInstance) override;
    void AnimationUnregisterAllMeshInstances() override;
    IAnimationsCollection* AnimationGetCollection(IMeshInstance* meshInstance) override;
    bool AnimationIsMeshInstanceRegistered(IMeshInstance* meshInstance) override;
    /// The scene manager's animations in its order (by name), each with its API object.
    std::vector<IAnimation*> AnimationGetAll() override;

    // The scene's own node animations. Renderer failures leave with the
    // code of each: 6 for making and destroying, 5 for finding.
    /// A new node animation and a new API object for it; the length finite and at least 0.
    IAnimation* CreateAnimation(std::string name, float length) override;
    /// The animation of that name with its API object (made when it has none).
    IAnimation* GetAnimation(std::string name) override;
    /// Destroys the animation the object names; code 6 for null.
    void DestroyAnimation(IAnimation* animation) override;
    /// Destroys the animation, its scene animation state and its API object.
    void DestroyAnimation(std::string name) override;
    /// Destroys every scene animation, every scene animation state and their API objects.
    void DestroyAllAnimations() override;
    /// Releases the API objects of the scene's animations, which a scene
    /// reset destroys with the scene: no script keeps one for freed memory.
    void ForgetSceneAnimations();

private:
    /// Lasts as long as the facade: the side links of the scene manager's
    /// own animations, which have no shared owner to outlive, hang on it.
    std::shared_ptr<int> sceneAnimationsAlive = std::make_shared<int>(0);

public:
    // ---- planes (GraphicsPlanes.cpp) ---------------------------------------
    /// A plane with a zero normal and distance; E_INVALID_OPERATION "Cannot create plane"
    /// on any failure, like the other forms.
    IPlane* PlaneAdd() override;
    /// The plane through the point with that normal.
    IPlane* PlaneAdd(const TorvaneMath::CVector3& normal, const TorvaneMath::CVector3& point) override;
    /// The plane through the three points.
    IPlane* PlaneAdd(const TorvaneMath::CVector3& point1, const TorvaneMath::CVector3& point2,
                     const TorvaneMath::CVector3& point3) override;
    /// The plane with that normal, `distance` from the origin along it (d = -distance).
    IPlane* PlaneAdd(const TorvaneMath::CVector3& normal, float distance) override;
    /// Deletes a plane this facade added; E_INVALID_OPERATION "Cannot delete plane" for
    /// any other object.
    void PlaneRemove(IPlane* plane) override;

private:
    /// The planes PlaneAdd made, owned by the facade, each under a number
    /// of its own: 1, 2, 3, ... in the order of addition.
    class CPlaneRegistry
    {
    public:
        CPlaneRegistry() = default;
        CPlaneRegistry(const CPlaneRegistry&) = delete;
        CPlaneRegistry& operator=(const CPlaneRegistry&) = delete;
        /// Deletes the planes still held.
        ~CPlaneRegistry() { planes.Release(); }

        /// The next number; throws std::overflow_error once they are used up
        /// (never reused: a stale number must not reach another plane).
        std::int32_t NextKey();
        /// Takes the plane under `key` (from NextKey).
        void Add(std::int32_t key, std::unique_ptr<IPlane> plane);
        /// Deletes `plane` when this registry holds it; false otherwise. The
        /// pointer is only compared, never followed: a caller may hand in
        /// one that is gone.
        bool Remove(const IPlane* plane);

    private:
        Core::CCollection<std::int32_t, IPlane> planes;
        /// The number of each plane held.
        std::unordered_map<const IPlane*, std::int32_t> keys;
        std::int32_t lastKey = 0;
    };

    /// Adds the plane that `makeValue` (an Ogre plane) gives under the next
    /// number, inside the context; any failure is E_INVALID_OPERATION "Cannot create plane".
    template <class MakeValue>
    IPlane* AddPlane(MakeValue makeValue);

    /// Deletes the planes left when the facade goes.
    std::unique_ptr<CPlaneRegistry> planes = std::make_unique<CPlaneRegistry>();

public:
    // ---- shadow camera setups (GraphicsShadowCameraSetups.cpp) -------------
    // Each makes a new setup with Ogre's defaults and hands it to the scene
    // manager (or the light); Ogre then owns it and, through it, the API
    // object returned, which goes when Ogre drops the setup. Ogre's failures
    // pass untranslated; a plane or light of another kind is E_ITEM_NOT_FOUND.
    /// A uniform setup for the scene.
    IUniformCameraSetup* ShadowCameraSetupSetUniform() override;
    /// A focused setup for the scene.
    IUniformFocusedCameraSetup* ShadowCameraSetupSetUniformFocused() override;
    /// A plane-optimal setup for the scene, on the plane as it is now.
    IPlaneOptimalCameraSetup* ShadowCameraSetupSetPlaneOptimal(IPlane* plane) override;
    /// A LiSPSM setup for the scene.
    ILISPSMCameraSetup* ShadowCameraSetupSetLISPSM() override;
    /// A PSSM setup for the scene.
    IPSSMCameraSetup* ShadowCameraSetupSetPSSM() override;
    /// A PSSM setup for that light only.
    IPSSMCameraSetup* ShadowCameraSetupSetPSSMForLight(ILight* light) override;
    /// A uniform setup for that light only.
    IUniformCameraSetup* ShadowCameraSetupSetUniformForLight(ILight* light) override;
    /// A focused setup for that light only.
    IUniformFocusedCameraSetup* ShadowCameraSetupSetUniformFocusedForLight(ILight* light) override;
    /// A plane-optimal setup for that light only, on the plane as it is now.
    IPlaneOptimalCameraSetup* ShadowCameraSetupSetPlaneOptimalForLight(ILight* light, IPlane* plane) override;
    /// A LiSPSM setup for that light only.
    ILISPSMCameraSetup* ShadowCameraSetupSetLISPSMForLight(ILight* light) override;

    // ---- scene settings (GraphicsSceneSettings.cpp) -----------------------
    void Log(const std::string& text) override {}
    void AmbientLightSet(CColourValue& colour) override;
    CColourValue AmbientLightGet() override;
    void WorldGeometrySet(std::string file) override;
    void SkyBoxSet(bool enable, const std::string& material, float distance, bool drawFirst,
                   const TorvaneMath::CQuaternion& orientation) override;
    void SkyPlaneSet(bool enable, IPlane* plane, const std::string& material, float scale, float tiling,
                     bool drawFirst, float bow, int xSegments, int ySegments) override;
    void SkyDomeSet(bool enable, const std::string& material, float curvature, float tiling, float distance,
                    bool drawFirst, const TorvaneMath::CQuaternion& orientation, int xSegments, int ySegments,
                    int ySegmentsKeep) override;
    void FogSet(FOG_MODE mode, CColourValue colour, float density, float linearStart, float linearEnd) override;
    FOG_MODE FogGetMode() override;
    CColourValue FogGetColour() override;
    float FogGetDensity() override;
    float FogGetStart() override;
    float FogGetEnd() override;
    void BoundingBoxesShow(bool show) override;
    bool BoundingBoxesGet() override;
    void ShadowsSetTechnique(SHADOW_TECHNIQUE technique) override;
    SHADOW_TECHNIQUE ShadowsGetTechnique() override;
    void ShadowsSetDebug(bool debug) override;
    bool ShadowsGetDebug() override;
    void ShadowsSetColour(CColourValue& colour) override;
    CColourValue ShadowsGetColour() override;
    void ShadowsSetDirectionalLightExtrusionDistance(float distance) override;
    float ShadowsGetDirectionalLightExtrusionDistance() override;
    void ShadowsSetFarDistance(float distance) override;
    float ShadowsGetFarDistance() override;
    void ShadowsSetTextureSize(short unused, float size) override;
    ITexture* ShadowGetTexture(short index) override;
    void ShadowsSetTextureCountPerLightType(int lightType, short count) override;
    void ShadowSetTextureSettings(short size, short count, PIXEL_FORMAT format) override;
    void ShadowSetCasterRenderBackFaces(bool backFaces) override;
    bool ShadowGetCasterRenderBackFaces() override;
    void ShadowsSetTextureCount(unsigned short count) override;
    unsigned int ShadowsGetTextureCount() override;
    void ShadowsSetTextureFadeStart(float start) override;
    void ShadowsSetTextureFadeEnd(float end) override;
    void ShadowsSetTextureSelfShadow(bool selfShadow) override;
    float ShadowsGetTextureSelfShadow() override;
    void ShadowsSetTextureCasterMaterial(std::string material) override;
    void ShadowsSetUseInfiniteFarPlane(bool infinite) override;
    void ShadowsSetDirLightTextureOffset(float offset) override;
    float ShadowsGetDirLightTextureOffset() override;
    void ShadingSetType(SHADING_TYPE type) override;
    void LightsSetEnabled(bool enabled) override;
    void RenderSystemSetWaitForVerticalBlank(bool wait) override;
    bool RenderSystemGetWaitForVerticalBlank() override;

    // ---- frame control, bring-up and picking (GraphicsApplication.cpp) ----
    bool RenderOneFrame() override;
    bool ExternalToolRenderOneFrame(std::int64_t elapsedMilliseconds) override;
    void ApplicationSetup() override;
    void ExternalToolSetWindowHandler(WindowHandle handle) override;
    void ExternalToolResizeMainWindow(short width, short height) override;
    WindowHandle GetMainWindowHandle() override;
    Ogre::SceneManager* SceneManagerGet() override;
    Ogre::Root* RootGet() override;
    void ApplicationInitialize() override;
    bool ApplicationSetupPlugins(const std::string& file) override;
    void ApplicationCreateSceneManager() override;
    void ApplicationSetupResources(const std::string& file) override;
    void Configure() override;
    void ApplicationLoadResources() override;
    void ApplicationCreateScene() override;
    TorvaneMath::CVector3 TerrainPick(ITerrain* terrain, ICamera* camera, float x, float y, float width,
                                      float height) override;
    void SetAutoUpdateRenderWindow(const std::string& name, bool autoUpdate) override;
    int SceneManagerGetType() override;

    // ---- unique names (GraphicsUniqueNames.cpp) ----------------------------
    std::string NodeGetUniqueName(std::string name) override;
    std::string MeshInstanceGetUniqueName(std::string name) override;
    std::string LightGetUniqueName(std::string name) override;
    std::string ParticleSystemGetUniqueName(std::string name) override;
    std::string BillboardSetGetUniqueName(std::string name) override;
    std::string BillboardChainGetUniqueName(std::string name) override;
    std::string RibbonTrailGetUniqueName(std::string name) override;
    std::string CameraGetUniqueName(std::string name) override;

    // ---- resource groups, meshes, materials, images and fonts
    //      (GraphicsResourceGroups.cpp, GraphicsMeshes.cpp, GraphicsMaterials.cpp,
    //      GraphicsImages.cpp, GraphicsFonts.cpp) --------------------------------
    // Ogre's managers are the registries of these families; their objects
    // link back through the side table. The *Get and *GetAll operations hand
    // out the linked API object (get-or-wrap); the creating ones a new one
    // each time, which becomes the link (the older one stays valid). Names
    // are looked up in every resource group.
    void ResourceGroupAdd(std::string group) override;
    void ResourceGroupRemove(std::string group) override;
    void ResourceGroupInitialize(std::string group) override;
    void ResourceGroupInitializeAll() override;
    void ResourceGroupLoad(std::string group) override;
    void ResourceGroupUnload(std::string group) override;
    void ResourceGroupUnloadUnreferencedResource(std::string group) override;
    void ResourceGroupClear(std::string group) override;
    void ResourceGroupDestroy(std::string group) override;
    void ResourceGroupAddResourceLocation(std::string location, std::string locationType, std::string group,
                                          bool recursive) override;
    void ResourceGroupRemoveResourceLocation(std::string location, std::string group) override;
    void ResourceGroupDeclareResource(std::string name, std::string resourceType, std::string group) override;
    void ResourceGroupUndeclareResource(std::string name, std::string group) override;
    void ResourceGroupListResourceNames(std::vector<std::string>& names, std::string group, bool directories) override;
    void ResourceGroupFindResourceNames(std::vector<std::string>& names, std::string group, std::string pattern,
                                        bool directories) override;
    bool ResourceGroupResourceExists(std::string group, std::string name) override;
    std::string ResourceGroupFindGroupContainingResource(std::string name) override;

    /// Builds the tangents of the mesh (loaded first) when it has none yet;
    /// Ogre's refusal to build them is dropped.
    void MeshGenerateTangents(std::string meshName) override;
    IMesh* MeshLoadFromFile(std::string name, std::string group, HARDWARE_BUFFER_USAGE vertexBufferUsage,
                            HARDWARE_BUFFER_USAGE indexBufferUsage, bool vertexShadowBuffer,
                            bool indexShadowBuffer) override;
    IMesh* MeshCreateManual(std::string name, std::string group) override;
    IMesh* MeshCreatePlane(std::string name, std::string group, IPlane* plane, float width, float height,
                           int xSegments, int ySegments, bool normals, unsigned short texCoordSets, float uTile,
                           float vTile, TorvaneMath::CVector3 up, HARDWARE_BUFFER_USAGE vertexBufferUsage,
                           HARDWARE_BUFFER_USAGE indexBufferUsage, bool vertexShadowBuffer,
                           bool indexShadowBuffer) override;
    IMesh* MeshCreateCurvedIllusionPlane(std::string name, std::string group, IPlane* plane, float width,
                                         float height, float curvature, int xSegments, int ySegments, bool normals,
                                         unsigned short texCoordSets, float uTile, float vTile,
                                         TorvaneMath::CVector3 up, TorvaneMath::CQuaternion orientation,
                                         HARDWARE_BUFFER_USAGE vertexBufferUsage,
                                         HARDWARE_BUFFER_USAGE indexBufferUsage, bool vertexShadowBuffer,
                                         bool indexShadowBuffer, int ySegmentsToKeep) override;
    IMesh* MeshCreateCurvedPlane(std::string name, std::string group, IPlane* plane, float width, float height,
                                 float bow, int xSegments, int ySegments, bool normals, unsigned short texCoordSets,
                                 float uTile, float vTile, TorvaneMath::CVector3 up,
                                 HARDWARE_BUFFER_USAGE vertexBufferUsage, HARDWARE_BUFFER_USAGE indexBufferUsage,
                                 bool vertexShadowBuffer, bool indexShadowBuffer) override;
    void MeshSetPrepareAllMeshesForShadowVolumes(bool prepare) override;
    bool MeshGetPrepareAllMeshesForShadowVolumes() override;
    float MeshGetBoundsPaddingFactor() override;
    void MeshSetBoundsPaddingFactor(float factor) override;
    void MeshLoad(IMesh* mesh) override;
    void MeshSetMemoryBudget(std::size_t bytes) override;
    std::size_t MeshGetMemoryBudget() override;
    void MeshUnload(std::string name) override;
    void MeshUnloadAll(bool reloadableOnly) override;
    void MeshReloadAll(bool reloadableOnly) override;
    void MeshUnloadUnreferencedResources(bool reloadableOnly) override;
    void MeshReloadUnreferencedResources(bool reloadableOnly) override;
    /// An unknown name removes nothing.
    void MeshRemove(std::string name) override;
    void MeshRemove(IMesh* mesh) override;
    void MeshRemoveAll() override;
    IMesh* MeshGetByName(std::string name) override;
    bool MeshExists(std::string name) override;
    std::vector<IMesh*> MeshGetAll() override;

    /// Splits the path at its last '/' or '\' into folder and file.
    void MaterialLoadFromFile(std::string path) override;
    IMaterial* MaterialAdd(std::string name, std::string group) override;
    /// An unknown name removes nothing.
    void MaterialRemove(IMaterial* material) override;
    void MaterialRemove(std::string name) override;
    IMaterial* MaterialGet(std::string name) override;
    void MaterialSetDefaultTextureFiltering(FILTER_OPTIONS options, FILTER_TYPE type) override;
    void MaterialSetDefaultTextureFiltering(TEXTURE_FILTER_OPTIONS options) override;
    FILTER_OPTIONS MaterialGetDefaultTextureFiltering(FILTER_TYPE type) override;
    void MaterialSetDefaultAnisotropy(unsigned int anisotropy) override;
    unsigned int MaterialGetDefaultAnisotropy() override;
    void MaterialUnload(std::string name) override;
    void MaterialUnloadAll() override;
    std::vector<IMaterial*> MaterialGetAll() override;

    /// A taken name frees the new image and hands out the registered one.
    IImage* ImageAdd(std::string name) override;
    IImage* ImageAdd() override;
    IImage* ImageGet(std::string name) override;
    void ImageRemove(std::string name) override;
    void ImageRemoveAll() override;

    /// Code 5 also for a name the font manager does not hold.
    IFont* FontGet(std::string name) override;
    /// An unknown name removes nothing.
    void FontRemove(IFont* font) override;
    void FontRemove(std::string name) override;
    void FontRemoveAll() override;

private:
    /// Registers the resource removal watch with Ogre's resource group
    /// manager once that exists (the root may come after the facade).
    void WatchResources();
    /// Registers the image under `name`, or frees it when the name is taken;
    /// the registered image's API object either way.
    IImage* RegisterImage(const std::string& name, std::unique_ptr<Ogre::Image> image);

    /// Releases the API objects of removed resources.
    std::unique_ptr<Prismane::CResourceRemovalWatch> resourceWatch;
    /// The resource group manager the watch is registered with, or null.
    Ogre::ResourceGroupManager* watchedGroups = nullptr;
    /// The images ImageAdd made, owned, by name.
    Core::CCollection<std::string, Ogre::Image> images;
    /// The number of the next generated image name.
    std::uint32_t imageCounter = 0;
    /// Lasts as long as the facade: the side links of the images hang on it.
    std::shared_ptr<int> imagesAlive = std::make_shared<int>(0);

public:

    // ---- GPU programs, textures, render textures and compositors
    //      (GraphicsGpuPrograms.cpp, GraphicsTextures.cpp,
    //      GraphicsRenderTextures.cpp, GraphicsCompositors.cpp) ------------------
    // The renderer's managers are the registries; each object found or made
    // gets its API object through the side links. Programs are wrapped by
    // kind: a high-level one as CGPUHighLevelProgram, any other as CGPUProgram.
    // A syntax code that names a shading language ("glsl") makes a high-level
    // program, as Ogre compiles those through its high-level manager only.
    /// Program type 1 is a fragment program, any other a vertex program.
    IGPUProgram* GpuProgramLoadFromFile(std::string name, std::string group, std::string file, GPU_PROGRAM_TYPE type,
                                        std::string syntaxCode) override;
    /// Compiles `source` itself (not a file of that name).
    IGPUProgram* GpuProgramLoadFromString(std::string name, std::string group, std::string source,
                                          GPU_PROGRAM_TYPE type, std::string syntaxCode) override;
    std::set<std::string> GetSupportedSyntax() override;
    bool GpuProgramIsSyntaxSupported(std::string syntaxCode) override;
    IGPUProgram* GpuProgramCreate(std::string name, std::string group, std::string file, GPU_PROGRAM_TYPE type,
                                  std::string syntaxCode) override;
    /// Keeps `source` as the program's text, compiled when it loads.
    IGPUProgram* GpuProgramCreateFromString(std::string name, std::string group, std::string source,
                                            GPU_PROGRAM_TYPE type, std::string syntaxCode) override;
    /// Ignores its argument: nothing to do.
    void GpuProgramPushSyntaxCode(const std::string& syntaxCode) override;
    /// Code 6 "There is no shader with the specified name" when none is held.
    IGPUProgram* GpuProgramGet(std::string name, bool preferHighLevel) override;
    void GpuProgramSetMemoryBudget(std::size_t bytes) override;
    std::size_t GpuProgramGetMemoryBudget() override;
    void GpuProgramUnload(std::string name) override;
    void GpuProgramUnloadAll(bool reloadableOnly) override;
    void GpuProgramReloadAll(bool reloadableOnly) override;
    void GpuProgramUnloadUnreferencedResources(bool reloadableOnly) override;
    void GpuProgramReloadUnreferencedResources(bool reloadableOnly) override;
    /// Low-level programs only: a high-level one of that name stays.
    void GpuProgramRemove(std::string name) override;
    /// Through the manager of the wrapper's kind.
    void GpuProgramRemove(IGPUProgram* program) override;
    void GpuProgramRemoveAll() override;
    bool GpuProgramResourceExists(std::string name) override;
    /// The high-level programs only, in the manager's order.
    std::vector<IGPUProgram*> GpuProgramGetAll() override;

    // Texture types 1, 3 and 4 pass, any other is 2-D; usages are Ogre's,
    // and the older render-target and auto-mipmap bits scripts still pass
    // (0x200, 0x100) are read as theirs.
    void TextureSetDefaultMipmapsNum(unsigned int count) override;
    unsigned int TextureGetDefaultMipmapsNum() override;
    void TextureUnload(std::string name) override;
    void TextureUnloadAll() override;
    /// Pixel format left to the image, no hardware gamma; E_ALREADY_EXISTS.
    ITexture* TextureLoad(std::string name, std::string group, TEXTURE_TYPE type, int mipmaps, float gamma,
                          bool isAlpha) override;
    /// From the image of an IImage of this module; E_ALREADY_EXISTS.
    ITexture* TextureLoadImage(std::string name, std::string group, IImage* image, TEXTURE_TYPE type, int mipmaps,
                               float gamma, bool isAlpha) override;
    /// Depth 1; E_ALREADY_EXISTS.
    ITexture* TextureCreateManual(std::string name, std::string group, TEXTURE_TYPE type, unsigned int width,
                                  unsigned int height, int mipmaps, PIXEL_FORMAT format, int usage) override;
    /// Code 6.
    ITexture* TextureCreateManual(std::string name, std::string group, TEXTURE_TYPE type, unsigned int width,
                                  unsigned int height, unsigned int depth, int mipmaps, PIXEL_FORMAT format,
                                  int usage) override;
    void TextureSetPreferredIntegerBitDepth(unsigned short bits, bool reload) override;
    /// The integer bit depth the setter writes.
    unsigned short TextureGetPreferredIntegerBitDepth() override;
    bool TextureIsFormatSupported(TEXTURE_TYPE type, PIXEL_FORMAT format, int usage) override;
    bool TextureIsEquivalentFormatSupported(TEXTURE_TYPE type, PIXEL_FORMAT format, int usage) override;
    PIXEL_FORMAT TextureGetNativeFormat(TEXTURE_TYPE type, PIXEL_FORMAT format, int usage) override;
    /// Code 5 "Texture <name> cannot be found!" when none is held.
    ITexture* TextureGet(std::string name) override;
    bool TextureExists(ITexture* texture) override;
    bool TextureExists(std::string name) override;
    /// Releases the texture's API objects; E_ITEM_NOT_FOUND.
    void TextureRemove(ITexture* texture) override;
    void TextureRemove(std::string name) override;
    /// Code 7.
    void TextureRemoveAll() override;
    std::vector<ITexture*> TextureGetAll() override;

    /// A 2-D texture for rendering into in the group "Custom" (made when
    /// missing), 5 mipmaps; its render target is wrapped. Code 6.
    IRenderTexture* RenderTextureCreate(std::string name, unsigned int width, unsigned int height, TEXTURE_TYPE type,
                                        PIXEL_FORMAT format) override;
    /// Removes the texture and releases the target's API object; E_ITEM_NOT_FOUND.
    void RenderTextureRemove(IRenderTexture* renderTexture) override;
    void RenderTextureRemove(std::string name) override;
    /// Code 5 "Render texture with the specified name not found" for a name
    /// without one (a plain texture included).
    IRenderTexture* RenderTextureGet(std::string name) override;
    /// Code 6.
    IMultiRenderTarget* MultiRenderTargetCreate(std::string name) override;
    /// Destroys the target and releases its API object; E_ITEM_NOT_FOUND.
    void MultiRenderTargetRemove(IMultiRenderTarget* target) override;
    void MultiRenderTargetRemove(std::string name) override;
    /// Code 5 "Multi render target with the specified name not found".
    IMultiRenderTarget* MultiRenderTargetGet(std::string name) override;

    /// A null viewport is the one the main camera was rendered to last;
    /// E_ALREADY_EXISTS before it was rendered, or for an unknown compositor.
    void CompositorAdd(IViewport* viewport, std::string compositor, short position) override;
    void CompositorRemove(IViewport* viewport, std::string compositor) override;
    bool CompositorHasChain(IViewport* viewport) override;
    void CompositorRemoveChain(IViewport* viewport) override;
    void CompositorEnable(IViewport* viewport, std::string compositor, bool enable) override;
    void CompositorRemoveAll() override;
    std::vector<ICompositor*> CompositorGetAll() override;

private:
    /// Lasts as long as the facade: the links of multiple render targets,
    /// which the render system owns outright, hang on it; the removals here
    /// drop them.
    std::shared_ptr<int> renderTargetsAlive = std::make_shared<int>(0);

    /// Create-and-wrap: a new API object of class W for `object`, linked
    /// in place of any earlier one (which stays valid for its holders).
    template <class W, class R>
    W* LinkNew(const std::shared_ptr<R>& object)
    {
        W* made = new W(object.get(), facadeRef);
        sideLinks->SetLink(object.get(), made, object);
        return made;
    }
    /// Create-and-wrap of a program, by its kind.
    IGPUProgram* LinkNewProgram(const std::shared_ptr<Ogre::GpuProgram>& program);
    /// Releases the API objects of the texture and of its render target.
    void ForgetTexture(Ogre::Texture& texture);
    /// Refuses (E_INVALID_OPERATION naming `operation`) removing a render
    /// texture that is the first surface of a multiple render target.
    static void CheckTextureRemovable(Ogre::Texture& texture, const char* operation);
    /// The render target of a texture made for rendering into.
    static Ogre::RenderTexture* RenderTargetOf(Ogre::Texture& texture);

public:
    // ---- picking (GraphicsPicking.cpp) --------------------------------------
    // Picks cast the camera's ray through (x / width, y / height) of its
    // viewport; a camera without a viewport, or a non-camera, is E_ITEM_NOT_FOUND.
    // Distances are the ray's distances to the bounding boxes, truncated.
    // To the triangle, only front faces of the stored (not animated)
    // positions count, and a mesh instance without an API object is passed
    // over. Ogre's failures pass untranslated.
    /// The offset of a drag along axis 0 (Y), 1 (Z), 2 (X) or within plane
    /// 3-5 (normal X, Z, Y) through `position`; zero for other codes.
    TorvaneMath::CVector3 GetAxisDragOffset(ICamera* camera, const float& width, const float& height, int axis,
                                            int mode, const float& startX, const float& startY, const float& endX,
                                            const float& endY, const TorvaneMath::CVector3& position,
                                            int unused) override;
    /// The mesh's world-space vertices (shared ones once) and indices,
    /// allocated with new[]: the caller frees both arrays with delete[].
    void GetMeshInformation(IMesh* mesh, unsigned int& vertexCount, TorvaneMath::CVector3*& vertices,
                            unsigned int& indexCount, unsigned int*& indices, const TorvaneMath::CVector3& position,
                            const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale) override;
    /// The node (its API object, none made) of the nearest mesh instance; null for none.
    INode* PickNode(ICamera* camera, float x, float y, float width, float height, bool triangles) override;
    /// The nearest mesh instance and its distance, its API object made when
    /// missing; (0, null) for none.
    std::pair<int, IMeshInstance*> PickMeshInstance(ICamera* camera, float x, float y, float width, float height,
                                                    bool triangles) override;
    /// The mesh instances inside the camera volume of the screen rectangle.
    std::vector<IMeshInstance*> PickMeshInstancesInRectangle(ICamera* camera, float left, float top, float right,
                                                             float bottom, float width, float height,
                                                             int unused) override;
    /// Every mesh instance on the ray with its distance, nearest first.
    std::vector<std::pair<int, IMeshInstance*>> PickMeshInstances(ICamera* camera, float x, float y, float width,
                                                                  float height, bool triangles) override;
    /// Sub-mesh `index` alone, as GetMeshInformation (new[], delete[]); shared
    /// vertices only while `sharedAdded` is false. Code 5 past the last sub-mesh.
    void GetSubMeshInformation(IMesh* mesh, unsigned short index, unsigned int& vertexCount,
                               TorvaneMath::CVector3*& vertices, unsigned int& indexCount, unsigned int*& indices,
                               const TorvaneMath::CVector3& position, const TorvaneMath::CQuaternion& orientation,
                               const TorvaneMath::CVector3& scale, bool& sharedAdded) override;
    /// The sub-mesh instance with the nearest front triangle on the ray, and
    /// its mesh instance; (null, null) for none.
    std::pair<IMeshInstance*, ISubmeshInstance*> PickSubMeshInstance(ICamera* camera, float x, float y, float width,
                                                                     float height) override;

private:
    /// The picks to the triangle read each mesh's buffers once.
    std::unique_ptr<Prismane::CMeshTriangleCache> triangleCache;

public:
    // ---- triggered areas (GraphicsTriggeredAreas.cpp) -----------------------
    // The area-trigger manager keeps the areas by name; none of these takes
    // a guarded block: they hold the render section and call no Ogre.
    /// A new area; E_INVALID_OPERATION "Cannot create triggered area" when the name is taken.
    ITriggeredArea* TriggeredAreaAdd(std::string name) override;
    /// The area's API object (made on first use); E_INVALID_OPERATION for an unknown name.
    ITriggeredArea* TriggeredAreaGet(std::string name) override;
    /// Removes the area of the API object's name; the API object goes with it.
    void TriggeredAreaRemove(ITriggeredArea* area) override;
    /// Removes the area of that name (an unknown name does nothing).
    void TriggeredAreaRemove(std::string name) override;
    void TriggeredAreaRemoveAll() override;
    bool HasTriggeredArea(std::string name) override;
    /// Every area's API object, in name order.
    std::vector<ITriggeredArea*> TriggeredAreaGetAll() override;

    // ---- projectors and movable texts (GraphicsProjectors.cpp, GraphicsMovableTexts.cpp)
    // The projector manager and the movable-text manager keep these by
    // name; the API objects hang from the frustum's or the text's user
    // bindings, so they go with their objects however these are destroyed.
    /// A new orthographic projector; E_ALREADY_EXISTS when the name is taken.
    IProjector* ProjectorAdd(std::string name) override;
    void ProjectorRemove(IProjector* projector) override;
    /// Code 5 for an unknown name.
    void ProjectorRemove(std::string name) override;
    /// Code 7 on failure.
    void ProjectorRemoveAll() override;
    /// The linked API object only (null when the projector has none); E_ITEM_NOT_FOUND
    /// for an unknown name.
    IProjector* ProjectorGet(std::string name) override;
    /// The projectors that have an API object, in name order.
    std::vector<IProjector*> ProjectorGetAll() override;
    bool HasProjector(std::string name) override;

    /// A white text of character height 1; E_ALREADY_EXISTS when the name is taken or
    /// the text refuses its name, caption or font.
    IMovableText* MovableTextAdd(std::string name, std::string caption, std::string fontName) override;
    void MovableTextRemove(IMovableText* text) override;
    /// Code 5 for an unknown name, which removes nothing.
    void MovableTextRemove(std::string name) override;
    /// Code 7 on failure.
    void MovableTextRemoveAll() override;
    /// Code 5 for an unknown name.
    IMovableText* MovableTextGet(std::string name) override;
    /// "SceneRoot" names the root; E_ITEM_NOT_FOUND for an unknown node.
    void MovableTextAttachToNode(IMovableText* text, std::string nodeName) override;

    // ---- renderable lines, billboard sets and chains, ribbon trails
    //      (GraphicsLines.cpp, GraphicsBillboards.cpp) -------------------------
    // The lines live in the dynamic-renderable manager; the billboard sets,
    // chains and trails in the scene manager. Get of the latter three hands
    // out only the API object the link already holds (null when none).
    /// A new line drawn as the type says (unknown types: a line list); the
    /// material only when named; E_ALREADY_EXISTS when the name is taken.
    IRenderableLine* RenderableLineAdd(std::string name, std::string materialName,
                                       RENDER_OPERATION_TYPE operationType) override;
    /// The line's API object (made on first use); E_ITEM_NOT_FOUND for an unknown name.
    IRenderableLine* RenderableLineGet(std::string name) override;
    /// Whether a line of that name was there and is gone now.
    bool RenderableLineRemove(std::string name) override;
    void RenderableLineRemoveAll() override;
    /// Attaches through NodeGet, so "SceneRoot" is the root in both forms.
    void RenderableLineAttachToNode(std::string lineName, std::string nodeName) override;
    void RenderableLineAttachToNode(IRenderableLine* line, std::string nodeName) override;
    /// Every line's API object, in name order.
    std::vector<IRenderableLine*> RenderableLineGetAll() override;
    bool HasRenderableLine(std::string name) override;

    /// A new set with a pool of 20 billboards; E_INVALID_OPERATION on failure.
    IBillboardSet* BillboardSetAdd(std::string name) override;
    void BillboardSetRemove(IBillboardSet* billboardSet) override;
    void BillboardSetRemove(std::string name) override;
    void BillboardSetRemoveAll() override;
    IBillboardSet* BillboardSetGet(std::string name) override;
    void BillboardSetAttachToNode(std::string billboardSetName, std::string nodeName) override;
    void BillboardSetAttachToNode(IBillboardSet* billboardSet, std::string nodeName) override;
    /// Every set's API object (made on first use), in name order.
    std::vector<IBillboardSet*> BillboardSetGetAll() override;
    bool HasBillboardSet(std::string name) override;

    IBillboardChain* BillboardChainAdd(std::string name) override;
    void BillboardChainRemove(IBillboardChain* billboardChain) override;
    void BillboardChainRemove(std::string name) override;
    void BillboardChainRemoveAll() override;
    IBillboardChain* BillboardChainGet(std::string name) override;
    void BillboardChainAttachToNode(IBillboardChain* billboardChain, std::string nodeName) override;
    std::vector<IBillboardChain*> BillboardChainGetAll() override;
    bool HasBillboardChain(std::string name) override;

    IRibbonTrail* RibbonTrailAdd(std::string name) override;
    void RibbonTrailRemove(IRibbonTrail* ribbonTrail) override;
    void RibbonTrailRemove(std::string name) override;
    void RibbonTrailRemoveAll() override;
    IRibbonTrail* RibbonTrailGet(std::string name) override;
    void RibbonTrailAttachToNode(IRibbonTrail* ribbonTrail, std::string nodeName) override;
    std::vector<IRibbonTrail*> RibbonTrailGetAll() override;
    bool HasRibbonTrails(std::string name) override;

    // ---- particle systems, templates, extended particle systems and paths
    //      (GraphicsParticles.cpp, GraphicsPaths.cpp) -------------------------
    // The scene manager keeps the particle systems, Ogre's particle-system
    // manager their templates, the extended particle manager (over the scene
    // manager) the extended systems, the spline-tracks manager the paths.
    /// A system made from the template; E_ALREADY_EXISTS for an unknown template or a taken name.
    IParticleSystem* ParticleSystemAdd(std::string name, std::string templateName) override;
    void ParticleSystemRemove(IParticleSystem* particleSystem) override;
    void ParticleSystemRemove(std::string name) override;
    void ParticleSystemRemoveAll() override;
    /// The API object the system's link holds (none made); E_ITEM_NOT_FOUND for an unknown name.
    IParticleSystem* ParticleSystemGet(std::string name) override;
    /// By name the node is always looked up by name.
    void ParticleSystemAttachToNode(std::string particleSystemName, std::string nodeName) override;
    /// "SceneRoot" is the root node.
    void ParticleSystemAttachToNode(IParticleSystem* particleSystem, std::string nodeName) override;
    /// Every system of the scene in name order, API objects made when missing.
    std::vector<IParticleSystem*> ParticleSystemGetAll() override;
    bool HasParticleSystem(std::string name) override;
    /// Registers a copy of the system's settings as a template: the manager
    /// owns its templates, and the scene keeps owning the system.
    void ParticleSystemAddTemplate(std::string name, IParticleSystem* particleSystem) override;
    /// A new empty template and its API object.
    IParticleSystem* ParticleSystemCreateTemplate(std::string name, std::string resourceGroup) override;
    /// The template's API object (made when missing); null for an unknown name.
    IParticleSystem* ParticleSystemGetTemplate(std::string name) override;
    void ParticleSystemRemoveTemplate(IParticleSystem* particleSystem) override;
    void ParticleSystemRemoveTemplate(std::string name) override;
    void ParticleSystemRemoveAllTemplates() override;
    /// Every template in name order, API objects made when missing.
    std::vector<IParticleSystem*> ParticleSystemGetAllTemplates() override;
    /// The factories' names, in name order.
    std::vector<std::string> ParticleEmitterGetTypes() override;
    std::vector<std::string> ParticleAffectorGetTypes() override;
    std::vector<std::string> ParticleRendererGetTypes() override;

    /// An extended system made from a registered template; E_ALREADY_EXISTS for an
    /// unknown template or a taken name.
    IParticleSystemEx* ParticleSystemExAdd(std::string name, std::string templateName) override;
    void ParticleSystemExRemove(IParticleSystemEx* particleSystem) override;
    void ParticleSystemExRemove(std::string name) override;
    /// The system's API object, made when missing; E_ALREADY_EXISTS for an unknown name.
    IParticleSystemEx* ParticleSystemExGet(std::string name) override;
    /// Does nothing: the extended systems go with their scene.
    void ParticleSystemExRemoveAll() override;
    /// Always empty: the extended systems are reached by name only.
    std::vector<IParticleSystemEx*> ParticleSystemExGetAll() override;

    /// A new path; E_ALREADY_EXISTS "Path already present" for a taken name.
    IPath* PathAdd(std::string name, bool autoCalculateTangents) override;
    /// Code 6 "Path not found" for an unknown name.
    void PathRemove(std::string name) override;
    /// The API object the track's link holds (null for none); E_ALREADY_EXISTS
    /// "Path cannot be found" for an unknown name.
    IPath* PathGet(std::string name) override;

    // ---- static and instanced geometry, terrain and vegetation entries
    //      (GraphicsGeometry.cpp, GraphicsTerrain.cpp) ------------------------
    // Static geometries live in the scene manager, which offers no list of
    // them: the facade keeps its own, by name. Instanced geometries are
    // static geometries standing in (the renderer has no such batches).
    /// A new static geometry (the type is not used); Ogre's failures pass.
    IStaticGeometry* StaticGeometryAdd(std::string name, STATIC_GEOMETRY_TYPE type, bool castShadows) override;
    void StaticGeometryRemove(std::string name) override;
    IStaticGeometry* StaticGeometryGet(std::string name) override;
    /// The static geometries StaticGeometryAdd made, in name order.
    std::vector<IStaticGeometry*> StaticGeometryGetAll() override;
    bool HasStaticGeometry(std::string name) override;
    /// Not offered: null.
    IStaticGeometry* StaticGeometryGenerateRandom(std::string name, std::string meshName, std::string materialName,
                                                  unsigned int count, const TorvaneMath::CVector3& origin,
                                                  const TorvaneMath::CVector3& size,
                                                  const TorvaneMath::CVector3& upAxis,
                                                  const TorvaneMath::CVector3& scale, bool castShadows) override;
    /// Not offered: null.
    IStaticGeometry* StaticGeometryGenerateFromMeshTemplate(std::string name, std::string templateMeshName,
                                                            std::string meshName,
                                                            const TorvaneMath::CVector3& position,
                                                            const TorvaneMath::CVector3& scale,
                                                            const TorvaneMath::CVector3& upVector,
                                                            unsigned int useVertices, unsigned int density,
                                                            unsigned int alignToNormals,
                                                            unsigned int castShadows) override;
    void StaticGeometryBuildAll() override {}
    void StaticGeometryBuild(std::string) override {}
    void StaticGeometryAddMesh(std::string, std::string, std::string) override {}
    void StaticGeometryEnable(std::string) override {}
    IInstancedGeometry* InstancedGeometryAdd(std::string name, bool castShadows) override;
    void InstancedGeometryRemove(std::string name) override;
    /// Through the instanced-geometry manager; its failures pass.
    IInstancedGeometry* InstancedGeometryGenerateRandom(std::string name, std::string meshName,
                                                        std::string materialName, unsigned int count,
                                                        const TorvaneMath::CVector3& origin,
                                                        const TorvaneMath::CVector3& size,
                                                        const TorvaneMath::CVector3& upAxis,
                                                        const TorvaneMath::CVector3& scale, bool castShadows) override;
    IInstancedGeometry* InstancedGeometryGenerateFromMeshTemplate(std::string name, std::string templateMeshName,
                                                                  std::string meshName,
                                                                  const TorvaneMath::CVector3& position,
                                                                  const TorvaneMath::CVector3& scale,
                                                                  const TorvaneMath::CVector3& upVector,
                                                                  unsigned int useVertices, unsigned int density,
                                                                  unsigned int alignToNormals,
                                                                  unsigned int castShadows) override;
    IInstancedGeometry* InstancedGeometryGet(std::string name) override;
    /// Not offered: E_FEATURE_NOT_SUPPORTED.
    std::vector<IInstancedGeometry*> InstancedGeometryGetAll() override;
    /// Always false.
    bool HasInstancedGeometry(std::string) override { return false; }

    // The terrains manager keeps the terrains and brushes, the paged-geometry
    // manager the paged geometries and their loaders; the kit of the
    // application manager builds what they draw. A taken name is refused
    // before anything is made.
    /// Under the node, or under a new unsaved node "<name>#Terrain" below the root.
    ITerrain* TerrainAdd(std::string name, TorvaneMath::CVector2& size, std::string resourcePrefix,
                         TorvaneMath::CVector3& extents, INode* node) override;
    ITerrain* TerrainGet(std::string name) override;
    void TerrainRemove(std::string name) override;
    void TerrainRemoveAll() override;
    /// Shaped by the image file of the resource group "Custom".
    ITerrainBrush* TerrainAddBrush(std::string name, std::string imageFile, short width, short height) override;
    ITerrainBrush* TerrainAddBrush(std::string name, IImage* image, short width, short height) override;
    void TerrainRemoveBrush(ITerrainBrush* brush) override;
    void TerrainRemoveBrush(std::string name) override;
    void TerrainRemoveAllBrushes() override;
    ITerrainBrush* TerrainGetBrush(std::string name) override;
    bool HasBrush(std::string name) override;
    bool HasTerrain(std::string name) override;
    /// Makes no API objects: a terrain without one lists as null.
    std::vector<ITerrain*> TerrainGetAll() override;
    /// Makes no API objects: a brush without one lists as null.
    std::vector<ITerrainBrush*> TerrainBrushesGetAll() override;
    IPagedGeometry* PagedGeometryAdd(std::string name, ICamera* camera, short pageSize,
                                     TorvaneMath::CRectangle bounds) override;
    void PagedGeometryRemove(IPagedGeometry* pagedGeometry) override;
    void PagedGeometryRemove(std::string name) override;
    void PagedGeometryRemoveAll() override;
    IPagedGeometry* PagedGeometryGet(std::string name) override;
    IGrassLoader* PageLoaderAddGrassLoader(std::string name, IPagedGeometry* pagedGeometry,
                                           TorvaneMath::CRectangle bounds) override;
    ITreeLoader2D* PageLoaderAddTreeLoader2D(std::string name, IPagedGeometry* pagedGeometry,
                                             TorvaneMath::CRectangle bounds) override;
    ITreeLoader3D* PageLoaderAddTreeLoader3D(std::string name, IPagedGeometry* pagedGeometry,
                                             TorvaneMath::CRectangle bounds) override;
    void PageLoaderRemove(std::string name) override;
    void PageLoaderRemoveAll() override;
    /// Code 7 when the loader of that name places something else.
    IGrassLoader* PageLoaderGetGrassLoader(std::string name) override;
    ITreeLoader2D* PageLoaderGetTreeLoader2D(std::string name) override;
    ITreeLoader3D* PageLoaderGetTreeLoader3D(std::string name) override;

    // ---- render windows and viewports (GraphicsRenderWindows.cpp) ---------
    // The facade owns one API object per window it handed out, until the
    // window is removed here or the facade goes or detaches. Viewports link
    // through the side table; their objects drop the link when Ogre destroys
    // the viewport. Ogre's failures are E_ITEM_NOT_FOUND.
    /// The main window's object; null when the application has no window.
    IRenderWindow* RenderWindowGetMain() override;
    /// The object of the window of that name, null when none was handed out
    /// yet; E_ITEM_NOT_FOUND when no window has that name (a render texture's included).
    IRenderWindow* RenderWindowGet(std::string name) override;
    /// A new window and its object; a handle other than 0 is the X window to
    /// render into.
    IRenderWindow* RenderWindowAdd(std::string name, unsigned int width, unsigned int height, bool fullScreen,
                                   WindowHandle externalHandle, std::string border) override;
    /// Destroys the window and deletes its object; E_ITEM_NOT_FOUND for an object this
    /// facade did not hand out, E_INVALID_OPERATION for the main window, which the
    /// graphics thread renders into.
    void RenderWindowRemove(IRenderWindow* window) override;

    /// The viewport's object, made and linked when missing; null for null.
    /// Inside the context.
    IViewport* ViewportObject(Ogre::Viewport* viewport) override;
    /// Drops the viewport's link and its object: the viewport is going.
    void ForgetViewport(Ogre::Viewport* viewport) override { sideLinks->Forget(viewport); }
    /// The object of a target that belongs to a texture made for rendering
    /// into; null for any other target. Inside the context.
    IRenderTexture* RenderTextureObject(Ogre::RenderTarget* target) override;

private:
    /// The window objects handed out, by window; deletes them when it goes.
    struct CRenderWindowRegistry : Core::CCollection<Ogre::RenderWindow*, IRenderWindow>
    {
        CRenderWindowRegistry() = default;
        CRenderWindowRegistry(const CRenderWindowRegistry&) = delete;
        CRenderWindowRegistry& operator=(const CRenderWindowRegistry&) = delete;
        ~CRenderWindowRegistry() override { Release(); }
    };
    /// The registry's object for the window, made and added when missing.
    IRenderWindow* RegisteredWindow(Ogre::RenderWindow* window);

    /// Replaced on detach: the window objects go before Ogre does.
    std::unique_ptr<CRenderWindowRegistry> renderWindows = std::make_unique<CRenderWindowRegistry>();
    /// Lasts as long as the facade: viewports have no shared owner, their
    /// links hang on it and go with the viewports.
    std::shared_ptr<int> viewportsAlive = std::make_shared<int>(0);

public:
    // ---- render system and render queue (GraphicsRenderSystem.cpp) -------
    // Render systems, their capabilities, the render queue and its groups
    // carry no links of their own: their API objects hang in the side table,
    // one per object, until the facade lets go of Ogre.
    /// The scene's render queue; E_INVALID_OPERATION on failure.
    IRenderQueue* GetRenderQueue() override;
    /// The root's active render system (null when none is chosen); E_INVALID_OPERATION on failure.
    IRenderSystem* RenderSystemGet() override;
    /// Every render system the root offers, in its order; Ogre's failures pass.
    std::vector<IRenderSystem*> RenderSystemGetAll() override;

private:
    /// The API object of the render system (made and linked when missing).
    IRenderSystem* LinkedRenderSystem(Ogre::RenderSystem* system);
    /// Lasts as long as the facade: render systems and their capabilities
    /// live as long as the root, the render queue as long as the scene, and
    /// their links go when the facade lets go of Ogre.
    std::shared_ptr<int> renderBackEndAlive = std::make_shared<int>(0);

public:
    // ---- overlays and overlay elements (GraphicsOverlays.cpp) ---------------
    // The overlay manager keeps overlays and elements by name. Their API
    // objects hang in the side table, each link kept valid by a handle per
    // overlay or element: the element removals release them, the rest go
    // when the facade drops its links. Failures are E_ITEM_NOT_FOUND unless noted.
    /// A new overlay; a taken name is Ogre's refusal.
    IOverlay* OverlayAdd(const std::string& name) override;
    /// Code 5 "No overlay with the specified name registered to the system".
    IOverlay* OverlayGet(const std::string& name) override;
    /// A new element of that kind; E_ALREADY_EXISTS for a taken name.
    IOverlayTextAreaElement* CreateOverlayTextAreaElement(const std::string& name, bool isTemplate) override;
    IOverlayPanelElement* CreateOverlayPanelElement(const std::string& name, bool isTemplate) override;
    IOverlayBorderPanelElement* CreateOverlayBorderPanelElement(const std::string& name, bool isTemplate) override;
    /// Not supported: E_FEATURE_NOT_SUPPORTED.
    IOverlayElement* GetOverlayElement(const std::string& name, bool isTemplate) override;
    // Among the elements that are no templates (the flag is not read); an
    // element of another kind is E_ITEM_NOT_FOUND too.
    IOverlayContainer* GetOverlayContainer(const std::string& name, bool isTemplate) override;
    IOverlayTextAreaElement* GetOverlayTextAreaElement(const std::string& name, bool isTemplate) override;
    IOverlayPanelElement* GetOverlayPanelElement(const std::string& name, bool isTemplate) override;
    IOverlayBorderPanelElement* GetOverlayBorderPanelElement(const std::string& name, bool isTemplate) override;
    /// Releases the element's API objects, then destroys it.
    void DestroyOverlayElement(const std::string& name, bool isTemplate) override;
    /// Releases the API objects of the elements of that flag, then destroys them.
    void DestroyAllOverlayElements(bool isTemplate) override;

private:
    /// What an overlay handle is kept under: the overlay's name, or an
    /// element's name with its template flag (templates and instances have
    /// names of their own).
    enum OVERLAY_HANDLE_KIND
    {
        OHK_OVERLAY,
        OHK_ELEMENT,
        OHK_TEMPLATE_ELEMENT
    };
    typedef std::pair<OVERLAY_HANDLE_KIND, std::string> OverlayHandleKey;
    /// The handle of the overlay or element kept under `key`: a new one when
    /// the kept one stands for another object, whose API objects are then
    /// found stale.
    const std::shared_ptr<void>& OverlayHandle(const OverlayHandleKey& key, const void* object);
    /// The key of an element's handle.
    static OverlayHandleKey ElementKey(const std::string& name, bool isTemplate)
    {
        return OverlayHandleKey(isTemplate ? OHK_TEMPLATE_ELEMENT : OHK_ELEMENT, name);
    }
    /// Create-and-wrap of a new element of Ogre's type name `type` (class O), as W.
    template <class W, class O>
    W* CreateOverlayElement(const char* type, const std::string& name, bool isTemplate, const char* operation);
    /// Get-or-wrap of the overlay or element kept under `key`: its linked
    /// API object as interface I, or a new W.
    template <class I, class W, class O>
    I* LinkedOverlayObject(O* object, const OverlayHandleKey& key);
    /// Get-or-wrap of the instance element of that name as interface I (W
    /// when made); E_ITEM_NOT_FOUND when it is missing or not an Ogre O.
    template <class I, class W, class O>
    I* LinkedOverlayElement(const std::string& name, const char* operation);
    /// Drops the handle and the API objects of the element of that name going.
    void ForgetOverlayElement(const void* element, const std::string& name, bool isTemplate);

    /// No-op-deleting handles, by key: an entry lives until its element's
    /// removal or the facade's end.
    std::map<OverlayHandleKey, std::shared_ptr<void>> overlayHandles;

public:
    // ---- portals, anti-portals and zones (GraphicsZones.cpp) --------------
    // Only the zone scene manager has them: on any other scene manager every
    // operation is E_INVALID_OPERATION before anything happens. Ogre's failures are E_INVALID_OPERATION
    // except for PortalShow and the listings, which let them through.
    IPortal* PortalAdd(const std::string& name, int type) override;
    /// Releases the portal's API object, then destroys it.
    void PortalRemove(const std::string& name) override;
    void PortalRemove(IPortal* portal) override;
    IZone* ZoneAddFromMesh(const std::string& zoneType, const std::string& zoneName, INode* parentNode,
                           const std::string& fileName) override;
    void ZoneSetMesh(const std::string& zoneName, INode* parentNode, const std::string& fileName) override;
    void PortalEnableSky(bool enable) override;
    void ConnectPortalsToTargetZonesByLocation() override;
    void SetSkyZone(IZone* zone) override;
    IZone* ZoneAdd(const std::string& zoneType, const std::string& zoneName) override;
    /// Releases the zone's API object, then destroys the zone.
    void ZoneRemove(IZone* zone, bool destroySceneNodes) override;
    IZone* FindZoneForPoint(const TorvaneMath::CVector3& point) override;
    IZone* ZoneGetDefault() override;
    /// Null for a name the scene manager does not know.
    IZone* ZoneGet(const std::string& name) override;
    /// Null for a name the scene manager does not know.
    IPortal* PortalGet(const std::string& name) override;
    void PortalShow(bool show) override;
    bool PortalSetOption(const std::string& option, const void* value) override;
    bool PortalGetOption(const std::string& option, void* destination) override;
    /// In the scene manager's order (newest first).
    std::vector<IPortal*> PortalGetAll() override;
    /// In name order.
    std::vector<IZone*> ZoneGetAll() override;
    IAntiPortal* AntiPortalAdd(const std::string& name, int type) override;
    /// Releases the anti-portal's API object, then destroys it.
    void AntiPortalRemove(const std::string& name) override;
    void AntiPortalRemove(IAntiPortal* antiPortal) override;
    /// In the scene manager's order (newest first).
    std::vector<IAntiPortal*> AntiPortalGetAll() override;

    /// The zone's API object, for the portals and zones that hand zones out:
    /// the linked one while the scene still holds the zone it was made for,
    /// otherwise a new one, linked. Null for null. Use inside the context.
    IZone* LinkedZone(Ogre::PCZone* zone) override;

private:
    /// The zone scene manager; E_INVALID_OPERATION naming `operation` for any other.
    Ogre::PCZSceneManager& Zones(const char* operation) const;
    /// The zone's side link and its API object, made for `zone` (not yet linked).
    CZone* LinkZone(Ogre::PCZone* zone);

    /// Keys the zones' side links: zones are no shared objects, so their
    /// entries live until a removal forgets them or the facade detaches.
    std::shared_ptr<int> zonesAlive = std::make_shared<int>(0);

public:
    // ---- effect entries (GraphicsEffects.cpp) ------------------------------
    // The application manager keeps the effects: the HDR compositor and the
    // motion blur behind pointers (empty until created), the depth-of-field
    // manager, the camera-surface and water managers.
    /// The HDR compositor for the window and camera unless one exists; E_INVALID_OPERATION.
    /// Its chain is built by the first setting that shapes it.
    void HdrCreate(IRenderWindow* window, ICamera* camera) override;
    /// Deletes the compositor when there is one; E_INVALID_OPERATION.
    void HdrDestroy() override;
    bool HdrIsCreated() override;
    // Without a compositor the setters do nothing and the getters answer
    // 0 or false (the pass counts 1). The settings that shape the chain
    // rebuild it; the weights and the key are read every frame and do not.
    void HdrEnable(bool enable) override;
    void HdrSetToneMapper(HDR_TONE_MAPPER toneMapper) override;
    HDR_TONE_MAPPER HdrGetToneMapper() override;
    void HdrSetGlareType(HDR_GLARE_TYPE glareType) override;
    HDR_GLARE_TYPE HdrGetGlareType() override;
    void HdrSetStarType(HDR_STAR_TYPE starType) override;
    HDR_STAR_TYPE HdrGetStarType() override;
    void HdrSetStarPasses(short passes) override;
    short HdrGetStarPasses() override;
    void HdrSetGlarePasses(short passes) override;
    short HdrGetGlarePasses() override;
    void HdrSetAutoKeying(bool autoKeying) override;
    bool HdrGetAutoKeying() override;
    void HdrSetKey(float key) override;
    float HdrGetKey() override;
    void HdrSetLuminaceAdaptation(bool adaptation) override;
    bool HdrGetLuminaceAdaptation() override;
    void HdrSetAdaptationScale(float scale) override;
    float HdrGetAdaptationScale() override;
    void HdrSetGlareStrength(float strength) override;
    float HdrGetGlareStrength() override;
    void HdrSetStarStrength(float strength) override;
    float HdrGetStarStrength() override;

    /// Passed unchanged to the camera-surface manager; a taken name adds nothing.
    void CameraSurfaceAdd(std::string name, std::string parentNode, std::string camera, bool enabled,
                          TorvaneMath::CVector3 up, TorvaneMath::CVector3 normal, TorvaneMath::CVector3 size,
                          std::string material, TorvaneMath::CVector3 unused, TorvaneMath::CVector3 textureSize,
                          unsigned int tiling, TorvaneMath::CVector3 segments, bool mirror) override;
    /// An unknown name does nothing.
    void CameraSurfaceRemove(std::string name) override;
    void CameraSurfaceRemoveAll() override;
    /// A switched-on surface with refraction; its mesh instance is left out
    /// of scene saving (the surface rebuilds it). The water manager's
    /// failures pass (E_ALREADY_EXISTS for a taken name, 7 for a plane it cannot set).
    IFresnelSurface* FresnelSurfaceAdd(std::string name, std::string parentNode, std::string material,
                                       TorvaneMath::CVector3 textureSize, TorvaneMath::CVector3 planeSize,
                                       unsigned int tiling, TorvaneMath::CVector3 up,
                                       TorvaneMath::CVector3 normal) override;
    /// Code 6 for an unknown name; the surface's API object goes with it.
    void FresnelSurfaceRemove(std::string name) override;
    /// Code 7 "Fresnel surface invalid operation" for an unknown name.
    IFresnelSurface* GetFresnelSurface(std::string name) override;
    void FresnelSurfaceRemoveAll() override;

    // Reached only by code that holds the facade itself (not the interface).
    /// The motion blur for the window and camera unless one exists; render
    /// systems that cannot run it (GL) refuse it: E_INVALID_OPERATION.
    virtual void MotionBlurCreate(IRenderWindow* window, ICamera* camera, std::string name);
    /// Deletes the motion blur when there is one; E_INVALID_OPERATION.
    virtual void MotionBlurDestroy();
    virtual bool MotionBlurIsCreated();
    // Without a motion blur these do nothing and answer false.
    virtual void MotionBlurEnable(bool enable);
    virtual bool MotionBlurIsEnabled();
    virtual void MotionBlurAddMeshInstance(IMeshInstance* meshInstance);
    virtual void MotionBlurRemoveMeshInstance(IMeshInstance* meshInstance);
    virtual void MotionBlurRemoveAllMeshInstances();

    /// A new effect and lens on the viewport for the camera (the previous
    /// pair destroyed first); E_INVALID_OPERATION.
    virtual void DepthOfFieldCreate(IViewport* viewport, ICamera* camera);
    /// Code 7.
    virtual void DepthOfFieldDestroy();
    // Without an effect (never created, or destroyed) the operations below
    // do nothing and the getters answer 0 (false, a zero angle): there is
    // nothing to focus.
    /// Code 7.
    virtual void DepthOfFieldEnable(bool enable);
    virtual bool DepthOfFieldIsEnabled();
    /// Manual focus: only DepthOfFieldMoveFocus moves it.
    virtual void DepthOfFieldEnableWithFocusControl();
    /// Automatic focus on what lies ahead of the camera.
    virtual void DepthOfFieldEnableWithoutFocusControl();
    /// In manual focus: the focal distance grows by delta × 10 + 0.1.
    virtual void DepthOfFieldMoveFocus(float delta);
    /// The f-stop grows by delta × 5, within 0.5 … 12.
    virtual void DepthOfFieldChangeAperture(float delta);
    virtual float DepthOfFieldGetNearDepth();
    virtual float DepthOfFieldGetFocalDepth();
    virtual float DepthOfFieldGetFarDepth();
    virtual void DepthOfFieldSetFocalDepths(float nearDepth, float focalDepth, float farDepth);
    virtual float DepthOfFieldGetFarBlurCutoff();
    virtual void DepthOfFieldSetFarBlurCutoff(float cutoff);
    // The lens keeps its own limits and ties field of view to focal length.
    virtual void DepthOfFieldSetFrameSize(float size);
    virtual void DepthOfFieldSetFocalDistance(float distance);
    virtual void DepthOfFieldSetFocalLength(float length);
    virtual void DepthOfFieldSetFieldOfView(TorvaneMath::CRadian fieldOfView);
    virtual void DepthOfFieldSetFStop(float fStop);
    virtual float DepthOfFieldGetFrameSize();
    virtual float DepthOfFieldGetFocalDistance();
    virtual float DepthOfFieldGetFocalLength();
    virtual TorvaneMath::CRadian DepthOfFieldGetFieldOfView();
    virtual float DepthOfFieldGetFStop();
    virtual float DepthOfFieldGetHyperfocalLength();

    /// The scene manager draws every scene node's axes, or stops.
    virtual void SceneNodesShow(bool show);
    virtual bool SceneNodesGet();

private:
    /// The static and instanced geometries this facade made or found, by
    /// name; each handle keeps its geometry's side link valid until removed.
    struct CGeometryHandle
    {
        std::shared_ptr<Ogre::StaticGeometry> geometry;
        bool instanced = false;
    };
    /// The handle of `geometry` (a new one when it is not the one held).
    const std::shared_ptr<Ogre::StaticGeometry>& GeometryHandle(Ogre::StaticGeometry* geometry, bool instanced);
    /// Destroys the geometry of that name with its API object; code `code`.
    void DestroyGeometry(const std::string& name, Core::CCoreException::ERROR_CODE code, const char* operation);
    /// Wraps a geometry the instanced-geometry manager made.
    IInstancedGeometry* LinkedInstancedGeometry(Ogre::StaticGeometry* geometry);
    /// A new brush of that size shaped by the image, kept under the name.
    CTerrainBrush* AddBrush(const std::string& name, const Ogre::Image& image, short width, short height);
    /// The unsaved node "name#Terrain" under the scene root, for a terrain given none.
    INode* AddTerrainNode(const std::string& terrainName);
    /// Adds a page loader of that kind (L, the kit's class); E_INVALID_OPERATION with `refusal` when the
    /// name is taken.
    template <class L>
    L& AddPageLoader(const std::string& name, IPagedGeometry* pagedGeometry, const TorvaneMath::CRectangle& bounds,
                     int kind, const char* refusal, const char* operation);
    /// The loader of that name when it is of kit class L; E_INVALID_OPERATION with `refusal` otherwise.
    template <class L>
    L& LoaderOfKind(const std::string& name, const char* refusal, const char* operation);

    std::map<std::string, CGeometryHandle> geometries;

public:
    /// Forgets the manager before it goes: from then on the scene
    /// operations throw E_ITEM_NOT_FOUND and the context is the object's own section.
    /// The API objects linked through the side table go too: their Ogre
    /// objects go with the manager.
    /// Waits for the threads inside the render critical section to leave;
    /// the calling thread must not be inside it.
    void Detach();

    /// The API object itself is owned by the module, which deletes it.
    void ReleaseApiObject() override {}

    /// The scene property table every facade shares (scene files save and
    /// load the scene settings through it).
    static const Core::CPropertyTable& ClassProperties();

    /// The scene properties' values; the sky properties a scene file adds
    /// ("Enabled", the segment counts) are read from the renderer too.
    std::string GetPropertyValue(const std::string& name, Core::CPropertiesCollection* collection = nullptr) override;
    std::string GetPropertyValue(int index, Core::CPropertiesCollection* collection = nullptr) override;

    // ---- meshes (Mesh.cpp, SubMesh.cpp) -------------------------------------
    /// The links of the Ogre objects without user bindings, for the API
    /// objects that hand out such objects in turn (a mesh its sub-meshes).
    /// Use inside the context.
    Prismane::CApiSideLinks& GetSideLinks() override
    {
        WatchResources();
        return *sideLinks;
    }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override;

private:
    /// Drops everything that refers to Ogre's objects (the side links and
    /// their API objects, the triangle cache, the resource watch), inside
    /// the context, before the manager takes Ogre down.
    void ReleaseOgreLinks();

    /// The scene manager; throws E_ITEM_NOT_FOUND naming `operation` before
    /// the graphics are set up. Call inside the context.
    Ogre::SceneManager& Scene(const char* operation) const;
    /// Throws E_NOT_ENOUGH_MEMORY naming `operation` when the scene holds as
    /// many objects as the ceiling of scene objects allows. Call inside the context.
    void AdmitSceneObject(const char* operation);
    /// The manager; throws E_ITEM_NOT_FOUND naming `operation` once
    /// detached. Call inside the context.
    Prismane::CGraphicApplicationManager& Manager(const char* operation) const;
    /// Runs `work` inside the context; an Ogre failure leaves as code
    /// `code` naming the operation.
    template <class Work>
    auto Guarded(Core::CCoreException::ERROR_CODE code, const char* operation, Work work) -> decltype(work())
    {
        CHeldGraphicsContext held(this);
        return Prismane::TranslateOgreErrorsNaming(
            code, [operation] { return Core::ApiFunction(Prismane::kFacadeClass, operation); }, work);
    }

    /// Written by Detach only while it holds the render critical section,
    /// read only inside the context.
    Prismane::CGraphicApplicationManager* manager;
    /// The render section until Detach, the object's own after it.
    Prismane::CSwitchableSection context;
    /// The walks of the *GetUniqueName operations, resumed where they ended.
    std::unique_ptr<Prismane::CUniqueNames> uniqueNames = std::make_unique<Prismane::CUniqueNames>();
    /// Shared with the API objects it hands out; emptied when it goes.
    FacadeRef facadeRef;
    /// The links of the Ogre objects without user bindings (resources).
    std::unique_ptr<Prismane::CApiSideLinks> sideLinks = std::make_unique<Prismane::CApiSideLinks>();
};

}

#endif
