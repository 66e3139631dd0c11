#ifndef TORVANEAPI_GRAPHICS_H
#define TORVANEAPI_GRAPHICS_H

// The graphics module's API object, and through the headers it includes
// every graphics API interface. The graphics module implements these.

#include <Core/Base.h>
#include <TorvaneApi/ColourValue.h>
#include <TorvaneApi/GraphicsTypes.h>
#include <TorvaneApi/GraphicsAnimations.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsCompositors.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsOverlays.h>
#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneApi/GraphicsPicking.h>
#include <TorvaneApi/GraphicsRenderTargets.h>
#include <TorvaneApi/GraphicsResources.h>
#include <TorvaneApi/GraphicsSceneObjects.h>
#include <TorvaneApi/GraphicsShadows.h>
#include <TorvaneApi/GraphicsTerrain.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Rectangle.h>
#include <TorvaneMath/Vector2.h>
#include <TorvaneMath/Vector3.h>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Core
{
class ICallback;
namespace Os
{
class CCriticalSection;
}
}

namespace TorvaneApi
{

/// How a static geometry is meant to be filled.
enum STATIC_GEOMETRY_TYPE : int
{
    GSGT_NORMAL = 0,
    GSGT_COMPACT = 1,
    GSGT_GENERATED_FROM_MESH_TEMPLATE = 2
};

/// Tone mappers of the HDR compositor.
enum HDR_TONE_MAPPER : int
{
    GHTM_NONE = 0,              ///< plain copy of the scene
    GHTM_LINEAR = 1,
    GHTM_REINHARD = 2,
    GHTM_REINHARD_MODIFIED = 3,
    GHTM_LOG = 4,
    GHTM_ADAPTIVE_LOG = 5
};

/// Glare of the HDR compositor.
enum HDR_GLARE_TYPE : int
{
    GHGT_NONE = 0,
    GHGT_BLUR = 1               ///< Gaussian glare
};

/// Star streaks of the HDR compositor.
enum HDR_STAR_TYPE : int
{
    GHST_NONE = 0,
    GHST_PLUS = 1               ///< horizontal and vertical streaks
};

/// Usage of vertex and index buffers; the renderer's classic numbers (flags combined).
enum HARDWARE_BUFFER_USAGE : int
{
    GHBU_STATIC = 1,
    GHBU_DYNAMIC = 2,
    GHBU_WRITE_ONLY = 4,
    GHBU_STATIC_WRITE_ONLY = 5,
    GHBU_DYNAMIC_WRITE_ONLY = 6,
    GHBU_DISCARDABLE = 8,
    GHBU_DYNAMIC_WRITE_ONLY_DISCARDABLE = 14
};

/// Texture types; the renderer's own numbers.
enum TEXTURE_TYPE : int
{
    GTT_1D = 1,
    GTT_2D = 2,
    GTT_3D = 3,
    GTT_CUBE_MAP = 4
};

/// Filtering of all texture filters at once; the renderer's own numbers.
enum TEXTURE_FILTER_OPTIONS : int
{
    GTFO_NONE = 0,
    GTFO_BILINIAR = 1,
    GTFO_TRILINIAR = 2,
    GTFO_ANISOTROPIC = 3
};

/// The texture filter a filtering applies to; the renderer's own numbers.
enum FILTER_TYPE : int
{
    GFT_MIN = 0,                ///< minification
    GFT_MAX = 1,                ///< magnification
    GFT_MIP = 2
};

/// Filtering of one texture filter; the renderer's own numbers.
enum FILTER_OPTIONS : int
{
    GFO_NONE = 0,
    GFO_POINT = 1,
    GFO_LINEAR = 2,
    GFO_ANISOTROPIC = 3
};

/// The graphics module's API object ("GraphicModule", version 1.0).
class IGraphicsInterface : public Core::CBase
{
public:
    /// Enters the render critical section.
    virtual void EnterContext() = 0;
    /// Leaves the render critical section.
    virtual void LeaveContext() = 0;
    /// The render critical section, held by the graphics thread while it
    /// renders; a native caller enters and leaves it around its calls.
    virtual Core::Os::CCriticalSection* GetCriticalSection() = 0;

    /// Does nothing (kept for callers that log through the facade).
    virtual void Log(const std::string& text) = 0;

    /// The scene's render queue; a renderer failure throws E_INVALID_OPERATION.
    virtual IRenderQueue* GetRenderQueue() = 0;

    /// Creates a triggered area of that name; E_INVALID_OPERATION when none can be created.
    virtual ITriggeredArea* TriggeredAreaAdd(std::string name) = 0;
    /// The triggered area of that name; E_INVALID_OPERATION when there is none.
    virtual ITriggeredArea* TriggeredAreaGet(std::string name) = 0;
    /// Removes the area; its API object must not be used afterwards.
    virtual void TriggeredAreaRemove(ITriggeredArea* area) = 0;
    /// Removes the triggered area of that name.
    virtual void TriggeredAreaRemove(std::string name) = 0;
    /// Removes every triggered area.
    virtual void TriggeredAreaRemoveAll() = 0;
    /// Whether a triggered area of that name exists.
    virtual bool HasTriggeredArea(std::string name) = 0;
    /// Every triggered area, in name order.
    virtual std::vector<ITriggeredArea*> TriggeredAreaGetAll() = 0;

    /// Creates the HDR compositor for the window and camera unless one exists; a renderer failure throws
    /// E_INVALID_OPERATION.
    virtual void HdrCreate(IRenderWindow* window, ICamera* camera) = 0;
    /// Destroys the HDR compositor if there is one; a renderer failure throws E_INVALID_OPERATION.
    virtual void HdrDestroy() = 0;
    /// Whether the HDR compositor exists.
    virtual bool HdrIsCreated() = 0;
    /// Switches the HDR compositor on or off; nothing without a compositor.
    virtual void HdrEnable(bool enable) = 0;
    /// Sets the tone mapper and rebuilds the compositor.
    virtual void HdrSetToneMapper(HDR_TONE_MAPPER toneMapper) = 0;
    /// The tone mapper; 0 without a compositor.
    virtual HDR_TONE_MAPPER HdrGetToneMapper() = 0;
    /// Sets the glare type and rebuilds the compositor.
    virtual void HdrSetGlareType(HDR_GLARE_TYPE glareType) = 0;
    /// The glare type; 0 without a compositor.
    virtual HDR_GLARE_TYPE HdrGetGlareType() = 0;
    /// Sets the star type and rebuilds the compositor.
    virtual void HdrSetStarType(HDR_STAR_TYPE starType) = 0;
    /// The star type; 0 without a compositor.
    virtual HDR_STAR_TYPE HdrGetStarType() = 0;
    /// Sets the number of star blur passes and rebuilds the compositor.
    virtual void HdrSetStarPasses(short passes) = 0;
    /// The number of star blur passes; 1 without a compositor.
    virtual short HdrGetStarPasses() = 0;
    /// Sets the number of glare blur passes and rebuilds the compositor.
    virtual void HdrSetGlarePasses(short passes) = 0;
    /// The number of glare blur passes; 1 without a compositor.
    virtual short HdrGetGlarePasses() = 0;
    /// Switches automatic keying on or off and rebuilds the compositor.
    virtual void HdrSetAutoKeying(bool autoKeying) = 0;
    /// Whether automatic keying is on; false without a compositor.
    virtual bool HdrGetAutoKeying() = 0;
    /// Sets the key value; takes effect on the next frame.
    virtual void HdrSetKey(float key) = 0;
    /// The key value; 0 without a compositor.
    virtual float HdrGetKey() = 0;
    /// Switches luminance adaptation on or off and rebuilds the compositor.
    virtual void HdrSetLuminaceAdaptation(bool adaptation) = 0;
    /// Whether luminance adaptation is on; false without a compositor.
    virtual bool HdrGetLuminaceAdaptation() = 0;
    /// Sets how fast luminance adapts; takes effect on the next frame.
    virtual void HdrSetAdaptationScale(float scale) = 0;
    /// How fast luminance adapts; 0 without a compositor.
    virtual float HdrGetAdaptationScale() = 0;
    /// Sets the glare strength; takes effect on the next frame.
    virtual void HdrSetGlareStrength(float strength) = 0;
    /// The glare strength; 0 without a compositor.
    virtual float HdrGetGlareStrength() = 0;
    /// Sets the star strength; takes effect on the next frame.
    virtual void HdrSetStarStrength(float strength) = 0;
    /// The star strength; 0 without a compositor.
    virtual float HdrGetStarStrength() = 0;

    /// Creates an empty image under the name (a taken name keeps its first image).
    virtual IImage* ImageAdd(std::string name) = 0;
    /// Creates an empty image under the next free generated name (Image0, Image1, ...).
    virtual IImage* ImageAdd() = 0;
    /// The image of that name; E_ITEM_NOT_FOUND when there is none.
    virtual IImage* ImageGet(std::string name) = 0;
    /// Deletes the image of that name; an unknown name does nothing, a renderer failure throws E_INVALID_OPERATION.
    virtual void ImageRemove(std::string name) = 0;
    /// Deletes every image; a renderer failure throws E_INVALID_OPERATION.
    virtual void ImageRemoveAll() = 0;

    /// Creates a camera-facing text with that caption and font (white, height 1); E_ALREADY_EXISTS on failure.
    virtual IMovableText* MovableTextAdd(std::string name, std::string caption, std::string fontName) = 0;
    /// Removes the text; its API object stays allocated but must not be used again; E_ITEM_NOT_FOUND on failure.
    virtual void MovableTextRemove(IMovableText* text) = 0;
    /// Removes the text of that name; E_ITEM_NOT_FOUND when there is none.
    virtual void MovableTextRemove(std::string name) = 0;
    /// Removes every movable text; E_INVALID_OPERATION on failure.
    virtual void MovableTextRemoveAll() = 0;
    /// The movable text of that name; E_ITEM_NOT_FOUND when there is none.
    virtual IMovableText* MovableTextGet(std::string name) = 0;
    /// Attaches the text to the node of that name ("SceneRoot": the root); E_ITEM_NOT_FOUND on failure.
    virtual void MovableTextAttachToNode(IMovableText* text, std::string nodeName) = 0;

