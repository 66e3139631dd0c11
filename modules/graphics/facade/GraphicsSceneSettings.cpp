/*
 * Applies scene-wide settings to Ogre: ambient light, sky, fog and shadows go to the scene manager
 * that Scene() returns, shading and lighting to the render system, and vertical sync to the render
 * window. Setters refuse bad numbers before they construct a CHeldGraphicsContext, so a refused
 * call leaves the scene as it was. Getters hold the context and read the value back from Ogre,
 * with no copy kept here. Enumeration values outside the known set raise no error: an unknown fog
 * mode turns fog off, while an unknown shadow technique or shading type leaves the current setting
 * in place.
 */
#include "graphics/bridge/OgreValues.h"
#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/ValueLimits.h"
#include "graphics/objects/Plane.h"
#include "graphics/objects/Texture.h"

#include "graphics/application/GraphicApplicationManager.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreRenderSystem.h>
#include <OGRE/OgreRenderWindow.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>

#include <string>

// The scene settings reach the renderer unchanged: the API's enumerations
// carry the renderer's own numbers. The renderer's failures pass to the
// caller as they are. Numbers a script passes are checked first: the
// renderer takes a NaN colour or distance without a word and draws garbage,
// and shadow texture counts and sizes make it allocate.

namespace TorvaneApi
{

namespace
{

using Prismane::FromOgre;
using Prismane::ToOgre;
namespace Guard = Core::ValueGuard;

/// The function a refused argument of a scene setting names.
std::string SettingOperation(const char* operation) { return Core::ApiFunction(Prismane::kFacadeClass, operation); }

/// Refuses a colour with a part that is not finite.
void CheckColourParts(const CColourValue& colour, const char* operation)
{
    // Alpha is checked like the other three parts, even where a getter later ignores it. The
    // refusal names the API function, not the part that failed.
    for (const float part : {colour.r, colour.g, colour.b, colour.a})
        Guard::CheckFinite(part, SettingOperation(operation));
}

/// Refuses a shadow texture count the renderer would allocate without limit.
void CheckShadowTextureCount(long long count, const char* operation)
{
    // The count arrives as long long, so both the short and the unsigned short of the callers
    // widen without changing value before they are compared.
    Guard::CheckCount(count, Prismane::Limits::kMaxShadowTextureCount, SettingOperation(operation));
}

/// Refuses a shadow texture side of no pixels or above the largest texture.
void CheckShadowTextureSize(long long size, const char* operation)
{
    // The trailing 1 is the lowest size allowed: 0 is refused, 1 passes.
    Guard::CheckCount(size, Prismane::Limits::kMaxTextureSize, SettingOperation(operation), 1);
}

/// Refuses sky mesh segments the renderer cannot build or would build without limit.
void CheckSkySegments(int xSegments, int ySegments, const char* operation)
{
    // Each axis needs at least one segment. The axes are checked one after the other, so when both
    // are wrong the refusal is for x.
    Guard::CheckCount(xSegments, Prismane::Limits::kMaxSkySegments, SettingOperation(operation), 1);
    Guard::CheckCount(ySegments, Prismane::Limits::kMaxSkySegments, SettingOperation(operation), 1);
}

/// The techniques the renderer knows; others would leave it in a state no
/// scene file can name.
bool IsShadowTechnique(int technique)
{
    // Ogre builds these values from flags, so they have gaps and a test against a lowest and
    // highest value would let bad ones in. For example, texture (0x20) plus additive (0x01) gives
    // 0x21, and the integrated flag (0x04) makes it 0x25; 0x20 alone lies between valid values but
    // names no technique and ends in the default case.
    switch (technique)
    {
    case Ogre::SHADOWTYPE_NONE:
    case Ogre::SHADOWTYPE_STENCIL_ADDITIVE:
    case Ogre::SHADOWTYPE_STENCIL_MODULATIVE:
    case Ogre::SHADOWTYPE_TEXTURE_ADDITIVE:
    case Ogre::SHADOWTYPE_TEXTURE_MODULATIVE:
    case Ogre::SHADOWTYPE_TEXTURE_ADDITIVE_INTEGRATED:
    case Ogre::SHADOWTYPE_TEXTURE_MODULATIVE_INTEGRATED:
        return true;
    default:
        return false;
    }
}

/// The render system of the manager's root; E_ITEM_NOT_FOUND before one is chosen.
Ogre::RenderSystem& RenderSystemOf(const Prismane::CGraphicApplicationManager& manager, const char* operation)
{
    // The root is tested before it is asked for its render system, since a root can exist with no
    // render system chosen yet. Both cases give the caller the same error.
    Ogre::Root* root = manager.GetRoot();
    if (root == nullptr || root->getRenderSystem() == nullptr)
        Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "The graphics are not set up", operation, __LINE__);
    return *root->getRenderSystem();
}

/// The main render window; E_ITEM_NOT_FOUND before it is open.
Ogre::RenderWindow& WindowOf(const Prismane::CGraphicApplicationManager& manager, const char* operation)
{
    // The window is separate from the root and render system, so vertical sync needs its own test
    // here and cannot rely on RenderSystemOf.
    Ogre::RenderWindow* window = manager.GetWindow();
    if (window == nullptr)
        Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "The graphics are not set up", operation, __LINE__);
    return *window;
}

