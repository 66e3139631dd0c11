#ifndef TORVANEAPI_GRAPHICSPARTICLES_H
#define TORVANEAPI_GRAPHICSPARTICLES_H

// Particle systems, billboards, billboard chains, ribbon trails, Fresnel surfaces and paths.

#include <Core/Base.h>
#include <TorvaneApi/ColourValue.h>
#include <TorvaneApi/GraphicsTypes.h>
#include <TorvaneApi/ColourValue.h>
#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Rectangle.h>
#include <TorvaneMath/Vector3.h>

#include <list>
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

/// A billboard chain (object type 10): one or more chains of elements drawn
/// as ribbons; carries the boolean property "Template". Chain and element
/// indexes at or past the counts throw E_ITEM_NOT_FOUND and change nothing.
class IBillboardChain : public Core::CBase
{
public:
    /// The graphics interface that handed the chain out, or null.
    virtual IGraphicsInterface* GetParent() = 0;
    /// The distance past which the chain is not drawn.
    virtual void SetRenderingDistance(float distance) = 0;
    /// The distance past which the chain is not drawn.
    virtual float GetRenderingDistance() = 0;
    /// How many elements each chain holds at most; element API objects made before are dropped.
    virtual void SetMaxChainElements(unsigned int maxElements) = 0;
    /// How many elements each chain holds at most.
    virtual unsigned int GetMaxChainElements() = 0;
    /// How many chains there are; element API objects made before are dropped.
    virtual void SetNumberOfChains(unsigned int chains) = 0;
    /// How many chains there are.
    virtual unsigned int GetNumberOfChains() = 0;
    /// Whether the elements' texture coordinates are used.
    virtual void SetUseTextureCoords(bool use) = 0;
    /// Whether the elements' texture coordinates are used.
    virtual bool GetUseTextureCoords() = 0;
    /// Runs the elements' texture coordinate along U, then along V when asked (both: V; neither: no change).
    virtual void SetTextureCoordDirection(bool useU, bool useV) = 0;
    /// The range of the other texture coordinate across the ribbon.
    virtual void SetOtherTextureCoordRange(float start, float end) = 0;
    /// The start of the other texture coordinate's range.
    virtual float GetOtherTextureCoordRangeStart() = 0;
    /// The end of the other texture coordinate's range.
    virtual float GetOtherTextureCoordRangeEnd() = 0;
    /// Whether the elements' colours are used.
    virtual void SetUseVertexColours(bool use) = 0;
    /// Whether the elements' colours are used.
    virtual bool GetUseVertexColours() = 0;
    /// Whether the buffers suit changing every frame.
    virtual void SetDynamic(bool dynamic) = 0;
    /// Whether the buffers suit changing every frame.
    virtual bool GetDynamic() = 0;
    /// The number of elements of that chain.
    virtual unsigned int GetChainElementNum(unsigned int chain) = 0;
    /// Adds an element at the head (index 0) of that chain and answers its API object.
    virtual IBillboardChainElement* AddChainElement(unsigned int chain, TorvaneMath::CVector3 position, float width,
                                                    float texCoord, const CColourValue& colour) = 0;
    /// Gives the element at those indexes these values.
    virtual void UpdateChainElement(unsigned int chain, unsigned int element, TorvaneMath::CVector3 position,
                                    float width, float texCoord, const CColourValue& colour) = 0;
    /// Gives the element at those indexes the values of the given element (null: E_INVALID_POINTER).
    virtual void UpdateChainElement(unsigned int chain, unsigned int element, IBillboardChainElement* from) = 0;
    /// The element at `element` of chain `chain` (0 is the head), its API object made on first use.
    virtual IBillboardChainElement* GetChainElement(unsigned int chain, unsigned int element) = 0;
    /// Removes the element at the tail of that chain.
    virtual void RemoveChainElement(unsigned int chain) = 0;
    /// The position of the element at those indexes.
    virtual TorvaneMath::CVector3 GetChainElementPosition(unsigned int chain, unsigned int element) = 0;
    /// The width of the element at those indexes.
    virtual float GetChainElementWidth(unsigned int chain, unsigned int element) = 0;
    /// The texture coordinate of the element at those indexes.
    virtual float GetChainElementTexCoord(unsigned int chain, unsigned int element) = 0;
    /// The colour of the element at those indexes.
    virtual CColourValue GetChainElementColour(unsigned int chain, unsigned int element) = 0;
    /// The name of the material the chain draws with.
    virtual std::string GetMaterialName() = 0;
    /// Draws the chain with the material of that name.
    virtual void SetMaterialName(const std::string& name) = 0;
    /// The material the chain draws with.
    virtual IMaterial* GetMaterial() = 0;
    /// The scene node the chain hangs from (through a tag point: the node Ogre reports), or null.
    virtual INode* GetParentNode() = 0;
    /// The tag point the chain hangs from, or null.
    virtual ITagPoint* GetParentTagPoint() = 0;
    /// Whether the chain hangs from a node.
    virtual bool IsAttached() = 0;
    /// Whether the chain hangs in the scene graph.
    virtual bool IsInScene() = 0;
    /// Shows or hides the chain.
    virtual void SetVisible(bool visible) = 0;
    /// Whether the chain will be drawn (its own flag and its node's).
    virtual bool GetVisible() = 0;
    /// The chain's visibility flags.
    virtual void SetVisibilityFlags(unsigned int flags) = 0;
    /// The chain's visibility flags.
    virtual unsigned int GetVisibilityFlags() = 0;
    /// Adds visibility flags.
    virtual void AddVisibilityFlags(unsigned int flags) = 0;
    /// Removes visibility flags.
    virtual void RemoveVisibilityFlags(unsigned int flags) = 0;
    /// Whether a camera's polygon mode may override the chain's.
    virtual void SetPolygonModeOverrideable(bool overrideable) = 0;
    /// Whether a camera's polygon mode may override the chain's.
    virtual bool GetPolygonModeOverrideable() = 0;
    /// The render queue the chain is drawn in (the low 8 bits of the value).
    virtual void SetRenderQueueGroup(unsigned short group) = 0;
    /// The render queue the chain is drawn in (0-255).
    virtual unsigned short GetRenderQueueGroup() = 0;
    /// The world position of the chain's node; zero without one.
    virtual TorvaneMath::CVector3 GetAbsolutePosition() = 0;
    /// The world orientation of the chain's node; the identity without one.
    virtual TorvaneMath::CQuaternion GetAbsoluteOrientation() = 0;
    /// The chain's light mask.
    virtual unsigned int GetLightMask() = 0;
    /// The chain's light mask.
    virtual void SetLightMask(unsigned int mask) = 0;
};