    /// Creates a flat terrain of size.x by size.y cells under the node (null: a new one under the root);
    /// E_INVALID_OPERATION on failure.
    virtual ITerrain* TerrainAdd(std::string name, TorvaneMath::CVector2& size, std::string resourcePrefix,
                                 TorvaneMath::CVector3& extents, INode* node) = 0;
    /// The terrain of that name; E_ITEM_NOT_FOUND when there is none.
    virtual ITerrain* TerrainGet(std::string name) = 0;
    /// Removes and deletes the terrain of that name; E_ITEM_NOT_FOUND when there is none.
    virtual void TerrainRemove(std::string name) = 0;
    /// Removes and deletes every terrain; E_ITEM_NOT_FOUND on failure.
    virtual void TerrainRemoveAll() = 0;
    /// Creates a brush of that size shaped by the image file (resource group "Custom"); E_ITEM_NOT_FOUND on failure.
    virtual ITerrainBrush* TerrainAddBrush(std::string name, std::string imageFile, short width, short height) = 0;
    /// Creates a brush of that size shaped by the image; E_ITEM_NOT_FOUND on failure.
    virtual ITerrainBrush* TerrainAddBrush(std::string name, IImage* image, short width, short height) = 0;
    /// Removes and deletes the brush, found by its name.
    virtual void TerrainRemoveBrush(ITerrainBrush* brush) = 0;
    /// Removes and deletes the brush of that name; an unknown name does nothing.
    virtual void TerrainRemoveBrush(std::string name) = 0;
    /// Removes and deletes every brush; E_ITEM_NOT_FOUND on failure.
    virtual void TerrainRemoveAllBrushes() = 0;
    /// The brush of that name; E_ITEM_NOT_FOUND when there is none.
    virtual ITerrainBrush* TerrainGetBrush(std::string name) = 0;
    /// Whether a brush of that name exists.
    virtual bool HasBrush(std::string name) = 0;
    /// Whether a terrain of that name exists.
    virtual bool HasTerrain(std::string name) = 0;
    /// Creates paged vegetation (null camera, page size 0, empty bounds: the defaults); E_INVALID_OPERATION on failure.
    virtual IPagedGeometry* PagedGeometryAdd(std::string name, ICamera* camera, short pageSize,
                                             TorvaneMath::CRectangle bounds) = 0;
    /// Removes and deletes the paged geometry, found by its name; E_ITEM_NOT_FOUND when there is none.
    virtual void PagedGeometryRemove(IPagedGeometry* pagedGeometry) = 0;
    /// Removes and deletes the paged geometry of that name; E_ITEM_NOT_FOUND when there is none.
    virtual void PagedGeometryRemove(std::string name) = 0;
    /// Removes and deletes every paged geometry.
    virtual void PagedGeometryRemoveAll() = 0;
    /// The paged geometry of that name; E_ITEM_NOT_FOUND when there is none.
    virtual IPagedGeometry* PagedGeometryGet(std::string name) = 0;
    /// Adds a grass loader of that name to the paged geometry, within the bounds; E_INVALID_OPERATION on failure.
    virtual IGrassLoader* PageLoaderAddGrassLoader(std::string name, IPagedGeometry* pagedGeometry,
                                                   TorvaneMath::CRectangle bounds) = 0;
    /// Adds a 2-D tree loader of that name to the paged geometry, within the bounds; E_INVALID_OPERATION on failure.
    virtual ITreeLoader2D* PageLoaderAddTreeLoader2D(std::string name, IPagedGeometry* pagedGeometry,
                                                     TorvaneMath::CRectangle bounds) = 0;
    /// Adds a 3-D tree loader of that name to the paged geometry, within the bounds; E_INVALID_OPERATION on failure.
    virtual ITreeLoader3D* PageLoaderAddTreeLoader3D(std::string name, IPagedGeometry* pagedGeometry,
                                                     TorvaneMath::CRectangle bounds) = 0;
    /// Removes the page loader of that name; E_ITEM_NOT_FOUND when there is none.
    virtual void PageLoaderRemove(std::string name) = 0;
    /// Removes every page loader.
    virtual void PageLoaderRemoveAll() = 0;
    /// The grass loader of that name; E_ITEM_NOT_FOUND when there is none, E_INVALID_OPERATION when it is another kind.
    virtual IGrassLoader* PageLoaderGetGrassLoader(std::string name) = 0;
    /// The 2-D tree loader of that name; E_ITEM_NOT_FOUND when there is none, E_INVALID_OPERATION when it is another
    /// kind.
    virtual ITreeLoader2D* PageLoaderGetTreeLoader2D(std::string name) = 0;
    /// The 3-D tree loader of that name; E_ITEM_NOT_FOUND when there is none, E_INVALID_OPERATION when it is another
    /// kind.
    virtual ITreeLoader3D* PageLoaderGetTreeLoader3D(std::string name) = 0;

    /// The active render system; a renderer failure throws E_INVALID_OPERATION.
    virtual IRenderSystem* RenderSystemGet() = 0;
    /// Every render system the renderer offers, in its order.
    virtual std::vector<IRenderSystem*> RenderSystemGetAll() = 0;

    /// Creates an extended particle system from the template; E_ALREADY_EXISTS on failure.
    virtual IParticleSystemEx* ParticleSystemExAdd(std::string name, std::string templateName) = 0;
    /// Destroys the extended particle system; E_ALREADY_EXISTS on failure.
    virtual void ParticleSystemExRemove(IParticleSystemEx* particleSystem) = 0;
    /// Destroys the extended particle system of that name; E_ALREADY_EXISTS on failure.
    virtual void ParticleSystemExRemove(std::string name) = 0;
    /// The extended particle system of that name; E_ALREADY_EXISTS on failure.
    virtual IParticleSystemEx* ParticleSystemExGet(std::string name) = 0;
    /// Does nothing: extended particle systems are removed one by one.
    virtual void ParticleSystemExRemoveAll() = 0;
    /// Always an empty list: extended particle systems are not listed.
    virtual std::vector<IParticleSystemEx*> ParticleSystemExGetAll() = 0;
    /// Creates a particle system from the template, attached to no node; E_ALREADY_EXISTS on failure.
    virtual IParticleSystem* ParticleSystemAdd(std::string name, std::string templateName) = 0;
    /// Destroys the particle system; E_ITEM_NOT_FOUND on failure.
    virtual void ParticleSystemRemove(IParticleSystem* particleSystem) = 0;
    /// Destroys the particle system of that name; E_ITEM_NOT_FOUND when there is none.
    virtual void ParticleSystemRemove(std::string name) = 0;
    /// Destroys every particle system; E_INVALID_OPERATION on failure.
    virtual void ParticleSystemRemoveAll() = 0;
    /// The particle system of that name, null while it has no API object; E_ITEM_NOT_FOUND when there is none.
    virtual IParticleSystem* ParticleSystemGet(std::string name) = 0;
    /// Attaches the particle system to the node, both found by name; E_ITEM_NOT_FOUND on failure.
    virtual void ParticleSystemAttachToNode(std::string particleSystemName, std::string nodeName) = 0;
    /// Attaches the particle system to the node of that name ("SceneRoot": the root); E_ITEM_NOT_FOUND on failure.
    virtual void ParticleSystemAttachToNode(IParticleSystem* particleSystem, std::string nodeName) = 0;
    /// Registers the particle system as a template of that name; E_ITEM_NOT_FOUND on failure.
    virtual void ParticleSystemAddTemplate(std::string name, IParticleSystem* particleSystem) = 0;
    /// Creates an empty template of that name in the resource group (made, in the global pool, when absent); E_ITEM_NOT_FOUND on failure.
    virtual IParticleSystem* ParticleSystemCreateTemplate(std::string name, std::string resourceGroup) = 0;
    /// The template of that name; E_ITEM_NOT_FOUND on failure.
    virtual IParticleSystem* ParticleSystemGetTemplate(std::string name) = 0;
    /// Removes and destroys the template named like the particle system; E_ITEM_NOT_FOUND when there is none.
    virtual void ParticleSystemRemoveTemplate(IParticleSystem* particleSystem) = 0;
    /// Removes and destroys the template of that name; E_ITEM_NOT_FOUND when there is none.
    virtual void ParticleSystemRemoveTemplate(std::string name) = 0;
    /// Removes and destroys every template; E_ITEM_NOT_FOUND on failure.
    virtual void ParticleSystemRemoveAllTemplates() = 0;
    /// The names of the particle emitter types, in name order.
    virtual std::vector<std::string> ParticleEmitterGetTypes() = 0;
    /// The names of the particle affector types, in name order.
    virtual std::vector<std::string> ParticleAffectorGetTypes() = 0;
    /// The names of the particle renderer types, in name order.
    virtual std::vector<std::string> ParticleRendererGetTypes() = 0;
    /// Creates an empty manual object of that name; E_ALREADY_EXISTS on failure.
    virtual IManualObject* ManualObjectAdd(std::string name) = 0;
    /// The manual object of that name; E_ITEM_NOT_FOUND when there is none.
    virtual IManualObject* ManualObjectGet(std::string name) = 0;
    /// Destroys the manual object; E_ITEM_NOT_FOUND on failure.
    virtual void ManualObjectRemove(IManualObject* manualObject) = 0;
    /// Destroys the manual object of that name; E_ITEM_NOT_FOUND when there is none.
    virtual void ManualObjectRemove(std::string name) = 0;
    /// Destroys every manual object; E_ITEM_NOT_FOUND on failure.
    virtual void ManualObjectRemoveAll() = 0;
    /// Creates a line drawn as the type says (unknown: line list; empty material: default); E_ALREADY_EXISTS on
    /// failure.
    virtual IRenderableLine* RenderableLineAdd(std::string name, std::string materialName,
                                               RENDER_OPERATION_TYPE operationType) = 0;
    /// The renderable line of that name; E_ITEM_NOT_FOUND on failure.
    virtual IRenderableLine* RenderableLineGet(std::string name) = 0;
    /// Destroys the renderable line of that name; whether there was one; E_ITEM_NOT_FOUND on failure.
    virtual bool RenderableLineRemove(std::string name) = 0;
    /// Destroys every renderable line; E_ITEM_NOT_FOUND on failure.
    virtual void RenderableLineRemoveAll() = 0;
    /// Attaches the line of that name to the node of that name ("SceneRoot": the root).
    virtual void RenderableLineAttachToNode(std::string lineName, std::string nodeName) = 0;
    /// Attaches the line to the node of that name ("SceneRoot": the root).
    virtual void RenderableLineAttachToNode(IRenderableLine* line, std::string nodeName) = 0;
    /// Creates a camera of that name ("MainCamera": wraps the start-up camera anew); E_ALREADY_EXISTS on failure.
    virtual ICamera* CameraAdd(std::string name) = 0;
    /// Destroys the camera; E_ITEM_NOT_FOUND on failure.
    virtual void CameraRemove(ICamera* camera) = 0;
    /// Destroys the camera of that name; E_ITEM_NOT_FOUND when there is none.
    virtual void CameraRemove(std::string name) = 0;
    /// Destroys every camera; E_INVALID_OPERATION on failure.
    virtual void CameraRemoveAll() = 0;
    /// The camera of that name; E_ITEM_NOT_FOUND when there is none.
    virtual ICamera* CameraGet(std::string name) = 0;
    /// Attaches the camera to the node, both found by name; E_ITEM_NOT_FOUND on failure.
    virtual void CameraAttachToNode(std::string cameraName, std::string nodeName) = 0;
    /// Attaches the camera to the node of that name ("SceneRoot": the root); E_ITEM_NOT_FOUND on failure.
    virtual void CameraAttachToNode(ICamera* camera, std::string nodeName) = 0;
    /// Creates a projector of that name; null when its API object cannot be made; E_ALREADY_EXISTS on failure.
    virtual IProjector* ProjectorAdd(std::string name) = 0;
    /// Destroys the projector; E_ITEM_NOT_FOUND on failure.
    virtual void ProjectorRemove(IProjector* projector) = 0;
    /// Destroys the projector of that name; E_ITEM_NOT_FOUND when there is none.
    virtual void ProjectorRemove(std::string name) = 0;
    /// Destroys every projector; E_INVALID_OPERATION on failure.
    virtual void ProjectorRemoveAll() = 0;
    /// The projector of that name, null while it has no API object; E_ITEM_NOT_FOUND on failure.
    virtual IProjector* ProjectorGet(std::string name) = 0;
    /// Creates a light of that name, attached to no node; E_ALREADY_EXISTS on failure.
    virtual ILight* LightAdd(std::string name) = 0;
    /// Destroys the light; E_ITEM_NOT_FOUND on failure.
    virtual void LightRemove(ILight* light) = 0;
    /// Destroys the light of that name; E_ITEM_NOT_FOUND when there is none.
    virtual void LightRemove(std::string name) = 0;
    /// Destroys every light; E_INVALID_OPERATION on failure.
    virtual void LightRemoveAll() = 0;
    /// The light of that name; E_ITEM_NOT_FOUND when there is none.
    virtual ILight* LightGet(std::string name) = 0;
    /// Attaches the light to the node, both found by name; E_ITEM_NOT_FOUND on failure.
    virtual void LightAttachToNode(std::string lightName, std::string nodeName) = 0;
    /// Attaches the light to the node of that name ("SceneRoot": the root); E_ITEM_NOT_FOUND on failure.
    virtual void LightAttachToNode(ILight* light, std::string nodeName) = 0;
    /// Creates a scene node of that name with no parent ("SceneRoot": the root); E_ALREADY_EXISTS on failure.
    virtual INode* NodeAdd(std::string name) = 0;
    /// Creates a child node of that name under the parent ("SceneRoot": the root); E_ITEM_NOT_FOUND on failure.
    virtual INode* NodeAddAsChild(std::string name, std::string parentName) = 0;
    /// Destroys the scene node; E_ITEM_NOT_FOUND on failure.
    virtual void NodeRemove(INode* node) = 0;
    /// Destroys the scene node of that name; E_ITEM_NOT_FOUND when there is none.
    virtual void NodeRemove(std::string name) = 0;
    /// Destroys every scene node below the root (the root stays); E_INVALID_OPERATION on failure.
    virtual void NodeRemoveAll() = 0;
    /// The scene node of that name ("SceneRoot": the root); E_ITEM_NOT_FOUND when there is none.
    virtual INode* NodeGet(std::string name) = 0;
    /// Creates a mesh instance of the mesh, attached to no node; E_ALREADY_EXISTS on failure.
    virtual IMeshInstance* MeshInstanceAdd(std::string name, std::string meshName) = 0;
    /// Destroys the mesh instance; E_ITEM_NOT_FOUND on failure.
    virtual void MeshInstanceRemove(IMeshInstance* meshInstance) = 0;
    /// Destroys the mesh instance of that name; E_ITEM_NOT_FOUND when there is none.
    virtual void MeshInstanceRemove(std::string name) = 0;
    /// Destroys every mesh instance; E_INVALID_OPERATION on failure.
    virtual void MeshInstanceRemoveAll() = 0;
    /// The mesh instance of that name; E_ITEM_NOT_FOUND when there is none.
    virtual IMeshInstance* MeshInstanceGet(std::string name) = 0;
    /// Attaches the mesh instance to the node, both found by name; E_ITEM_NOT_FOUND on failure.
    virtual void MeshInstanceAttachToNode(std::string meshInstanceName, std::string nodeName) = 0;
    /// Attaches the mesh instance to the node of that name ("SceneRoot": the root); E_ITEM_NOT_FOUND on failure.
    virtual void MeshInstanceAttachToNode(IMeshInstance* meshInstance, std::string nodeName) = 0;

