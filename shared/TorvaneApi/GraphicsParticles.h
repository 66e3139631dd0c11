#ifndef TORVANEAPI_GRAPHICSPARTICLES_H
#define TORVANEAPI_GRAPHICSPARTICLES_H

// Particle systems, billboards, billboard chains, ribbon trails, Fresnel surfaces and paths.

#include <Core/Base.h>
#include <TorvaneApi/GraphicsTypes.h>
#include <TorvaneApi/ColourValue.h>
#include <TorvaneMath/Angle.h>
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
