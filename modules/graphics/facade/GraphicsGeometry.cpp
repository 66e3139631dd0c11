/*
 * Creates, looks up, lists and destroys geometries in the Ogre scene and hands callers API objects
 * for them. Static and instanced geometries are both Ogre::StaticGeometry underneath; what tells
 * them apart is the type of the API object and a flag in the `geometries` table. A raw Ogre
 * pointer goes through GeometryHandle, which files a shared handle under the geometry's name, and
 * the side table ties the API object to that handle. DestroyGeometry undoes both steps before the
 * scene deletes the geometry.
 */
#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/bridge/GraphicsCeilings.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/InstancedGeometry.h"
#include "graphics/objects/StaticGeometry.h"

#include "graphics/application/GraphicApplicationManager.h"

#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreStaticGeometry.h>

// The facade's static and instanced geometries. Ogre's static geometries
// have no user bindings: their API objects hang in the side table, kept
// valid by a handle per geometry that goes when the facade removes it.

namespace TorvaneApi
{

namespace
{

/// Owns nothing: the scene manager deletes its geometries.
void KeepGeometry(Ogre::StaticGeometry*) {}

}

// Returns a reference into the `geometries` table, so it holds only until that entry is erased or
// its handle replaced. The geometry must not be null, as its name is the key.
const std::shared_ptr<Ogre::StaticGeometry>& CGraphicsAPIInterface::GeometryHandle(Ogre::StaticGeometry* geometry,
                                                                                   bool instanced)
{
    // An unknown name gets an empty entry here. Its null handle differs from `geometry`, so first
    // use and a reused name both take the branch below.
    CGeometryHandle& handle = geometries[geometry->getName()];
    // Another geometry took the name (the earlier one went with the
    // scene): a new handle, so the earlier API object is not handed out.
    if (handle.geometry.get() != geometry)
    {
        handle.geometry = std::shared_ptr<Ogre::StaticGeometry>(geometry, KeepGeometry);
        // Recorded only along with a new handle: asking again for the same geometry with the other
        // value leaves the flag as it was.
        handle.instanced = instanced;
    }
    return handle.geometry;
}

// Shared by both kinds of geometry, since the scene keeps them under one set of names; the flag in
// the table is not consulted.
void CGraphicsAPIInterface::DestroyGeometry(const std::string& name, Core::CCoreException::ERROR_CODE code,
                                            const char* operation)
{
    Guarded(code, operation, [&] {
        Ogre::SceneManager& scene = Scene(operation);
        // Ogre throws for a name the scene does not have, so in that case the link and the table
        // entry stay untouched.
        Ogre::StaticGeometry* const geometry = scene.getStaticGeometry(name);
        // The link and the handle go while the geometry still exists. The handle's deleter does
        // nothing, so after destroyStaticGeometry a handle left in the table would point at freed
        // memory.
        GetSideLinks().Forget(geometry);
        geometries.erase(name);
        scene.destroyStaticGeometry(geometry);
    });
}

IStaticGeometry* CGraphicsAPIInterface::StaticGeometryAdd(std::string name, STATIC_GEOMETRY_TYPE, bool castShadows)
{
    CHeldGraphicsContext held(this);
    // Comes before the creation, so that if it throws, no geometry has been added to the scene.
    AdmitSceneObject("StaticGeometryAdd");
    Ogre::StaticGeometry* const geometry = Scene("StaticGeometryAdd").createStaticGeometry(name);
    geometry->setCastShadows(castShadows);
    return GetSideLinks().FindOrMake<CStaticGeometry>(GeometryHandle(geometry, false), facadeRef);
}

void CGraphicsAPIInterface::StaticGeometryRemove(std::string name)
{
    DestroyGeometry(name, Core::E_INVALID_OPERATION, "StaticGeometryRemove");
}

IStaticGeometry* CGraphicsAPIInterface::StaticGeometryGet(std::string name)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "StaticGeometryGet", [&] {
        Ogre::StaticGeometry* const geometry = Scene("StaticGeometryGet").getStaticGeometry(name);
        return GetSideLinks().FindOrMake<CStaticGeometry>(GeometryHandle(geometry, false), facadeRef);
    });
}

// Walks the facade's own table, not the scene: a geometry that never passed through GeometryHandle
// is not listed.
std::vector<IStaticGeometry*> CGraphicsAPIInterface::StaticGeometryGetAll()
{
    CHeldGraphicsContext held(this);
    Ogre::SceneManager& scene = Scene("StaticGeometryGetAll");
    std::vector<IStaticGeometry*> all;
    for (const auto& entry : geometries)
    {
        // The tests run in this order because getStaticGeometry throws for a missing name, so
        // hasStaticGeometry has to answer first. The pointer comparison then catches a reused
        // name: if "rocks" was filed, wiped with the scene and created anew elsewhere, the scene
        // has a "rocks" but at another address, and the old entry is skipped.
        const CGeometryHandle& handle = entry.second;
        // Geometries destroyed behind the facade's back (a scene reset) are left out.
        if (handle.instanced || !scene.hasStaticGeometry(entry.first) ||
            scene.getStaticGeometry(entry.first) != handle.geometry.get())
            continue;
        // Uses the stored handle directly; going through GeometryHandle would write to the table
        // while it is being walked.
        all.push_back(GetSideLinks().FindOrMake<CStaticGeometry>(handle.geometry, facadeRef));
    }
    return all;
}