    /// Loads the mesh and builds its tangents unless it has them; a failure while building is ignored.
    virtual void MeshGenerateTangents(std::string meshName) = 0;

    /// Creates an empty billboard set (room for 20 billboards), attached to no node; E_INVALID_OPERATION on failure.
    virtual IBillboardSet* BillboardSetAdd(std::string name) = 0;
    /// Destroys the billboard set; E_INVALID_OPERATION on failure.
    virtual void BillboardSetRemove(IBillboardSet* billboardSet) = 0;
    /// Destroys the billboard set of that name; E_ITEM_NOT_FOUND when there is none.
    virtual void BillboardSetRemove(std::string name) = 0;
    /// Destroys every billboard set; E_ITEM_NOT_FOUND on failure.
    virtual void BillboardSetRemoveAll() = 0;
    /// The billboard set of that name, null while it has no API object; E_ITEM_NOT_FOUND when there is none.
    virtual IBillboardSet* BillboardSetGet(std::string name) = 0;
    /// Attaches the billboard set to the node, both found by name; E_ITEM_NOT_FOUND on failure.
    virtual void BillboardSetAttachToNode(std::string billboardSetName, std::string nodeName) = 0;
    /// Attaches the billboard set to the node of that name ("SceneRoot": the root); E_ITEM_NOT_FOUND on failure.
    virtual void BillboardSetAttachToNode(IBillboardSet* billboardSet, std::string nodeName) = 0;
    /// Creates a ribbon trail of that name, attached to no node; E_INVALID_OPERATION on failure.
    virtual IRibbonTrail* RibbonTrailAdd(std::string name) = 0;
    /// Destroys the ribbon trail; E_INVALID_OPERATION on failure.
    virtual void RibbonTrailRemove(IRibbonTrail* ribbonTrail) = 0;
    /// Destroys the ribbon trail of that name; E_ITEM_NOT_FOUND when there is none.
    virtual void RibbonTrailRemove(std::string name) = 0;
    /// Destroys every ribbon trail; E_ITEM_NOT_FOUND on failure.
    virtual void RibbonTrailRemoveAll() = 0;
    /// The ribbon trail of that name, null while it has no API object; E_ITEM_NOT_FOUND when there is none.
    virtual IRibbonTrail* RibbonTrailGet(std::string name) = 0;
    /// Attaches the ribbon trail to the node of that name ("SceneRoot": the root); E_ITEM_NOT_FOUND on failure.
    virtual void RibbonTrailAttachToNode(IRibbonTrail* ribbonTrail, std::string nodeName) = 0;
    /// Creates a billboard chain of that name, attached to no node; E_INVALID_OPERATION on failure.
    virtual IBillboardChain* BillboardChainAdd(std::string name) = 0;
    /// Destroys the billboard chain; E_INVALID_OPERATION on failure.
    virtual void BillboardChainRemove(IBillboardChain* billboardChain) = 0;
    /// Destroys the billboard chain of that name; E_ITEM_NOT_FOUND when there is none.
    virtual void BillboardChainRemove(std::string name) = 0;
    /// Destroys every billboard chain; E_ITEM_NOT_FOUND on failure.
    virtual void BillboardChainRemoveAll() = 0;
    /// The billboard chain of that name, null while it has no API object; E_ITEM_NOT_FOUND when there is none.
    virtual IBillboardChain* BillboardChainGet(std::string name) = 0;
    /// Attaches the billboard chain to the node of that name ("SceneRoot": the root); E_ITEM_NOT_FOUND on failure.
    virtual void BillboardChainAttachToNode(IBillboardChain* billboardChain, std::string nodeName) = 0;
    /// Creates an empty instanced geometry of that name; E_ALREADY_EXISTS on failure.
    virtual IInstancedGeometry* InstancedGeometryAdd(std::string name, bool castShadows) = 0;
    /// Destroys the instanced geometry of that name; E_INVALID_OPERATION on failure.
    virtual void InstancedGeometryRemove(std::string name) = 0;
    /// Builds an instanced geometry of count copies of the mesh scattered at random around origin; E_INVALID_OPERATION
    /// on failure.
    virtual IInstancedGeometry* InstancedGeometryGenerateRandom(std::string name, std::string meshName,
                                                                std::string materialName, unsigned int count,
                                                                const TorvaneMath::CVector3& origin,
                                                                const TorvaneMath::CVector3& size,
                                                                const TorvaneMath::CVector3& upAxis,
                                                                const TorvaneMath::CVector3& scale, bool castShadows) = 0;
    /// Builds an instanced geometry of copies placed on the template mesh (non-zero flags); E_INVALID_OPERATION on
    /// failure.
    virtual IInstancedGeometry* InstancedGeometryGenerateFromMeshTemplate(std::string name,
                                                                          std::string templateMeshName,
                                                                          std::string meshName,
                                                                          const TorvaneMath::CVector3& position,
                                                                          const TorvaneMath::CVector3& scale,
                                                                          const TorvaneMath::CVector3& upVector,
                                                                          unsigned int useVertices,
                                                                          unsigned int density,
                                                                          unsigned int alignToNormals,
                                                                          unsigned int castShadows) = 0;
    /// The instanced geometry of that name; E_ALREADY_EXISTS on failure.
    virtual IInstancedGeometry* InstancedGeometryGet(std::string name) = 0;
    /// Creates an empty static geometry of that name (the type is not used yet).
    virtual IStaticGeometry* StaticGeometryAdd(std::string name, STATIC_GEOMETRY_TYPE type, bool castShadows) = 0;
    /// Destroys the static geometry of that name; E_INVALID_OPERATION on failure.
    virtual void StaticGeometryRemove(std::string name) = 0;
    /// Not offered for static geometry: does nothing and returns null (fill it through its own object).
    virtual IStaticGeometry* StaticGeometryGenerateRandom(std::string name, std::string meshName,
                                                          std::string materialName, unsigned int count,
                                                          const TorvaneMath::CVector3& origin,
                                                          const TorvaneMath::CVector3& size,
                                                          const TorvaneMath::CVector3& upAxis,
                                                          const TorvaneMath::CVector3& scale, bool castShadows) = 0;
    /// Not offered for static geometry: does nothing and returns null (fill it through its own object).
    virtual IStaticGeometry* StaticGeometryGenerateFromMeshTemplate(std::string name, std::string templateMeshName,
                                                                    std::string meshName,
                                                                    const TorvaneMath::CVector3& position,
                                                                    const TorvaneMath::CVector3& scale,
                                                                    const TorvaneMath::CVector3& upVector,
                                                                    unsigned int useVertices, unsigned int density,
                                                                    unsigned int alignToNormals,
                                                                    unsigned int castShadows) = 0;
    /// Does nothing: each static geometry is built through its own object.
    virtual void StaticGeometryBuildAll() = 0;
    /// Does nothing: a static geometry is built through its own object.
    virtual void StaticGeometryBuild(std::string name) = 0;
    /// Does nothing: meshes are added through the static geometry's own object.
    virtual void StaticGeometryAddMesh(std::string name, std::string meshName, std::string materialName) = 0;
    /// Does nothing: a static geometry is enabled through its own object.
    virtual void StaticGeometryEnable(std::string name) = 0;
    /// The static geometry of that name; E_ITEM_NOT_FOUND when there is none.
    virtual IStaticGeometry* StaticGeometryGet(std::string name) = 0;

