/*
 * Keeps two name-keyed lists for one world: shapes that have been switched off, and the points
 * around which shapes are meant to be active. A shape is disabled, and its body put to sleep, as
 * its record is listed. The records belong to the lists, while the shapes they point to do not,
 * and a name already taken is refused without touching the older entry.
 */
#include "physics/world/ActiveGeometriesManager.h"

#include "physics/ode/Body.h"
#include "physics/ode/Geometry.h"

namespace Kinetar
{

const char* const CActiveGeometriesManager::MainAffectorName = "MainAffector";

CActiveGeometriesManager::CActiveGeometriesManager() = default;

CActiveGeometriesManager::~CActiveGeometriesManager() { Release(); }

bool CActiveGeometriesManager::AddActiveGeometry(const std::string& name, Ode::CGeometry* geometry)
{
    if (geometry == nullptr || geometries.GetInstance(name) != nullptr)
        return false;
    // Both refusals come before this, so a shape that is turned down keeps its state.
    geometry->Disable();
    if (geometry->GetBody() != nullptr)
        geometry->GetBody()->Sleep();
    auto record = std::make_unique<CActiveGeometry>();
    record->geometry = geometry;
    geometries.AddInstance(name, record.release());
    return true;
}

void CActiveGeometriesManager::RemoveActiveGeometry(const std::string& name) { geometries.RemoveInstance(name); }

const CActiveGeometry* CActiveGeometriesManager::FindActiveGeometry(const std::string& name)
{
    return geometries.GetInstance(name);
}

bool CActiveGeometriesManager::AddAffector(std::unique_ptr<CGeometriesAffector> affector)
{
    if (affector == nullptr || affectors.GetInstance(affector->name) != nullptr)
        return false;
    // Copied before the call because release() empties the pointer and argument order is not
    // fixed: reading affector->name beside it could go through null.
    const std::string name = affector->name;
    return affectors.AddInstance(name, affector.release());
}

bool CActiveGeometriesManager::AddAffector(const std::string& name, const Ogre::Vector3& position)
{
    auto affector = std::make_unique<CGeometriesAffector>();
    affector->radius = activationRadius;
    affector->name = name;
    // A name already listed stops at the first half, so the older affector is not moved.
    return AddAffector(std::move(affector)) && SetAffectorPosition(name, position);
}

bool CActiveGeometriesManager::AddMainAffector(const Ogre::Vector3& position)
{
    return AddAffector(MainAffectorName, position);
}

bool CActiveGeometriesManager::SetAffectorPosition(const std::string& name, const Ogre::Vector3& position)
{
    CGeometriesAffector* affector = affectors.GetInstance(name);
    if (affector == nullptr)
        return false;
    affector->position = affector->target != nullptr ? affector->target->GetPosition() : position;
    return true;
}

const CGeometriesAffector* CActiveGeometriesManager::FindAffector(const std::string& name)
{
    return affectors.GetInstance(name);
}

void CActiveGeometriesManager::Release()
{
    affectors.Release();
    geometries.Release();
}

}