// The names must match the renderer's exactly. A misspelt one would look just like a renderer that
// makes no such objects, because the failed lookup is swallowed below and the rest of the marking
// is skipped.
const char* const kSkyBoxMeshes[] = {
    "SceneManagerSkyBoxPlane_Front", "SceneManagerSkyBoxPlane_Back", "SceneManagerSkyBoxPlane_Left",
    "SceneManagerSkyBoxPlane_Right", "SceneManagerSkyBoxPlane_Down", "SceneManagerSkyBoxPlane_Up"};

/// Scene files must never store the renderer's own sky geometry. Renderers
/// that keep it private make no such objects: the first lookup fails and
/// ends the marking, which is not an error.
void MarkSkyGeometryNotSerializable(IGraphicsInterface& graphics)
{
    // One try block covers both loops, so the first failure skips everything after it, including
    // the mesh instances. Only the module's own exceptions and Ogre's are swallowed; anything
    // else, such as std::bad_alloc, still reaches the caller.
    try
    {
        for (const char* mesh : kSkyBoxMeshes)
            graphics.MeshGetByName(mesh)->SetSerializable(false);
        // The instances are numbered, not named by side: the loop asks for
        // SceneManagerSkyBoxPlane0 to SceneManagerSkyBoxPlane5, one for each of the six meshes
        // above.
        for (int plane = 0; plane < 6; ++plane)
            graphics.MeshInstanceGet("SceneManagerSkyBoxPlane" + std::to_string(plane))->SetSerializable(false);
    }
    catch (const Core::CCoreException&)
    {
    }
    catch (const Ogre::Exception&)
    {
    }
}

}

void CGraphicsAPIInterface::AmbientLightSet(CColourValue& colour)
{
    // The check runs before the context is taken and before Scene() is asked for, so a bad colour
    // is reported as such even when there is no scene to set it on.
    CheckColourParts(colour, "AmbientLightSet");
    CHeldGraphicsContext held(this);
    Scene("AmbientLightSet").setAmbientLight(ToOgre(colour));
}

CColourValue CGraphicsAPIInterface::AmbientLightGet()
{
    CHeldGraphicsContext held(this);
    CColourValue colour = FromOgre(Scene("AmbientLightGet").getAmbientLight());
    // Ambient alpha is not read back: a colour set as (0.2, 0.2, 0.2, 0.5) returns as (0.2, 0.2,
    // 0.2, 1). The fog and shadow colour getters pass on the alpha Ogre holds.
    colour.a = 1.0f;
    return colour;
}

// Whether the file means anything depends on the kind of scene manager in use. Ogre's generic one
// has no world geometry and throws, and that exception leaves this method untranslated.
void CGraphicsAPIInterface::WorldGeometrySet(std::string file)
{
    CHeldGraphicsContext held(this);
    Scene("WorldGeometrySet").setWorldGeometry(file);
}