    /// Creates a resource group; a renderer failure throws E_ALREADY_EXISTS.
    virtual void ResourceGroupAdd(std::string group) = 0;
    /// Destroys a resource group; a renderer failure throws E_ITEM_NOT_FOUND.
    virtual void ResourceGroupRemove(std::string group) = 0;
    /// Initialises a resource group; a renderer failure throws E_ITEM_NOT_FOUND.
    virtual void ResourceGroupInitialize(std::string group) = 0;
    /// Initialises every resource group; a renderer failure throws E_INVALID_OPERATION.
    virtual void ResourceGroupInitializeAll() = 0;
    /// Loads a resource group with its world geometry; a renderer failure throws E_ITEM_NOT_FOUND.
    virtual void ResourceGroupLoad(std::string group) = 0;
    /// Unloads the reloadable resources of a group; a renderer failure throws E_ITEM_NOT_FOUND.
    virtual void ResourceGroupUnload(std::string group) = 0;
    /// Unloads the group's reloadable resources nobody uses; a renderer failure throws E_ITEM_NOT_FOUND.
    virtual void ResourceGroupUnloadUnreferencedResource(std::string group) = 0;
    /// Empties a resource group; a renderer failure throws E_ITEM_NOT_FOUND.
    virtual void ResourceGroupClear(std::string group) = 0;
    /// Destroys a resource group, as ResourceGroupRemove; a renderer failure throws E_ITEM_NOT_FOUND.
    virtual void ResourceGroupDestroy(std::string group) = 0;
    /// Adds a location (of a type such as "FileSystem") to a group; a renderer failure throws E_ALREADY_EXISTS.
    virtual void ResourceGroupAddResourceLocation(std::string location, std::string locationType, std::string group,
                                                  bool recursive) = 0;
    /// Removes a location from a group; a renderer failure throws E_ITEM_NOT_FOUND.
    virtual void ResourceGroupRemoveResourceLocation(std::string location, std::string group) = 0;
    /// Declares a resource of a type in a group; a renderer failure throws E_ITEM_NOT_FOUND.
    virtual void ResourceGroupDeclareResource(std::string name, std::string resourceType, std::string group) = 0;
    /// Undeclares a resource of a group; a renderer failure throws E_ITEM_NOT_FOUND.
    virtual void ResourceGroupUndeclareResource(std::string name, std::string group) = 0;
    /// Appends the names of the group's resources (or directories) to names, keeping what it holds.
    virtual void ResourceGroupListResourceNames(std::vector<std::string>& names, std::string group, bool directories) = 0;
    /// Appends the group's resource (or directory) names matching the pattern to names.
    virtual void ResourceGroupFindResourceNames(std::vector<std::string>& names, std::string group, std::string pattern,
                                                bool directories) = 0;
    /// Whether the group holds a resource of that name.
    virtual bool ResourceGroupResourceExists(std::string group, std::string name) = 0;
    /// The name of the group that holds the resource.
    virtual std::string ResourceGroupFindGroupContainingResource(std::string name) = 0;
    /// Registers an animated mesh instance for updating; its animations, or null when it has none.
    virtual IAnimationsCollection* AnimationRegisterMeshInstance(IMeshInstance* meshInstance) = 0;
    /// Stops updating the mesh instance's animations.
    virtual void AnimationUnregisterMeshInstance(IMeshInstance* meshInstance) = 0;
    /// Stops updating the animations of every mesh instance.
    virtual void AnimationUnregisterAllMeshInstances() = 0;
    /// The animations of a registered mesh instance; E_ITEM_NOT_FOUND when it is not registered.
    virtual IAnimationsCollection* AnimationGetCollection(IMeshInstance* meshInstance) = 0;
    /// Whether the mesh instance is registered for animation.
    virtual bool AnimationIsMeshInstanceRegistered(IMeshInstance* meshInstance) = 0;
    /// Creates a node animation of that length in seconds; a renderer failure throws E_ALREADY_EXISTS.
    virtual IAnimation* CreateAnimation(std::string name, float length) = 0;
    /// The node animation of that name; E_ITEM_NOT_FOUND when there is none.
    virtual IAnimation* GetAnimation(std::string name) = 0;
    /// Destroys the node animation; a renderer failure throws E_ALREADY_EXISTS.
    virtual void DestroyAnimation(IAnimation* animation) = 0;
    /// Destroys the node animation of that name; a renderer failure throws E_ALREADY_EXISTS.
    virtual void DestroyAnimation(std::string name) = 0;
    /// Destroys every node animation; a renderer failure throws E_ALREADY_EXISTS.
    virtual void DestroyAllAnimations() = 0;

    /// Runs the callback before and after every frame (it stays the caller's); a taken id or null throws
    /// E_ALREADY_EXISTS.
    virtual void FrameCallbackAdd(int id, Core::ICallback* callback) = 0;
    /// Takes the callback of the id out, also from inside a callback; an unknown id throws E_ITEM_NOT_FOUND.
    virtual void FrameCallbackRemove(int id) = 0;
    /// Adds a surface that shows what the camera of that name films (a mirror when mirror is set).
    virtual void CameraSurfaceAdd(std::string name, std::string parentNode, std::string camera, bool enabled,
                                  TorvaneMath::CVector3 up, TorvaneMath::CVector3 normal, TorvaneMath::CVector3 size,
                                  std::string material, TorvaneMath::CVector3 unused, TorvaneMath::CVector3 textureSize,
                                  unsigned int tiling, TorvaneMath::CVector3 segments, bool mirror) = 0;
    /// Removes the camera surface of that name; an unknown name does nothing.
    virtual void CameraSurfaceRemove(std::string name) = 0;
    /// Removes every camera surface.
    virtual void CameraSurfaceRemoveAll() = 0;
    /// Adds a Fresnel water surface under the parent node; a plane that cannot be built throws E_INVALID_OPERATION.
    virtual IFresnelSurface* FresnelSurfaceAdd(std::string name, std::string parentNode, std::string material,
                                               TorvaneMath::CVector3 textureSize, TorvaneMath::CVector3 planeSize,
                                               unsigned int tiling, TorvaneMath::CVector3 up,
                                               TorvaneMath::CVector3 normal) = 0;
    /// Removes the Fresnel surface of that name; an unknown name throws E_ALREADY_EXISTS.
    virtual void FresnelSurfaceRemove(std::string name) = 0;
    /// The Fresnel surface of that name; E_INVALID_OPERATION when there is none.
    virtual IFresnelSurface* GetFresnelSurface(std::string name) = 0;
    /// Removes every Fresnel surface.
    virtual void FresnelSurfaceRemoveAll() = 0;

    /// Adds a plane with the default value under the next key (1, 2, 3, ...); E_INVALID_OPERATION on failure.
    virtual IPlane* PlaneAdd() = 0;
    /// Adds the plane through the point with that normal; E_INVALID_OPERATION on failure.
    virtual IPlane* PlaneAdd(const TorvaneMath::CVector3& normal, const TorvaneMath::CVector3& point) = 0;
    /// Adds the plane through the three points; E_INVALID_OPERATION on failure.
    virtual IPlane* PlaneAdd(const TorvaneMath::CVector3& point1, const TorvaneMath::CVector3& point2,
                             const TorvaneMath::CVector3& point3) = 0;
    /// Adds the plane with that normal at that distance from the origin; E_INVALID_OPERATION on failure.
    virtual IPlane* PlaneAdd(const TorvaneMath::CVector3& normal, float distance) = 0;
    /// Removes and deletes the plane; E_INVALID_OPERATION on failure.
    virtual void PlaneRemove(IPlane* plane) = 0;

