#ifndef PRISMANE_PROJECTORMANAGER_H
#define PRISMANE_PROJECTORMANAGER_H

// The application's projectors by name.

#include "graphics/scene/Projector.h"

#include <Core/Collection.h>

#include <string>

namespace Prismane
{

class CProjectorManager : public Core::CCollection<std::string, CProjector_>
{
public:
    /// A manager without projectors.
    CProjectorManager() = default;
    /// Destroys every projector still held.
    ~CProjectorManager() override;

    // The manager owns its projectors: a copy would destroy them a second time.
    CProjectorManager(const CProjectorManager&) = delete;
    CProjectorManager& operator=(const CProjectorManager&) = delete;

    /// A new projector with an orthographic frustum, registered under `name`;
    /// null (and nothing created) when the name is taken.
    CProjector_* CreateProjector(const std::string& name);
    /// Destroys the projector registered under `name`; nothing when there is none.
    void RemoveProjector(const std::string& name);
    /// Unregisters the projector when it is registered and destroys it; null is ignored.
    void RemoveProjector(CProjector_* projector);
    /// Destroys every projector, frustums included.
    void Release() override;
};

}

#endif