/// A particle system (object type 22) drawn by Ogre's billboard renderer.
class IParticleSystem : public Core::CBase
{
public:
    /// The graphics interface that handed the system out, or null.
    virtual IGraphicsInterface* GetParent() = 0;
    /// The distance past which the system is not drawn (0: always drawn).
    virtual void SetRenderingDistance(float distance) = 0;
    /// The distance past which the system is not drawn.
    virtual float GetRenderingDistance() = 0;
    /// A new emitter of that type, with its API object; an engine failure throws E_ALREADY_EXISTS.
    virtual IParticleEmitter* AddEmitter(const std::string& type) = 0;
    /// A new affector of that type, with its API object; an engine failure throws E_ALREADY_EXISTS.
    virtual IParticleAffector* AddAffector(const std::string& type) = 0;
    /// The emitter at that index, its API object made on first use; an index past the count throws E_ALREADY_EXISTS.
    virtual IParticleEmitter* GetEmitter(unsigned short index) = 0;
    /// The affector at that index, its API object made on first use; an index past the count throws E_ALREADY_EXISTS.
    virtual IParticleAffector* GetAffector(unsigned short index) = 0;
    /// Removes the emitter at that index and its API object; an index past the count throws E_ITEM_NOT_FOUND.
    virtual void RemoveEmitter(unsigned short index) = 0;
    /// Removes the affector at that index and its API object; an index past the count throws E_ITEM_NOT_FOUND.
    virtual void RemoveAffector(unsigned short index) = 0;
    /// Removes every emitter and their API objects.
    virtual void RemoveAllEmitters() = 0;
    /// Removes every affector and their API objects.
    virtual void RemoveAllAffectors() = 0;
    /// The number of the system's emitters.
    virtual unsigned short GetNumEmiters() = 0;
    /// The number of the system's affectors.
    virtual unsigned short GetNumAffectors() = 0;
    /// How many particles the system may hold at once.
    virtual unsigned int GetParticleQuota() = 0;
    /// Sets how many particles the system may hold at once.
    virtual void SetParticleQuota(unsigned int quota) = 0;
    /// Draws the particles with the material of that name.
    virtual void SetMaterialName(const std::string& name) = 0;
    /// The name of the particles' material.
    virtual std::string GetMaterialName() = 0;
    /// Advances the system by `time` seconds in steps of `interval`.
    virtual void FastForward(float time, float interval) = 0;
    /// Scales the time the system runs by.
    virtual void SetSpeedFactor(float factor) = 0;
    /// The factor the system's time is scaled by.
    virtual float GetSpeedFactor() = 0;
    /// The size new particles start with.
    virtual void SetDefaultDimensions(float width, float height) = 0;
    /// Culls each particle on its own rather than the system as a whole.
    virtual void SetCullIndividually(bool cull) = 0;
    /// Whether each particle is culled on its own.
    virtual bool GetCullIndividually() = 0;
    /// Removes every live particle (their API objects go with them).
    virtual void Clear() = 0;
    /// The number of live particles.
    virtual unsigned int GetParticleNumber() = 0;
    /// Updates the system in fixed steps of that many seconds (0: by frame time).
    virtual void SetIterationInterval(float interval) = 0;
    /// The fixed update step (0: by frame time).
    virtual float GetIterationInterval() = 0;
    /// Stops updating after that many seconds out of view (0: never).
    virtual void SetNonVisibleUpdateTimeout(float timeout) = 0;
    /// The time out of view after which the system stops updating.
    virtual float GetNonVisibleUpdateTimeout() = 0;
    /// The width new particles start with.
    virtual float GetDefaultWidth() = 0;
    /// The height new particles start with.
    virtual float GetDefaultHeight() = 0;
    /// Sorts the particles by distance to the camera.
    virtual void SetSortingEnabled(bool enabled) = 0;
    /// Whether the particles are sorted by distance to the camera.
    virtual bool GetSortingEnabled() = 0;
    /// Grows the bounds with the particles, stopping after `stopIn` seconds (0: never).
    virtual void SetBoundsAutoUpdated(bool autoUpdate, float stopIn) = 0;
    /// Keeps the particles in the system's local space (they follow its node).
    virtual void SetKeepParticlesInLocalSpace(bool keep) = 0;
    /// Whether the particles follow the system's node.
    virtual bool GetKeepParticlesInLocalSpace() = 0;
    /// Whether the system hangs from a node.
    virtual bool IsAttached() = 0;
    /// Whether the system is in the scene graph.
    virtual bool IsInScene() = 0;
    /// Whether the system is shown.
    virtual bool IsVisible() = 0;
    /// Shows or hides the system.
    virtual void SetVisible(bool visible) = 0;
    /// The scene node the system hangs from, or null.
    virtual INode* GetParentNode() = 0;
    /// The tag point the system hangs from, or null.
    virtual ITagPoint* GetParentTagPoint() = 0;
    /// Sets the visibility flags.
    virtual void SetVisibilityFlags(unsigned int flags) = 0;
    /// The visibility flags.
    virtual unsigned int GetVisibilityFlags() = 0;
    /// Adds to the visibility flags.
    virtual void AddVisibilityFlags(unsigned int flags) = 0;
    /// Removes from the visibility flags.
    virtual void RemoveVisibilityFlags(unsigned int flags) = 0;
    /// The type name of the system's renderer.
    virtual std::string GetRendererType() = 0;
    /// The number of live particles.
    virtual unsigned int GetNumParticles() = 0;
    /// The live particle at that index, its API object made on first use; an index past the count throws E_ITEM_NOT_FOUND.
    virtual IParticle* GetParticle(unsigned int index) = 0;
    /// A new live particle with its API object; null when the quota is full.
    virtual IParticle* CreateParticle() = 0;
    /// A new emitted emitter from the pool of that name; null when none is free.
    virtual IParticleEmitter* CreateEmitter(const std::string& name) = 0;
    /// The live particle at that index as an emitter; null for a plain particle; an index past the count throws E_ITEM_NOT_FOUND.
    virtual IParticleEmitter* GetEmitterParticle(unsigned int index) = 0;
    /// How many emitted emitters the system may hold at once.
    virtual unsigned int GetEmittedEmitterQuota() = 0;
    /// Sets how many emitted emitters the system may hold at once.
    virtual void SetEmittedEmitterQuota(unsigned int quota) = 0;
    /// The file the system's template was read from.
    virtual std::string GetOrigin() = 0;
    /// Lets the system cast shadows.
    virtual void SetCastShadows(bool cast) = 0;
    /// Whether the system casts shadows.
    virtual bool GetCastShadows() = 0;
    // The billboard settings below need the billboard renderer: on a system
    // with another renderer they throw E_INVALID_OPERATION.
    /// Sets the billboard type (an unknown value gives GBT_POINT).
    virtual void SetBillboardType(BILLBOARD_TYPES type) = 0;
    /// The billboard type.
    virtual BILLBOARD_TYPES GetBillboardType() = 0;
    /// Orients each particle exactly to the camera (slower).
    virtual void SetUseAccurateFacing(bool accurate) = 0;
    /// Whether each particle is oriented exactly to the camera.
    virtual bool GetUseAccurateFacing() = 0;
    /// Sets the billboard origin (an unknown value gives GBO_CENTER).
    virtual void SetBillboardOrigin(BILLBOARD_ORIGIN origin) = 0;
    /// The billboard origin.
    virtual BILLBOARD_ORIGIN GetBillboardOrigin() = 0;
    /// Sets how rotation is drawn (0 vertex, anything else texture coordinates).
    virtual void SetBillboardRotationType(BILLBOARD_ROTATION_TYPE type) = 0;
    /// How rotation is drawn.
    virtual BILLBOARD_ROTATION_TYPE GetBillboardRotationType() = 0;
    /// The direction the common billboard types align to.
    virtual void SetCommonDirection(const TorvaneMath::CVector3& direction) = 0;
    /// The direction the common billboard types align to.
    virtual TorvaneMath::CVector3 GetCommonDirection() = 0;
    /// The up vector of the perpendicular billboard types.
    virtual void SetCommonUpVector(const TorvaneMath::CVector3& up) = 0;
    /// The up vector of the perpendicular billboard types.
    virtual TorvaneMath::CVector3 GetCommonUpVector() = 0;
    /// Draws the particles as points.
    virtual void SetPointRenderingEnabled(bool enabled) = 0;
    /// Whether the particles are drawn as points.
    virtual bool IsPointRenderingEnabled() = 0;
    /// Makes the target a copy of this system's emitters, affectors, renderer and settings; the target's old children's API objects go.
    virtual void CopyTo(IParticleSystem* target) = 0;
    /// Sets the render queue group (its low byte).
    virtual void SetRenderQueueGroup(unsigned short group) = 0;
    /// The render queue group.
    virtual unsigned short GetRenderQueueGroup() = 0;
    /// The light mask.
    virtual unsigned int GetLightMask() = 0;
    /// Sets the light mask.
    virtual void SetLightMask(unsigned int mask) = 0;
};