    /// Creates an overlay of that name; a taken name throws E_ITEM_NOT_FOUND.
    virtual IOverlay* OverlayAdd(const std::string& name) = 0;
    /// The overlay of that name; E_ITEM_NOT_FOUND when there is none.
    virtual IOverlay* OverlayGet(const std::string& name) = 0;
    /// Creates a text area element (a template when isTemplate is set); a renderer failure throws E_ALREADY_EXISTS.
    virtual IOverlayTextAreaElement* CreateOverlayTextAreaElement(const std::string& name, bool isTemplate) = 0;
    /// Creates a panel element (a template when isTemplate is set); a renderer failure throws E_ALREADY_EXISTS.
    virtual IOverlayPanelElement* CreateOverlayPanelElement(const std::string& name, bool isTemplate) = 0;
    /// Creates a border panel element (a template when isTemplate is set); a renderer failure throws E_ALREADY_EXISTS.
    virtual IOverlayBorderPanelElement* CreateOverlayBorderPanelElement(const std::string& name, bool isTemplate) = 0;
    /// Not offered: always throws E_FEATURE_NOT_SUPPORTED.
    virtual IOverlayElement* GetOverlayElement(const std::string& name, bool isTemplate) = 0;
    /// The container element of that name (isTemplate is not read); E_ITEM_NOT_FOUND when there is none.
    virtual IOverlayContainer* GetOverlayContainer(const std::string& name, bool isTemplate) = 0;
    /// The text area element of that name (isTemplate is not read); E_ITEM_NOT_FOUND when there is none.
    virtual IOverlayTextAreaElement* GetOverlayTextAreaElement(const std::string& name, bool isTemplate) = 0;
    /// The panel element of that name (isTemplate is not read); E_ITEM_NOT_FOUND when there is none.
    virtual IOverlayPanelElement* GetOverlayPanelElement(const std::string& name, bool isTemplate) = 0;
    /// The border panel element of that name (isTemplate is not read); E_ITEM_NOT_FOUND when there is none.
    virtual IOverlayBorderPanelElement* GetOverlayBorderPanelElement(const std::string& name, bool isTemplate) = 0;
    /// Destroys the overlay element of that name; a renderer failure throws E_ITEM_NOT_FOUND.
    virtual void DestroyOverlayElement(const std::string& name, bool isTemplate) = 0;
    /// Destroys every overlay element (the templates when isTemplate is set); a renderer failure throws
    /// E_ITEM_NOT_FOUND.
    virtual void DestroyAllOverlayElements(bool isTemplate) = 0;

    /// Adds the compositor to the viewport's chain at the position (null: the main camera's); E_ALREADY_EXISTS on
    /// failure.
    virtual void CompositorAdd(IViewport* viewport, std::string compositor, short position) = 0;
    /// Removes the compositor from the viewport's chain; a renderer failure throws E_ITEM_NOT_FOUND.
    virtual void CompositorRemove(IViewport* viewport, std::string compositor) = 0;
    /// Whether the viewport has a compositor chain; a renderer failure throws E_ITEM_NOT_FOUND.
    virtual bool CompositorHasChain(IViewport* viewport) = 0;
    /// Removes the viewport's compositor chain; a renderer failure throws E_ITEM_NOT_FOUND.
    virtual void CompositorRemoveChain(IViewport* viewport) = 0;
    /// Switches the compositor on the viewport on or off; a renderer failure throws E_ITEM_NOT_FOUND.
    virtual void CompositorEnable(IViewport* viewport, std::string compositor, bool enable) = 0;
    /// Removes every compositor; a renderer failure throws E_ITEM_NOT_FOUND.
    virtual void CompositorRemoveAll() = 0;
    /// Loads a GPU program from a file; a renderer failure throws E_ALREADY_EXISTS.
    virtual IGPUProgram* GpuProgramLoadFromFile(std::string name, std::string group, std::string file,
                                                GPU_PROGRAM_TYPE type, std::string syntaxCode) = 0;
    /// Loads a GPU program from source text; a renderer failure throws E_ALREADY_EXISTS.
    virtual IGPUProgram* GpuProgramLoadFromString(std::string name, std::string group, std::string source,
                                                  GPU_PROGRAM_TYPE type, std::string syntaxCode) = 0;
    /// The GPU program syntax codes the render system supports.
    virtual std::set<std::string> GetSupportedSyntax() = 0;
    /// Whether the render system supports the syntax code.
    virtual bool GpuProgramIsSyntaxSupported(std::string syntaxCode) = 0;
    /// Creates a GPU program from a file without loading it; a renderer failure throws E_ALREADY_EXISTS.
    virtual IGPUProgram* GpuProgramCreate(std::string name, std::string group, std::string file, GPU_PROGRAM_TYPE type,
                                          std::string syntaxCode) = 0;
    /// Creates a GPU program from source text without loading it; a renderer failure throws E_ALREADY_EXISTS.
    virtual IGPUProgram* GpuProgramCreateFromString(std::string name, std::string group, std::string source,
                                                    GPU_PROGRAM_TYPE type, std::string syntaxCode) = 0;
    /// Does nothing.
    virtual void GpuProgramPushSyntaxCode(const std::string& syntaxCode) = 0;
    /// The GPU program of that name; E_ALREADY_EXISTS when there is none.
    virtual IGPUProgram* GpuProgramGet(std::string name, bool preferHighLevel) = 0;
    /// Sets the memory budget of GPU programs in bytes.
    virtual void GpuProgramSetMemoryBudget(std::size_t bytes) = 0;
    /// The memory budget of GPU programs in bytes.
    virtual std::size_t GpuProgramGetMemoryBudget() = 0;
    /// Unloads the GPU program of that name.
    virtual void GpuProgramUnload(std::string name) = 0;
    /// Unloads every GPU program (only reloadable ones when reloadableOnly is set).
    virtual void GpuProgramUnloadAll(bool reloadableOnly) = 0;
    /// Reloads every GPU program (only reloadable ones when reloadableOnly is set).
    virtual void GpuProgramReloadAll(bool reloadableOnly) = 0;
    /// Unloads the GPU programs nobody uses.
    virtual void GpuProgramUnloadUnreferencedResources(bool reloadableOnly) = 0;
    /// Reloads the GPU programs nobody uses.
    virtual void GpuProgramReloadUnreferencedResources(bool reloadableOnly) = 0;
    /// Removes the low-level GPU program of that name.
    virtual void GpuProgramRemove(std::string name) = 0;
    /// Removes the GPU program (high-level or low-level).
    virtual void GpuProgramRemove(IGPUProgram* program) = 0;
    /// Removes every low-level GPU program.
    virtual void GpuProgramRemoveAll() = 0;
    /// Whether a low-level GPU program of that name exists.
    virtual bool GpuProgramResourceExists(std::string name) = 0;
    /// Loads a mesh (unknown buffer usages become static); a renderer failure throws E_ALREADY_EXISTS.
    virtual IMesh* MeshLoadFromFile(std::string name, std::string group, HARDWARE_BUFFER_USAGE vertexBufferUsage,
                                    HARDWARE_BUFFER_USAGE indexBufferUsage, bool vertexShadowBuffer,
                                    bool indexShadowBuffer) = 0;
    /// Creates an empty mesh to fill by hand; a renderer failure throws E_ALREADY_EXISTS.
    virtual IMesh* MeshCreateManual(std::string name, std::string group) = 0;
    /// Creates a flat mesh on the plane; a renderer failure throws E_ALREADY_EXISTS.
    virtual IMesh* MeshCreatePlane(std::string name, std::string group, IPlane* plane, float width, float height,
                                   int xSegments, int ySegments, bool normals, unsigned short texCoordSets, float uTile,
                                   float vTile, TorvaneMath::CVector3 up, HARDWARE_BUFFER_USAGE vertexBufferUsage,
                                   HARDWARE_BUFFER_USAGE indexBufferUsage, bool vertexShadowBuffer,
                                   bool indexShadowBuffer) = 0;
    /// Creates a plane mesh whose texture coordinates curve like a dome; a renderer failure throws E_ALREADY_EXISTS.
    virtual IMesh* MeshCreateCurvedIllusionPlane(std::string name, std::string group, IPlane* plane, float width,
                                                 float height, float curvature, int xSegments, int ySegments,
                                                 bool normals, unsigned short texCoordSets, float uTile, float vTile,
                                                 TorvaneMath::CVector3 up, TorvaneMath::CQuaternion orientation,
                                                 HARDWARE_BUFFER_USAGE vertexBufferUsage,
                                                 HARDWARE_BUFFER_USAGE indexBufferUsage, bool vertexShadowBuffer,
                                                 bool indexShadowBuffer, int ySegmentsToKeep) = 0;
    /// Creates a plane mesh bowed by bow; a renderer failure throws E_ALREADY_EXISTS.
    virtual IMesh* MeshCreateCurvedPlane(std::string name, std::string group, IPlane* plane, float width, float height,
                                         float bow, int xSegments, int ySegments, bool normals,
                                         unsigned short texCoordSets, float uTile, float vTile,
                                         TorvaneMath::CVector3 up, HARDWARE_BUFFER_USAGE vertexBufferUsage,
                                         HARDWARE_BUFFER_USAGE indexBufferUsage, bool vertexShadowBuffer,
                                         bool indexShadowBuffer) = 0;
    /// Sets whether every mesh is prepared for stencil shadow volumes.
    virtual void MeshSetPrepareAllMeshesForShadowVolumes(bool prepare) = 0;
    /// Whether every mesh is prepared for stencil shadow volumes.
    virtual bool MeshGetPrepareAllMeshesForShadowVolumes() = 0;
    /// The factor by which mesh bounds are padded.
    virtual float MeshGetBoundsPaddingFactor() = 0;
    /// Sets the factor by which mesh bounds are padded.
    virtual void MeshSetBoundsPaddingFactor(float factor) = 0;
    /// Loads the mesh.
    virtual void MeshLoad(IMesh* mesh) = 0;
    /// Sets the memory budget of meshes in bytes.
    virtual void MeshSetMemoryBudget(std::size_t bytes) = 0;
    /// The memory budget of meshes in bytes.
    virtual std::size_t MeshGetMemoryBudget() = 0;
    /// Unloads the mesh of that name.
    virtual void MeshUnload(std::string name) = 0;
    /// Unloads every mesh (only reloadable ones when reloadableOnly is set).
    virtual void MeshUnloadAll(bool reloadableOnly) = 0;
    /// Reloads every mesh (only reloadable ones when reloadableOnly is set).
    virtual void MeshReloadAll(bool reloadableOnly) = 0;
    /// Unloads the meshes nobody uses.
    virtual void MeshUnloadUnreferencedResources(bool reloadableOnly) = 0;
    /// Reloads the meshes nobody uses.
    virtual void MeshReloadUnreferencedResources(bool reloadableOnly) = 0;
    /// Removes the mesh of that name.
    virtual void MeshRemove(std::string name) = 0;
    /// Removes the mesh.
    virtual void MeshRemove(IMesh* mesh) = 0;
    /// Removes every mesh.
    virtual void MeshRemoveAll() = 0;
    /// The mesh of that name; E_ITEM_NOT_FOUND when there is none.
    virtual IMesh* MeshGetByName(std::string name) = 0;
    /// Whether a mesh of that name exists.
    virtual bool MeshExists(std::string name) = 0;

