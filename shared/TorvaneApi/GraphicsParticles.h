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
    virtual IGraphicsInterface* GetParent() { NotYetImplemented("TorvaneApi::IBillboardSet::GetParent"); }
    /// The billboard at that index from 0, its API object made on first use; an engine failure throws code 5.
    virtual IBillboard* GetBillboard(int index) { NotYetImplemented("TorvaneApi::IBillboardSet::GetBillboard"); }
    /// Shows or hides the set.
    virtual void SetVisible(bool visible) { NotYetImplemented("TorvaneApi::IBillboardSet::SetVisible"); }
};

/// A billboard chain (object type 10); carries the boolean property "Template".
class IBillboardChain : public Core::CBase
{
public:
    /// The graphics interface that handed the chain out, or null.
    virtual IGraphicsInterface* GetParent() { NotYetImplemented("TorvaneApi::IBillboardChain::GetParent"); }
    /// Shows or hides the chain.
    virtual void SetVisible(bool visible) { NotYetImplemented("TorvaneApi::IBillboardChain::SetVisible"); }
    /// The element at `element` of chain `chain` (0 is the head), its API object made on first use.
    virtual IBillboardChainElement* GetChainElement(int chain, int element)
    {
        NotYetImplemented("TorvaneApi::IBillboardChain::GetChainElement");
    }
};

/// A particle system (object type 22).
class IParticleSystem : public Core::CBase
{
public:
    /// Shows or hides the system.
    virtual void SetVisible(bool visible) { NotYetImplemented("TorvaneApi::IParticleSystem::SetVisible"); }
    /// The number of the system's emitters.
    virtual unsigned short GetNumEmiters() { NotYetImplemented("TorvaneApi::IParticleSystem::GetNumEmiters"); }
    /// The number of the system's affectors.
    virtual unsigned short GetNumAffectors() { NotYetImplemented("TorvaneApi::IParticleSystem::GetNumAffectors"); }
    /// The emitter at that index, its API object made on first use; an engine failure throws code 6.
    virtual IParticleEmitter* GetEmitter(unsigned short index) { NotYetImplemented("TorvaneApi::IParticleSystem::GetEmitter"); }
    /// The affector at that index, its API object made on first use; an engine failure throws code 6.
    virtual IParticleAffector* GetAffector(unsigned short index) { NotYetImplemented("TorvaneApi::IParticleSystem::GetAffector"); }
};

/// A ribbon trail (object type 12); carries the boolean property "Template".
class IRibbonTrail : public Core::CBase
{
public:
    /// The graphics interface that handed the trail out, or null.
    virtual IGraphicsInterface* GetParent() { NotYetImplemented("TorvaneApi::IRibbonTrail::GetParent"); }
    /// Shows or hides the trail.
    virtual void SetVisible(bool visible) { NotYetImplemented("TorvaneApi::IRibbonTrail::SetVisible"); }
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
    virtual IParticleSystem* GetOwnerSystem() { NotYetImplemented("TorvaneApi::IParticleEmitter::GetOwnerSystem"); }
    /// Starts or stops the emission.
    virtual void SetEnabled(bool enabled) { NotYetImplemented("TorvaneApi::IParticleEmitter::SetEnabled"); }
    /// Moves the emitter.
    virtual void SetPosition(const TorvaneMath::CVector3& position) { NotYetImplemented("TorvaneApi::IParticleEmitter::SetPosition"); }
    /// The emitter's position.
    virtual TorvaneMath::CVector3 GetPosition() { NotYetImplemented("TorvaneApi::IParticleEmitter::GetPosition"); }
    /// Aims the emission.
    virtual void SetDirection(const TorvaneMath::CVector3& direction) { NotYetImplemented("TorvaneApi::IParticleEmitter::SetDirection"); }
    /// The emission direction.
    virtual TorvaneMath::CVector3 GetDirection() { NotYetImplemented("TorvaneApi::IParticleEmitter::GetDirection"); }
};

