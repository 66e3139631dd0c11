/*
 * Carries the facade's calls for HDR, camera and Fresnel surfaces, motion blur, depth of field and
 * the scene-node display to the objects that do the work. A call reaches its effect through
 * Manager, or the scene through Scene, and small helper templates deal with an effect that is
 * absent. The HDR setters share one helper that stores a value and, where the value shapes the
 * compositor chain, rebuilds it. Depth of field is spread over a manager, an effect and a lens,
 * and the last two are tested for separately. An effect should be created before it is configured,
 * because a setter called earlier has no effect object to store into.
 */
#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/bridge/ValueLimits.h"
#include "graphics/objects/Camera.h"
#include "graphics/objects/FresnelSurface.h"
#include "graphics/objects/MeshInstance.h"
#include "graphics/objects/RenderWindow.h"
#include "graphics/objects/Viewport.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/effects/DOFLens.h"
#include "graphics/effects/DepthOfFieldEffect.h"
#include "graphics/effects/HDRCompositor.h"
#include "graphics/effects/PixelMotionBlur.h"

#include <OGRE/OgreSceneManager.h>

#include <Core/ApiError.h>
#include <Core/ValueGuard.h>

// The effects belong to the application manager; these entries reach them
// under the render section. An effect that does not exist makes its
// setters do nothing and its getters answer a neutral value. Numbers a
// script passes are checked first, whether or not the effect exists.