    /// The render window of that name, null while it has no object yet; E_ITEM_NOT_FOUND when there is no such window.
    virtual IRenderWindow* RenderWindowGet(std::string name) = 0;
    /// The main render window; a renderer failure throws E_ITEM_NOT_FOUND.
    virtual IRenderWindow* RenderWindowGetMain() = 0;
    /// Opens a further render window (handle 0: a window of its own); a renderer failure throws E_ITEM_NOT_FOUND.
    virtual IRenderWindow* RenderWindowAdd(std::string name, unsigned int width, unsigned int height, bool fullScreen,
                                           WindowHandle externalHandle, std::string border) = 0;
    /// Closes the render window and deletes its object; a renderer failure throws E_ITEM_NOT_FOUND.
    virtual void RenderWindowRemove(IRenderWindow* window) = 0;

    /// Sets the scene's ambient light (all four components).
    virtual void AmbientLightSet(CColourValue& colour) = 0;
    /// The scene's ambient light; alpha is always 1.
    virtual CColourValue AmbientLightGet() = 0;
    /// Loads the scene's world geometry from the file.
    virtual void WorldGeometrySet(std::string file) = 0;
    /// Switches the sky box on or off with these values.
    virtual void SkyBoxSet(bool enable, const std::string& material, float distance, bool drawFirst,
                           const TorvaneMath::CQuaternion& orientation) = 0;
    /// Switches the sky plane on or off, on the plane of the plane object.
    virtual void SkyPlaneSet(bool enable, IPlane* plane, const std::string& material, float scale, float tiling,
                             bool drawFirst, float bow, int xSegments, int ySegments) = 0;
    /// Switches the sky dome on or off with these values.
    virtual void SkyDomeSet(bool enable, const std::string& material, float curvature, float tiling, float distance,
                            bool drawFirst, const TorvaneMath::CQuaternion& orientation, int xSegments,
                            int ySegments, int ySegmentsKeep) = 0;
    /// Sets the scene's fog; a mode outside 0 to 3 means no fog.
    virtual void FogSet(FOG_MODE mode, CColourValue colour, float density, float linearStart, float linearEnd) = 0;
    /// The scene's fog mode.
    virtual FOG_MODE FogGetMode() = 0;
    /// The fog colour.
    virtual CColourValue FogGetColour() = 0;
    /// The fog density.
    virtual float FogGetDensity() = 0;
    /// The distance where linear fog starts.
    virtual float FogGetStart() = 0;
    /// The distance where linear fog ends.
    virtual float FogGetEnd() = 0;
    /// Shows or hides the bounding boxes of every visible object.
    virtual void BoundingBoxesShow(bool show) = 0;
    /// Whether bounding boxes are shown.
    virtual bool BoundingBoxesGet() = 0;
    /// Sets the shadow technique; values that name no technique are ignored.
    virtual void ShadowsSetTechnique(SHADOW_TECHNIQUE technique) = 0;
    /// The shadow technique in use.
    virtual SHADOW_TECHNIQUE ShadowsGetTechnique() = 0;
    /// Shows or hides the stencil shadow volumes.
    virtual void ShadowsSetDebug(bool debug) = 0;
    /// Whether the stencil shadow volumes are shown.
    virtual bool ShadowsGetDebug() = 0;
    /// Sets the shadow colour of modulative techniques.
    virtual void ShadowsSetColour(CColourValue& colour) = 0;
    /// The shadow colour.
    virtual CColourValue ShadowsGetColour() = 0;
    /// Sets how far directional lights extrude stencil shadow volumes.
    virtual void ShadowsSetDirectionalLightExtrusionDistance(float distance) = 0;
    /// How far directional lights extrude stencil shadow volumes.
    virtual float ShadowsGetDirectionalLightExtrusionDistance() = 0;
    /// Sets the distance beyond which no shadows are drawn.
    virtual void ShadowsSetFarDistance(float distance) = 0;
    /// The distance beyond which no shadows are drawn.
    virtual float ShadowsGetFarDistance() = 0;
    /// Sets the shadow texture size (truncated; the first argument is unused).
    virtual void ShadowsSetTextureSize(short unused, float size) = 0;
    /// The shadow texture of that index.
    virtual ITexture* ShadowGetTexture(short index) = 0;
    /// Sets how many shadow textures a light of the type (0 point, 1 directional, 2 spot) uses.
    virtual void ShadowsSetTextureCountPerLightType(int lightType, short count) = 0;
    /// Sets size, number and pixel format of the shadow textures.
    virtual void ShadowSetTextureSettings(short size, short count, PIXEL_FORMAT format) = 0;
    /// Sets whether shadow casters render their back faces.
    virtual void ShadowSetCasterRenderBackFaces(bool backFaces) = 0;
    /// Whether shadow casters render their back faces.
    virtual bool ShadowGetCasterRenderBackFaces() = 0;

    /// Installs a new uniform shadow camera setup for the scene and returns it.
    virtual IUniformCameraSetup* ShadowCameraSetupSetUniform() = 0;
    /// Installs a new focused shadow camera setup for the scene and returns it.
    virtual IUniformFocusedCameraSetup* ShadowCameraSetupSetUniformFocused() = 0;
    /// Installs a new plane-optimal shadow camera setup on the plane as it is now, for the scene.
    virtual IPlaneOptimalCameraSetup* ShadowCameraSetupSetPlaneOptimal(IPlane* plane) = 0;
    /// Installs a new light-space perspective (LiSPSM) shadow camera setup for the scene.
    virtual ILISPSMCameraSetup* ShadowCameraSetupSetLISPSM() = 0;
    /// Installs a new parallel-split (PSSM) shadow camera setup for the scene.
    virtual IPSSMCameraSetup* ShadowCameraSetupSetPSSM() = 0;
    /// Installs a new parallel-split (PSSM) shadow camera setup for that light only.
    virtual IPSSMCameraSetup* ShadowCameraSetupSetPSSMForLight(ILight* light) = 0;
    /// Installs a new uniform shadow camera setup for that light only.
    virtual IUniformCameraSetup* ShadowCameraSetupSetUniformForLight(ILight* light) = 0;
    /// Installs a new focused shadow camera setup for that light only.
    virtual IUniformFocusedCameraSetup* ShadowCameraSetupSetUniformFocusedForLight(ILight* light) = 0;
    /// Installs a new plane-optimal shadow camera setup on the plane as it is now, for that light only.
    virtual IPlaneOptimalCameraSetup* ShadowCameraSetupSetPlaneOptimalForLight(ILight* light, IPlane* plane) = 0;
    /// Installs a new light-space perspective (LiSPSM) shadow camera setup for that light only.
    virtual ILISPSMCameraSetup* ShadowCameraSetupSetLISPSMForLight(ILight* light) = 0;

    /// Sets the number of shadow textures.
    virtual void ShadowsSetTextureCount(unsigned short count) = 0;
    /// The number of shadow textures.
    virtual unsigned int ShadowsGetTextureCount() = 0;
    /// Sets where shadow textures start to fade, as a part of the shadow distance.
    virtual void ShadowsSetTextureFadeStart(float start) = 0;
    /// Sets where shadow textures end fading, as a part of the shadow distance.
    virtual void ShadowsSetTextureFadeEnd(float end) = 0;
    /// Switches self shadowing of texture shadows on or off.
    virtual void ShadowsSetTextureSelfShadow(bool selfShadow) = 0;
    /// 1 when texture shadows self shadow, 0 otherwise.
    virtual float ShadowsGetTextureSelfShadow() = 0;
    /// Sets the material shadow casters render with.
    virtual void ShadowsSetTextureCasterMaterial(std::string material) = 0;
    /// Sets whether stencil shadows use an infinite far plane.
    virtual void ShadowsSetUseInfiniteFarPlane(bool infinite) = 0;
    /// Sets how far directional light shadow textures are offset into the view.
    virtual void ShadowsSetDirLightTextureOffset(float offset) = 0;
    /// How far directional light shadow textures are offset into the view.
    virtual float ShadowsGetDirLightTextureOffset() = 0;

    /// Creates an empty path of that name; E_ALREADY_EXISTS when the name is taken.
    virtual IPath* PathAdd(std::string name, bool autoCalculateTangents) = 0;
    /// Destroys the path of that name and its API object; E_ALREADY_EXISTS when there is none.
    virtual void PathRemove(std::string name) = 0;
    /// The path of that name, null while it has no API object; E_ALREADY_EXISTS when there is none.
    virtual IPath* PathGet(std::string name) = 0;

