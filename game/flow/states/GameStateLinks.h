#ifndef ASHGRAVE_GAMESTATELINKS_H
#define ASHGRAVE_GAMESTATELINKS_H

// What the game state machine and its states reach outside themselves: the
// loaded scene and the global key handling. Both are absent until the parts
// that provide them plug them in, and the states then do nothing with them.

#include "game/base/GameStateScene.h"
#include "game/flow/states/GlobalKeys.h"

#include <memory>

namespace Ashgrave
{

/// The scene and the global keys the states reach (each owned, may be null).
class CGameStateLinks
{
public:
    /// The loaded scene; null while none is loaded.
    IGameStateScene* GetScene() const { return scene.get(); }
    /// The global key handling; null while absent.
    IGlobalKeys* GetGlobalKeys() const { return globalKeys.get(); }
    /// Takes `next` as the scene; hands back the one it replaces.
    std::unique_ptr<IGameStateScene> SetScene(std::unique_ptr<IGameStateScene> next);
    /// Takes `next` as the global key handling; hands back the one it replaces.
    std::unique_ptr<IGlobalKeys> SetGlobalKeys(std::unique_ptr<IGlobalKeys> next);

private:
    std::unique_ptr<IGameStateScene> scene;
    std::unique_ptr<IGlobalKeys> globalKeys;
};

}

#endif
