/*
 * Creates projectors and keeps them by name in the collection it derives from, refusing a name
 * already taken.
 */
#include "graphics/scene/ProjectorManager.h"

namespace Prismane
{

CProjectorManager::~CProjectorManager()
{
    Release();
}

CProjector_* CProjectorManager::CreateProjector(const std::string& name)
{
    if (GetInstance(name))
        return nullptr;
    CProjector_* const projector = new CProjector_(name);
    AddInstance(name, projector);
    return projector;
}

void CProjectorManager::RemoveProjector(const std::string& name)
{
    RemoveInstance(name);
}

void CProjectorManager::RemoveProjector(CProjector_* projector)
{
    if (projector == nullptr)
        return;
    // Only this very projector leaves the collection, never another one of
    // the same name.
    if (GetInstance(projector->name) == projector)
        ClearInstance(projector->name);
    // Outside the check above, so a projector that isn't registered, or whose name now belongs to
    // another, is destroyed too.
    delete projector;
}

void CProjectorManager::Release()
{
    Core::CCollection<std::string, CProjector_>::Release();
}

}
