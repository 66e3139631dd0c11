/*
 * Produces names for new scene objects, one method for each kind of object. The methods share one
 * path: hold the graphics context, fetch the current scene, and let the facade's single
 * uniqueNames generator derive a name from the caller's base name. They differ only in the
 * category constant and in the operation name given to Scene.
 */
#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/bridge/UniqueNames.h"

namespace TorvaneApi
{

std::string CGraphicsAPIInterface::NodeGetUniqueName(std::string name)
{
    // Taken first and kept until the result is built, so that the scene lookup and the generator's
    // shared state are both used inside the context.
    CHeldGraphicsContext held(this);
    return uniqueNames->Next(Scene("NodeGetUniqueName"), Prismane::CUniqueNames::NODE, name);
}

std::string CGraphicsAPIInterface::MeshInstanceGetUniqueName(std::string name)
{
    CHeldGraphicsContext held(this);
    // Mesh instances are named under ENTITY; the category has no name of its own for them.
    return uniqueNames->Next(Scene("MeshInstanceGetUniqueName"), Prismane::CUniqueNames::ENTITY, name);
}

std::string CGraphicsAPIInterface::LightGetUniqueName(std::string name)
{
    CHeldGraphicsContext held(this);
    return uniqueNames->Next(Scene("LightGetUniqueName"), Prismane::CUniqueNames::LIGHT, name);
}

std::string CGraphicsAPIInterface::ParticleSystemGetUniqueName(std::string name)
{
    CHeldGraphicsContext held(this);
    return uniqueNames->Next(Scene("ParticleSystemGetUniqueName"), Prismane::CUniqueNames::PARTICLE_SYSTEM, name);
}

std::string CGraphicsAPIInterface::BillboardSetGetUniqueName(std::string name)
{
    CHeldGraphicsContext held(this);
    return uniqueNames->Next(Scene("BillboardSetGetUniqueName"), Prismane::CUniqueNames::BILLBOARD_SET, name);
}

std::string CGraphicsAPIInterface::BillboardChainGetUniqueName(std::string name)
{
    CHeldGraphicsContext held(this);
    return uniqueNames->Next(Scene("BillboardChainGetUniqueName"), Prismane::CUniqueNames::BILLBOARD_CHAIN, name);
}

std::string CGraphicsAPIInterface::RibbonTrailGetUniqueName(std::string name)
{
    CHeldGraphicsContext held(this);
    return uniqueNames->Next(Scene("RibbonTrailGetUniqueName"), Prismane::CUniqueNames::RIBBON_TRAIL, name);
}

std::string CGraphicsAPIInterface::CameraGetUniqueName(std::string name)
{
    CHeldGraphicsContext held(this);
    return uniqueNames->Next(Scene("CameraGetUniqueName"), Prismane::CUniqueNames::CAMERA, name);
}

}