/// A ribbon trail (object type 12): a billboard chain whose chains follow
/// nodes and bones; carries the boolean property "Template". Chain indexes
/// at or past the number of chains throw E_ITEM_NOT_FOUND.
class IRibbonTrail : public Core::CBase
{
public:
    /// The graphics interface that handed the trail out, or null.
    virtual IGraphicsInterface* GetParent() = 0;
    /// The camera distance beyond which the trail is not drawn.
    virtual void SetRenderingDistance(float distance) = 0;
    /// The camera distance beyond which the trail is not drawn.
    virtual float GetRenderingDistance() = 0;
    /// Makes a chain follow the scene node; an engine refusal throws E_INVALID_OPERATION.
    virtual void AddNode(INode* node) = 0;
    /// Stops following the scene node.
    virtual void RemoveNode(INode* node) = 0;
    /// Makes a chain follow the bone; an engine refusal throws E_INVALID_OPERATION.
    virtual void AddBone(IBone* bone) = 0;
    /// Stops following the bone.
    virtual void RemoveBone(IBone* bone) = 0;
    /// The scene nodes the trail follows, in its order (null for a node without API object).
    virtual std::vector<INode*> GetAttachedNodes() = 0;
    /// The bones the trail follows, in its order (null for a bone without API object).
    virtual std::vector<IBone*> GetAttachedBones() = 0;
    /// The length of each chain's ribbon.
    virtual void SetTrailLength(float length) = 0;
    /// The length of each chain's ribbon.
    virtual float GetTrailLength() = 0;
    /// The number of elements each chain holds at most.
    virtual void SetMaxChainElements(unsigned int elements) = 0;
    /// The number of chains (nodes the trail can follow); an engine refusal throws E_INVALID_OPERATION.
    virtual void SetNumberOfChains(unsigned int chains) = 0;
    /// The colour a chain's new elements start with, alpha included.
    virtual void SetInitialColour(unsigned int chain, CColourValue colour) = 0;
    /// The colour a chain's new elements start with.
    virtual CColourValue GetInitialColour(unsigned int chain) = 0;
    /// How much a chain's colour changes per second.
    virtual void SetColourChange(unsigned int chain, CColourValue change) = 0;
    /// The width a chain's new elements start with.
    virtual void SetInitialWidth(unsigned int chain, unsigned int width) = 0;
    /// How much a chain's width changes per second.
    virtual void SetWidthChange(unsigned int chain, unsigned int change) = 0;
    /// The width a chain's new elements start with, truncated.
    virtual unsigned int GetInitialWidth(unsigned int chain) = 0;
    /// How much a chain's width changes per second, truncated.
    virtual unsigned int GetWidthChange(unsigned int chain) = 0;
    /// How much a chain's colour changes per second.
    virtual CColourValue GetColourChange(unsigned int chain) = 0;
    /// The number of elements each chain holds at most.
    virtual unsigned int GetMaxChainElements() = 0;
    /// The number of chains.
    virtual unsigned int GetNumberOfChains() = 0;
    /// Whether texture coordinates are generated.
    virtual void SetUseTextureCoords(bool use) = 0;
    /// Whether texture coordinates are generated.
    virtual bool GetUseTextureCoords() = 0;
    /// The coordinate running along the trail: GTCD_V selects V, anything else U.
    virtual void SetTextureCoordDirection(TEXTURE_COORD_DIRECTION direction) = 0;
    /// The coordinate running along the trail.
    virtual TEXTURE_COORD_DIRECTION GetTextureCoordDirection() = 0;
    /// The range of the other texture coordinate, across the trail.
    virtual void SetOtherTextureCoordRange(float start, float end) = 0;
    /// The start of the other texture coordinate's range.
    virtual float GetOtherTextureCoordStart() = 0;
    /// The end of the other texture coordinate's range.
    virtual float GetOtherTextureCoordEnd() = 0;
    /// Whether vertex colours are generated.
    virtual void SetUseVertexColour(bool use) = 0;
    /// Whether vertex colours are generated.
    virtual bool GetUseVertexColours() = 0;
    /// The material the trail is drawn with.
    virtual void SetMaterialName(const std::string& name) = 0;
    /// The material the trail is drawn with.
    virtual std::string GetMaterialName() = 0;
    /// Whether the trail's buffers allow frequent change.
    virtual void SetDynamic(bool dynamic) = 0;
    /// Whether the trail's buffers allow frequent change.
    virtual bool GetDynamic() = 0;
    /// The material's API object.
    virtual IMaterial* GetMaterial() = 0;
    /// The scene node the trail hangs from, or null.
    virtual INode* GetParentNode() = 0;
    /// The tag point the trail hangs from, or null.
    virtual ITagPoint* GetParentTagPoint() = 0;
    /// Whether the trail hangs from a node.
    virtual bool IsAttached() = 0;
    /// Whether the trail hangs in the scene graph.
    virtual bool IsInScene() = 0;
    /// Shows or hides the trail.
    virtual void SetVisible(bool visible) = 0;
    /// Whether the trail is shown.
    virtual bool GetVisible() = 0;
    /// The visibility flags.
    virtual void SetVisibilityFlags(unsigned int flags) = 0;
    /// The visibility flags.
    virtual unsigned int GetVisibilityFlags() = 0;
    /// Adds visibility flags.
    virtual void AddVisibilityFlags(unsigned int flags) = 0;
    /// Removes visibility flags.
    virtual void RemoveVisibilityFlags(unsigned int flags) = 0;
    /// Whether the camera's polygon mode may override the trail's.
    virtual void SetPolygonModeOverrideable(bool overrideable) = 0;
    /// Whether the camera's polygon mode may override the trail's.
    virtual bool GetPolygonModeOverrideable() = 0;
    /// The render queue group (low 8 bits).
    virtual void SetRenderQueueGroup(unsigned short group) = 0;
    /// The render queue group.
    virtual unsigned short GetRenderQueueGroup() = 0;
    /// The position of the node the trail hangs from, in world terms.
    virtual TorvaneMath::CVector3 GetAbsolutePosition() = 0;
    /// The orientation of the node the trail hangs from, in world terms.
    virtual TorvaneMath::CQuaternion GetAbsoluteOrientation() = 0;
    /// The light mask.
    virtual unsigned int GetLightMask() = 0;
    /// The light mask.
    virtual void SetLightMask(unsigned int mask) = 0;
};

/// An extended particle system: a movable object of the scene holding techniques.
class IParticleSystemEx : public Core::CBase
{
public:
    /// Sets the distance past which the system is not drawn.
    virtual void SetRenderingDistance(float distance) = 0;
    /// The distance past which the system is not drawn.
    virtual float GetRenderingDistance() = 0;
    /// The scene node the system hangs from, or null.
    virtual INode* GetParentNode() = 0;
    /// The tag point the system hangs from, or null.
    virtual ITagPoint* GetParentTagPoint() = 0;
    /// Replaces the visibility flags.
    virtual void SetVisibilityFlags(unsigned int flags) = 0;
    /// The visibility flags.
    virtual unsigned int GetVisibilityFlags() = 0;
    /// Sets these visibility flags too.
    virtual void AddVisibilityFlags(unsigned int flags) = 0;
    /// Clears these visibility flags.
    virtual void RemoveVisibilityFlags(unsigned int flags) = 0;
    /// Whether the system casts shadows.
    virtual void SetCastShadows(bool cast) = 0;
    /// Whether the system casts shadows.
    virtual bool GetCastShadows() = 0;
    /// The render queue group the system is drawn in.
    virtual void SetRenderQueueGroup(unsigned char group) = 0;
    /// The render queue group the system is drawn in.
    virtual unsigned int GetRenderQueueGroup() = 0;
    /// Does nothing (an option the system has no use for).
    virtual void SetSystemOption(int option) = 0;
    /// The position of the node the system hangs from.
    virtual TorvaneMath::CVector3 GetDerivedPosition() = 0;
    /// The orientation of the node the system hangs from.
    virtual TorvaneMath::CQuaternion GetDerivedOrientation() = 0;
    /// Whether the techniques' particles move with the system.
    virtual bool GetSystemFlag() = 0;
    /// Makes the techniques' particles move with the system, or not.
    virtual void SetSystemFlag(bool flag) = 0;
    /// Seconds run since the last start.
    virtual float GetSystemValue() = 0;
    /// The resource group the system's materials are looked for in.
    virtual std::string GetResourceGroupName() = 0;
    /// Changes that resource group.
    virtual void SetResourceGroupName(const std::string& group) = 0;
    /// The number of techniques.
    virtual unsigned int GetNumTechniques() = 0;
    /// The movable type of the system.
    virtual std::string GetMovableType() = 0;
    /// How long the system goes on updating while out of sight (0: always).
    virtual void SetNonVisibleUpdateTimeout(float timeout) = 0;
    /// Readies the system for a start.
    virtual void Prepare() = 0;
    /// Starts the system.
    virtual void Start() = 0;
    /// Stops the system after that many seconds.
    virtual void Stop(float stopTime) = 0;
    /// Stops the system at once.
    virtual void Stop() = 0;
    /// Pauses the system for that many seconds.
    virtual void Pause(float pauseTime) = 0;
    /// Pauses the system until it is resumed.
    virtual void Pause() = 0;
    /// Resumes a paused system.
    virtual void Resume() = 0;
    /// Makes each start run `time` seconds ahead in steps of `interval`.
    virtual void SetFastForward(float time, float interval) = 0;
    /// The camera the system orients its particles to.
    virtual std::string GetMainCameraName() = 0;
    /// Names the camera the system orients its particles to.
    virtual void SetMainCameraName(std::string cameraName) = 0;
    /// Runs the system ahead by its fast-forward time now.
    virtual void FastForward() = 0;
    /// Whether the system is in a scene (attached to a node in the scene graph).
    virtual bool GetMovableFlag() = 0;
    /// The number of techniques another technique's emitter emits.
    virtual unsigned int GetNumEmittedTechniques() = 0;
    /// The step the techniques update in (0: the frame's own).
    virtual float GetIterationInterval() = 0;
    /// Changes that step.
    virtual void SetIterationInterval(float interval) = 0;
    /// How long a start runs before the system stops by itself (0: for ever).
    virtual float GetFixedTimeout() = 0;
    /// Changes that time.
    virtual void SetFixedTimeout(float timeout) = 0;
    /// Whether the bounds follow the particles, and for how long after a start.
    virtual void SetBoundsAutoUpdated(bool autoUpdate, float stopIn) = 0;
    /// The scale of the particles' size.
    virtual TorvaneMath::CVector3 GetScale() = 0;
    /// Changes the scale of the particles' size.
    virtual void SetScale(const TorvaneMath::CVector3& scale) = 0;
    /// The scale of the particles' speed (the system's own value).
    virtual const float& GetScaleVelocity() = 0;
    /// Changes the scale of the particles' speed.
    virtual void SetScaleVelocity(const float& scale) = 0;
    /// The scale of the system's time (the system's own value).
    virtual const float& GetScaleTime() = 0;
    /// Changes the scale of the system's time.
    virtual void SetScaleTime(const float& scale) = 0;
    /// Ends the emission; the system stops when its last particle has died.
    virtual void StopFade() = 0;
    /// Whether the system is shown.
    virtual bool GetVisible() = 0;
    /// Shows or hides the system.
    virtual void SetVisible(bool visible) = 0;
    /// A new technique, with its API object.
    virtual IParticleTechniqueEx* CreateTechnique() = 0;
    /// Moves the technique into this system (its API object keeps its first system).
    virtual void AddTechnique(IParticleTechniqueEx* technique) = 0;
    /// The first technique of that name, or null.
    virtual IParticleTechniqueEx* GetTechnique(const std::string& name) = 0;
    /// The technique at that index, or null.
    virtual IParticleTechniqueEx* GetTechnique(unsigned int index) = 0;
    /// Destroys the technique at that index (its API object goes with it).
    virtual void DestroyTechnique(unsigned int index) = 0;
    /// Destroys the technique (its API object goes with it).
    virtual void DestroyTechnique(IParticleTechniqueEx* technique) = 0;
    /// Destroys every technique.
    virtual void DestroyAllTechniques() = 0;
};

