/*
 * Creates, finds, lists and removes projectors by going through the projector manager and
 * translating between its entries and the API objects callers hold. Lookups by name go from
 * manager entry to frustum to linked API object, while removal by pointer goes the other way, from
 * API object to the entry it wraps. Most operations run inside Guarded with a fallback error code
 * and their own name; the listing and the existence check only hold the graphics context.
 */
#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/bridge/ApiLink.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/objects/ApiProjector.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/scene/ProjectorManager.h"

// The facade's projectors: the projector manager keeps them by name; each
// frustum's user bindings link its API object, which Add makes and Get
// and GetAll only read.

namespace TorvaneApi
{

namespace
{

/// The API object linked to the projector's frustum; null when it has none.
CProjector* LinkedProjector(Prismane::CProjector_& projector)
{
    // The predicate selects a binding whose API object is a CProjector, passing over other kinds.
    // The outer cast then restores the concrete type and lets a null result through as null.
    return dynamic_cast<CProjector*>(Prismane::FindApiLink(
        Prismane::LinkBindingsOf(projector.frustum.get()),
        [](Core::IBaseApiInterface* api) { return dynamic_cast<CProjector*>(api) != nullptr; }));
}

/// The projector of that name; E_ITEM_NOT_FOUND naming `operation` when there is none.
Prismane::CProjector_& KnownProjector(Prismane::CProjectorManager& projectors, const std::string& name,
                                      const char* operation)
{
    Prismane::CProjector_* projector = projectors.GetInstance(name);
    if (projector == nullptr)
        Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "No projector with the specified name", operation, __LINE__);
    // Relies on ThrowFacadeError not returning; otherwise this would dereference null.
    return *projector;
}

}

IProjector* CGraphicsAPIInterface::ProjectorAdd(std::string name)
{
    return Guarded(Core::E_ALREADY_EXISTS, "ProjectorAdd", [&]() -> IProjector* {
        AdmitSceneObject("ProjectorAdd");
        Prismane::CProjector_* projector = Manager("ProjectorAdd").GetProjectorManager().CreateProjector(name);
        // A null result from the manager is reported as a duplicate name, before any API object is
        // made.
        if (projector == nullptr)
            Prismane::ThrowFacadeError(Core::E_ALREADY_EXISTS, "A projector with the specified name already exists",
                                       "ProjectorAdd", __LINE__);
        CProjector* made = new CProjector(projector, facadeRef);
        // Until this link is set, ProjectorGet would return null for the new projector and
        // ProjectorGetAll would leave it out.
        Prismane::SetApiLink(Prismane::LinkBindingsOf(projector->frustum.get()), made);
        return made;
    });
}

void CGraphicsAPIInterface::ProjectorRemove(IProjector* projector)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "ProjectorRemove", [&] {
        Prismane::CProjectorManager& projectors = Manager("ProjectorRemove").GetProjectorManager();
        // Casting null gives null, so a null argument and a foreign IProjector implementation both
        // end in the error below.
        CProjector* own = dynamic_cast<CProjector*>(projector);
        if (own == nullptr)
            Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "Not an object of the graphics module",
                                       "ProjectorRemove", __LINE__);
        projectors.RemoveProjector(own->GetItem());
    });
}

void CGraphicsAPIInterface::ProjectorRemove(std::string name)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "ProjectorRemove", [&] {
        Prismane::CProjectorManager& projectors = Manager("ProjectorRemove").GetProjectorManager();
        // The name is resolved first, so an unknown one raises E_ITEM_NOT_FOUND and the manager is
        // never asked to remove it.
        projectors.RemoveProjector(&KnownProjector(projectors, name, "ProjectorRemove"));
    });
}

void CGraphicsAPIInterface::ProjectorRemoveAll()
{
    Guarded(Core::E_INVALID_OPERATION, "ProjectorRemoveAll",
            [&] { Manager("ProjectorRemoveAll").GetProjectorManager().Release(); });
}

IProjector* CGraphicsAPIInterface::ProjectorGet(std::string name)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "ProjectorGet", [&]() -> IProjector* {
        // Two outcomes differ here: an unknown name throws, while a known projector without a
        // linked API object returns null.
        return LinkedProjector(KnownProjector(Manager("ProjectorGet").GetProjectorManager(), name, "ProjectorGet"));
    });
}

std::vector<IProjector*> CGraphicsAPIInterface::ProjectorGetAll()
{
    CHeldGraphicsContext held(this);
    Prismane::CProjectorManager& projectors = Manager("ProjectorGetAll").GetProjectorManager();
    std::vector<IProjector*> list;
    // The manager keeps the position of this walk, as GetNextInstance takes no argument, so the
    // loop body must not start another walk or change the set. Projectors without a link are
    // skipped, so the list can be shorter than the manager's own count.
    for (Prismane::CProjector_* projector = projectors.GetFirstInstance(); projector != nullptr;
         projector = projectors.GetNextInstance())
        if (CProjector* linked = LinkedProjector(*projector))
            list.push_back(linked);
    return list;
}

bool CGraphicsAPIInterface::HasProjector(std::string name)
{
    CHeldGraphicsContext held(this);
    // Asks the manager alone and ignores links, so true does not promise that ProjectorGet returns
    // a non-null object.
    return Manager("HasProjector").GetProjectorManager().GetInstance(name) != nullptr;
}

}
