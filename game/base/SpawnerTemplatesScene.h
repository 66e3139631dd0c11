#ifndef ASHGRAVE_SPAWNERTEMPLATESSCENE_H
#define ASHGRAVE_SPAWNERTEMPLATESSCENE_H

// The scene's monster spawners as the role-playing rules reach them by
// template: when the rules switch a spawner template's "Active", the
// spawners of that template in the running scene read it again. The scene
// actor answers it; a part finds it with SceneFace (SceneFace.h).

#include <string>

namespace Ashgrave
{

/// The running scene's monster spawners, by template.
class ISpawnerTemplatesScene
{
public:
    virtual ~ISpawnerTemplatesScene() = default;
    /// Every monster spawner of that spawner template re-reads the template's "Active".
    virtual void RefreshSpawnersOfTemplate(const std::string& templateName) = 0;
};

}

#endif