/// One technique of an extended particle system.
class IParticleTechniqueEx : public Core::CBase
{
public:
    /// The system's API object that made this one.
    virtual IParticleSystemEx* GetParentSystem() = 0;
    /// How many particles the technique draws at most.
    virtual unsigned int GetVisualParticleQuota() = 0;
    /// Changes that quota.
    virtual void SetVisualParticleQuota(unsigned int quota) = 0;
    /// How many emitted emitters the technique holds at most.
    virtual unsigned int GetEmittedEmitterQuota() = 0;
    /// Changes that quota.
    virtual void SetEmittedEmitterQuota(unsigned int quota) = 0;
    /// How many emitted techniques the technique holds at most.
    virtual unsigned int GetEmittedTechniqueQuota() = 0;
    /// Changes that quota.
    virtual void SetEmittedTechniqueQuota(unsigned int quota) = 0;
    /// How many emitted affectors the technique holds at most.
    virtual unsigned int GetEmittedAffectorQuota() = 0;
    /// Changes that quota.
    virtual void SetEmittedAffectorQuota(unsigned int quota) = 0;
    /// How many emitted systems the technique holds at most.
    virtual unsigned int GetEmittedSystemQuota() = 0;
    /// Changes that quota.
    virtual void SetEmittedSystemQuota(unsigned int quota) = 0;
    /// The particles' default width.
    virtual float GetDefaultWidth() = 0;
    /// Changes the particles' default width.
    virtual void SetDefaultWidth(float width) = 0;
    /// The particles' default height.
    virtual float GetDefaultHeight() = 0;
    /// Changes the particles' default height.
    virtual void SetDefaultHeight(float height) = 0;
    /// The particles' default depth.
    virtual float GetDefaultDepth() = 0;
    /// Changes the particles' default depth.
    virtual void SetDefaultDepth(float depth) = 0;
    /// The technique's position in the world.
    virtual TorvaneMath::CVector3 GetDerivedPosition() = 0;
    /// The particles' material name.
    virtual std::string GetMaterialName() = 0;
    /// The facade's API object of the particles' material, or null.
    virtual IMaterial* GetMaterial() = 0;
    /// Gives the particles that material.
    virtual void SetMaterialName(const std::string& name) = 0;
    /// A new emitter of that type, with its API object.
    virtual IParticleEmitterEx* CreateEmitter(const std::string& type) = 0;
    /// Moves the emitter into this technique (its API object keeps its first technique).
    virtual void AddEmitter(IParticleEmitterEx* emitter) = 0;
    /// Takes the emitter out of this technique's order.
    virtual void RemoveEmitter(IParticleEmitterEx* emitter) = 0;
    /// The first emitter of that name, or null.
    virtual IParticleEmitterEx* GetEmitter(const std::string& name) = 0;
    /// The emitter at that index, or null.
    virtual IParticleEmitterEx* GetEmitter(unsigned int index) = 0;
    /// The number of emitters.
    virtual unsigned int GetNumEmitters() = 0;
    /// Destroys the emitter (its API object goes with it).
    virtual void DestroyEmitter(IParticleEmitterEx* emitter) = 0;
    /// Destroys the emitter at that index (its API object goes with it).
    virtual void DestroyEmitter(unsigned int index) = 0;
    /// Destroys every emitter.
    virtual void DestroyAllEmitters() = 0;
    /// The number of emitters another emitter emits.
    virtual unsigned int GetNumEmittedEmitters() = 0;
    /// A new affector of that type, with its API object.
    virtual IParticleAffectorEx* CreateAffector(const std::string& type) = 0;
    /// Moves the affector into this technique (its API object keeps its first technique).
    virtual void AddAffector(IParticleAffectorEx* affector) = 0;
    /// Takes the affector out of this technique's order.
    virtual void RemoveAffector(IParticleAffectorEx* affector) = 0;
    /// The first affector of that name, or null.
    virtual IParticleAffectorEx* GetAffector(const std::string& name) = 0;
    /// The affector at that index, or null.
    virtual IParticleAffectorEx* GetAffector(unsigned int index) = 0;
    /// The number of affectors.
    virtual unsigned int GetNumAffectors() = 0;
    /// Destroys the affector (its API object goes with it).
    virtual void DestroyAffector(IParticleAffectorEx* affector) = 0;
    /// Destroys the affector at that index (its API object goes with it).
    virtual void DestroyAffector(unsigned int index) = 0;
    /// Destroys every affector.
    virtual void DestroyAllAffectors() = 0;
    /// The number of affectors an emitter emits.
    virtual unsigned int GetNumEmittedAffectors() = 0;
};