// The numbers are checked whatever enable says, so switching the sky box off still takes a
// positive distance and a valid orientation; a call with enable false and distance 0 is refused.
void CGraphicsAPIInterface::SkyBoxSet(bool enable, const std::string& material, float distance, bool drawFirst,
                                      const TorvaneMath::CQuaternion& orientation)
{
    Guard::CheckFinite(distance, SettingOperation("SkyBoxSet"), Guard::Positive());
    // The parts go in as w, x, y, z. All four have the same type, so a swapped pair would compile
    // without a warning.
    Guard::CheckQuaternion(orientation.w, orientation.x, orientation.y, orientation.z, SettingOperation("SkyBoxSet"));
    CHeldGraphicsContext held(this);
    Scene("SkyBoxSet").setSkyBox(enable, material, distance, drawFirst, ToOgre(orientation), Ogre::RGN_DEFAULT);
    // This has to follow setSkyBox, which is what creates the geometry to be marked. It runs on
    // each call, so geometry that Ogre rebuilds is marked again.
    MarkSkyGeometryNotSerializable(*this);
}

void CGraphicsAPIInterface::SkyPlaneSet(bool enable, IPlane* plane, const std::string& material, float scale,
                                        float tiling, bool drawFirst, float bow, int xSegments, int ySegments)
{
    // The cast gives null for a null plane and for an IPlane implemented elsewhere, so the one
    // test below covers both. It comes first because GetOgrePlane() is needed even when enable is
    // false.
    const CPlane* held = dynamic_cast<const CPlane*>(plane);
    if (held == nullptr)
        Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "Not a plane of the graphics module", "SkyPlaneSet",
                                   __LINE__);
    Guard::CheckFinite(scale, SettingOperation("SkyPlaneSet"), Guard::Positive());
    // Zero is allowed for tiling and bow but not for scale. A bow of 0 is a flat plane; larger
    // values curve it, and then the segment counts decide how smooth the curve looks.
    Guard::CheckFinite(tiling, SettingOperation("SkyPlaneSet"), Guard::NotNegative());
    Guard::CheckFinite(bow, SettingOperation("SkyPlaneSet"), Guard::NotNegative());
    CheckSkySegments(xSegments, ySegments, "SkyPlaneSet");
    // The plane already uses the name held, so the context has a longer name here than in the
    // other methods. It must stay a named object: a temporary would be gone at the end of this
    // statement, before Ogre is called.
    CHeldGraphicsContext heldContext(this);
    Scene("SkyPlaneSet")
        .setSkyPlane(enable, held->GetOgrePlane(), material, scale, tiling, drawFirst, bow, xSegments, ySegments,
                     Ogre::RGN_DEFAULT);
}

void CGraphicsAPIInterface::SkyDomeSet(bool enable, const std::string& material, float curvature, float tiling,
                                       float distance, bool drawFirst, const TorvaneMath::CQuaternion& orientation,
                                       int xSegments, int ySegments, int ySegmentsKeep)
{
    // The full function name is built once for the direct checks. CheckSkySegments takes the bare
    // name instead and builds the full one itself.
    const std::string function = SettingOperation("SkyDomeSet");
    Guard::CheckFinite(curvature, function, Guard::Positive());
    Guard::CheckFinite(tiling, function, Guard::NotNegative());
    Guard::CheckFinite(distance, function, Guard::Positive());
    Guard::CheckQuaternion(orientation.w, orientation.x, orientation.y, orientation.z, function);
    // This must come before the check of ySegmentsKeep, which takes ySegments as its upper bound.
    // With 16 segments, keep values from -1 to 16 pass and 17 is refused.
    CheckSkySegments(xSegments, ySegments, "SkyDomeSet");
    // -1 keeps every row of segments.
    Guard::CheckCount(ySegmentsKeep, ySegments, function, -1);
    CHeldGraphicsContext held(this);
    Scene("SkyDomeSet")
        .setSkyDome(enable, material, curvature, tiling, distance, drawFirst, ToOgre(orientation), xSegments,
                    ySegments, ySegmentsKeep, Ogre::RGN_DEFAULT);
}

