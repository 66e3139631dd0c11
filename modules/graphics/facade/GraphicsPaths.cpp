/*
 * Adds, removes and finds spline paths by name, turning a null track or a zero removal result into
 * an error. PathAdd stores the API object in its track, and PathGet reads it back from there.
 */
#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/objects/Path.h"

#include "graphics/application/GraphicApplicationManager.h"

// The spline-tracks manager keeps the paths by name; each track holds its
// API object in its link and releases it when it goes.

namespace TorvaneApi
{

IPath* CGraphicsAPIInterface::PathAdd(std::string name, bool autoCalculateTangents)
{
    CHeldGraphicsContext held(this);
    Prismane::CSplineTrack* track =
        Manager("PathAdd").GetSplineTraksManager().AddSplineTrack(name, autoCalculateTangents ? 1 : 0);
    // The check comes before the CPath is made, so a refused name leaves no API object without a
    // track.
    if (track == nullptr)
        Prismane::ThrowFacadeError(Core::E_ALREADY_EXISTS, "Path already present", "PathAdd", __LINE__);
    CPath* path = new CPath(track, name);
    // PathGet has no other source for the API object, so it must be stored before the path is
    // handed out.
    track->SetInterface(path);
    return path;
}

void CGraphicsAPIInterface::PathRemove(std::string name)
{
    CHeldGraphicsContext held(this);
    // A result of 0 is taken to mean that no track had this name.
    if (Manager("PathRemove").GetSplineTraksManager().RemoveSplineTrack(name) == 0)
        Prismane::ThrowFacadeError(Core::E_ALREADY_EXISTS, "Path not found", "PathRemove", __LINE__);
}

IPath* CGraphicsAPIInterface::PathGet(std::string name)
{
    CHeldGraphicsContext held(this);
    Prismane::CSplineTrack* track = Manager("PathGet").GetSplineTraksManager().GetSplineTrack(name);
    if (track == nullptr)
        Prismane::ThrowFacadeError(Core::E_ALREADY_EXISTS, "Path cannot be found", "PathGet", __LINE__);
    // The cast gives null if the track holds no interface or one that is not an IPath.
    return dynamic_cast<IPath*>(track->GetInterface());
}

}