/// An affector of a particle system.
class IParticleAffector : public Core::CBase
{
public:
    /// The particle system that owns the affector.
    virtual IParticleSystem* GetOwnerSystem() { NotYetImplemented("TorvaneApi::IParticleAffector::GetOwnerSystem"); }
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
    virtual IBillboardSet* GetParent() { NotYetImplemented("TorvaneApi::IBillboard::GetParent"); }
    /// The billboard's index in its set.
    virtual int GetIndex() { NotYetImplemented("TorvaneApi::IBillboard::GetIndex"); }
    /// The billboard's position.
    virtual TorvaneMath::CVector3 GetPosition() { NotYetImplemented("TorvaneApi::IBillboard::GetPosition"); }
    /// Moves the billboard.
    virtual void SetPosition(const TorvaneMath::CVector3& position) { NotYetImplemented("TorvaneApi::IBillboard::SetPosition"); }
    /// The billboard's rotation on screen, in radians.
    virtual float GetRotation() { NotYetImplemented("TorvaneApi::IBillboard::GetRotation"); }
    /// Turns the billboard on screen, in radians.
    virtual void SetRotation(float radians) { NotYetImplemented("TorvaneApi::IBillboard::SetRotation"); }
    /// The billboard's own width (the set's when it has no own dimensions).
    virtual float GetOwnWidth() { NotYetImplemented("TorvaneApi::IBillboard::GetOwnWidth"); }
    /// The billboard's own height (the set's when it has no own dimensions).
    virtual float GetOwnHeight() { NotYetImplemented("TorvaneApi::IBillboard::GetOwnHeight"); }
    /// Gives the billboard its own dimensions.
    virtual void SetDimensions(float width, float height) { NotYetImplemented("TorvaneApi::IBillboard::SetDimensions"); }
};

/// One element of a billboard chain.
class IBillboardChainElement : public Core::CBase
{
public:
    /// The billboard chain holding the element.
    virtual IBillboardChain* GetParent() { NotYetImplemented("TorvaneApi::IBillboardChainElement::GetParent"); }
    /// The number of the element's chain in the billboard chain.
    virtual short GetChainIndex() { NotYetImplemented("TorvaneApi::IBillboardChainElement::GetChainIndex"); }
    /// The element's index in its chain.
    virtual int GetIndex() { NotYetImplemented("TorvaneApi::IBillboardChainElement::GetIndex"); }
    /// The element's position.
    virtual TorvaneMath::CVector3 GetPosition() { NotYetImplemented("TorvaneApi::IBillboardChainElement::GetPosition"); }
    /// Moves the element.
    virtual void SetPosition(const TorvaneMath::CVector3& position) { NotYetImplemented("TorvaneApi::IBillboardChainElement::SetPosition"); }
    /// The element's width.
    virtual float GetWidth() { NotYetImplemented("TorvaneApi::IBillboardChainElement::GetWidth"); }
    /// Changes the element's width.
    virtual void SetWidth(float width) { NotYetImplemented("TorvaneApi::IBillboardChainElement::SetWidth"); }
};

/// A reflecting and refracting water plane.
class IFresnelSurface : public Core::CBase
{
public:
    /// The scene node the surface hangs on.
    virtual INode* GetParentNode() { NotYetImplemented("TorvaneApi::IFresnelSurface::GetParentNode"); }
    /// Records the material name of the surface; the surface keeps drawing with its current material.
    virtual void SetMaterialName(const std::string& name) { NotYetImplemented("TorvaneApi::IFresnelSurface::SetMaterialName"); }
    /// The material name of the surface.
    virtual std::string GetMaterialName() { NotYetImplemented("TorvaneApi::IFresnelSurface::GetMaterialName"); }
    /// Records the plane size, each component truncated to a whole number.
    virtual void SetPlaneSize(const TorvaneMath::CVector3& size) { NotYetImplemented("TorvaneApi::IFresnelSurface::SetPlaneSize"); }
};

/// A spline path through points, along which flows move scene nodes.
class IPath : public Core::CBase
{
public:
    /// Appends the point to the path.
    virtual void AddPoint(float x, float y, float z) { NotYetImplemented("TorvaneApi::IPath::AddPoint"); }
    /// Removes every point of the path.
    virtual void Clear() { NotYetImplemented("TorvaneApi::IPath::Clear"); }
    /// Forgets every mark of the path.
    virtual void ReleaseMarks() { NotYetImplemented("TorvaneApi::IPath::ReleaseMarks"); }
    /// Adds a flow running from start to end by step per second, looping if asked.
    virtual IPathFlow* AddFlow(float start, float step, float end, bool loop) { NotYetImplemented("TorvaneApi::IPath::AddFlow"); }
    /// The flow of that index; an index without a flow throws code 5 "Flow cannot be found".
    virtual IPathFlow* GetFlow(int index) { NotYetImplemented("TorvaneApi::IPath::GetFlow"); }
};

/// One flow along a path: what moves a scene node along it.
class IPathFlow : public Core::CBase
{
public:
    /// The flow's index in its path (the number of the path's flows minus one when it was added).
    virtual short GetIndex() { NotYetImplemented("TorvaneApi::IPathFlow::GetIndex"); }
    /// The path the flow belongs to.
    virtual IPath* GetParent() { NotYetImplemented("TorvaneApi::IPathFlow::GetParent"); }
};

}

#endif