/// An emitter of an extended particle system technique; the type-specific
/// operations do nothing and answer zero on an emitter of another type.
class IParticleEmitterEx : public Core::CBase
{
public:
    /// The technique's API object that made this one.
    virtual IParticleTechniqueEx* GetParentTechnique() = 0;
    /// The empty text, whatever the emitter.
    virtual std::string GetEmitterType() = 0;
    /// Does nothing.
    virtual void SetEmitterType(const std::string& type) = 0;
    /// The emission rate attribute's value at time 0.
    virtual float GetDynAttribute1() = 0;
    /// Sets the emission rate attribute when it is a fixed value.
    virtual void SetDynAttribute1(float value) = 0;
    /// The angle attribute's value at time 0.
    virtual float GetDynAttribute2() = 0;
    /// Sets the angle attribute when it is a fixed value.
    virtual void SetDynAttribute2(float value) = 0;
    /// The time to live attribute's value at time 0.
    virtual float GetDynAttribute3() = 0;
    /// Sets the time to live attribute when it is a fixed value.
    virtual void SetDynAttribute3(float value) = 0;
    /// The mass attribute's value at time 0.
    virtual float GetDynAttribute4() = 0;
    /// Sets the mass attribute when it is a fixed value.
    virtual void SetDynAttribute4(float value) = 0;
    /// The velocity attribute's value at time 0.
    virtual float GetDynAttribute5() = 0;
    /// Sets the velocity attribute when it is a fixed value.
    virtual void SetDynAttribute5(float value) = 0;
    /// The duration attribute's value at time 0.
    virtual float GetDynAttribute6() = 0;
    /// Sets the duration attribute when it is a fixed value.
    virtual void SetDynAttribute6(float value) = 0;
    /// The repeat delay attribute's value at time 0.
    virtual float GetDynAttribute7() = 0;
    /// Sets the repeat delay attribute when it is a fixed value.
    virtual void SetDynAttribute7(float value) = 0;
    /// The size in all dimensions attribute's value at time 0.
    virtual float GetDynAttribute8() = 0;
    /// Does nothing: the size in all dimensions attribute is never written.
    virtual void SetDynAttribute8(float value) = 0;
    /// The width attribute's value at time 0.
    virtual float GetDynAttribute9() = 0;
    /// Sets the width attribute when it is a fixed value.
    virtual void SetDynAttribute9(float value) = 0;
    /// The height attribute's value at time 0.
    virtual float GetDynAttribute10() = 0;
    /// Sets the height attribute when it is a fixed value.
    virtual void SetDynAttribute10(float value) = 0;
    /// The depth attribute's value at time 0.
    virtual float GetDynAttribute11() = 0;
    /// Sets the depth attribute when it is a fixed value.
    virtual void SetDynAttribute11(float value) = 0;
    /// The name of what the emitter emits (empty: particles).
    virtual std::string GetEmitsName() = 0;
    /// Names what the emitter emits.
    virtual void SetEmitsName(const std::string& name) = 0;
    /// The direction particles leave in.
    virtual TorvaneMath::CVector3 GetEmitterVector() = 0;
    /// The particles' orientation.
    virtual TorvaneMath::CQuaternion GetParticleOrientation() = 0;
    /// Changes the particles' orientation.
    virtual void SetParticleOrientation(const TorvaneMath::CQuaternion& orientation) = 0;
    /// The start of the particles' orientation range.
    virtual TorvaneMath::CQuaternion GetParticleOrientationRangeStart() = 0;
    /// Changes the start of that range.
    virtual void SetParticleOrientationRangeStart(const TorvaneMath::CQuaternion& orientation) = 0;
    /// The end of the particles' orientation range.
    virtual TorvaneMath::CQuaternion GetParticleOrientationRangeEnd() = 0;
    /// Changes the end of that range.
    virtual void SetParticleOrientationRangeEnd(const TorvaneMath::CQuaternion& orientation) = 0;
    /// Whether the emitter emits.
    virtual bool QueryEmitter() = 0;
    /// Aims the particles.
    virtual void SetEmitterVector(const TorvaneMath::CVector3& direction) = 0;
    /// Whether particles leave along the emitter's surface normal.
    virtual bool IsAutoDirection() = 0;
    /// Makes particles leave along the surface normal, or not.
    virtual void SetAutoDirection(bool autoDirection) = 0;
    /// Whether the emitter emits everything at once.
    virtual bool IsForceEmission() = 0;
    /// Makes the emitter emit everything at once, or not.
    virtual void SetForceEmission(bool force) = 0;
    /// The particles' colour.
    virtual CColourValue GetParticleColour() = 0;
    /// Changes the particles' colour.
    virtual void SetParticleColour(const CColourValue& colour) = 0;
    /// The start of the particles' colour range.
    virtual CColourValue GetParticleColourRangeStart() = 0;
    /// Changes the start of that range.
    virtual void SetParticleColourRangeStart(const CColourValue& colour) = 0;
    /// The end of the particles' colour range.
    virtual CColourValue GetParticleColourRangeEnd() = 0;
    /// Changes the end of that range.
    virtual void SetParticleColourRangeEnd(const CColourValue& colour) = 0;
    /// The particles' texture coordinates.
    virtual unsigned short GetParticleTextureCoords() = 0;
    /// Changes the particles' texture coordinates.
    virtual void SetParticleTextureCoords(unsigned short coords) = 0;
    /// The start of the particles' texture-coordinate range.
    virtual unsigned short GetParticleTextureCoordsRangeStart() = 0;
    /// Changes the start of that range.
    virtual void SetParticleTextureCoordsRangeStart(unsigned short coords) = 0;
    /// The end of the particles' texture-coordinate range.
    virtual unsigned short GetParticleTextureCoordsRangeEnd() = 0;
    /// Changes the end of that range.
    virtual void SetParticleTextureCoordsRangeEnd(unsigned short coords) = 0;
    /// Whether particles follow the emitter after they leave it.
    virtual bool IsKeepLocal() = 0;
    /// Makes particles follow the emitter, or not.
    virtual void SetKeepLocal(bool keepLocal) = 0;
    /// A circle emitter's radius.
    virtual float GetCircleRadius() = 0;
    /// Changes a circle emitter's radius.
    virtual void SetCircleRadius(float radius) = 0;
    /// A circle emitter's current angle.
    virtual float GetCircleAngle() = 0;
    /// Changes a circle emitter's current angle.
    virtual void SetCircleAngle(float angle) = 0;
    /// A circle emitter's step per particle.
    virtual float GetCircleStep() = 0;
    /// Changes a circle emitter's step per particle.
    virtual void SetCircleStep(float step) = 0;
    /// Whether a circle emitter draws its points at random.
    virtual bool IsCircleRandom() = 0;
    /// Makes a circle emitter draw its points at random, or in steps.
    virtual void SetCircleRandom(bool random) = 0;
    /// A circle emitter's orientation.
    virtual TorvaneMath::CQuaternion GetCircleOrientation() = 0;
    /// A circle emitter's normal.
    virtual TorvaneMath::CVector3 GetCircleNormal() = 0;
    /// Turns a circle emitter to a new normal.
    virtual void SetCircleNormal(const TorvaneMath::CVector3& normal) = 0;
    /// A line emitter's largest deviation off the line.
    virtual float GetLineMaxDeviation() = 0;
    /// Changes a line emitter's largest deviation.
    virtual void SetLineMaxDeviation(float deviation) = 0;
    /// A line emitter's longest step.
    virtual float GetLineMaxIncrement() = 0;
    /// Changes a line emitter's longest step.
    virtual void SetLineMaxIncrement(float increment) = 0;
    /// A line emitter's shortest step.
    virtual float GetLineMinIncrement() = 0;
    /// Changes a line emitter's shortest step.
    virtual void SetLineMinIncrement(float increment) = 0;
    /// A line emitter's end.
    virtual TorvaneMath::CVector3 GetLineEnd() = 0;
    /// Moves a line emitter's end.
    virtual void SetLineEnd(const TorvaneMath::CVector3& end) = 0;
    /// A mesh surface emitter's mesh.
    virtual std::string GetMeshSurfaceMeshName() = 0;
    /// Names a mesh surface emitter's mesh, built at once or not.
    virtual void SetMeshSurfaceMeshName(const std::string& meshName, bool doBuild) = 0;
    /// False.
    virtual bool GetMeshSurfaceFlag() = 0;
    /// Does nothing.
    virtual void SetMeshSurfaceFlag(int flag) = 0;
    /// A mesh surface emitter's scale.
    virtual TorvaneMath::CVector3 GetMeshSurfaceScale() = 0;
    /// Changes a mesh surface emitter's scale.
    virtual void SetMeshSurfaceScale(const TorvaneMath::CVector3& scale) = 0;
    /// Whether a position emitter draws its positions at random.
    virtual bool IsPositionRandomized() = 0;
    /// Makes a position emitter draw at random, or in order.
    virtual void SetPositionRandomized(bool randomized) = 0;
    /// A copy of a position emitter's positions, in order.
    virtual std::vector<TorvaneMath::CVector3> GetPositions() = 0;
    /// Appends a position to a position emitter.
    virtual void AddPosition(const TorvaneMath::CVector3& position) = 0;
    /// Forgets a position emitter's positions.
    virtual void RemoveAllPositions() = 0;
    /// A slave emitter's master technique.
    virtual std::string GetSlaveMasterTechniqueName() = 0;
    /// Names a slave emitter's master technique.
    virtual void SetSlaveMasterTechniqueName(const std::string& name) = 0;
    /// A slave emitter's master emitter.
    virtual std::string GetSlaveMasterEmitterName() = 0;
    /// A sphere surface emitter's radius.
    virtual float GetSphereSurfaceRadius() = 0;
    /// Changes a sphere surface emitter's radius.
    virtual void SetSphereSurfaceRadius(float radius) = 0;
    /// A vertex emitter's vertices per update.
    virtual unsigned short GetVertexIterations() = 0;
    /// Changes a vertex emitter's vertices per update.
    virtual void SetVertexIterations(unsigned short iterations) = 0;
    /// A vertex emitter's points per edge.
    virtual unsigned short GetVertexSegments() = 0;
    /// Changes a vertex emitter's points per edge.
    virtual void SetVertexSegments(unsigned short segments) = 0;
    /// A vertex emitter's vertex step.
    virtual unsigned short GetVertexStep() = 0;
    /// Changes a vertex emitter's vertex step.
    virtual void SetVertexStep(unsigned short step) = 0;
    /// A vertex emitter's mesh.
    virtual std::string GetVertexMeshName() = 0;
    /// Names a vertex emitter's mesh.
    virtual void SetVertexMeshName(const std::string& meshName) = 0;
};

