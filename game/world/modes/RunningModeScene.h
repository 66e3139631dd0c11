#ifndef ASHGRAVE_RUNNINGMODESCENE_H
#define ASHGRAVE_RUNNINGMODESCENE_H

// How a part that reports to the running game mode (the medical kits the
// defend-area and survival modes count) finds it: the scene that owns the
// mode hands it out. The scene actor carries this side; a part finds it
// through SceneFace (game/base/SceneFace.h) and reports to no mode without it.

namespace Ashgrave
{

class CGameMode;

/// The scene as the owner of its running game mode.
class IRunningModeScene
{
public:
    virtual ~IRunningModeScene() = default;

    /// The running game mode, or null.
    virtual CGameMode* GetGameMode() const = 0;
};

}

#endif
