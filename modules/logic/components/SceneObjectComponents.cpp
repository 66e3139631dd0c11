/*
 * Binds mesh instance, paged-geometry and particle system components to graphics objects by name,
 * and forwards visibility for the two kinds that override SetVisible. Each ClassProperties adds an
 * "Object" row to the common ones, pairing the class's componentObject with one look-up method of
 * the graphics interface. AddSceneObjectComponents then enters one creator per kind in the
 * caller's table.
 */
#include "logic/components/SceneObjectComponents.h"

#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneApi/GraphicsTerrain.h>

using TorvaneApi::IMeshInstance;
using TorvaneApi::IParticleSystem;

namespace Axilane
{

// ---- CComponentEntity -----------------------------------------------------------

const Core::CPropertyTable& CComponentEntity::ClassProperties()
{
    // A function-local static is built on the first call only, so every later call returns the
    // same table and the reference stays valid after the call.
    static const Core::CPropertyTable table =
        NamedLink(CommonRows(Rows("CComponentEntity", ".\\ComponentEntity.cpp"), kNotPlaceable), "Object",
                  Core::CPT_ENTITY, "The mesh instance, by name", &CComponentEntity::componentObject,
                  &TorvaneApi::IGraphicsInterface::MeshInstanceGet)
            .Build();
    return table;
}

void CComponentEntity::SetVisible(bool shown)
{
    // The object arrives by reference, so the lambda itself has no null case to handle; the flag
    // comes in as an argument because nothing is captured.
    ShownLinked(shown, [](IMeshInstance& meshInstance, bool flag) { meshInstance.SetVisible(flag); });
}

// ---- CComponentPagedGeometry ----------------------------------------------------

const Core::CPropertyTable& CComponentPagedGeometry::ClassProperties()
{
    static const Core::CPropertyTable table =
        NamedLink(CommonRows(Rows("CComponentPagedGeometry", ".\\ComponentPagedGeometry.cpp"), kNotPlaceable),
                  "Object", Core::CPT_PAGEDGEOMETRY, "The paged-geometry field, by name",
                  &CComponentPagedGeometry::componentObject, &TorvaneApi::IGraphicsInterface::PagedGeometryGet)
            .Build();
    return table;
}

// ---- CComponentParticleSystem ---------------------------------------------------

const Core::CPropertyTable& CComponentParticleSystem::ClassProperties()
{
    static const Core::CPropertyTable table =
        NamedLink(CommonRows(Rows("CComponentParticleSystem", ".\\ComponentParticleSystem.cpp"), kNotPlaceable),
                  "Object", Core::CPT_PARTICLESYSTEM, "The particle system, by name",
                  &CComponentParticleSystem::componentObject, &TorvaneApi::IGraphicsInterface::ParticleSystemGet)
            .Build();
    return table;
}

void CComponentParticleSystem::SetVisible(bool shown)
{
    ShownLinked(shown, [](IParticleSystem& system, bool flag) { system.SetVisible(flag); });
}

// ---- creators ----------------------------------------------------------------------

void AddSceneObjectComponents(SceneComponentCreators& creators)
{
    // The string is the key a kind is created under. Assigning to a key already present replaces
    // its creator.
    creators["MeshInstance"] = &CreateSceneComponent<CComponentEntity>;
    creators["PagedGeometry"] = &CreateSceneComponent<CComponentPagedGeometry>;
    creators["ParticleSystem"] = &CreateSceneComponent<CComponentParticleSystem>;
}

}
