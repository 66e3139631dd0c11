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
};

/// A billboard chain (object type 10); carries the boolean property "Template".
class IBillboardChain : public Core::CBase
{
public:
    /// The graphics interface that handed the chain out, or null.
    virtual IGraphicsInterface* GetParent() { NotYetImplemented("TorvaneApi::IBillboardChain::GetParent"); }
};

/// A particle system (object type 22).
class IParticleSystem : public Core::CBase
{
};

/// A ribbon trail (object type 12); carries the boolean property "Template".
class IRibbonTrail : public Core::CBase
{
public:
    /// The graphics interface that handed the trail out, or null.
    virtual IGraphicsInterface* GetParent() { NotYetImplemented("TorvaneApi::IRibbonTrail::GetParent"); }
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
};

/// An affector of a particle system.
class IParticleAffector : public Core::CBase
{
};

/// One particle of a particle system.
class IParticle : public Core::CBase
{
};

/// One billboard of a billboard set.
class IBillboard : public Core::CBase
{
};

/// One element of a billboard chain.
class IBillboardChainElement : public Core::CBase
{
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
