#ifndef VAULTANE_PHYSICSSECTIONS_H
#define VAULTANE_PHYSICSSECTIONS_H

// The sections of a "World" element of the physics worlds file, one row
// each, in the order the save writes them. The frame appends every
// section's element for every saved world and hands it to the row's save;
// on load it hands every section element that has children to the row's
// load, with the element's world current in the run. Each section's save
// and load live in a source file of their own.

#include <vector>

class TiXmlElement;

namespace TorvaneApi
{
class IWorld;
}

namespace Vaultane
{

class CPhysicsWorldsRun;

/// One section of a world: its element and its two steps.
struct SPhysicsSection
{
    /// Appends the world's objects of the section to the section's element.
    typedef void (*Save)(CPhysicsWorldsRun& run, TorvaneApi::IWorld& world, TiXmlElement& section);
    /// Reads the section's element into the run's current world.
    typedef void (*Load)(CPhysicsWorldsRun& run, TiXmlElement& section);

    const char* element; ///< "Spaces", "Bodies" ...
    Save save;           ///< the save step
    Load load;           ///< the load step; null: written, never read
    bool endsWorld;      ///< the reading of the world ends after this section
};

/// Every section, in save order.
const std::vector<SPhysicsSection>& PhysicsSections();

// The steps of each section (one source file per section).
void SavePhysicsSpaces(CPhysicsWorldsRun& run, TorvaneApi::IWorld& world, TiXmlElement& section);
void LoadPhysicsSpaces(CPhysicsWorldsRun& run, TiXmlElement& section);
void SavePhysicsBodies(CPhysicsWorldsRun& run, TorvaneApi::IWorld& world, TiXmlElement& section);
void LoadPhysicsBodies(CPhysicsWorldsRun& run, TiXmlElement& section);
void SavePhysicsGeometries(CPhysicsWorldsRun& run, TorvaneApi::IWorld& world, TiXmlElement& section);
void LoadPhysicsGeometries(CPhysicsWorldsRun& run, TiXmlElement& section);
void SavePhysicsJoints(CPhysicsWorldsRun& run, TorvaneApi::IWorld& world, TiXmlElement& section);
void LoadPhysicsJoints(CPhysicsWorldsRun& run, TiXmlElement& section);
void SavePhysicsForces(CPhysicsWorldsRun& run, TorvaneApi::IWorld& world, TiXmlElement& section);
void LoadPhysicsForces(CPhysicsWorldsRun& run, TiXmlElement& section);
void SavePhysicsTriggers(CPhysicsWorldsRun& run, TorvaneApi::IWorld& world, TiXmlElement& section);
void LoadPhysicsTriggers(CPhysicsWorldsRun& run, TiXmlElement& section);
void SavePhysicsRays(CPhysicsWorldsRun& run, TorvaneApi::IWorld& world, TiXmlElement& section);
void LoadPhysicsRays(CPhysicsWorldsRun& run, TiXmlElement& section);
void SavePhysicsVehicles(CPhysicsWorldsRun& run, TorvaneApi::IWorld& world, TiXmlElement& section);
void SavePhysicsRagdolls(CPhysicsWorldsRun& run, TorvaneApi::IWorld& world, TiXmlElement& section);

}

#endif
