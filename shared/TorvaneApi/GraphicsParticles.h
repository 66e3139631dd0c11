#ifndef TORVANEAPI_GRAPHICSPARTICLES_H
#define TORVANEAPI_GRAPHICSPARTICLES_H

// Particle systems, billboards, billboard chains, ribbon trails, Fresnel surfaces and paths.

#include <Core/Base.h>
#include <TorvaneApi/GraphicsTypes.h>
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
