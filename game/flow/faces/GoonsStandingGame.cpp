// The game's own face of the goons' standing: the current scene's party
// side keeps it.

#include "game/base/GoonsStanding.h"

#include "game/base/SceneFace.h"
#include "game/world/units/party/PartyScene.h"

namespace Ashgrave
{

namespace
{

/// The game's own face: the current scene's goons.
class CGameGoonsStanding : public IGoonsStanding
{
public:
    void SetGoonsAreEnemies(bool hostile) override
    {
        if (IPartyScene* scene = SceneFace<IPartyScene>())
            scene->SetGoonsAreEnemies(hostile);
    }
};

}

template <>
IGoonsStanding& CFaceLookup<IGoonsStanding>::Own()
{
    static CGameGoonsStanding own;
    return own;
}

}