void CGraphicsAPIInterface::FogSet(FOG_MODE mode, CColourValue colour, float density, float linearStart,
                                   float linearEnd)
{
    CheckColourParts(colour, "FogSet");
    // GL refuses a negative density; the linear ends may lie anywhere.
    Guard::CheckFinite(density, SettingOperation("FogSet"), Guard::NotNegative());
    // Start and end only have to be finite. They are not compared with each other, and they are
    // checked for every mode although only linear fog uses them.
    Guard::CheckFinite(linearStart, SettingOperation("FogSet"));
    Guard::CheckFinite(linearEnd, SettingOperation("FogSet"));
    // An unknown mode is not refused but becomes FOG_NONE, so passing 7 switches existing fog off.
    // The mode goes through int so that it can be compared with Ogre's own enumeration.
    const int known = static_cast<int>(mode);
    const Ogre::FogMode fog = known >= Ogre::FOG_NONE && known <= Ogre::FOG_LINEAR
                                  ? static_cast<Ogre::FogMode>(known)
                                  : Ogre::FOG_NONE;
    CHeldGraphicsContext held(this);
    Scene("FogSet").setFog(fog, ToOgre(colour), density, linearStart, linearEnd);
}

FOG_MODE CGraphicsAPIInterface::FogGetMode()
{
    CHeldGraphicsContext held(this);
    const int mode = Scene("FogGetMode").getFogMode();
    // The range starts at FOG_EXP because FOG_NONE is already the fallback: both no fog and a mode
    // the API cannot name come back as none.
    return static_cast<FOG_MODE>(mode >= Ogre::FOG_EXP && mode <= Ogre::FOG_LINEAR ? mode : Ogre::FOG_NONE);
}

CColourValue CGraphicsAPIInterface::FogGetColour()
{
    CHeldGraphicsContext held(this);
    return FromOgre(Scene("FogGetColour").getFogColour());
}

// Ogre stores density, start and end whatever the mode, so these getters return the last values
// set even while fog is off or in a mode that does not use them.
float CGraphicsAPIInterface::FogGetDensity()
{
    CHeldGraphicsContext held(this);
    return Scene("FogGetDensity").getFogDensity();
}

float CGraphicsAPIInterface::FogGetStart()
{
    CHeldGraphicsContext held(this);
    return Scene("FogGetStart").getFogStart();
}

float CGraphicsAPIInterface::FogGetEnd()
{
    CHeldGraphicsContext held(this);
    return Scene("FogGetEnd").getFogEnd();
}

void CGraphicsAPIInterface::BoundingBoxesShow(bool show)
{
    CHeldGraphicsContext held(this);
    Scene("BoundingBoxesShow").showBoundingBoxes(show);
}

bool CGraphicsAPIInterface::BoundingBoxesGet()
{
    CHeldGraphicsContext held(this);
    return Scene("BoundingBoxesGet").getShowBoundingBoxes();
}

void CGraphicsAPIInterface::ShadowsSetTechnique(SHADOW_TECHNIQUE technique)
{
    // An unknown technique is dropped silently and the current one stays. A caller who needs to
    // know whether the change took effect can compare with ShadowsGetTechnique.
    if (!IsShadowTechnique(technique))
        return;
    CHeldGraphicsContext held(this);
    Scene("ShadowsSetTechnique").setShadowTechnique(static_cast<Ogre::ShadowTechnique>(technique));
}

SHADOW_TECHNIQUE CGraphicsAPIInterface::ShadowsGetTechnique()
{
    CHeldGraphicsContext held(this);
    const int technique = Scene("ShadowsGetTechnique").getShadowTechnique();
    // The same test guards the way back, so the caller is never handed a value outside the
    // techniques listed in IsShadowTechnique.
    return static_cast<SHADOW_TECHNIQUE>(IsShadowTechnique(technique) ? technique : Ogre::SHADOWTYPE_NONE);
}

