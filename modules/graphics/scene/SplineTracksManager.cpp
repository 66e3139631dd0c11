/*
 * Keeps spline tracks under unique names in the shared collection and advances their flows by
 * walking its map.
 */
#include "graphics/scene/SplineTracksManager.h"

namespace Prismane
{

CSplineTracksManager::~CSplineTracksManager()
{
    // Inside a destructor the call resolves to this class's Release, even if a derived class
    // overrides it.
    Release();
}

CSplineTrack* CSplineTracksManager::AddSplineTrack(const std::string& name, int autoCalculate)
{
    if (GetInstance(name))
        return nullptr;
    // Reached only for a free name, so a refused call allocates nothing.
    CSplineTrack* const track = new CSplineTrack(autoCalculate != 0);
    AddInstance(name, track);
    return track;
}

int CSplineTracksManager::RemoveSplineTrack(const std::string& name)
{
    return RemoveInstance(name) ? 1 : 0;
}

CSplineTrack* CSplineTracksManager::GetSplineTrack(const std::string& name)
{
    return GetInstance(name);
}

void CSplineTracksManager::Update(unsigned long milliseconds)
{
    // Walk the map itself: the collection's cursors belong to its users.
    for (const InstanceMap::value_type& entry : entries)
        entry.second->UpdateFlows(milliseconds);
}

void CSplineTracksManager::Release()
{
    Core::CCollection<std::string, CSplineTrack>::Release();
}

}
