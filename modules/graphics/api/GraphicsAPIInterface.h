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

#include <Core/Interface.h>
#include <Core/os/CriticalSection.h>
#include <TorvaneApi/Graphics.h>

#include "ApiSideLinks.h"
#include "OgreErrors.h"
#include "Wrapper.h"
#include "UniqueNames.h"

#include <atomic>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Prismane
{
class CGraphicApplicationManager;
}

namespace Ogre
{
class SceneManager;
}

namespace TorvaneApi
{

class CGraphicsAPIInterface : public Core::CInterface, public IGraphicsInterface
{
public:
    CGraphicsAPIInterface(Prismane::CGraphicApplicationManager* manager, Core::Os::CCriticalSection* context);
    /// Its API objects that outlive it (their Ogre objects still there) stop
    /// naming it.
    ~CGraphicsAPIInterface() override;

    /// The cell the API objects it hands out find it through.
    const FacadeRef& GetFacadeRef() const { return facadeRef; }

    /// Enters the current context (the render critical section while
    /// attached), re-entrantly.
    void EnterContext() override;
    /// Leaves the context EnterContext entered.
    void LeaveContext() override;
    /// The current context; a caller that enters it directly must not
    /// outlive the attachment (EnterContext is safe across Detach).
    Core::Os::CCriticalSection* GetCriticalSection() override { return context.load(); }

    /// Registers a frame callback; a taken id throws code 6, and code 5
    /// once detached.
    void FrameCallbackAdd(int id, Core::ICallback* callback) override;
    /// Removes a frame callback; no frame calls it once this returns. An
    /// unknown id throws code 5.
    void FrameCallbackRemove(int id) override;

    // ---- registries of nodes, cameras, lights, mesh instances and manual
    //      objects (GraphicsSceneRegistries.cpp) ---------------------------
    // The scene manager keeps the objects by name; a name it does not know
    // fails with code 5, as do Ogre's refusals, except where noted.
    /// "SceneRoot" gives the scene's root node.
    INode* NodeGet(std::string name) override;
    /// A new node with no parent ("SceneRoot": the root); code 6 on failure.
    INode* NodeAdd(std::string name) override;
    INode* NodeAddAsChild(std::string name, std::string parentName) override;
    /// The root cannot be removed (code 5).
    void NodeRemove(INode* node) override;
    void NodeRemove(std::string name) override;
    /// Every node below the root (detached ones stay); code 7 on failure.
    void NodeRemoveAll() override;
    std::vector<INode*> NodeGetAll() override;
    bool HasNode(std::string name) override;

    /// "MainCamera" wraps the start-up camera anew; code 6 on failure.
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

    /// A new light with attenuation range 10, constant 1, no falloff; code 6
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

    /// An instance of the mesh; code 6 on failure.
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
    void BillboardSetRemove(IBillboardSet* billboardSet) override;
    void BillboardChainRemove(IBillboardChain* billboardChain) override;
    void RibbonTrailRemove(IRibbonTrail* ribbonTrail) override;
    void ParticleSystemRemove(IParticleSystem* particleSystem) override;
    std::vector<IParticleSystem*> ParticleSystemGetAll() override;

    // ---- animation collections (GraphicsAnimations.cpp) --------------------
    // A collection has one API object however it is reached (here or through
    // its mesh instance); the collection owns it. The manager's failures
    // (code 6 registered already, code 5 not registered) pass unchanged.
    /// The collection of the registered instance; null, and nothing
    /// registered, when its entity has no animation states.
    IAnimationsCollection* AnimationRegisterMeshInstance(IMeshInstance* meshInstance) override;
    void AnimationUnregisterMeshInstance(IMeshInstance* meshInstance) override;
    void AnimationUnregisterAllMeshInstances() override;
    IAnimationsCollection* AnimationGetCollection(IMeshInstance* meshInstance) override;
    bool AnimationIsMeshInstanceRegistered(IMeshInstance* meshInstance) override;
    /// The scene manager's animations in its order (by name), each with its API object.
    std::vector<IAnimation*> AnimationGetAll() override;

private:
    /// Lasts as long as the facade: the side links of the scene manager's
    /// own animations, which have no shared owner to outlive, hang on it.
    std::shared_ptr<int> sceneAnimationsAlive = std::make_shared<int>(0);

public:

