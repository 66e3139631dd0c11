#ifndef TORVANEAPI_GRAPHICSPARTICLES_H
#define TORVANEAPI_GRAPHICSPARTICLES_H

// Particle systems, billboards, billboard chains, ribbon trails, Fresnel surfaces and paths.

#include <Core/Base.h>
#include <TorvaneApi/ColourValue.h>
#include <TorvaneApi/GraphicsTypes.h>
#include <TorvaneMath/Quaternion.h>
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
    /// The billboard at that index from 0, its API object made on first use; an engine failure throws E_ITEM_NOT_FOUND.
    virtual IBillboard* GetBillboard(int index) = 0;
    /// Shows or hides the set.
    virtual void SetVisible(bool visible) = 0;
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
    /// The set holding the billboard.
    virtual IBillboardSet* GetParent() = 0;
    /// The billboard's index in its set.
    virtual int GetIndex() = 0;
    /// The billboard's position.
    virtual TorvaneMath::CVector3 GetPosition() = 0;
    /// Moves the billboard.
    virtual void SetPosition(const TorvaneMath::CVector3& position) = 0;
    /// The billboard's rotation on screen, in radians.
    virtual float GetRotation() = 0;
    /// Turns the billboard on screen, in radians.
    virtual void SetRotation(float radians) = 0;
    /// The billboard's own width (the set's when it has no own dimensions).
    virtual float GetOwnWidth() = 0;
    /// The billboard's own height (the set's when it has no own dimensions).
    virtual float GetOwnHeight() = 0;
    /// Gives the billboard its own dimensions.
    virtual void SetDimensions(float width, float height) = 0;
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
