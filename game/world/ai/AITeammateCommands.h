#ifndef ASHGRAVE_AITEAMMATECOMMANDS_H
#define ASHGRAVE_AITEAMMATECOMMANDS_H

// The party orders the player gives the teammates and goons under his
// control, one row each: the class and its command code. They hold nothing
// but the code.

#include "game/world/ai/BaseCommand.h"

namespace Ashgrave
{

/// A party order of one command code.
template <int Code>
class TAITeammateCommand : public CBaseCommand
{
public:
    /// The command code of the order.
    static constexpr int kCode = Code;
    /// The order, its code set on the base.
    TAITeammateCommand() : CBaseCommand(Code) {}
};

/// Attack what the party meets.
class CAITeammateCommandAttack : public TAITeammateCommand<4>
{
};

/// Hold the position.
class CAITeammateCommandHold : public TAITeammateCommand<5>
{
};

/// Gather round the player.
class CAITeammateCommandRegroup : public TAITeammateCommand<6>
{
};

}

#endif