bool CGraphicsAPIInterface::HasStaticGeometry(std::string name)
{
    CHeldGraphicsContext held(this);
    // Asks the scene, so the name of an instanced geometry also gives true.
    return Scene("HasStaticGeometry").hasStaticGeometry(name);
}

IStaticGeometry* CGraphicsAPIInterface::StaticGeometryGenerateRandom(std::string, std::string, std::string,
                                                                     unsigned int, const TorvaneMath::CVector3&,
                                                                     const TorvaneMath::CVector3&,
                                                                     const TorvaneMath::CVector3&,
                                                                     const TorvaneMath::CVector3&, bool)
{
    return nullptr;
}

IStaticGeometry* CGraphicsAPIInterface::StaticGeometryGenerateFromMeshTemplate(
    std::string, std::string, std::string, const TorvaneMath::CVector3&, const TorvaneMath::CVector3&,
    const TorvaneMath::CVector3&, unsigned int, unsigned int, unsigned int, unsigned int)
{
    return nullptr;
}

IInstancedGeometry* CGraphicsAPIInterface::LinkedInstancedGeometry(Ogre::StaticGeometry* geometry)
{
    // Has to precede GeometryHandle, which reads the geometry's name. Thanks to it, the generating
    // methods can pass on the instanced geometry manager's result unchecked, and a null comes out
    // as a null API object.
    if (geometry == nullptr)
        return nullptr;
    return GetSideLinks().FindOrMake<CInstancedGeometry>(GeometryHandle(geometry, true), facadeRef);
}

IInstancedGeometry* CGraphicsAPIInterface::InstancedGeometryAdd(std::string name, bool castShadows)
{
    return Guarded(Core::E_ALREADY_EXISTS, "InstancedGeometryAdd", [&] {
        AdmitSceneObject("InstancedGeometryAdd");
        Ogre::StaticGeometry* const geometry = Scene("InstancedGeometryAdd").createStaticGeometry(name);
        geometry->setCastShadows(castShadows);
        return LinkedInstancedGeometry(geometry);
    });
}

void CGraphicsAPIInterface::InstancedGeometryRemove(std::string name)
{
    DestroyGeometry(name, Core::E_INVALID_OPERATION, "InstancedGeometryRemove");
}

IInstancedGeometry* CGraphicsAPIInterface::InstancedGeometryGenerateRandom(
    std::string name, std::string meshName, std::string materialName, unsigned int count,
    const TorvaneMath::CVector3& origin, const TorvaneMath::CVector3& size, const TorvaneMath::CVector3& upAxis,
    const TorvaneMath::CVector3& scale, bool castShadows)
{
    CHeldGraphicsContext held(this);
    Ogre::StaticGeometry* const geometry =
        Manager("InstancedGeometryGenerateRandom")
            .GetInstancedGeometryManager()
            .GenerateRandomInstancedGeometry(name, meshName, materialName, count, Prismane::ToOgre(origin),
                                             Prismane::ToOgre(size), Prismane::ToOgre(upAxis),
                                             Prismane::ToOgre(scale), castShadows);
    return LinkedInstancedGeometry(geometry);
}

IInstancedGeometry* CGraphicsAPIInterface::InstancedGeometryGenerateFromMeshTemplate(
    std::string name, std::string templateMeshName, std::string meshName, const TorvaneMath::CVector3& position,
    const TorvaneMath::CVector3& scale, const TorvaneMath::CVector3& upVector, unsigned int useVertices,
    unsigned int density, unsigned int alignToNormals, unsigned int castShadows)
{
    return Guarded(Core::E_INVALID_OPERATION, "InstancedGeometryGenerateFromMeshTemplate", [&] {
        // Three of the four numbers act as switches, where any nonzero value means true; `density`
        // alone keeps its value. With useVertices 2, density 5 and alignToNormals 0, the manager
        // receives true, 5 and false.
        Ogre::StaticGeometry* const geometry =
            Manager("InstancedGeometryGenerateFromMeshTemplate")
                .GetInstancedGeometryManager()
                .GenerateFromMeshTemplate(name, templateMeshName, meshName, Prismane::ToOgre(position),
                                          Prismane::ToOgre(scale), Prismane::ToOgre(upVector), useVertices != 0,
                                          density, alignToNormals != 0, castShadows != 0);
        return LinkedInstancedGeometry(geometry);
    });
}

IInstancedGeometry* CGraphicsAPIInterface::InstancedGeometryGet(std::string name)
{
    return Guarded(Core::E_ALREADY_EXISTS, "InstancedGeometryGet",
                   [&] { return LinkedInstancedGeometry(Scene("InstancedGeometryGet").getStaticGeometry(name)); });
}

std::vector<IInstancedGeometry*> CGraphicsAPIInterface::InstancedGeometryGetAll()
{
    Prismane::ThrowFacadeError(Core::E_FEATURE_NOT_SUPPORTED, "Feature not implemented yet", "InstancedGeometryGetAll",
                               __LINE__);
}

}
