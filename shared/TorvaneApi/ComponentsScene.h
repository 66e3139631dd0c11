#ifndef TORVANEAPI_COMPONENTSSCENE_H
#define TORVANEAPI_COMPONENTSSCENE_H

// The typed interfaces of the components that stand for scene objects of the
// graphics module: meshes, nodes, lights, cameras, animations, billboards,
// particles, paths, trails, terrain, planes and the camera and Fresnel
// surfaces.

#include <TorvaneApi/ComponentLinks.h>

namespace TorvaneApi
{
class IAnimation;
class IAnimationsCollection;
class IAnimationState;
class IBillboard;
class IBillboardChain;
class IBillboardChainElement;
class IBillboardSet;
class IBone;
class ICamera;
/// A camera's render surface as a component links it. The graphics module
/// keeps its surfaces to itself, so no such object reaches a script and a
/// camera-surface component stays unlinked; the type is complete because
/// the component's watched link asks whether it reports its destruction.
class ICameraSurface
{
public:
    virtual ~ICameraSurface() = default;
};
class IFresnelSurface;
class ILight;
class IManualObject;
class IMeshInstance;
class INode;
class IPagedGeometry;
class IParticleAffector;
class IParticleEmitter;
class IParticleSystem;
class IPath;
class IPathFlow;
class IPlane;
class IRenderableLine;
class IRibbonTrail;
class ISkeletonInstance;
class IStaticGeometry;
class ISubmeshInstance;
class ITagPoint;
class ITerrain;
class ITerrainBrush;

/// An animation.
class TORVANE_COMPONENT_API IComponentAnimation : public IComponentLink<IAnimation>
{
public:
    using IComponentLink::IComponentLink;
};

/// The animations collection of a mesh instance.
class TORVANE_COMPONENT_API IComponentAnimationCollection : public IComponentLink<IAnimationsCollection>
{
public:
    using IComponentLink::IComponentLink;

    /// Links the collection and takes its owner as the mesh-instance link.
    void SetComponentObject(IAnimationsCollection* object) override = 0;

protected:
    Core::CWatchedPointer<IMeshInstance> meshInstance; ///< the mesh instance the object belongs to
};

/// An animation state, whose frame tags reach the component as events.
class TORVANE_COMPONENT_API IComponentAnimationState : public IComponentLink<IAnimationState>
{
public:
    using IComponentLink::IComponentLink;

    /// Links the state, takes its collection's owner as the mesh-instance link and makes the component the state's
    /// event listener (ending the previous state's listener link).
    void SetComponentObject(IAnimationState* object) override = 0;
    /// Stores whether frame tags reach the component and tells a linked state.
    virtual void SetAcceptFrameTagEvents(bool accept) = 0;
    /// Whether frame tags reach the component.
    bool GetAcceptFrameTagEvents() const { return acceptFrameTagEvents; }

protected:
    Core::CWatchedPointer<IMeshInstance> meshInstance; ///< the mesh instance the object belongs to
    bool acceptFrameTagEvents = true; ///< whether the linked state reports frame tags to the component
};

/// One billboard of a billboard set.
class TORVANE_COMPONENT_API IComponentBillboard : public IComponentLink<IBillboard>
{
public:
    using IComponentLink::IComponentLink;

    /// Links the billboard and takes its set as the parent link.
    void SetComponentObject(IBillboard* object) override = 0;

protected:
    Core::CWatchedPointer<IBillboardSet> billboardSet; ///< the set holding the billboard
};

/// A billboard chain.
class TORVANE_COMPONENT_API IComponentBillboardChain : public IComponentLink<IBillboardChain>
{
public:
    using IComponentLink::IComponentLink;
};

/// One element of one chain of a billboard chain.
class TORVANE_COMPONENT_API IComponentBillboardChainElement : public IComponentLink<IBillboardChainElement>
{
public:
    using IComponentLink::IComponentLink;

    /// Links the element and takes its billboard chain and its chain number as the parent links.
    void SetComponentObject(IBillboardChainElement* object) override = 0;

protected:
    Core::CWatchedPointer<IBillboardChain> billboardChain; ///< the billboard chain holding the element
    int chainIndex = 0; ///< the number of the element's chain in the billboard chain
};

/// A billboard set.
class TORVANE_COMPONENT_API IComponentBillboardSet : public IComponentLink<IBillboardSet>
{
public:
    using IComponentLink::IComponentLink;
};

/// A bone of a mesh instance's skeleton.
class TORVANE_COMPONENT_API IComponentBone : public IComponentLink<IBone>
{
public:
    using IComponentLink::IComponentLink;