void CGraphicsAPIInterface::ShadowsSetDebug(bool debug)
{
    CHeldGraphicsContext held(this);
    Scene("ShadowsSetDebug").setShowDebugShadows(debug);
}

bool CGraphicsAPIInterface::ShadowsGetDebug()
{
    CHeldGraphicsContext held(this);
    return Scene("ShadowsGetDebug").getShowDebugShadows();
}

// Ogre uses this colour with the modulative techniques, which darken the finished scene; additive
// ones leave out the light instead and do not need it.
void CGraphicsAPIInterface::ShadowsSetColour(CColourValue& colour)
{
    CheckColourParts(colour, "ShadowsSetColour");
    CHeldGraphicsContext held(this);
    Scene("ShadowsSetColour").setShadowColour(ToOgre(colour));
}

CColourValue CGraphicsAPIInterface::ShadowsGetColour()
{
    CHeldGraphicsContext held(this);
    return FromOgre(Scene("ShadowsGetColour").getShadowColour());
}

void CGraphicsAPIInterface::ShadowsSetDirectionalLightExtrusionDistance(float distance)
{
    // This matters for stencil shadows, where a directional light has no position or range from
    // which Ogre could work out how far to extrude the shadow volume.
    Guard::CheckFinite(distance, SettingOperation("ShadowsSetDirectionalLightExtrusionDistance"),
                       Guard::NotNegative());
    CHeldGraphicsContext held(this);
    Scene("ShadowsSetDirectionalLightExtrusionDistance").setShadowDirectionalLightExtrusionDistance(distance);
}

float CGraphicsAPIInterface::ShadowsGetDirectionalLightExtrusionDistance()
{
    CHeldGraphicsContext held(this);
    return Scene("ShadowsGetDirectionalLightExtrusionDistance").getShadowDirectionalLightExtrusionDistance();
}

// 0 is no far distance at all.
void CGraphicsAPIInterface::ShadowsSetFarDistance(float distance)
{
    // Infinity is refused along with NaN, so 0 is the way to ask for no limit.
    Guard::CheckFinite(distance, SettingOperation("ShadowsSetFarDistance"), Guard::NotNegative());
    CHeldGraphicsContext held(this);
    Scene("ShadowsSetFarDistance").setShadowFarDistance(distance);
}

float CGraphicsAPIInterface::ShadowsGetFarDistance()
{
    CHeldGraphicsContext held(this);
    return Scene("ShadowsGetFarDistance").getShadowFarDistance();
}

// Callers pass the size as a real; the renderer takes its whole part.
void CGraphicsAPIInterface::ShadowsSetTextureSize(short, float size)
{
    // The range is checked on the real value, before the cast, because converting a float that
    // does not fit an unsigned short is undefined. 512.7 becomes 512, and 0.9 is refused instead
    // of turning into 0 pixels.
    Guard::CheckFinite(size, SettingOperation("ShadowsSetTextureSize"),
                       Guard::Between(1.0, static_cast<double>(Prismane::Limits::kMaxTextureSize)));
    const auto pixels = static_cast<unsigned short>(size);
    CHeldGraphicsContext held(this);
    Scene("ShadowsSetTextureSize").setShadowTextureSize(pixels);
}

ITexture* CGraphicsAPIInterface::ShadowGetTexture(short index)
{
    CHeldGraphicsContext held(this);
    Ogre::SceneManager& scene = Scene("ShadowGetTexture");
    // The scene is fetched outside this wrapper, so only the index check and the texture fetch run
    // under it. The test for a negative index comes first, since -1 cast to size_t would become a
    // huge number; with 3 textures, 0 to 2 pass.
    return Prismane::TranslateOgreErrors(
        Core::E_ITEM_NOT_FOUND, "TorvaneApi::CGraphicsAPIInterface::ShadowGetTexture", [&] {
            // Ogre asserts on an index past the last shadow texture.
            if (index < 0 || static_cast<size_t>(index) >= scene.getShadowTextureConfigList().size())
                Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "No shadow texture " + std::to_string(index),
                                           "ShadowGetTexture", __LINE__);
            return sideLinks->FindOrMake<CTexture>(scene.getShadowTexture(static_cast<size_t>(index)), facadeRef);
        });
}

