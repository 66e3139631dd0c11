#ifndef ASHGRAVE_BUILDINGSCENE_H
#define ASHGRAVE_BUILDINGSCENE_H

// What a building tells the scene it stands in: the player went in or came
// out, so that the music is lowered or comes back and the weather's look
// goes or comes back. The scene actor carries this side; a building finds
// it through SceneFace (game/base/SceneFace.h) and tells nobody without it.

namespace Ashgrave
{

/// The scene as its buildings see it.
class IBuildingScene
{
public:
    virtual ~IBuildingScene() = default;

    /// The player went into a building (true) or came out.
    virtual void OnPlayerInBuilding(bool inside) = 0;
};

}

#endif