    /// Parses the material script at the full path into the group "Custom".
    virtual void MaterialLoadFromFile(std::string path) = 0;
    /// Creates a material without techniques; a renderer failure throws E_INVALID_OPERATION.
    virtual IMaterial* MaterialAdd(std::string name, std::string group) = 0;
    /// Removes the material; a renderer failure throws E_ITEM_NOT_FOUND.
    virtual void MaterialRemove(IMaterial* material) = 0;
    /// Removes the material of that name; a renderer failure throws E_ITEM_NOT_FOUND.
    virtual void MaterialRemove(std::string name) = 0;
    /// The material of that name; E_ITEM_NOT_FOUND when there is none.
    virtual IMaterial* MaterialGet(std::string name) = 0;
    /// Sets the default filtering of one filter type (unknown options: none, unknown types: mip).
    virtual void MaterialSetDefaultTextureFiltering(FILTER_OPTIONS options, FILTER_TYPE type) = 0;
    /// Sets the default texture filtering; unknown values are ignored.
    virtual void MaterialSetDefaultTextureFiltering(TEXTURE_FILTER_OPTIONS options) = 0;
    /// The default filtering of one filter type.
    virtual FILTER_OPTIONS MaterialGetDefaultTextureFiltering(FILTER_TYPE type) = 0;
    /// Sets the default maximum anisotropy.
    virtual void MaterialSetDefaultAnisotropy(unsigned int anisotropy) = 0;
    /// The default maximum anisotropy.
    virtual unsigned int MaterialGetDefaultAnisotropy() = 0;
    /// Unloads the material of that name.
    virtual void MaterialUnload(std::string name) = 0;
    /// Unloads every reloadable material.
    virtual void MaterialUnloadAll() = 0;
    /// Sets the default number of mipmaps of new textures.
    virtual void TextureSetDefaultMipmapsNum(unsigned int count) = 0;
    /// The default number of mipmaps of new textures.
    virtual unsigned int TextureGetDefaultMipmapsNum() = 0;
    /// Unloads the texture of that name.
    virtual void TextureUnload(std::string name) = 0;
    /// Unloads every reloadable texture.
    virtual void TextureUnloadAll() = 0;
    /// Loads a texture; a renderer failure throws E_ALREADY_EXISTS.
    virtual ITexture* TextureLoad(std::string name, std::string group, TEXTURE_TYPE type, int mipmaps, float gamma,
                                  bool isAlpha) = 0;
    /// Loads a texture from the image; a renderer failure throws E_ALREADY_EXISTS.
    virtual ITexture* TextureLoadImage(std::string name, std::string group, IImage* image, TEXTURE_TYPE type,
                                       int mipmaps, float gamma, bool isAlpha) = 0;
    /// Creates an empty texture; a renderer failure throws E_ALREADY_EXISTS.
    virtual ITexture* TextureCreateManual(std::string name, std::string group, TEXTURE_TYPE type, unsigned int width,
                                          unsigned int height, int mipmaps, PIXEL_FORMAT format, int usage) = 0;
    /// Creates an empty texture of that depth; a renderer failure throws E_ALREADY_EXISTS.
    virtual ITexture* TextureCreateManual(std::string name, std::string group, TEXTURE_TYPE type, unsigned int width,
                                          unsigned int height, unsigned int depth, int mipmaps, PIXEL_FORMAT format,
                                          int usage) = 0;
    /// Sets the preferred bit depth of integer textures, reloading textures when reload is set.
    virtual void TextureSetPreferredIntegerBitDepth(unsigned short bits, bool reload) = 0;
    /// The preferred texture bit depth.
    virtual unsigned short TextureGetPreferredIntegerBitDepth() = 0;
    /// Whether the render system supports the format for that texture type and usage.
    virtual bool TextureIsFormatSupported(TEXTURE_TYPE type, PIXEL_FORMAT format, int usage) = 0;
    /// Whether the render system supports the format or an equivalent one.
    virtual bool TextureIsEquivalentFormatSupported(TEXTURE_TYPE type, PIXEL_FORMAT format, int usage) = 0;
    /// The format the render system would use for the asked one.
    virtual PIXEL_FORMAT TextureGetNativeFormat(TEXTURE_TYPE type, PIXEL_FORMAT format, int usage) = 0;
    /// The texture of that name; E_ITEM_NOT_FOUND when there is none.
    virtual ITexture* TextureGet(std::string name) = 0;
    /// Whether a texture of the texture's name exists; false on any failure.
    virtual bool TextureExists(ITexture* texture) = 0;
    /// Whether a texture of that name exists; false on any failure.
    virtual bool TextureExists(std::string name) = 0;
    /// Removes the texture; a renderer failure throws E_ITEM_NOT_FOUND.
    virtual void TextureRemove(ITexture* texture) = 0;
    /// Removes the texture of that name; a renderer failure throws E_ITEM_NOT_FOUND.
    virtual void TextureRemove(std::string name) = 0;
    /// Removes every texture; a renderer failure throws E_INVALID_OPERATION.
    virtual void TextureRemoveAll() = 0;
    /// Creates a two-dimensional render texture (type is not used); a renderer failure throws E_ALREADY_EXISTS.
    virtual IRenderTexture* RenderTextureCreate(std::string name, unsigned int width, unsigned int height,
                                                TEXTURE_TYPE type, PIXEL_FORMAT format) = 0;
    /// Destroys the render texture; a renderer failure throws E_ITEM_NOT_FOUND.
    virtual void RenderTextureRemove(IRenderTexture* renderTexture) = 0;
    /// Destroys the render texture of that name; a renderer failure throws E_ITEM_NOT_FOUND.
    virtual void RenderTextureRemove(std::string name) = 0;
    /// The render texture of that name; E_ITEM_NOT_FOUND when there is none.
    virtual IRenderTexture* RenderTextureGet(std::string name) = 0;
    /// Creates a multiple render target; a renderer failure throws E_ALREADY_EXISTS.
    virtual IMultiRenderTarget* MultiRenderTargetCreate(std::string name) = 0;
    /// Destroys the multiple render target; a renderer failure throws E_ITEM_NOT_FOUND.
    virtual void MultiRenderTargetRemove(IMultiRenderTarget* target) = 0;
    /// Destroys the multiple render target of that name; a renderer failure throws E_ITEM_NOT_FOUND.
    virtual void MultiRenderTargetRemove(std::string name) = 0;
    /// The multiple render target of that name; E_ITEM_NOT_FOUND when there is none.
    virtual IMultiRenderTarget* MultiRenderTargetGet(std::string name) = 0;
    /// The font of that name; a renderer failure throws E_ITEM_NOT_FOUND.
    virtual IFont* FontGet(std::string name) = 0;
    /// Removes the font; a renderer failure throws E_ALREADY_EXISTS.
    virtual void FontRemove(IFont* font) = 0;
    /// Removes the font of that name; a renderer failure throws E_ALREADY_EXISTS.
    virtual void FontRemove(std::string name) = 0;
    /// Removes every font; a renderer failure throws E_ALREADY_EXISTS.
    virtual void FontRemoveAll() = 0;

    /// Renders one frame; false when rendering should stop.
    virtual bool RenderOneFrame() = 0;
    /// Runs one tick of the application (messages, one frame) for a host tool.
    virtual bool ExternalToolRenderOneFrame(std::int64_t elapsedMilliseconds) = 0;
    /// Sets the application up and hands its GUI manager to the GUI facade.
    virtual void ApplicationSetup() = 0;
    /// The window the editor application renders into.
    virtual void ExternalToolSetWindowHandler(WindowHandle handle) = 0;
    /// The size of the editor application's window.
    virtual void ExternalToolResizeMainWindow(short width, short height) = 0;
    /// The native handle of the render window.
    virtual WindowHandle GetMainWindowHandle() = 0;
    /// The renderer's scene manager.
    virtual Ogre::SceneManager* SceneManagerGet() = 0;
    /// The renderer's root object.
    virtual Ogre::Root* RootGet() = 0;
    /// Bring-up step: initialises the application.
    virtual void ApplicationInitialize() = 0;
    /// Bring-up step: loads the renderer plug-ins the file lists.
    virtual bool ApplicationSetupPlugins(const std::string& file) = 0;
    /// Bring-up step: creates the scene manager.
    virtual void ApplicationCreateSceneManager() = 0;
    /// Bring-up step: declares the resource locations the file lists.
    virtual void ApplicationSetupResources(const std::string& file) = 0;
    /// Bring-up step: configures the renderer, then chooses the scene manager,
    /// creates the camera and the viewports; E_INVALID_OPERATION when configuring fails.
    virtual void Configure() = 0;
    /// Bring-up step: loads the resources.
    virtual void ApplicationLoadResources() = 0;
    /// Bring-up step: creates the scene.
    virtual void ApplicationCreateScene() = 0;
    /// Sets flat, Gouraud or Phong shading; other values are ignored.
    virtual void ShadingSetType(SHADING_TYPE type) = 0;
    /// Switches the render system's lighting on or off.
    virtual void LightsSetEnabled(bool enabled) = 0;
    /// Sets whether rendering waits for the vertical blank.
    virtual void RenderSystemSetWaitForVerticalBlank(bool wait) = 0;
    /// Whether rendering waits for the vertical blank.
    virtual bool RenderSystemGetWaitForVerticalBlank() = 0;

    /// The move along one axis (0 Y, 1 Z, 2 X) or in one plane (3-5) of a drag between two screen points.
    virtual TorvaneMath::CVector3 GetAxisDragOffset(ICamera* camera, const float& width, const float& height, int axis,
                                                    int mode, const float& startX, const float& startY,
                                                    const float& endX, const float& endY,
                                                    const TorvaneMath::CVector3& position, int unused) = 0;
    /// The mesh's world-space vertices and triangle indices; the caller deletes both arrays with delete[].
    virtual void GetMeshInformation(IMesh* mesh, unsigned int& vertexCount, TorvaneMath::CVector3*& vertices,
                                    unsigned int& indexCount, unsigned int*& indices,
                                    const TorvaneMath::CVector3& position, const TorvaneMath::CQuaternion& orientation,
                                    const TorvaneMath::CVector3& scale) = 0;
    /// The node of the nearest mesh instance under the screen point, or null.
    virtual INode* PickNode(ICamera* camera, float x, float y, float width, float height, bool triangles) = 0;
    /// The nearest mesh instance under the screen point with its distance, or (0, null).
    virtual std::pair<int, IMeshInstance*> PickMeshInstance(ICamera* camera, float x, float y, float width,
                                                            float height, bool triangles) = 0;
    /// The mesh instances inside the screen rectangle.
    virtual std::vector<IMeshInstance*> PickMeshInstancesInRectangle(ICamera* camera, float left, float top,
                                                                     float right, float bottom, float width,
                                                                     float height, int unused) = 0;
    /// Every mesh instance under the screen point with its distance, nearest first.
    virtual std::vector<std::pair<int, IMeshInstance*>> PickMeshInstances(ICamera* camera, float x, float y,
                                                                          float width, float height, bool triangles) = 0;
    /// One sub-mesh's world-space vertices and indices; sharedAdded tells whether shared vertices were given.
    virtual void GetSubMeshInformation(IMesh* mesh, unsigned short index, unsigned int& vertexCount,
                                       TorvaneMath::CVector3*& vertices, unsigned int& indexCount,
                                       unsigned int*& indices, const TorvaneMath::CVector3& position,
                                       const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                       bool& sharedAdded) = 0;
    /// The nearest sub-mesh instance under the screen point with its mesh instance, or (null, null).
    virtual std::pair<IMeshInstance*, ISubmeshInstance*> PickSubMeshInstance(ICamera* camera, float x, float y,
                                                                             float width, float height) = 0;

