// The game's own face of the stored doctrine: the character window learns
// or upgrades it.

#include "game/base/PendingDoctrine.h"

#include "game/screens/character/CharacterGUI.h"

namespace Ashgrave
{

namespace
{

/// The game's own face: the character window's doctrine learning.
class CGamePendingDoctrine : public IPendingDoctrine
{
public:
    void LearnPendingDoctrine() override { CharacterGUI().LearnPendingDoctrine(); }
    void UpgradePendingDoctrine() override { CharacterGUI().UpgradePendingDoctrine(); }
};

}

template <>
IPendingDoctrine& CFaceLookup<IPendingDoctrine>::Own()
{
    static CGamePendingDoctrine own;
    return own;
}

}