/// An affector of an extended particle system technique. Its settings
/// past the derived position stand for settings of the library's affector
/// types that the stand-in does not keep: each answers zero and does nothing.
class IParticleAffectorEx : public Core::CBase
{
public:
    /// The technique's API object that made this one.
    virtual IParticleTechniqueEx* GetParentTechnique() = 0;
    /// The affector's type name.
    virtual std::string GetAffectorType() = 0;
    /// Changes the affector's type name.
    virtual void SetAffectorType(const std::string& type) = 0;
    /// Leaves the particles of that emitter alone.
    virtual void AddEmitterToExclude(const std::string& emitterName) = 0;
    /// Affects that emitter's particles again.
    virtual void RemoveEmitterToExclude(const std::string& emitterName) = 0;
    /// Affects every emitter's particles again.
    virtual void RemoveAllEmittersToExclude() = 0;
    /// The emitters left alone (the affector's own list).
    virtual const std::list<std::string>& GetEmittersToExclude() = 0;
    /// The affector's position in the world.
    virtual TorvaneMath::CVector3 GetDerivedPosition() = 0;
    /// The scale affector's X growth (the stand-in's affectors keep none: 0).
    virtual float GetScaleX() = 0;
    /// Ignored: would set the scale affector's X growth.
    virtual void SetScaleX(float value) = 0;
    /// The scale affector's Y growth (the stand-in's affectors keep none: 0).
    virtual float GetScaleY() = 0;
    /// Ignored: would set the scale affector's Y growth.
    virtual void SetScaleY(float value) = 0;
    /// The scale affector's Z growth (the stand-in's affectors keep none: 0).
    virtual float GetScaleZ() = 0;
    /// Ignored: would set the scale affector's Z growth.
    virtual void SetScaleZ(float value) = 0;
    /// The scale affector's XYZ growth (the stand-in's affectors keep none: 0).
    virtual float GetScaleXYZ() = 0;
    /// Ignored: would set the scale affector's XYZ growth.
    virtual void SetScaleXYZ(float value) = 0;
    /// Ignored: would set the scale affector's range.
    virtual void SetScaleRange(float low, float high) = 0;
    /// Does nothing: would reset the scale affector.
    virtual void ResetScale() = 0;
    /// The gravity affector's centre (none kept: the zero vector).
    virtual TorvaneMath::CVector3 GetGravityPosition() = 0;
    /// Ignored: would set the gravity affector's strength.
    virtual void SetGravity(float value) = 0;
    /// The jet affector's mode (none kept: 0).
    virtual int GetJetMode() = 0;
    /// Ignored: would set the jet affector's mode.
    virtual void SetJetMode(int value) = 0;
    /// The jet affector's acceleration (the stand-in's affectors keep none: 0).
    virtual float GetJetAcceleration() = 0;
    /// Ignored: would set the jet affector's acceleration.
    virtual void SetJetAcceleration(float value) = 0;
    /// Whether the vortex affector turns at random (none kept: false).
    virtual bool IsVortexRandom() = 0;
    /// Ignored: would set whether the vortex affector turns at random.
    virtual void SetVortexRandom(bool value) = 0;
    /// The vortex affector's axis (none kept: the zero vector).
    virtual TorvaneMath::CVector3 GetVortexRotationVector() = 0;
    /// Ignored: would set the vortex affector's axis.
    virtual void SetVortexRotationVector(const TorvaneMath::CVector3& value) = 0;
    /// The vortex affector's speed (the stand-in's affectors keep none: 0).
    virtual float GetVortexRotationSpeed() = 0;
    /// Ignored: would set the vortex affector's speed.
    virtual void SetVortexRotationSpeed(float value) = 0;
    /// The sine force affector's lowest frequency (the stand-in's affectors keep none: 0).
    virtual float GetSineForceFrequencyMin() = 0;
    /// Ignored: would set the sine force affector's lowest frequency.
    virtual void SetSineForceFrequencyMin(float value) = 0;
    /// The sine force affector's highest frequency (the stand-in's affectors keep none: 0).
    virtual float GetSineForceFrequencyMax() = 0;
    /// Ignored: would set the sine force affector's highest frequency.
    virtual void SetSineForceFrequencyMax(float value) = 0;
    /// The force affectors' force (none kept: the zero vector).
    virtual TorvaneMath::CVector3 GetForceVector() = 0;
    /// Ignored: would set the force affectors' force.
    virtual void SetForceVector(const TorvaneMath::CVector3& value) = 0;
    /// The force field's time step (the stand-in's affectors keep none: 0).
    virtual float GetTimeStep() = 0;
    /// Ignored: would set the force field's time step.
    virtual void SetTimeStep(float value) = 0;
    /// The collision avoidance's damping (the stand-in's affectors keep none: 0).
    virtual float GetDamping() = 0;
    /// Ignored: would set the collision avoidance's damping.
    virtual void SetDamping(float value) = 0;
    /// The colliders' friction (the stand-in's affectors keep none: 0).
    virtual float GetFriction() = 0;
    /// Ignored: would set the colliders' friction.
    virtual void SetFriction(float value) = 0;
    /// The colliders' bounciness (the stand-in's affectors keep none: 0).
    virtual float GetBouncyness() = 0;
    /// Ignored: would set the colliders' bounciness.
    virtual void SetBouncyness(float value) = 0;
    /// Ignored: would set the colliders' intersection test.
    virtual void SetIntersectionType(int value) = 0;
    /// The colliders' intersection test (none kept: 0).
    virtual int GetIntersectionType() = 0;
    /// A path follower's point of that index (none kept: the zero vector).
    virtual TorvaneMath::CVector3 GetPathPoint(int index) = 0;
    /// The plane collider's normal (none kept: the zero vector).
    virtual TorvaneMath::CVector3 GetPlaneNormal() = 0;
    /// Ignored: would set the plane collider's normal.
    virtual void SetPlaneNormal(const TorvaneMath::CVector3& value) = 0;
    /// The box collider's width (the stand-in's affectors keep none: 0).
    virtual float GetBoxWidth() = 0;
    /// Ignored: would set the box collider's width.
    virtual void SetBoxWidth(float value) = 0;
    /// The box collider's height (the stand-in's affectors keep none: 0).
    virtual float GetBoxHeight() = 0;
    /// Ignored: would set the box collider's height.
    virtual void SetBoxHeight(float value) = 0;
    /// The box collider's depth (the stand-in's affectors keep none: 0).
    virtual float GetBoxDepth() = 0;
    /// Ignored: would set the box collider's depth.
    virtual void SetBoxDepth(float value) = 0;
    /// The sphere collider's radius (the stand-in's affectors keep none: 0).
    virtual float GetSphereRadius() = 0;
    /// Ignored: would set the sphere collider's radius.
    virtual void SetSphereRadius(float value) = 0;
    /// Whether a collider keeps particles inside (none kept: false).
    virtual bool IsInnerCollision() = 0;
    /// Ignored: would set whether a collider keeps particles inside.
    virtual void SetInnerCollision(bool value) = 0;
    /// The texture rotator's speed (the stand-in's affectors keep none: 0).
    virtual float GetRotationSpeed() = 0;
    /// Ignored: would set the texture rotator's speed.
    virtual void SetRotationSpeed(float value) = 0;
    /// The texture rotator's angle (the stand-in's affectors keep none: 0).
    virtual float GetRotation() = 0;
    /// Ignored: would set the texture rotator's angle.
    virtual void SetRotation(float value) = 0;
    /// The texture animator's time step (the stand-in's affectors keep none: 0).
    virtual float GetTextureAnimationTimeStep() = 0;
    /// Ignored: would set the texture animator's time step.
    virtual void SetTextureAnimationTimeStep(float value) = 0;
    /// The particle follower's shortest distance (the stand-in's affectors keep none: 0).
    virtual float GetMinDistance() = 0;
    /// Ignored: would set the particle follower's shortest distance.
    virtual void SetMinDistance(float value) = 0;
    /// The particle follower's longest distance (the stand-in's affectors keep none: 0).
    virtual float GetMaxDistance() = 0;
    /// Ignored: would set the particle follower's longest distance.
    virtual void SetMaxDistance(float value) = 0;
    /// The randomiser's largest deviation (the stand-in's affectors keep none: 0).
    virtual float GetMaxDeviation() = 0;
    /// Ignored: would set the randomiser's largest deviation.
    virtual void SetMaxDeviation(float value) = 0;
    /// The colour affector's time fraction (the stand-in's affectors keep none: 0).
    virtual float GetTimeFraction() = 0;
    /// Ignored: would set the colour affector's time fraction.
    virtual void SetTimeFraction(float value) = 0;
    /// The texture animator's first cell (none kept: 0).
    virtual int GetTextureCoordsStart() = 0;
    /// Ignored: would set the texture animator's first cell.
    virtual void SetTextureCoordsStart(int value) = 0;
    /// The texture animator's last cell (none kept: 0).
    virtual int GetTextureCoordsEnd() = 0;
    /// Ignored: would set the texture animator's last cell.
    virtual void SetTextureCoordsEnd(int value) = 0;
    /// Whether the texture animator starts at a random cell (none kept: false).
    virtual bool IsRandomStart() = 0;
    /// Ignored: would set whether the texture animator starts at a random cell.
    virtual void SetRandomStart(bool value) = 0;
    /// Whether the align affector turns particles to their direction (none kept: false).
    virtual bool IsAlignToDirection() = 0;
    /// Ignored: would set whether the align affector turns particles to their direction.
    virtual void SetAlignToDirection(bool value) = 0;
    /// The randomiser's largest deviation along X (the stand-in's affectors keep none: 0).
    virtual float GetMaxDeviationX() = 0;
    /// Ignored: would set the randomiser's largest deviation along X.
    virtual void SetMaxDeviationX(float value) = 0;
    /// The randomiser's largest deviation along Y (the stand-in's affectors keep none: 0).
    virtual float GetMaxDeviationY() = 0;
    /// Ignored: would set the randomiser's largest deviation along Y.
    virtual void SetMaxDeviationY(float value) = 0;
    /// The randomiser's largest deviation along Z (the stand-in's affectors keep none: 0).
    virtual float GetMaxDeviationZ() = 0;
    /// Ignored: would set the randomiser's largest deviation along Z.
    virtual void SetMaxDeviationZ(float value) = 0;
    /// The attractor's position (none kept: the zero vector).
    virtual TorvaneMath::CVector3 GetAttractorPosition() = 0;
    /// Ignored: would set the attractor's position.
    virtual void SetAttractorPosition(const TorvaneMath::CVector3& value) = 0;
    /// The attractor's strength (the stand-in's affectors keep none: 0).
    virtual float GetAttractorStrength() = 0;
    /// Ignored: would set the attractor's strength.
    virtual void SetAttractorStrength(float value) = 0;
};