    /// The point of the terrain under the screen point (x, y) of a screen of
    /// width by height, seen from the camera; (0, 0, 0) when the ray misses.
    virtual TorvaneMath::CVector3 TerrainPick(ITerrain* terrain, ICamera* camera, float x, float y, float width,
                                              float height) = 0;

    /// Every mesh.
    virtual std::vector<IMesh*> MeshGetAll() = 0;
    /// Every high-level GPU program.
    virtual std::vector<IGPUProgram*> GpuProgramGetAll() = 0;
    /// Every texture.
    virtual std::vector<ITexture*> TextureGetAll() = 0;
    /// Every material.
    virtual std::vector<IMaterial*> MaterialGetAll() = 0;
    /// Every node animation of the scene, by name.
    virtual std::vector<IAnimation*> AnimationGetAll() = 0;
    /// Every compositor.
    virtual std::vector<ICompositor*> CompositorGetAll() = 0;

    /// Not offered: always E_FEATURE_NOT_SUPPORTED.
    virtual std::vector<IInstancedGeometry*> InstancedGeometryGetAll() = 0;
    /// Every static geometry of the scene.
    virtual std::vector<IStaticGeometry*> StaticGeometryGetAll() = 0;
    /// Every camera of the scene, in name order.
    virtual std::vector<ICamera*> CameraGetAll() = 0;
    /// Every projector that has an API object, in name order.
    virtual std::vector<IProjector*> ProjectorGetAll() = 0;
    /// Every particle system template, in name order.
    virtual std::vector<IParticleSystem*> ParticleSystemGetAllTemplates() = 0;
    /// Every ribbon trail of the scene, in name order.
    virtual std::vector<IRibbonTrail*> RibbonTrailGetAll() = 0;
    /// Every billboard chain of the scene, in name order.
    virtual std::vector<IBillboardChain*> BillboardChainGetAll() = 0;
    /// Every billboard set of the scene, in name order.
    virtual std::vector<IBillboardSet*> BillboardSetGetAll() = 0;
    /// Every renderable line of the scene, in name order.
    virtual std::vector<IRenderableLine*> RenderableLineGetAll() = 0;
    /// Every light of the scene, in name order.
    virtual std::vector<ILight*> LightGetAll() = 0;
    /// Every particle system of the scene, in name order.
    virtual std::vector<IParticleSystem*> ParticleSystemGetAll() = 0;
    /// Every manual object of the scene, in name order.
    virtual std::vector<IManualObject*> ManualObjectGetAll() = 0;
    /// Every mesh instance of the scene, in name order.
    virtual std::vector<IMeshInstance*> MeshInstanceGetAll() = 0;
    /// The root node first, then every node below it, each before its children.
    virtual std::vector<INode*> NodeGetAll() = 0;

    /// Every terrain in name order; an element is null while its terrain has no API object.
    virtual std::vector<ITerrain*> TerrainGetAll() = 0;
    /// Every terrain brush in name order; an element is null while its brush has no API object.
    virtual std::vector<ITerrainBrush*> TerrainBrushesGetAll() = 0;

    /// Whether the scene has a manual object of that name.
    virtual bool HasManualObject(std::string name) = 0;
    /// Whether the scene has a mesh instance of that name.
    virtual bool HasMeshInstance(std::string name) = 0;
    /// Whether the scene has a light of that name.
    virtual bool HasLight(std::string name) = 0;
    /// Whether the scene has a particle system of that name.
    virtual bool HasParticleSystem(std::string name) = 0;
    /// Whether the scene has a billboard set of that name.
    virtual bool HasBillboardSet(std::string name) = 0;
    /// Whether the scene has a billboard chain of that name.
    virtual bool HasBillboardChain(std::string name) = 0;
    /// Whether the scene has a ribbon trail of that name.
    virtual bool HasRibbonTrails(std::string name) = 0;
    /// Whether the scene has a renderable line of that name.
    virtual bool HasRenderableLine(std::string name) = 0;
    /// Whether the scene has a camera of that name.
    virtual bool HasCamera(std::string name) = 0;
    /// Whether the scene has a projector of that name.
    virtual bool HasProjector(std::string name) = 0;
    /// Whether the scene has a static geometry of that name.
    virtual bool HasStaticGeometry(std::string name) = 0;
    /// Whether the scene has a scene node of that name.
    virtual bool HasNode(std::string name) = 0;
    /// Always false: instanced geometry is not looked up by name.
    virtual bool HasInstancedGeometry(std::string name) = 0;

    /// Sets whether the render target of that name updates every frame.
    virtual void SetAutoUpdateRenderWindow(const std::string& name, bool autoUpdate) = 0;

    /// Creates a portal of that name and type (0 quad, 1 box, 2 sphere); E_INVALID_OPERATION without the zone scene
    /// manager or on failure.
    virtual IPortal* PortalAdd(const std::string& name, int type) = 0;
    /// Destroys the portal of that name; E_INVALID_OPERATION without the zone scene manager or on failure.
    virtual void PortalRemove(const std::string& name) = 0;
    /// Destroys the portal; E_INVALID_OPERATION without the zone scene manager or on failure.
    virtual void PortalRemove(IPortal* portal) = 0;
    /// Creates a zone of the type from the mesh file, under the node; E_INVALID_OPERATION without the zone scene
    /// manager or on failure.
    virtual IZone* ZoneAddFromMesh(const std::string& zoneType, const std::string& zoneName, INode* parentNode,
                                   const std::string& fileName) = 0;
    /// Gives the named zone the mesh file's geometry, under the node; E_INVALID_OPERATION without the zone scene
    /// manager or on failure.
    virtual void ZoneSetMesh(const std::string& zoneName, INode* parentNode, const std::string& fileName) = 0;
    /// Switches the sky on or off; E_INVALID_OPERATION without the zone scene manager or on failure.
    virtual void PortalEnableSky(bool enable) = 0;
    /// Connects every portal to the zone its position lies in; E_INVALID_OPERATION without the zone scene manager or on
    /// failure.
    virtual void ConnectPortalsToTargetZonesByLocation() = 0;
    /// Makes the zone the sky zone; E_INVALID_OPERATION without the zone scene manager or on failure.
    virtual void SetSkyZone(IZone* zone) = 0;
    /// Creates a zone of the type and name; E_INVALID_OPERATION without the zone scene manager or on failure.
    virtual IZone* ZoneAdd(const std::string& zoneType, const std::string& zoneName) = 0;
    /// Destroys the zone, with its scene nodes when asked; E_INVALID_OPERATION without the zone scene manager or on
    /// failure.
    virtual void ZoneRemove(IZone* zone, bool destroySceneNodes) = 0;
    /// The zone that contains the point; E_INVALID_OPERATION without the zone scene manager or on failure.
    virtual IZone* FindZoneForPoint(const TorvaneMath::CVector3& point) = 0;
    /// The default zone; E_INVALID_OPERATION without the zone scene manager or on failure.
    virtual IZone* ZoneGetDefault() = 0;
    /// The zone of that name; E_INVALID_OPERATION without the zone scene manager or on failure.
    virtual IZone* ZoneGet(const std::string& name) = 0;
    /// The portal of that name; E_INVALID_OPERATION without the zone scene manager or on failure.
    virtual IPortal* PortalGet(const std::string& name) = 0;
    /// Shows or hides the portals' debug display; E_INVALID_OPERATION without the zone scene manager.
    virtual void PortalShow(bool show) = 0;
    /// Sets the zone scene manager's option to the value; whether it took it; E_INVALID_OPERATION without the zone
    /// scene manager or on failure.
    virtual bool PortalSetOption(const std::string& option, const void* value) = 0;
    /// Copies the zone scene manager's option to the destination; whether it has it; E_INVALID_OPERATION without the
    /// zone scene manager or on failure.
    virtual bool PortalGetOption(const std::string& option, void* destination) = 0;
    /// Every portal of the scene; E_INVALID_OPERATION without the zone scene manager.
    virtual std::vector<IPortal*> PortalGetAll() = 0;
    /// Every zone of the scene, in name order; E_INVALID_OPERATION without the zone scene manager.
    virtual std::vector<IZone*> ZoneGetAll() = 0;

    /// The scene manager's kind: 0 generic, 1 octree, 2 portal-connected zones.
    virtual int SceneManagerGetType() = 0;

    /// Creates an anti-portal of that name and type (0 quad, 1 box, 2 sphere); E_INVALID_OPERATION without the zone
    /// scene manager or on failure.
    virtual IAntiPortal* AntiPortalAdd(const std::string& name, int type) = 0;
    /// Destroys the anti-portal of that name; E_INVALID_OPERATION without the zone scene manager or on failure.
    virtual void AntiPortalRemove(const std::string& name) = 0;
    /// Destroys the anti-portal; E_INVALID_OPERATION without the zone scene manager or on failure.
    virtual void AntiPortalRemove(IAntiPortal* antiPortal) = 0;
    /// Every anti-portal of the scene; E_INVALID_OPERATION without the zone scene manager.
    virtual std::vector<IAntiPortal*> AntiPortalGetAll() = 0;

    /// The first free scene node name from name on (Node, Node1, Node2, ...).
    virtual std::string NodeGetUniqueName(std::string name) = 0;
    /// The first free mesh instance name from name on.
    virtual std::string MeshInstanceGetUniqueName(std::string name) = 0;
    /// The first free light name from name on.
    virtual std::string LightGetUniqueName(std::string name) = 0;
    /// The first free particle system name from name on.
    virtual std::string ParticleSystemGetUniqueName(std::string name) = 0;
    /// The first free billboard set name from name on.
    virtual std::string BillboardSetGetUniqueName(std::string name) = 0;
    /// The first free billboard chain name from name on.
    virtual std::string BillboardChainGetUniqueName(std::string name) = 0;
    /// The first free ribbon trail name from name on.
    virtual std::string RibbonTrailGetUniqueName(std::string name) = 0;
    /// The first free camera name from name on.
    virtual std::string CameraGetUniqueName(std::string name) = 0;

};


/// Holds the graphics API object's render section for a scope (see CHeldContext).
using CHeldGraphicsContext = CHeldContext<IGraphicsInterface>;

}

#endif
