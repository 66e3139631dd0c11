#ifndef TORVANEAPI_GRAPHICSPARTICLES_H
#define TORVANEAPI_GRAPHICSPARTICLES_H

// Particle systems, billboards, billboard chains, ribbon trails, Fresnel surfaces and paths.

#include <Core/Base.h>
#include <TorvaneApi/GraphicsTypes.h>
#include <TorvaneApi/ColourValue.h>
#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Rectangle.h>
#include <TorvaneMath/Vector3.h>

#include <string>
#include <vector>

namespace TorvaneApi
{

// The parts of particle systems, billboard sets and billboard chains.
class IParticleTechniqueEx;
class IParticleEmitterEx;
class IParticleAffectorEx;
class IParticleEmitter;
class IParticleAffector;
class IParticle;
class IBillboard;
class IBillboardChainElement;

/// A billboard set (object type 9); carries the boolean property "Template".
class IBillboardSet : public Core::CBase
{
public:
    /// The graphics interface that handed the set out, or null.
    virtual IGraphicsInterface* GetParent() = 0;
    /// The distance beyond which the set is not drawn.
    virtual void SetRenderingDistance(float distance) = 0;
    /// The distance beyond which the set is not drawn.
    virtual float GetRenderingDistance() = 0;
    /// Adds a billboard without an API object (made on first GetBillboard); the bounds stay as they are.
    virtual void CreateBillboard(TorvaneMath::CVector3 position, CColourValue colour) = 0;
    /// The number of active billboards.
    virtual int GetBillboardsNumber() = 0;
    /// Whether the pool grows when it is full.
    virtual void SetAutoExtend(bool autoExtend) = 0;
    /// Whether the pool grows when it is full.
    virtual bool GetAutoExtend() = 0;
    /// Whether billboards are sorted by depth before drawing.
    virtual void SetSortingEnabled(bool enabled) = 0;
    /// Whether billboards are sorted by depth before drawing.
    virtual bool GetSortingEnabled() = 0;
    /// The size of billboards without their own.
    virtual void SetDefaultDimensions(float width, float height) = 0;
    /// The width of billboards without their own.
    virtual float GetDefaultWidth() = 0;
    /// The height of billboards without their own.
    virtual float GetDefaultHeight() = 0;
    /// Draws the set with the material of that name.
    virtual void SetMaterialName(std::string name) = 0;
    /// The name of the set's material.
    virtual std::string GetMaterialName() = 0;
    /// Whether each billboard is culled on its own.
    virtual bool GetCullIndividually() = 0;
    /// Whether each billboard is culled on its own.
    virtual void SetCullIndividually(bool cull) = 0;
    /// Whether billboards face the camera exactly rather than its direction.
    virtual bool GetUseAccurateFacing() = 0;
    /// Whether billboards face the camera exactly rather than its direction.
    virtual void SetUseAccurateFacing(bool accurate) = 0;
    /// The direction the oriented and perpendicular types share.
    virtual void SetCommonDirection(TorvaneMath::CVector3 direction) = 0;
    /// The direction the oriented and perpendicular types share.
    virtual TorvaneMath::CVector3 GetCommonDirection() = 0;
    /// The up vector the perpendicular types share.
    virtual void SetCommonUp(TorvaneMath::CVector3 up) = 0;
    /// The up vector the perpendicular types share.
    virtual TorvaneMath::CVector3 GetCommonUp() = 0;
    /// How the billboards face the camera.
    virtual BILLBOARD_TYPES GetBillboardType() = 0;
    /// How the billboards face the camera; an unknown value is oriented common.
    virtual void SetBillboardType(BILLBOARD_TYPES type) = 0;
    /// Shows or hides the set.
    virtual void SetVisible(bool visible) = 0;
    /// Whether the set is shown.
    virtual bool IsVisible() = 0;
    /// Grows the pool to that many billboards (it never shrinks).
    virtual void SetPoolSize(unsigned int size) = 0;
    /// The number of billboards the pool holds.
    virtual unsigned int GetPoolSize() = 0;
    /// Sends every billboard back to the pool; their API objects go with them.
    virtual void Clear() = 0;
    /// Where a billboard's position lies on its quad; an unknown value is the centre.
    virtual void SetBillboardOrigin(BILLBOARD_ORIGIN origin) = 0;
    /// Where a billboard's position lies on its quad.
    virtual BILLBOARD_ORIGIN GetBillboardOrigin() = 0;
    /// How rotations are drawn: 0 turns the vertices, any other value the texture coordinates.
    virtual void SetBillboardRotationType(BILLBOARD_ROTATION_TYPE rotationType) = 0;
    /// How rotations are drawn.
    virtual BILLBOARD_ROTATION_TYPE GetBillboardRotationType() = 0;
    /// The API object of the set's material.
    virtual IMaterial* GetMaterial() = 0;
    /// Whether billboard positions are in world space rather than the node's.
    virtual void SetBillboardsInWorldSpace(bool worldSpace) = 0;
    /// The texture rectangles billboards pick by index: `count` of four floats (left, top, right, bottom).
    virtual void SetTextureCoords(float* coords, short count) = 0;
    /// Cuts the texture into stacks by slices rectangles.
    virtual void SetTextureStacksAndSlices(short stacks, short slices) = 0;
    /// Whether billboards are drawn as point sprites.
    virtual void SetPointRenderingEnabled(bool enabled) = 0;
    /// The scene node the set hangs from, or null.
    virtual INode* GetParentNode() = 0;
    /// The tag point the set hangs from, or null.
    virtual ITagPoint* GetParentTagPoint() = 0;
    /// Whether the set hangs from a node.
    virtual bool IsAttached() = 0;
    /// Whether the set hangs in the scene graph.
    virtual bool IsInScene() = 0;
    /// The flags that visibility masks test.
    virtual void SetVisibilityFlags(unsigned int flags) = 0;
    /// The flags that visibility masks test.
    virtual unsigned int GetVisibilityFlags() = 0;
    /// Adds visibility flags.
    virtual void AddVisibilityFlags(unsigned int flags) = 0;
    /// Removes visibility flags.
    virtual void RemoveVisibilityFlags(unsigned int flags) = 0;
    /// Whether the set casts shadows.
    virtual void SetCastShadows(bool cast) = 0;
    /// Whether the set casts shadows.
    virtual bool GetCastShadows() = 0;
    /// A new billboard there with that colour, or null when the pool is full and may not grow.
    virtual IBillboard* AddBillboard(float x, float y, float z, const CColourValue& colour) = 0;
    /// A new billboard there with that colour, or null when the pool is full and may not grow.
    virtual IBillboard* AddBillboard(const TorvaneMath::CVector3& position, const CColourValue& colour) = 0;
    /// The active billboard at that index, its API object made on first use; past the count E_ITEM_NOT_FOUND.
    virtual IBillboard* GetBillboard(unsigned int index) = 0;
    /// Sends the set's billboard back to the pool; null or another set's: E_INVALID_POINTER.
    virtual void RemoveBillboard(IBillboard* billboard) = 0;
    /// Sends the billboard at that index back to the pool; past the count E_ITEM_NOT_FOUND.
    virtual void RemoveBillboard(unsigned int index) = 0;
    /// Whether a camera's polygon mode may override the material's.
    virtual void SetPolygonModeOverrideable(bool overrideable) = 0;
    /// Whether a camera's polygon mode may override the material's.
    virtual bool GetPolygonModeOverrideable() = 0;
    /// The render queue group the set is drawn in (0-255).
    virtual void SetRenderQueueGroup(unsigned short group) = 0;
    /// The render queue group the set is drawn in.
    virtual unsigned short GetRenderQueueGroup() = 0;
    /// The world position of the parent node; zero without one.
    virtual TorvaneMath::CVector3 GetAbsolutePosition() = 0;
    /// The world orientation of the parent node; the identity without one.
    virtual TorvaneMath::CQuaternion GetAbsoluteOrientation() = 0;
    /// The mask of the lights that reach the set.
    virtual unsigned int GetLightMask() = 0;
    /// The mask of the lights that reach the set.
    virtual void SetLightMask(unsigned int mask) = 0;
    /// Recomputes the set's bounds from its billboards.
    virtual void UpdateBounds() = 0;
};

/// A billboard chain (object type 10); carries the boolean property "Template".
class IBillboardChain : public Core::CBase
{
public:
    /// The graphics interface that handed the chain out, or null.
    virtual IGraphicsInterface* GetParent() = 0;
    /// Shows or hides the chain.
    virtual void SetVisible(bool visible) = 0;
    /// The element at `element` of chain `chain` (0 is the head), its API object made on first use.
    virtual IBillboardChainElement* GetChainElement(int chain, int element) = 0;
};

/// A particle system (object type 22).
class IParticleSystem : public Core::CBase
{
public:
    /// Shows or hides the system.
    virtual void SetVisible(bool visible) = 0;
    /// The number of the system's emitters.
    virtual unsigned short GetNumEmiters() = 0;
    /// The number of the system's affectors.
    virtual unsigned short GetNumAffectors() = 0;
    /// The emitter at that index, its API object made on first use; an engine failure throws E_ALREADY_EXISTS.
    virtual IParticleEmitter* GetEmitter(unsigned short index) = 0;
    /// The affector at that index, its API object made on first use; an engine failure throws E_ALREADY_EXISTS.
    virtual IParticleAffector* GetAffector(unsigned short index) = 0;
};

/// A ribbon trail (object type 12); carries the boolean property "Template".
class IRibbonTrail : public Core::CBase
{
public:
    /// The graphics interface that handed the trail out, or null.
    virtual IGraphicsInterface* GetParent() = 0;
    /// Shows or hides the trail.
    virtual void SetVisible(bool visible) = 0;
    /// The scene nodes the trail follows.
    virtual std::vector<INode*> GetAttachedNodes() = 0;
    /// The bones the trail follows.
    virtual std::vector<IBone*> GetAttachedBones() = 0;
};

/// An extended particle system.
class IParticleSystemEx : public Core::CBase
{
};

/// One technique of an extended particle system.
class IParticleTechniqueEx : public Core::CBase
{
};

/// An emitter of an extended particle system technique.
class IParticleEmitterEx : public Core::CBase
{
};

/// An affector of an extended particle system technique.
class IParticleAffectorEx : public Core::CBase
{
};

/// An emitter of a particle system.
class IParticleEmitter : public Core::CBase
{
public:
    /// The particle system that owns the emitter.
    virtual IParticleSystem* GetOwnerSystem() = 0;
    /// Starts or stops the emission.
    virtual void SetEnabled(bool enabled) = 0;
    /// Moves the emitter.
    virtual void SetPosition(const TorvaneMath::CVector3& position) = 0;
    /// The emitter's position.
    virtual TorvaneMath::CVector3 GetPosition() = 0;
    /// Aims the emission.
    virtual void SetDirection(const TorvaneMath::CVector3& direction) = 0;
    /// The emission direction.
    virtual TorvaneMath::CVector3 GetDirection() = 0;
};

/// An affector of a particle system.
class IParticleAffector : public Core::CBase
{
public:
    /// The particle system that owns the affector.
    virtual IParticleSystem* GetOwnerSystem() = 0;
};

/// One particle of a particle system.
class IParticle : public Core::CBase
{
};

/// One billboard of a billboard set.
class IBillboard : public Core::CBase
{
public:
    /// The billboard's index in its set when its API object was made.
    virtual int GetIndex() = 0;
    /// The set holding the billboard.
    virtual IBillboardSet* GetParent() = 0;
    /// Turns the billboard on screen.
    virtual void SetRotation(const TorvaneMath::CRadian& rotation) = 0;
    /// The billboard's turn on screen.
    virtual TorvaneMath::CRadian GetRotation() = 0;
    /// Moves the billboard; the set recomputes its bounds.
    virtual void SetPosition(float x, float y, float z) = 0;
    /// Moves the billboard; the set recomputes its bounds.
    virtual void SetPosition(const TorvaneMath::CVector3& position) = 0;
    /// The billboard's position in its set.
    virtual TorvaneMath::CVector3 GetPosition() = 0;
    /// Gives the billboard its own dimensions.
    virtual void SetDimensions(float width, float height) = 0;
    /// The billboard takes the set's default dimensions again.
    virtual void ResetDimensions() = 0;
    /// The billboard's colour.
    virtual void SetColour(const CColourValue& colour) = 0;
    /// The billboard's colour.
    virtual CColourValue GetColour() = 0;
    /// Whether the billboard has dimensions of its own.
    virtual bool HasOwnDimensions() = 0;
    /// The billboard's own width (the set's default when it has no own dimensions).
    virtual float GetOwnWidth() = 0;
    /// The billboard's own height (the set's default when it has no own dimensions).
    virtual float GetOwnHeight() = 0;
    /// Whether the billboard uses its own texture rectangle rather than an index.
    virtual bool IsUsingTexCoordsRect() = 0;
    /// Picks one of the set's texture rectangles; an index the set has none for picks 0.
    virtual void SetTexCoordIndex(short index) = 0;
    /// The index of the set's texture rectangle the billboard uses.
    virtual short GetTexCoordIndex() = 0;
    /// Gives the billboard its own texture rectangle.
    virtual void SetTexCoordRect(float left, float top, float right, float bottom) = 0;
    /// Gives the billboard its own texture rectangle.
    virtual void SetTexCoordRect(const TorvaneMath::CRectangle& rect) = 0;
    /// The billboard's own texture rectangle.
    virtual TorvaneMath::CRectangle GetTexCoordRect() = 0;
    /// The left of the billboard's texture rectangle.
    virtual float GetTexCoordRectLeft() = 0;
    /// The top of the billboard's texture rectangle.
    virtual float GetTexCoordRectTop() = 0;
    /// The right of the billboard's texture rectangle.
    virtual float GetTexCoordRectRight() = 0;
    /// The bottom of the billboard's texture rectangle.
    virtual float GetTexCoordRectBottom() = 0;
};

/// One element of a billboard chain.
class IBillboardChainElement : public Core::CBase
{
public:
    /// The billboard chain holding the element.
    virtual IBillboardChain* GetParent() = 0;
    /// The number of the element's chain in the billboard chain.
    virtual short GetChainIndex() = 0;
    /// The element's index in its chain.
    virtual int GetIndex() = 0;
    /// The element's position.
    virtual TorvaneMath::CVector3 GetPosition() = 0;
    /// Moves the element.
    virtual void SetPosition(const TorvaneMath::CVector3& position) = 0;
    /// The element's width.
    virtual float GetWidth() = 0;
    /// Changes the element's width.
    virtual void SetWidth(float width) = 0;
};

/// A reflecting and refracting water plane.
class IFresnelSurface : public Core::CBase
{
public:
    /// The scene node the surface hangs on.
    virtual INode* GetParentNode() = 0;
    /// Records the material name of the surface; the surface keeps drawing with its current material.
    virtual void SetMaterialName(const std::string& name) = 0;
    /// The material name of the surface.
    virtual std::string GetMaterialName() = 0;
    /// Records the plane size, each component truncated to a whole number.
    virtual void SetPlaneSize(const TorvaneMath::CVector3& size) = 0;
};

/// A spline path through points, along which flows move scene nodes.
class IPath : public Core::CBase
{
public:
    /// Appends the point to the path.
    virtual void AddPoint(float x, float y, float z) = 0;
    /// Removes every point of the path.
    virtual void Clear() = 0;
    /// Forgets every mark of the path.
    virtual void ReleaseMarks() = 0;
    /// Adds a flow running from start to end by step per second, looping if asked.
    virtual IPathFlow* AddFlow(float start, float step, float end, bool loop) = 0;
    /// The flow of that index; an index without a flow throws E_ITEM_NOT_FOUND "Flow cannot be found".
    virtual IPathFlow* GetFlow(int index) = 0;
};

/// One flow along a path: what moves a scene node along it.
class IPathFlow : public Core::CBase
{
public:
    /// The flow's index in its path (the number of the path's flows minus one when it was added).
    virtual short GetIndex() = 0;
    /// The path the flow belongs to.
    virtual IPath* GetParent() = 0;
};

}

#endif