/// One particle of a particle system (no property of its own).
class IParticle : public Core::CBase
{
public:
    /// Gives the particle its own size.
    virtual void SetDimensions(float width, float height) = 0;
    /// Whether the particle has its own size.
    virtual bool HasOwnDimensions() = 0;
    /// The particle's own width.
    virtual float GetOwnWidth() = 0;
    /// The particle's own height.
    virtual float GetOwnHeight() = 0;
    /// Turns the particle.
    virtual void SetRotation(const TorvaneMath::CRadian& angle) = 0;
    /// The particle's rotation.
    virtual TorvaneMath::CRadian GetRotation() = 0;
    /// The particle takes the system's default size again.
    virtual void ResetDimensions() = 0;
};

/// An emitter of a particle system. Emitters are particles too (an emitted
/// emitter flies like one): one API object answers as both.
class IParticleEmitter : public IParticle
{
public:
    /// The particle system's API object that made this one.
    virtual IParticleSystem* GetParent() = 0;
    /// Moves the emitter (system space).
    virtual void SetPosition(const TorvaneMath::CVector3& position) = 0;
    /// The emitter's position.
    virtual TorvaneMath::CVector3 GetPosition() = 0;
    /// Aims the emission.
    virtual void SetDirection(const TorvaneMath::CVector3& direction) = 0;
    /// The emission direction.
    virtual TorvaneMath::CVector3 GetDirection() = 0;
    /// The spread of the emission around its direction.
    virtual void SetAngle(const TorvaneMath::CRadian& angle) = 0;
    /// The spread of the emission.
    virtual TorvaneMath::CRadian GetAngle() = 0;
    /// One start speed for every particle.
    virtual void SetParticleInitialVelocity(float speed) = 0;
    /// A range of start speeds.
    virtual void SetParticleVelocity(float min, float max) = 0;
    /// The start speed (the range's minimum).
    virtual float GetParticleVelocity() = 0;
    /// The least start speed.
    virtual float GetParticleMinVelocity() = 0;
    /// The greatest start speed.
    virtual float GetParticleMaxVelocity() = 0;
    /// Particles emitted per second.
    virtual void SetEmissionRate(float rate) = 0;
    /// Particles emitted per second.
    virtual float GetEmissionRate() = 0;
    /// One life time for every particle, in seconds.
    virtual void SetInitialTimeToLive(float time) = 0;
    /// A range of life times.
    virtual void SetTimeToLive(float min, float max) = 0;
    /// The life time (the range's minimum).
    virtual float GetTimeToLive() = 0;
    /// The least life time.
    virtual float GetMinTimeToLive() = 0;
    /// The greatest life time.
    virtual float GetMaxTimeToLive() = 0;
    /// One colour for every particle.
    virtual void SetInitialColour(const CColourValue& colour) = 0;
    /// A range of colours, start first.
    virtual void SetColour(const CColourValue& start, const CColourValue& end) = 0;
    /// The colour (the range's start).
    virtual CColourValue GetColour() = 0;
    /// The range's start colour.
    virtual CColourValue GetStartColour() = 0;
    /// The range's end colour.
    virtual CColourValue GetEndColour() = 0;
    /// Starts or stops the emission.
    virtual void SetEnabled(bool enabled) = 0;
    /// Whether the emitter emits.
    virtual bool GetEnabled() = 0;
    /// Seconds before the emitter starts.
    virtual void SetStartTime(float time) = 0;
    /// Seconds before the emitter starts.
    virtual float GetStartTime() = 0;
    /// One emission duration, in seconds (0: for ever).
    virtual void SetInitialDuration(float duration) = 0;
    /// A range of emission durations.
    virtual void SetDuration(float min, float max) = 0;
    /// The emission duration (the range's minimum).
    virtual float GetDuration() = 0;
    /// The least emission duration.
    virtual float GetDurationMin() = 0;
    /// The greatest emission duration.
    virtual float GetDurationMax() = 0;
    /// One pause before the emitter starts again, in seconds.
    virtual void SetInitialRepeatDelay(float delay) = 0;
    /// A range of pauses.
    virtual void SetRepeatDelay(float min, float max) = 0;
    /// The pause (the range's minimum).
    virtual float GetRepeatDelay() = 0;
    /// The least pause.
    virtual float GetMinRepeatDelay() = 0;
    /// The greatest pause.
    virtual float GetMaxRepeatDelay() = 0;
    /// Sets a parameter of the emitter's type by its engine name.
    virtual void SetParameter(const std::string& name, const std::string& value) = 0;
    /// A parameter of the emitter's type, by its engine name (empty for an unknown one).
    virtual std::string GetParameter(const std::string& name) = 0;
    /// The API object of the system that holds the emitter.
    virtual IParticleSystem* GetParentSystem() = 0;
};