void CGraphicsAPIInterface::ShadowsSetTextureCountPerLightType(int lightType, short count)
{
    const char* operation = "ShadowsSetTextureCountPerLightType";
    // The renderer writes into an array of the three light types with it:
    // another type is no item the scene has, nor is a count below zero.
    if (lightType < Ogre::Light::LT_POINT || lightType > Ogre::Light::LT_SPOTLIGHT)
        Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "No such light type: " + std::to_string(lightType),
                                   operation, __LINE__);
    // This has to happen before the count is cast to size_t, where -1 would turn into an enormous
    // count. It gives E_ITEM_NOT_FOUND, the same code as a wrong light type.
    if (count < 0)
        Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "A negative shadow texture count", operation, __LINE__);
    CheckShadowTextureCount(count, operation);
    CHeldGraphicsContext held(this);
    Scene("ShadowsSetTextureCountPerLightType")
        .setShadowTextureCountPerLightType(static_cast<Ogre::Light::LightTypes>(lightType),
                                           static_cast<size_t>(count));
}

void CGraphicsAPIInterface::ShadowSetTextureSettings(short size, short count, PIXEL_FORMAT format)
{
    // Passing this check means the size is at least 1, so the cast from short to an unsigned type
    // below cannot wrap round.
    CheckShadowTextureSize(size, "ShadowSetTextureSettings");
    CheckShadowTextureCount(count, "ShadowSetTextureSettings");
    CHeldGraphicsContext held(this);
    // One call sets size, count and format for all shadow textures, replacing what
    // ShadowsSetTextureSize and ShadowsSetTextureCount set before.
    Scene("ShadowSetTextureSettings")
        .setShadowTextureSettings(static_cast<Ogre::uint16>(size), static_cast<Ogre::uint16>(count),
                                  Prismane::OgreFormat(format));
}

void CGraphicsAPIInterface::ShadowSetCasterRenderBackFaces(bool backFaces)
{
    CHeldGraphicsContext held(this);
    Scene("ShadowSetCasterRenderBackFaces").setShadowCasterRenderBackFaces(backFaces);
}

bool CGraphicsAPIInterface::ShadowGetCasterRenderBackFaces()
{
    CHeldGraphicsContext held(this);
    return Scene("ShadowGetCasterRenderBackFaces").getShadowCasterRenderBackFaces();
}

void CGraphicsAPIInterface::ShadowsSetTextureCount(unsigned short count)
{
    CheckShadowTextureCount(count, "ShadowsSetTextureCount");
    CHeldGraphicsContext held(this);
    Scene("ShadowsSetTextureCount").setShadowTextureCount(count);
}

unsigned int CGraphicsAPIInterface::ShadowsGetTextureCount()
{
    CHeldGraphicsContext held(this);
    // The count is the length of the configuration list, the same list ShadowGetTexture checks its
    // index against, so valid indexes run from 0 to this count minus 1.
    return static_cast<unsigned int>(Scene("ShadowsGetTextureCount").getShadowTextureConfigList().size());
}

// The fade ends are proportions of the shadow far distance.
void CGraphicsAPIInterface::ShadowsSetTextureFadeStart(float start)
{
    // With a far distance of 100, a start of 0.7 begins the fade at 70. The start is not compared
    // with the end, so the caller keeps them in order.
    Guard::CheckFinite(start, SettingOperation("ShadowsSetTextureFadeStart"), Guard::Between(0.0, 1.0));
    CHeldGraphicsContext held(this);
    Scene("ShadowsSetTextureFadeStart").setShadowTextureFadeStart(start);
}

void CGraphicsAPIInterface::ShadowsSetTextureFadeEnd(float end)
{
    Guard::CheckFinite(end, SettingOperation("ShadowsSetTextureFadeEnd"), Guard::Between(0.0, 1.0));
    CHeldGraphicsContext held(this);
    Scene("ShadowsSetTextureFadeEnd").setShadowTextureFadeEnd(end);
}

