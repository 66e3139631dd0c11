#ifndef PRISMANE_STATICGEOMETRYWRAPPER_H
#define PRISMANE_STATICGEOMETRYWRAPPER_H

// What the API objects over an Ogre static geometry share: the static
// geometry itself and the instanced geometry standing in on one queue,
// build and show their geometry the same way. An Ogre refusal leaves as
// E_INVALID_OPERATION naming the class and the operation.

#include "graphics/bridge/Wrapper.h"

#include <Core/ApiError.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreStaticGeometry.h>

#include <functional>
#include <string>

namespace Prismane
{

/// Runs `work`, an Ogre refusal leaving as E_INVALID_OPERATION naming "<owner>::<operation>".
void RunGeometryOperation(const char* owner, const char* operation, const std::function<void()>& work);

/// Queues the mesh instance's entity in `geometry` at that transform.
void QueueMeshInstance(Ogre::StaticGeometry& geometry, const char* owner, const char* operation,
                       TorvaneApi::IMeshInstance* meshInstance, const TorvaneMath::CVector3& position,
                       const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale);

/// Queues every entity under the node in `geometry`.
void QueueSceneNode(Ogre::StaticGeometry& geometry, const char* owner, const TorvaneApi::INode* node);

}

namespace TorvaneApi
{

template <class Interface>
class CStaticGeometryWrapper : public CWrapper<Interface, Ogre::StaticGeometry>
{
public:
    /// Stands for the geometry; `owner` names the class in failures.
    CStaticGeometryWrapper(Ogre::StaticGeometry* geometry, const FacadeRef& theFacade, const char* theOwner)
        : CWrapper<Interface, Ogre::StaticGeometry>(geometry, theFacade), owner(theOwner)
    {
    }

    /// Queues every entity under the node; Ogre's refusal is E_INVALID_OPERATION.
    void AddSceneNode(const INode* node) override { Prismane::QueueSceneNode(*Geometry(), owner, node); }
    /// Builds the batches; Ogre's refusal is E_INVALID_OPERATION.
    void Build() override { Run("Build", &Ogre::StaticGeometry::build); }
    /// Drops the batches, keeps the queue; Ogre's refusal is E_INVALID_OPERATION.
    void Destroy() override { Run("Destroy", &Ogre::StaticGeometry::destroy); }
    /// Drops the batches and the queue; Ogre's refusal is E_INVALID_OPERATION.
    void Reset() override { Run("Reset", &Ogre::StaticGeometry::reset); }
    /// Sets the distance beyond which the geometry is not drawn: zero or above.
    void SetRenderingDistance(float distance) override
    {
        Core::ValueGuard::CheckFinite(distance, Core::ApiFunction(owner, "SetRenderingDistance"),
                                      Core::ValueGuard::NotNegative());
        Geometry()->setRenderingDistance(distance);
    }
    float GetRenderingDistance() override { return Geometry()->getRenderingDistance(); }
    float GetSquaredRenderingDistance() override { return Geometry()->getSquaredRenderingDistance(); }
    void SetVisible(bool visible) override { Geometry()->setVisible(visible); }
    bool IsVisible() override { return Geometry()->isVisible(); }
    void SetCastShadows(bool cast) override { Geometry()->setCastShadows(cast); }
    bool GetCastShadows() override { return Geometry()->getCastShadows(); }
    void Dump(std::string fileName) override { Geometry()->dump(fileName); }

protected:
    /// The wrapped geometry.
    Ogre::StaticGeometry* Geometry() const { return this->GetOgreObject(); }
    /// Queues the instance's entity; `operation` names the entry in a refusal.
    void QueueMeshInstance(const char* operation, IMeshInstance* meshInstance, const TorvaneMath::CVector3& position,
                           const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale)
    {
        Prismane::QueueMeshInstance(*Geometry(), owner, operation, meshInstance, position, orientation, scale);
    }

private:
    void Run(const char* operation, void (Ogre::StaticGeometry::*step)())
    {
        Ogre::StaticGeometry* geometry = Geometry();
        Prismane::RunGeometryOperation(owner, operation, [geometry, step] { (geometry->*step)(); });
    }

    const char* owner;
};

}

#endif