/// An affector of a particle system.
class IParticleAffector : public Core::CBase
{
public:
    /// The API object of the system that holds the affector.
    virtual IParticleSystem* GetParentSystem() = 0;
    /// Sets a parameter of the affector's type by its engine name; false for one the type does not have.
    virtual bool SetParameter(const std::string& name, const std::string& value) = 0;
    /// A parameter of the affector's type, by its engine name (empty for an unknown one).
    virtual std::string GetParameter(const std::string& name) = 0;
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

/// One element of a billboard chain. Its indexes are those of its making:
/// elements added later move it along its chain.
class IBillboardChainElement : public Core::CBase
{
public:
    /// The number of the element's chain when its API object was made.
    virtual int GetChainIndex() = 0;
    /// The element's index in its chain when its API object was made.
    virtual int GetIndex() = 0;
    /// The billboard chain holding the element.
    virtual IBillboardChain* GetParent() = 0;
    /// Moves the element.
    virtual void SetPosition(const TorvaneMath::CVector3& position) = 0;
    /// Changes the element's width.
    virtual void SetWidth(float width) = 0;
    /// Changes the element's texture coordinate.
    virtual void SetTextCoord(float texCoord) = 0;
    /// Changes the element's colour, all four channels.
    virtual void SetColour(const CColourValue& colour) = 0;
    /// The element's position.
    virtual TorvaneMath::CVector3 GetPosition() = 0;
    /// The element's width.
    virtual float GetWidth() = 0;
    /// The element's texture coordinate.
    virtual float GetTextCoord() = 0;
    /// The element's colour.
    virtual CColourValue GetColour() = 0;
};

/// A reflecting and refracting water plane.
class IFresnelSurface : public Core::CBase
{
public:
    /// Hides the node while the reflection renders; a null node throws E_INVALID_POINTER.
    virtual void AddUnderSurfaceNode(INode* node) = 0;
    /// Hides the node while the refraction renders; a null node throws E_INVALID_POINTER.
    virtual void AddAboveSurfaceNode(INode* node) = 0;
    /// Sets the plane's custom shader parameter to (x, y, z, 1).
    virtual void UpdateCustomParameterByIndex(unsigned int index, const TorvaneMath::CVector3& value) = 0;
    /// The surface's use-underwater flag.
    virtual bool GetUseUnderwater() = 0;
    /// Sets the use-underwater flag.
    virtual void SetUseUnderwater(bool use) = 0;
    /// Switches the reflection and refraction on (and shows the water) or off.
    virtual void Enable(bool enable) = 0;
    /// Whether the surface is switched on.
    virtual bool IsEnabled() = 0;
    /// The scene node the surface hangs on.
    virtual INode* GetParentNode() = 0;
    /// Records the material name of the surface; the surface keeps drawing with its current material.
    virtual void SetMaterialName(const std::string& name) = 0;
    /// The material name of the surface.
    virtual std::string GetMaterialName() = 0;
    /// Does nothing: the surface keeps its fog mode.
    virtual void SetFogMode(FOG_MODE mode) = 0;
    /// The surface's fog mode.
    virtual int GetFogMode() = 0;
    /// Records the plane size, each component truncated to a whole number.
    virtual void SetPlaneSize(const TorvaneMath::CVector3& size) = 0;
    /// The recorded plane size.
    virtual TorvaneMath::CVector3 GetPlaneSize() = 0;
    /// Records the surface's position.
    virtual void SetPosition(const TorvaneMath::CVector3& position) = 0;
    /// The recorded position.
    virtual TorvaneMath::CVector3 GetPosition() = 0;
};

/// A spline path through points, along which flows move scene nodes.
/// Point indexes at or past the number of points throw E_ITEM_NOT_FOUND;
/// interpolating a path of fewer than two points throws E_INVALID_OPERATION.
class IPath : public Core::CBase
{
public:
    /// Appends the point to the path.
    virtual void AddPoint(float x, float y, float z) = 0;
    /// The point at the index.
    virtual TorvaneMath::CVector3 GetPoint(unsigned int index) = 0;
    /// The number of points.
    virtual unsigned int GetNumPoints() = 0;
    /// Removes every point of the path.
    virtual void Clear() = 0;
    /// Moves the point at the index.
    virtual void UpdatePoint(unsigned int index, const TorvaneMath::CVector3& position) = 0;
    /// The position at t (0 to 1) along the whole path; it becomes the current position.
    virtual TorvaneMath::CVector3 Interpolate(float t) = 0;
    /// The position at t within the segment starting at that point; it becomes the current position.
    virtual TorvaneMath::CVector3 InterpolateSegment(unsigned int segment, float t) = 0;
    /// Whether tangents are recalculated at every change of the points.
    virtual void SetAutoCalculate(bool autoCalculate) = 0;
    /// Recalculates the tangents.
    virtual void RecalculateTangents() = 0;
    /// The unit vector from the last to the current position (zero when they are equal).
    virtual TorvaneMath::CVector3 GetDirection() = 0;
    /// Whether interpolation also records the last position and the step.
    virtual void SetUseDirection(bool use) = 0;
    /// The position before the latest interpolation (with use direction).
    virtual TorvaneMath::CVector3 GetLastPosition() = 0;
    /// The position of the latest interpolation.
    virtual TorvaneMath::CVector3 GetCurrentPosition() = 0;
    /// The parameter of the latest interpolation (with use direction).
    virtual float GetCurretSplinePositionStep() = 0;
    /// Appends a mark at t and returns its position.
    virtual TorvaneMath::CVector3 AddMark(float t) = 0;
    /// Appends the mark (position, t) as given.
    virtual void AddMarkPosition(TorvaneMath::CVector3 position, float t) = 0;
    /// Appends a mark at t within the segment and returns its position.
    virtual TorvaneMath::CVector3 AddSegmentedMark(unsigned short segment, float t) = 0;
    /// Appends marks from start by step while below end; nothing for an empty range or a step not above 0.
    virtual void GenerateMarks(float start, float step, float end) = 0;
    /// GenerateMarks within the segment.
    virtual void GenerateSegmentMarks(float start, float step, float end, unsigned int segment) = 0;
    /// The position of the mark at the index; zero past the last mark.
    virtual TorvaneMath::CVector3 GetMark(unsigned int index) = 0;
    /// Forgets every mark of the path.
    virtual void ReleaseMarks() = 0;
    /// Adds a flow running from start to end by step per second, looping if asked.
    virtual IPathFlow* AddFlow(float start, float step, float end, bool loop) = 0;
    /// Removes the flow at the index (its API object goes with it); nothing past the last flow.
    virtual void RemoveFlow(unsigned int index) = 0;
    /// The flow at the index; past the last flow throws E_ITEM_NOT_FOUND "Flow cannot be found".
    virtual IPathFlow* GetFlow(unsigned int index) = 0;
};

/// One flow along a path: what moves a scene node along it.
class IPathFlow : public Core::CBase
{
public:
    /// The flow's index in its path when it was added.
    virtual short GetIndex() = 0;
    /// The path the flow belongs to.
    virtual IPath* GetParent() = 0;
    /// The scene node the flow moves; a null node throws E_INVALID_POINTER.
    virtual void SetTarget(INode* node) = 0;
    /// The lowest parameter; with a positive step the flow restarts there.
    virtual void SetStart(float start) = 0;
    /// The parameter per second (negative walks backwards).
    virtual void SetStep(float step) = 0;
    /// The highest parameter; with a negative step the flow restarts there.
    virtual void SetEnd(float end) = 0;
    /// Whether the flow wraps at its end instead of finishing.
    virtual void SetLoop(bool loop) = 0;
    /// The least milliseconds between two moves.
    virtual void SetUpdateTime(unsigned long milliseconds) = 0;
    /// Records the four acceleration values.
    virtual void SetAccelerationParameters(float accelerationSteps, float deccelerationSteps,
                                           float accelerationDistance, float deccelerationDistance) = 0;
    /// Records the acceleration steps.
    virtual void SetAccelerationSteps(float steps) = 0;
    /// Records the decceleration steps.
    virtual void SetDeccelerationSteps(float steps) = 0;
    /// Records the acceleration distance.
    virtual void SetAccelerationDistance(float distance) = 0;
    /// Records the decceleration distance.
    virtual void SetDeccelerationDistance(float distance) = 0;
    /// The moved node's API object, or null.
    virtual INode* GetTarget() = 0;
    /// The lowest parameter.
    virtual float GetStart() = 0;
    /// The parameter per second.
    virtual float GetStep() = 0;
    /// The highest parameter.
    virtual float GetEnd() = 0;
    /// The parameter of the next move.
    virtual float GetCurrent() = 0;
    /// Whether the flow wraps at its end.
    virtual bool GetLoop() = 0;
    /// The least milliseconds between two moves.
    virtual unsigned long GetUpdateTime() = 0;
    /// The recorded acceleration steps.
    virtual float GetAccelerationSteps() = 0;
    /// The recorded decceleration steps.
    virtual float GetDeccelerationSteps() = 0;
    /// The recorded acceleration distance.
    virtual float GetAccelerationDistance() = 0;
    /// The recorded decceleration distance.
    virtual float GetDeccelerationDistance() = 0;
    /// Whether the flow walks segments rather than the whole path.
    virtual bool GetSegmented() = 0;
    /// The first segment of a segmented flow.
    virtual short GetStartSegment() = 0;
    /// The last segment of a segmented flow.
    virtual short GetEndSegment() = 0;
    /// The segment being walked.
    virtual short GetCurrentSegment() = 0;
    /// Walks segments from start to end (the current segment becomes the start segment).
    virtual void SetSegmented(bool segmented, short startSegment, short endSegment) = 0;
    /// The length of the latest direction (with use step length).
    virtual float GetStepLenght() = 0;
    /// Whether each turning move records the length of its direction.
    virtual void SetUseStepLength(bool use) = 0;
    /// Whether each move also turns the node toward its travel.
    virtual void SetUseDirection(bool use) = 0;
    /// Whether each move also turns the node toward its travel.
    virtual bool GetUseDirection() = 0;
    /// Finishes the flow or lets it move again.
    virtual void SetFinished(bool finished) = 0;
    /// Whether the flow has finished.
    virtual bool GetFinished() = 0;
    /// The unit vector from the last to the current position (zero when they are equal).
    virtual TorvaneMath::CVector3 GetDirection() = 0;
    /// The position of the latest move.
    virtual TorvaneMath::CVector3 GetCurrentPosition() = 0;
    /// The position before the latest move.
    virtual TorvaneMath::CVector3 GetLastPosition() = 0;
    /// Pauses the flow or lets it go on.
    virtual void Pause(bool paused) = 0;
    /// Back to the start, not finished.
    virtual void Restart() = 0;
};

}

#endif