namespace TorvaneApi
{

namespace
{

/// The function a refused argument of an effect operation names.
std::string EffectOperation(const char* operation) { return Core::ApiFunction(Prismane::kFacadeClass, operation); }

/// Refuses a vector with a part that is not finite.
void CheckEffectVector(const TorvaneMath::CVector3& vector, const char* operation)
{
    // Tests the three parts one by one, so a single NaN or infinity is enough to refuse the
    // vector.
    for (const float part : {vector.x, vector.y, vector.z})
        Core::ValueGuard::CheckFinite(part, EffectOperation(operation));
}

/// Refuses a surface's render texture size (x by y pixels) of no pixels or
/// above the largest texture.
void CheckSurfaceTextureSize(const TorvaneMath::CVector3& size, const char* operation)
{
    // The same range applies to both sides: 0.5 by 256 is refused because of x alone, although y
    // is fine. A texture has two sides, so z is not looked at.
    const auto side = Core::ValueGuard::Between(1.0, static_cast<double>(Prismane::Limits::kMaxTextureSize));
    Core::ValueGuard::CheckFinite(size.x, EffectOperation(operation), side);
    Core::ValueGuard::CheckFinite(size.y, EffectOperation(operation), side);
}

/// Refuses an effect setting that is not finite.
void CheckEffectNumber(float value, const char* operation)
{
    // Zero and negative numbers pass, because no range is given; what is refused is NaN and
    // infinity.
    Core::ValueGuard::CheckFinite(value, EffectOperation(operation));
}

/// Applies `store` to the compositor when there is one, then rebuilds its
/// chain when the setting shapes it.
template <class Store>
void StoreHdrSetting(Prismane::CHDRCompositor* hdr, bool rebuild, Store store)
{
    // The value is dropped, not kept for later: a compositor created afterwards does not learn of
    // it.
    if (hdr == nullptr)
        return;
    // The store has to come before Create, which would otherwise build the chain from the old
    // setting. The old value is not compared, so setting the same value again still rebuilds.
    store(*hdr);
    if (rebuild)
        hdr->Create();
}

/// The value `read` gives of the compositor, or `absent` without one.
template <class Value, class Read>
Value ReadHdrSetting(const Prismane::CHDRCompositor* hdr, Value absent, Read read)
{
    // The type of `absent` decides the return type, and the cast brings what `read` gives to it:
    // short(1) makes the pass getters return short, even if the compositor's own getter is wider.
    return hdr != nullptr ? static_cast<Value>(read(*hdr)) : absent;
}

// These two name the `rebuild` argument of StoreHdrSetting at its call sites. A new setting that
// changes which passes or materials the chain consists of needs `rebuilds`, or the running chain
// keeps its old shape.
const bool rebuilds = true;
const bool readPerFrame = false;

}

// ---- HDR --------------------------------------------------------------------

void CGraphicsAPIInterface::HdrCreate(IRenderWindow* window, ICamera* camera)
{
    // Both API objects are unwrapped to their Ogre objects before CreateHdrEffect runs, so a null
    // or foreign window or camera stops the call before any effect is made.
    Guarded(Core::E_INVALID_OPERATION, "HdrCreate", [&] {
        Manager("HdrCreate").CreateHdrEffect(Prismane::OgreObjectOf<CRenderWindow>(window, "HdrCreate"),
                                             Prismane::OgreObjectOf<CCamera>(camera, "HdrCreate"));
    });
}

void CGraphicsAPIInterface::HdrDestroy()
{
    Guarded(Core::E_INVALID_OPERATION, "HdrDestroy", [&] { Manager("HdrDestroy").DestroyHdrEffect(); });
}

bool CGraphicsAPIInterface::HdrIsCreated()
{
    CHeldGraphicsContext held(this);
    // This is the way to tell a missing effect from a real setting, since the getters below answer
    // an ordinary value in both cases.
    return Manager("HdrIsCreated").GetHdrEffect() != nullptr;
}

void CGraphicsAPIInterface::HdrEnable(bool enable)
{
    CHeldGraphicsContext held(this);
    // Switches an existing compositor on or off without destroying it, so its settings survive;
    // without one the call passes silently.
    if (Prismane::CHDRCompositor* hdr = Manager("HdrEnable").GetHdrEffect())
        hdr->Enable(enable);
}

void CGraphicsAPIInterface::HdrSetToneMapper(HDR_TONE_MAPPER toneMapper)
{
    CHeldGraphicsContext held(this);
    StoreHdrSetting(Manager("HdrSetToneMapper").GetHdrEffect(), rebuilds,
                    [&](Prismane::CHDRCompositor& hdr) { hdr.SetToneMapper(toneMapper); });
}

HDR_TONE_MAPPER CGraphicsAPIInterface::HdrGetToneMapper()
{
    CHeldGraphicsContext held(this);
    // With no compositor the answer is the enumerator of value 0, which a compositor can also
    // report.
    return ReadHdrSetting(Manager("HdrGetToneMapper").GetHdrEffect(), HDR_TONE_MAPPER(0),
                          [](const Prismane::CHDRCompositor& hdr) { return hdr.GetToneMapper(); });
}

void CGraphicsAPIInterface::HdrSetGlareType(HDR_GLARE_TYPE glareType)
{
    CHeldGraphicsContext held(this);
    StoreHdrSetting(Manager("HdrSetGlareType").GetHdrEffect(), rebuilds,
                    [&](Prismane::CHDRCompositor& hdr) { hdr.SetGlareType(glareType); });
}

HDR_GLARE_TYPE CGraphicsAPIInterface::HdrGetGlareType()
{
    CHeldGraphicsContext held(this);
    return ReadHdrSetting(Manager("HdrGetGlareType").GetHdrEffect(), HDR_GLARE_TYPE(0),
                          [](const Prismane::CHDRCompositor& hdr) { return hdr.GetGlareType(); });
}

void CGraphicsAPIInterface::HdrSetStarType(HDR_STAR_TYPE starType)
{
    CHeldGraphicsContext held(this);
    StoreHdrSetting(Manager("HdrSetStarType").GetHdrEffect(), rebuilds,
                    [&](Prismane::CHDRCompositor& hdr) { hdr.SetStarType(starType); });
}

HDR_STAR_TYPE CGraphicsAPIInterface::HdrGetStarType()
{
    CHeldGraphicsContext held(this);
    return ReadHdrSetting(Manager("HdrGetStarType").GetHdrEffect(), HDR_STAR_TYPE(0),
                          [](const Prismane::CHDRCompositor& hdr) { return hdr.GetStarType(); });
}

// The lower bound of the check is the smallest short, so it refuses nothing: -5 is accepted and
// handed to the compositor, while a count above kMaxHdrPasses throws.
void CGraphicsAPIInterface::HdrSetStarPasses(short passes)
{
    // Below 1 builds one pass, as it always has.
    Core::ValueGuard::CheckCount(passes, Prismane::Limits::kMaxHdrPasses, EffectOperation("HdrSetStarPasses"), -32768);
    // The count is checked before the context is held, so a refused call never waits for a frame
    // in progress.
    CHeldGraphicsContext held(this);
    StoreHdrSetting(Manager("HdrSetStarPasses").GetHdrEffect(), rebuilds,
                    [&](Prismane::CHDRCompositor& hdr) { hdr.SetStarPasses(passes); });
}

short CGraphicsAPIInterface::HdrGetStarPasses()
{
    CHeldGraphicsContext held(this);
    // Answers 1 without a compositor, not 0 like most numeric getters here, matching the smallest
    // number of passes that is ever built.
    return ReadHdrSetting(Manager("HdrGetStarPasses").GetHdrEffect(), short(1),
                          [](const Prismane::CHDRCompositor& hdr) { return hdr.GetStarPasses(); });
}

void CGraphicsAPIInterface::HdrSetGlarePasses(short passes)
{
    // Below 1 builds one pass, as it always has.
    Core::ValueGuard::CheckCount(passes, Prismane::Limits::kMaxHdrPasses, EffectOperation("HdrSetGlarePasses"), -32768);
    CHeldGraphicsContext held(this);
    StoreHdrSetting(Manager("HdrSetGlarePasses").GetHdrEffect(), rebuilds,
                    [&](Prismane::CHDRCompositor& hdr) { hdr.SetGlarePasses(passes); });
}

short CGraphicsAPIInterface::HdrGetGlarePasses()
{
    CHeldGraphicsContext held(this);
    return ReadHdrSetting(Manager("HdrGetGlarePasses").GetHdrEffect(), short(1),
                          [](const Prismane::CHDRCompositor& hdr) { return hdr.GetGlarePasses(); });
}

void CGraphicsAPIInterface::HdrSetAutoKeying(bool autoKeying)
{
    CHeldGraphicsContext held(this);
    // Rebuilds the chain, whereas the key itself in HdrSetKey is taken up without a rebuild.
    StoreHdrSetting(Manager("HdrSetAutoKeying").GetHdrEffect(), rebuilds,
                    [&](Prismane::CHDRCompositor& hdr) { hdr.SetAutoKeying(autoKeying); });
}

bool CGraphicsAPIInterface::HdrGetAutoKeying()
{
    CHeldGraphicsContext held(this);
    return ReadHdrSetting(Manager("HdrGetAutoKeying").GetHdrEffect(), false,
                          [](const Prismane::CHDRCompositor& hdr) { return hdr.GetAutoKeying(); });
}

void CGraphicsAPIInterface::HdrSetKey(float key)
{
    CheckEffectNumber(key, "HdrSetKey");
    CHeldGraphicsContext held(this);
    // Stored without rebuilding, so a script can change the key often, for example to animate it,
    // without the chain being made anew.
    StoreHdrSetting(Manager("HdrSetKey").GetHdrEffect(), readPerFrame,
                    [&](Prismane::CHDRCompositor& hdr) { hdr.SetKey(key); });
}

float CGraphicsAPIInterface::HdrGetKey()
{
    CHeldGraphicsContext held(this);
    return ReadHdrSetting(Manager("HdrGetKey").GetHdrEffect(), 0.0f,
                          [](const Prismane::CHDRCompositor& hdr) { return hdr.GetKey(); });
}

void CGraphicsAPIInterface::HdrSetLuminaceAdaptation(bool adaptation)
{
    CHeldGraphicsContext held(this);
    // The public name is spelled `Luminace` while the compositor's method is spelled `Luminance`;
    // a search for one spelling misses the other.
    StoreHdrSetting(Manager("HdrSetLuminaceAdaptation").GetHdrEffect(), rebuilds,
                    [&](Prismane::CHDRCompositor& hdr) { hdr.SetLuminanceAdaptation(adaptation); });
}

bool CGraphicsAPIInterface::HdrGetLuminaceAdaptation()
{
    CHeldGraphicsContext held(this);
    return ReadHdrSetting(Manager("HdrGetLuminaceAdaptation").GetHdrEffect(), false,
                          [](const Prismane::CHDRCompositor& hdr) { return hdr.GetLuminanceAdaptation(); });
}

void CGraphicsAPIInterface::HdrSetAdaptationScale(float scale)
{
    CheckEffectNumber(scale, "HdrSetAdaptationScale");
    CHeldGraphicsContext held(this);
    // Changes a number the existing chain works with, so unlike switching adaptation on or off it
    // needs no rebuild.
    StoreHdrSetting(Manager("HdrSetAdaptationScale").GetHdrEffect(), readPerFrame,
                    [&](Prismane::CHDRCompositor& hdr) { hdr.SetAdaptationScale(scale); });
}

float CGraphicsAPIInterface::HdrGetAdaptationScale()
{
    CHeldGraphicsContext held(this);
    return ReadHdrSetting(Manager("HdrGetAdaptationScale").GetHdrEffect(), 0.0f,
                          [](const Prismane::CHDRCompositor& hdr) { return hdr.GetAdaptationScale(); });
}

void CGraphicsAPIInterface::HdrSetGlareStrength(float strength)
{
    CheckEffectNumber(strength, "HdrSetGlareStrength");
    CHeldGraphicsContext held(this);
    // Strength changes without a rebuild; the glare type and the number of glare passes are the
    // settings that need one.
    StoreHdrSetting(Manager("HdrSetGlareStrength").GetHdrEffect(), readPerFrame,
                    [&](Prismane::CHDRCompositor& hdr) { hdr.SetGlareStrength(strength); });
}

float CGraphicsAPIInterface::HdrGetGlareStrength()
{
    CHeldGraphicsContext held(this);
    return ReadHdrSetting(Manager("HdrGetGlareStrength").GetHdrEffect(), 0.0f,
                          [](const Prismane::CHDRCompositor& hdr) { return hdr.GetGlareStrength(); });
}

void CGraphicsAPIInterface::HdrSetStarStrength(float strength)
{
    CheckEffectNumber(strength, "HdrSetStarStrength");
    CHeldGraphicsContext held(this);
    StoreHdrSetting(Manager("HdrSetStarStrength").GetHdrEffect(), readPerFrame,
                    [&](Prismane::CHDRCompositor& hdr) { hdr.SetStarStrength(strength); });
}

float CGraphicsAPIInterface::HdrGetStarStrength()
{
    CHeldGraphicsContext held(this);
    return ReadHdrSetting(Manager("HdrGetStarStrength").GetHdrEffect(), 0.0f,
                          [](const Prismane::CHDRCompositor& hdr) { return hdr.GetStarStrength(); });
}

// ---- camera and Fresnel surfaces ---------------------------------------------

void CGraphicsAPIInterface::CameraSurfaceAdd(std::string name, std::string parentNode, std::string camera,
                                             bool enabled, TorvaneMath::CVector3 up, TorvaneMath::CVector3 normal,
                                             TorvaneMath::CVector3 size, std::string material,
                                             TorvaneMath::CVector3 unused, TorvaneMath::CVector3 textureSize,
                                             unsigned int tiling, TorvaneMath::CVector3 segments, bool mirror)
{
    // Pointers in the list avoid copying five vectors. The texture size is left out because it
    // gets the stricter check below, and the vector named `unused` is included because it is still
    // passed on.
    for (const TorvaneMath::CVector3* vector : {&up, &normal, &size, &unused, &segments})
        CheckEffectVector(*vector, "CameraSurfaceAdd");
    CheckSurfaceTextureSize(textureSize, "CameraSurfaceAdd");
    // The vector and texture checks are done by now, so an argument they refuse cannot leave a
    // half-made surface behind.
    CHeldGraphicsContext held(this);
    Manager("CameraSurfaceAdd")
        .GetCameraSurfacesManager()
        .AddCameraSurface(name, parentNode, camera, enabled ? 1 : 0, Prismane::ToOgre(up), Prismane::ToOgre(normal),
                          Prismane::ToOgre(size), material, Prismane::ToOgre(unused), Prismane::ToOgre(textureSize),
                          tiling, Prismane::ToOgre(segments), mirror);
}

void CGraphicsAPIInterface::CameraSurfaceRemove(std::string name)
{
    CHeldGraphicsContext held(this);
    // The surfaces are kept by name in their manager, so the name given to CameraSurfaceAdd is the
    // handle for removal.
    Manager("CameraSurfaceRemove").GetCameraSurfacesManager().ReleaseCameraSurface(name);
}

void CGraphicsAPIInterface::CameraSurfaceRemoveAll()
{
    CHeldGraphicsContext held(this);
    Manager("CameraSurfaceRemoveAll").GetCameraSurfacesManager().Release();
}

// Builds the surface, keeps its plane entity out of saved scenes, then makes the API object and
// ties it to the surface. Null is a possible result, so callers have to test for it.
IFresnelSurface* CGraphicsAPIInterface::FresnelSurfaceAdd(std::string name, std::string parentNode,
                                                          std::string material, TorvaneMath::CVector3 textureSize,
                                                          TorvaneMath::CVector3 planeSize, unsigned int tiling,
                                                          TorvaneMath::CVector3 up, TorvaneMath::CVector3 normal)
{
    for (const TorvaneMath::CVector3* vector : {&planeSize, &up, &normal})
        CheckEffectVector(*vector, "FresnelSurfaceAdd");
    // The texture size must be a real pixel size on both sides, while the plane size only has to
    // be finite, since it is measured in world units.
    CheckSurfaceTextureSize(textureSize, "FresnelSurfaceAdd");
    CHeldGraphicsContext held(this);
    Prismane::CWaterSurface* surface = Manager("FresnelSurfaceAdd")
                                           .GetWaterManager()
                                           .AddWaterSurface(name, parentNode, material, true,
                                                            Prismane::ToOgre(textureSize), Prismane::ToOgre(planeSize),
                                                            tiling, Prismane::ToOgre(up), Prismane::ToOgre(normal),
                                                            Ogre::Vector3(10.0f, 10.0f, 0.0f), true);
    // A water manager not yet set up for a scene makes nothing.
    if (surface == nullptr)
        return nullptr;
    // The surface makes its plane entity again when it is built: a saved
    // copy would come back as a second, stray entity.
    MeshInstanceGet(name)->SetSerializable(false);
    // The wrapper is made only once a surface exists, and the surface is what remembers it from
    // here on.
    CFresnelSurface* wrapper = new CFresnelSurface(surface, facadeRef);
    // GetFresnelSurface reads this link back; without it the surface would be found but answered
    // with null.
    surface->SetInterface(wrapper);
    return wrapper;
}

void CGraphicsAPIInterface::FresnelSurfaceRemove(std::string name)
{
    CHeldGraphicsContext held(this);
    Manager("FresnelSurfaceRemove").GetWaterManager().ReleaseWaterSurface(name);
}

IFresnelSurface* CGraphicsAPIInterface::GetFresnelSurface(std::string name)
{
    // Separates two cases that both leave `api` null: a surface without an API object returns
    // null, while no surface at all, or a failure during the lookup, ends in the exception below.
    bool found = false;
    IFresnelSurface* api = nullptr;
    try
    {
        CHeldGraphicsContext held(this);
        if (Prismane::CWaterSurface* surface = Manager("GetFresnelSurface").GetWaterManager().GetWaterSurface(name))
        {
            found = true;
            api = dynamic_cast<IFresnelSurface*>(surface->GetInterface());
        }
    }
    catch (...)
    {
        // Whatever failed on the way, callers learn only that there is no such surface.
    }
    // Thrown outside the try block, because the catch-all above would swallow it. The graphics
    // context has been released by this point as well.
    if (!found)
        Prismane::ThrowFacadeError(Core::E_INVALID_OPERATION, "Fresnel surface invalid operation", "GetFresnelSurface",
                                   __LINE__);
    return api;
}

void CGraphicsAPIInterface::FresnelSurfaceRemoveAll()
{
    CHeldGraphicsContext held(this);
    Manager("FresnelSurfaceRemoveAll").GetWaterManager().Release();
}

// ---- motion blur --------------------------------------------------------------

void CGraphicsAPIInterface::MotionBlurCreate(IRenderWindow* window, ICamera* camera, std::string name)
{
    // The window and camera are API objects and are unwrapped first; the name is passed through as
    // it is.
    Guarded(Core::E_INVALID_OPERATION, "MotionBlurCreate", [&] {
        Manager("MotionBlurCreate")
            .CreateMotionBlurEffect(Prismane::OgreObjectOf<CRenderWindow>(window, "MotionBlurCreate"),
                                    Prismane::OgreObjectOf<CCamera>(camera, "MotionBlurCreate"), name);
    });
}

void CGraphicsAPIInterface::MotionBlurDestroy()
{
    Guarded(Core::E_INVALID_OPERATION, "MotionBlurDestroy",
            [&] { Manager("MotionBlurDestroy").DestroyMotionBlurEffect(); });
}

bool CGraphicsAPIInterface::MotionBlurIsCreated()
{
    CHeldGraphicsContext held(this);
    return Manager("MotionBlurIsCreated").GetMotionBlurEffect() != nullptr;
}

void CGraphicsAPIInterface::MotionBlurEnable(bool enable)
{
    CHeldGraphicsContext held(this);
    // Without an effect the request is not remembered, so enabling has to come after
    // MotionBlurCreate.
    if (Ogre::PixelMotionBlur* blur = Manager("MotionBlurEnable").GetMotionBlurEffect())
        blur->setEnabled(enable);
}

bool CGraphicsAPIInterface::MotionBlurIsEnabled()
{
    CHeldGraphicsContext held(this);
    const Ogre::PixelMotionBlur* blur = Manager("MotionBlurIsEnabled").GetMotionBlurEffect();
    // False means either that there is no effect or that it is switched off; MotionBlurIsCreated
    // tells the two apart.
    return blur != nullptr && blur->getEnabled();
}

void CGraphicsAPIInterface::MotionBlurAddMeshInstance(IMeshInstance* meshInstance)
{
    CHeldGraphicsContext held(this);
    // The mesh instance is unwrapped only when the effect exists. Without one, even a null or
    // foreign object passes unnoticed, unlike in MotionBlurCreate.
    if (Ogre::PixelMotionBlur* blur = Manager("MotionBlurAddMeshInstance").GetMotionBlurEffect())
        blur->registerEntity(Prismane::OgreObjectOf<CMeshInstance>(meshInstance, "MotionBlurAddMeshInstance"));
}

void CGraphicsAPIInterface::MotionBlurRemoveMeshInstance(IMeshInstance* meshInstance)
{
    CHeldGraphicsContext held(this);
    // The same Ogre entity that was registered has to be given here, which holds as long as the
    // API object still stands for it.
    if (Ogre::PixelMotionBlur* blur = Manager("MotionBlurRemoveMeshInstance").GetMotionBlurEffect())
        blur->unregisterEntity(Prismane::OgreObjectOf<CMeshInstance>(meshInstance, "MotionBlurRemoveMeshInstance"));
}

void CGraphicsAPIInterface::MotionBlurRemoveAllMeshInstances()
{
    CHeldGraphicsContext held(this);
    // Empties the effect's list of entities but leaves the effect itself in place and enabled as
    // it was.
    if (Ogre::PixelMotionBlur* blur = Manager("MotionBlurRemoveAllMeshInstances").GetMotionBlurEffect())
        blur->unregisterAllEntities();
}

// ---- depth of field -------------------------------------------------------------

namespace
{

/// The effect's value `read` gives, 0 without an effect.
template <class Read>
float ReadDofEffect(const Prismane::CDOFManager& dof, Read read)
{
    // GetEffect is read twice, which relies on the caller holding the graphics context so that the
    // effect cannot go away between the test and the use.
    return dof.GetEffect() != nullptr ? read(*dof.GetEffect()) : 0.0f;
}

/// The lens's value `read` gives, 0 without a lens.
template <class Read>
float ReadDofLens(const Prismane::CDOFManager& dof, Read read)
{
    // The lens is tested on its own rather than inferred from the effect, so each helper depends
    // only on the object it reads.
    return dof.GetLens() != nullptr ? read(*dof.GetLens()) : 0.0f;
}

/// Applies `change` to the lens when there is one.
template <class Change>
void ChangeDofLens(Prismane::CDOFManager& dof, Change change)
{
    // Like the HDR helper it drops the change when there is nothing to apply it to, but there is
    // no rebuild step.
    if (dof.GetLens() != nullptr)
        change(*dof.GetLens());
}

/// Switches the effect on or off when there is one.
void EnableDofEffect(Prismane::CDOFManager& dof, bool enable)
{
    if (dof.GetEffect() != nullptr)
        dof.GetEffect()->SetEnabled(enable);
}

}

void CGraphicsAPIInterface::DepthOfFieldCreate(IViewport* viewport, ICamera* camera)
{
    Guarded(Core::E_INVALID_OPERATION, "DepthOfFieldCreate", [&] {
        // The depth-of-field manager exists before the effect does: it is fetched first and then
        // told to create from the scene, the viewport and the camera.
        Manager("DepthOfFieldCreate")
            .GetDOFManager()
            .Create(&Scene("DepthOfFieldCreate"), Prismane::OgreObjectOf<CViewport>(viewport, "DepthOfFieldCreate"),
                    Prismane::OgreObjectOf<CCamera>(camera, "DepthOfFieldCreate"));
    });
}

void CGraphicsAPIInterface::DepthOfFieldDestroy()
{
    Guarded(Core::E_INVALID_OPERATION, "DepthOfFieldDestroy",
            [&] { Manager("DepthOfFieldDestroy").GetDOFManager().Destroy(); });
}

void CGraphicsAPIInterface::DepthOfFieldEnable(bool enable)
{
    // Leaves the focus mode alone; the two calls with and without focus control choose a mode as
    // well.
    Guarded(Core::E_INVALID_OPERATION, "DepthOfFieldEnable",
            [&] { EnableDofEffect(Manager("DepthOfFieldEnable").GetDOFManager(), enable); });
}

bool CGraphicsAPIInterface::DepthOfFieldIsEnabled()
{
    CHeldGraphicsContext held(this);
    const Prismane::DepthOfFieldEffect* effect = Manager("DepthOfFieldIsEnabled").GetDOFManager().GetEffect();
    return effect != nullptr && effect->GetEnabled();
}

void CGraphicsAPIInterface::DepthOfFieldEnableWithFocusControl()
{
    CHeldGraphicsContext held(this);
    Prismane::CDOFManager& dof = Manager("DepthOfFieldEnableWithFocusControl").GetDOFManager();
    // The mode is set before the effect is switched on, and both happen under one hold of the
    // context, so no frame rendered through the facade sees the effect enabled with the old mode.
    // The mode belongs to the manager and is therefore set even when there is no effect.
    dof.SetFocusMode(Prismane::CDOFManager::FOCUS_MANUAL);
    EnableDofEffect(dof, true);
}

void CGraphicsAPIInterface::DepthOfFieldEnableWithoutFocusControl()
{
    CHeldGraphicsContext held(this);
    Prismane::CDOFManager& dof = Manager("DepthOfFieldEnableWithoutFocusControl").GetDOFManager();
    // Hands focusing back to the manager. The order matters here as it does for manual focus.
    dof.SetFocusMode(Prismane::CDOFManager::FOCUS_AUTOMATIC);
    EnableDofEffect(dof, true);
}

void CGraphicsAPIInterface::DepthOfFieldMoveFocus(float delta)
{
    CheckEffectNumber(delta, "DepthOfFieldMoveFocus");
    CHeldGraphicsContext held(this);
    // The argument is a change, not a position; DepthOfFieldSetFocalDistance sets an absolute
    // value on the lens instead.
    Manager("DepthOfFieldMoveFocus").GetDOFManager().ChangeFocusDistance(delta);
}

void CGraphicsAPIInterface::DepthOfFieldChangeAperture(float delta)
{
    CheckEffectNumber(delta, "DepthOfFieldChangeAperture");
    CHeldGraphicsContext held(this);
    // The delta is applied to the f-stop, not to the width of the opening. In optics a larger
    // f-number means a smaller opening and so a deeper sharp zone, which makes the sign easy to
    // get backwards.
    Manager("DepthOfFieldChangeAperture").GetDOFManager().ChangeFStop(delta);
}

float CGraphicsAPIInterface::DepthOfFieldGetNearDepth()
{
    CHeldGraphicsContext held(this);
    // Zero can be a real depth or the sign of a missing effect, and the same holds for the focal
    // and far depths.
    return ReadDofEffect(Manager("DepthOfFieldGetNearDepth").GetDOFManager(),
                         [](const Prismane::DepthOfFieldEffect& effect) { return effect.GetNearDepth(); });
}

float CGraphicsAPIInterface::DepthOfFieldGetFocalDepth()
{
    CHeldGraphicsContext held(this);
    return ReadDofEffect(Manager("DepthOfFieldGetFocalDepth").GetDOFManager(),
                         [](const Prismane::DepthOfFieldEffect& effect) { return effect.GetFocalDepth(); });
}

float CGraphicsAPIInterface::DepthOfFieldGetFarDepth()
{
    CHeldGraphicsContext held(this);
    return ReadDofEffect(Manager("DepthOfFieldGetFarDepth").GetDOFManager(),
                         [](const Prismane::DepthOfFieldEffect& effect) { return effect.GetFarDepth(); });
}

void CGraphicsAPIInterface::DepthOfFieldSetFocalDepths(float nearDepth, float focalDepth, float farDepth)
{
    CHeldGraphicsContext held(this);
    // The three depths go in together under one hold of the context, so a getter on another thread
    // cannot see a new near depth beside an old far one.
    if (Prismane::DepthOfFieldEffect* effect = Manager("DepthOfFieldSetFocalDepths").GetDOFManager().GetEffect())
        effect->SetDepths(nearDepth, focalDepth, farDepth);
}

float CGraphicsAPIInterface::DepthOfFieldGetFarBlurCutoff()
{
    CHeldGraphicsContext held(this);
    // The public name says far blur, while the effect calls the value just its blur cutoff; getter
    // and setter reach the same one.
    return ReadDofEffect(Manager("DepthOfFieldGetFarBlurCutoff").GetDOFManager(),
                         [](const Prismane::DepthOfFieldEffect& effect) { return effect.GetBlurCutoff(); });
}

void CGraphicsAPIInterface::DepthOfFieldSetFarBlurCutoff(float cutoff)
{
    CHeldGraphicsContext held(this);
    if (Prismane::DepthOfFieldEffect* effect = Manager("DepthOfFieldSetFarBlurCutoff").GetDOFManager().GetEffect())
        effect->SetBlurCutoff(cutoff);
}

void CGraphicsAPIInterface::DepthOfFieldSetFrameSize(float size)
{
    CHeldGraphicsContext held(this);
    // From here on the setters work on the lens, not on the effect, so they depend on GetLens and
    // not on GetEffect.
    ChangeDofLens(Manager("DepthOfFieldSetFrameSize").GetDOFManager(),
                  [size](Prismane::CDOFLens& lens) { lens.SetFrameSize(size); });
}

void CGraphicsAPIInterface::DepthOfFieldSetFocalDistance(float distance)
{
    CHeldGraphicsContext held(this);
    // Focal distance in the public name is the lens's focus distance, that is how far away the
    // sharp plane lies. It is not the focal length, which is a property of the lens itself and has
    // its own setter.
    ChangeDofLens(Manager("DepthOfFieldSetFocalDistance").GetDOFManager(),
                  [distance](Prismane::CDOFLens& lens) { lens.SetFocusDistance(distance); });
}

void CGraphicsAPIInterface::DepthOfFieldSetFocalLength(float length)
{
    CHeldGraphicsContext held(this);
    ChangeDofLens(Manager("DepthOfFieldSetFocalLength").GetDOFManager(),
                  [length](Prismane::CDOFLens& lens) { lens.SetFocalLength(length); });
}

void CGraphicsAPIInterface::DepthOfFieldSetFieldOfView(TorvaneMath::CRadian fieldOfView)
{
    CHeldGraphicsContext held(this);
    // The lens takes a bare float in radians, so the unit is settled here: 60 degrees arrives as
    // about 1.047.
    ChangeDofLens(Manager("DepthOfFieldSetFieldOfView").GetDOFManager(),
                  [fieldOfView](Prismane::CDOFLens& lens) { lens.SetFieldOfView(fieldOfView.valueRadians()); });
}

void CGraphicsAPIInterface::DepthOfFieldSetFStop(float fStop)
{
    CHeldGraphicsContext held(this);
    // Sets the f-number outright, where DepthOfFieldChangeAperture shifts the current one.
    ChangeDofLens(Manager("DepthOfFieldSetFStop").GetDOFManager(),
                  [fStop](Prismane::CDOFLens& lens) { lens.SetFStop(fStop); });
}

float CGraphicsAPIInterface::DepthOfFieldGetFrameSize()
{
    CHeldGraphicsContext held(this);
    return ReadDofLens(Manager("DepthOfFieldGetFrameSize").GetDOFManager(),
                       [](const Prismane::CDOFLens& lens) { return lens.GetFrameSize(); });
}

float CGraphicsAPIInterface::DepthOfFieldGetFocalDistance()
{
    CHeldGraphicsContext held(this);
    return ReadDofLens(Manager("DepthOfFieldGetFocalDistance").GetDOFManager(),
                       [](const Prismane::CDOFLens& lens) { return lens.GetFocusDistance(); });
}

float CGraphicsAPIInterface::DepthOfFieldGetFocalLength()
{
    CHeldGraphicsContext held(this);
    return ReadDofLens(Manager("DepthOfFieldGetFocalLength").GetDOFManager(),
                       [](const Prismane::CDOFLens& lens) { return lens.GetFocalLength(); });
}

TorvaneMath::CRadian CGraphicsAPIInterface::DepthOfFieldGetFieldOfView()
{
    CHeldGraphicsContext held(this);
    // The bare radians from the lens are wrapped again, mirroring the setter; without a lens the
    // result is an angle of 0.
    return TorvaneMath::CRadian(ReadDofLens(Manager("DepthOfFieldGetFieldOfView").GetDOFManager(),
                                            [](const Prismane::CDOFLens& lens) { return lens.GetFieldOfView(); }));
}

float CGraphicsAPIInterface::DepthOfFieldGetFStop()
{
    CHeldGraphicsContext held(this);
    return ReadDofLens(Manager("DepthOfFieldGetFStop").GetDOFManager(),
                       [](const Prismane::CDOFLens& lens) { return lens.GetFStop(); });
}

float CGraphicsAPIInterface::DepthOfFieldGetHyperfocalLength()
{
    CHeldGraphicsContext held(this);
    // Has no setter, as the value follows from the lens. In optics, focusing at this distance
    // keeps everything from half of it to infinity acceptably sharp: for 8 units, from 4 units
    // onwards.
    return ReadDofLens(Manager("DepthOfFieldGetHyperfocalLength").GetDOFManager(),
                       [](const Prismane::CDOFLens& lens) { return lens.GetHyperfocalDistance(); });
}

// ---- scene-node display ------------------------------------------------------------

void CGraphicsAPIInterface::SceneNodesShow(bool show)
{
    CHeldGraphicsContext held(this);
    // A debug display switched for the whole scene manager rather than per node, so it shows up in
    // whatever view draws this scene.
    Scene("SceneNodesShow").setDisplaySceneNodes(show);
}

bool CGraphicsAPIInterface::SceneNodesGet()
{
    CHeldGraphicsContext held(this);
    return Scene("SceneNodesGet").getDisplaySceneNodes();
}

}