void CGraphicsAPIInterface::ShadowsSetTextureSelfShadow(bool selfShadow)
{
    CHeldGraphicsContext held(this);
    Scene("ShadowsSetTextureSelfShadow").setShadowTextureSelfShadow(selfShadow);
}

float CGraphicsAPIInterface::ShadowsGetTextureSelfShadow()
{
    CHeldGraphicsContext held(this);
    // The interface returns this switch as a float, so on and off come back as exactly 1 and 0.
    return Scene("ShadowsGetTextureSelfShadow").getShadowTextureSelfShadow() ? 1.0f : 0.0f;
}

// The renderer takes the material itself: an empty or unknown name is none.
void CGraphicsAPIInterface::ShadowsSetTextureCasterMaterial(std::string material)
{
    CHeldGraphicsContext held(this);
    // getByName returns a null pointer for a name it does not know, and Ogre takes null as a
    // return to its built-in caster material. A misspelt name therefore raises no error.
    Scene("ShadowsSetTextureCasterMaterial").setShadowTextureCasterMaterial(Ogre::MaterialManager::getSingleton().getByName(material));
}

void CGraphicsAPIInterface::ShadowsSetUseInfiniteFarPlane(bool infinite)
{
    CHeldGraphicsContext held(this);
    Scene("ShadowsSetUseInfiniteFarPlane").setShadowUseInfiniteFarPlane(infinite);
}

// A proportion of the shadow far distance.
void CGraphicsAPIInterface::ShadowsSetDirLightTextureOffset(float offset)
{
    // With Ogre's default camera setup, an offset of 0.6 and a far distance of 100 centre the
    // shadow texture 60 units ahead of the camera, so less of it is spent on what lies behind.
    Guard::CheckFinite(offset, SettingOperation("ShadowsSetDirLightTextureOffset"), Guard::Between(0.0, 1.0));
    CHeldGraphicsContext held(this);
    Scene("ShadowsSetDirLightTextureOffset").setShadowDirLightTextureOffset(offset);
}

float CGraphicsAPIInterface::ShadowsGetDirLightTextureOffset()
{
    CHeldGraphicsContext held(this);
    return Scene("ShadowsGetDirLightTextureOffset").getShadowDirLightTextureOffset();
}

void CGraphicsAPIInterface::ShadingSetType(SHADING_TYPE type)
{
    // Like an unknown shadow technique, an unknown shading type is ignored and the current one
    // stays.
    const int shading = static_cast<int>(type);
    if (shading < Ogre::SO_FLAT || shading > Ogre::SO_PHONG)
        return;
    CHeldGraphicsContext held(this);
    // This goes to the render system, not to the scene manager, so it is not tied to one scene. It
    // needs a chosen render system, but Scene() is not asked for.
    RenderSystemOf(Manager("ShadingSetType"), "ShadingSetType").setShadingType(static_cast<Ogre::ShadeOptions>(shading));
}

void CGraphicsAPIInterface::LightsSetEnabled(bool enabled)
{
    CHeldGraphicsContext held(this);
    RenderSystemOf(Manager("LightsSetEnabled"), "LightsSetEnabled").setLightingEnabled(enabled);
}

// The renderer keeps the vertical-blank switch on the window it draws to.
void CGraphicsAPIInterface::RenderSystemSetWaitForVerticalBlank(bool wait)
{
    CHeldGraphicsContext held(this);
    WindowOf(Manager("RenderSystemSetWaitForVerticalBlank"), "RenderSystemSetWaitForVerticalBlank")
        .setVSyncEnabled(wait);
}

bool CGraphicsAPIInterface::RenderSystemGetWaitForVerticalBlank()
{
    CHeldGraphicsContext held(this);
    // The value is read from the window itself, so it fails with E_ITEM_NOT_FOUND until the window
    // is open, just as the setter does.
    return WindowOf(Manager("RenderSystemGetWaitForVerticalBlank"), "RenderSystemGetWaitForVerticalBlank")
        .isVSyncEnabled();
}

}
