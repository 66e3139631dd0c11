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
#include "Wrapper.h"
#include "UniqueNames.h"

#include <atomic>
#include <memory>
#include <string>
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

    INode* NodeGet(std::string name) override;
    INode* NodeAdd(std::string name) override;

    void CameraRemove(ICamera* camera) override;
    void LightRemove(ILight* light) override;
    void NodeRemove(INode* node) override;
    void BillboardSetRemove(IBillboardSet* billboardSet) override;
    void BillboardChainRemove(IBillboardChain* billboardChain) override;
    void RibbonTrailRemove(IRibbonTrail* ribbonTrail) override;
    void MeshInstanceRemove(IMeshInstance* meshInstance) override;
    void ParticleSystemRemove(IParticleSystem* particleSystem) override;

    std::vector<IParticleSystem*> ParticleSystemGetAll() override;
    std::vector<IMeshInstance*> MeshInstanceGetAll() override;

    /// Registers a frame callback; a taken id throws code 6, and code 5
    /// once detached.
    void FrameCallbackAdd(int id, Core::ICallback* callback) override;
    /// Removes a frame callback; no frame calls it once this returns. An
    /// unknown id throws code 5.
    void FrameCallbackRemove(int id) override;

    // ---- registries of nodes, cameras, lights, mesh instances and manual
    //      objects (GraphicsSceneRegistries.cpp) ---------------------------

    // ---- planes (GraphicsPlanes.cpp) ---------------------------------------

    // ---- shadow camera setups (GraphicsShadowCameraSetups.cpp) -------------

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

protected:
    const Core::CPropertyTable* _GetPropertyTable() const override;

private:
    /// The scene manager; throws CCoreException 5 naming `operation` before
    /// the graphics are set up. Call inside the context.
    Ogre::SceneManager& Scene(const char* operation) const;
    /// The manager; throws CCoreException 5 naming `operation` once
    /// detached. Call inside the context.
    Prismane::CGraphicApplicationManager& Manager(const char* operation) const;
    /// Runs `work` inside the context, turning Ogre's failures into code 5.
    template <class Work>
    auto Guarded(const char* operation, Work work) -> decltype(work());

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