    // ---- planes (GraphicsPlanes.cpp) ---------------------------------------
    /// A plane with a zero normal and distance; code 7 "Cannot create plane"
    /// on any failure, like the other forms.
    IPlane* PlaneAdd() override;
    /// The plane through the point with that normal.
    IPlane* PlaneAdd(const TorvaneMath::CVector3& normal, const TorvaneMath::CVector3& point) override;
    /// The plane through the three points.
    IPlane* PlaneAdd(const TorvaneMath::CVector3& point1, const TorvaneMath::CVector3& point2,
                     const TorvaneMath::CVector3& point3) override;
    /// The plane with that normal, `distance` from the origin along it (d = -distance).
    IPlane* PlaneAdd(const TorvaneMath::CVector3& normal, float distance) override;
    /// Deletes a plane this facade added; code 7 "Cannot delete plane" for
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
    /// number, inside the context; any failure is code 7 "Cannot create plane".
    template <class MakeValue>
    IPlane* AddPlane(MakeValue makeValue);

    /// Deletes the planes left when the facade goes.
    std::unique_ptr<CPlaneRegistry> planes = std::make_unique<CPlaneRegistry>();

public:
    // ---- shadow camera setups (GraphicsShadowCameraSetups.cpp) -------------
    // Each makes a new setup with Ogre's defaults and hands it to the scene
    // manager (or the light); Ogre then owns it and, through it, the API
    // object returned, which goes when Ogre drops the setup. Ogre's failures
    // pass untranslated; a plane or light of another kind is code 5.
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

    /// Forgets the manager before it goes: from then on the scene
    /// operations throw code 5 and the context is the object's own section.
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
    Prismane::CApiSideLinks& GetSideLinks() { return *sideLinks; }

protected:
    const Core::CPropertyTable* _GetPropertyTable() const override;

private:
    /// The scene manager; throws CCoreException 5 naming `operation` before
    /// the graphics are set up. Call inside the context.
    Ogre::SceneManager& Scene(const char* operation) const;
    /// The manager; throws CCoreException 5 naming `operation` once
    /// detached. Call inside the context.
    Prismane::CGraphicApplicationManager& Manager(const char* operation) const;
    /// Runs `work` inside the context; an Ogre failure leaves as code
    /// `code` naming the operation.
    template <class Work>
    auto Guarded(int code, const char* operation, Work work) -> decltype(work())
    {
        CHeldGraphicsContext held(this);
        return Prismane::TranslateOgreErrorsNaming(
            code, [operation] { return std::string("TorvaneApi::CGraphicsAPIInterface::") + operation; }, work);
    }

    /// Written by Detach only while it holds the render critical section,
    /// read only inside the context.
    Prismane::CGraphicApplicationManager* manager;
    std::atomic<Core::Os::CCriticalSection*> context;
    /// Threads between reading `context` and checking it again in
    /// EnterContext: Detach waits for them before the old section may go.
    std::atomic<int> entering;
    Core::Os::CCriticalSection ownContext;
    /// The walks of the *GetUniqueName operations, resumed where they ended.
    std::unique_ptr<Prismane::CUniqueNames> uniqueNames = std::make_unique<Prismane::CUniqueNames>();
    /// Shared with the API objects it hands out; emptied when it goes.
    FacadeRef facadeRef;
    /// The links of the Ogre objects without user bindings (resources).
    std::unique_ptr<Prismane::CApiSideLinks> sideLinks = std::make_unique<Prismane::CApiSideLinks>();
};

}

#endif