    /// Links the bone and takes its skeleton's mesh instance as the mesh-instance link.
    void SetComponentObject(IBone* object) override = 0;

protected:
    Core::CWatchedPointer<IMeshInstance> meshInstance; ///< the mesh instance the object belongs to
};

/// A camera.
class TORVANE_COMPONENT_API IComponentCamera : public IComponentLink<ICamera>
{
public:
    using IComponentLink::IComponentLink;
};

/// A surface showing what a camera films. The graphics module hands out no
/// camera surface object yet, so the wrapped type is only declared.
class TORVANE_COMPONENT_API IComponentCameraSurface : public IComponentLink<ICameraSurface>
{
public:
    using IComponentLink::IComponentLink;
};

/// A Fresnel water surface.
class TORVANE_COMPONENT_API IComponentFresnelSurface : public IComponentLink<IFresnelSurface>
{
public:
    using IComponentLink::IComponentLink;
};

/// A light.
class TORVANE_COMPONENT_API IComponentLight : public IComponentLink<ILight>
{
public:
    using IComponentLink::IComponentLink;
};

/// A manual object.
class TORVANE_COMPONENT_API IComponentManualObject : public IComponentLink<IManualObject>
{
public:
    using IComponentLink::IComponentLink;
};

/// A mesh instance.
class TORVANE_COMPONENT_API IComponentMeshInstance : public IComponentLink<IMeshInstance>
{
public:
    using IComponentLink::IComponentLink;
};

/// A scene node.
class TORVANE_COMPONENT_API IComponentNode : public IComponentLink<INode>
{
public:
    using IComponentLink::IComponentLink;
};

/// A paged-geometry field.
class TORVANE_COMPONENT_API IComponentPagedGeometry : public IComponentLink<IPagedGeometry>
{
public:
    using IComponentLink::IComponentLink;
};

/// One affector of a particle system.
class TORVANE_COMPONENT_API IComponentParticleAffector : public IComponentLink<IParticleAffector>
{
public:
    using IComponentLink::IComponentLink;

    /// Links the affector and takes the particle system owning it as the parent link.
    void SetComponentObject(IParticleAffector* object) override = 0;

protected:
    Core::CWatchedPointer<IParticleSystem> particleSystem; ///< the system owning the affector
};

/// One emitter of a particle system.
class TORVANE_COMPONENT_API IComponentParticleEmitter : public IComponentLink<IParticleEmitter>
{
public:
    using IComponentLink::IComponentLink;

    /// Links the emitter and takes the particle system owning it as the parent link.
    void SetComponentObject(IParticleEmitter* object) override = 0;

protected:
    Core::CWatchedPointer<IParticleSystem> particleSystem; ///< the system owning the emitter
};

/// A particle system.
class TORVANE_COMPONENT_API IComponentParticleSystem : public IComponentLink<IParticleSystem>
{
public:
    using IComponentLink::IComponentLink;
};

/// A path.
class TORVANE_COMPONENT_API IComponentPath : public IComponentLink<IPath>
{
public:
    using IComponentLink::IComponentLink;
};

/// One flow along a path.
class TORVANE_COMPONENT_API IComponentPathFlow : public IComponentLink<IPathFlow>
{
public:
    using IComponentLink::IComponentLink;

    /// Links the flow and takes its path as the parent link.
    void SetComponentObject(IPathFlow* object) override = 0;

protected:
    Core::CWatchedPointer<IPath> path; ///< the path the flow runs along
};

/// A geometric plane.
class TORVANE_COMPONENT_API IComponentPlane : public IComponentLink<IPlane>
{
public:
    using IComponentLink::IComponentLink;
};

/// A renderable line.
class TORVANE_COMPONENT_API IComponentRenderableLine : public IComponentLink<IRenderableLine>
{
public:
    using IComponentLink::IComponentLink;
};

/// A ribbon trail.
class TORVANE_COMPONENT_API IComponentRibbonTrail : public IComponentLink<IRibbonTrail>
{
public:
    using IComponentLink::IComponentLink;
};

/// The skeleton of a mesh instance.
class TORVANE_COMPONENT_API IComponentSkeletonInstance : public IComponentLink<ISkeletonInstance>
{
public:
    using IComponentLink::IComponentLink;

    /// Links the skeleton and takes its mesh instance as the parent link.
    void SetComponentObject(ISkeletonInstance* object) override = 0;

protected:
    Core::CWatchedPointer<IMeshInstance> meshInstance; ///< the mesh instance the object belongs to
};

/// A static geometry batch.
class TORVANE_COMPONENT_API IComponentStaticGeometry : public IComponentLink<IStaticGeometry>
{
public:
    using IComponentLink::IComponentLink;
};

/// One submesh of a mesh instance.
class TORVANE_COMPONENT_API IComponentSubmeshInstance : public IComponentLink<ISubmeshInstance>
{
public:
    using IComponentLink::IComponentLink;

    /// Links the submesh and takes its mesh instance as the parent link.
    void SetComponentObject(ISubmeshInstance* object) override = 0;

protected:
    Core::CWatchedPointer<IMeshInstance> meshInstance; ///< the mesh instance the object belongs to
};

/// A tag point on a bone.
class TORVANE_COMPONENT_API IComponentTagPoint : public IComponentLink<ITagPoint>
{
public:
    using IComponentLink::IComponentLink;
};

/// A terrain.
class TORVANE_COMPONENT_API IComponentTerrain : public IComponentLink<ITerrain>
{
public:
    using IComponentLink::IComponentLink;
};

/// A terrain brush.
class TORVANE_COMPONENT_API IComponentTerrainBrush : public IComponentLink<ITerrainBrush>
{
public:
    using IComponentLink::IComponentLink;
};

}

#endif
