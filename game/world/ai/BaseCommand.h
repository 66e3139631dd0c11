#ifndef ASHGRAVE_BASECOMMAND_H
#define ASHGRAVE_BASECOMMAND_H

// An order given to a unit's AI: the unit's planner holds the one it follows
// now. An order carries only its command code; what the planner makes of it
// is the planner's business.

namespace Ashgrave
{

/// The base of the orders a unit's AI planner follows.
class CBaseCommand
{
public:
    /// An order with that command code.
    explicit CBaseCommand(int theCode) : code(theCode) {}
    /// Deleting an order through its base runs its own class's destructor.
    virtual ~CBaseCommand() = default;

    CBaseCommand(const CBaseCommand&) = delete;
    CBaseCommand& operator=(const CBaseCommand&) = delete;

    /// The command code (attack 4, hold 5, regroup 6).
    int GetCode() const { return code; }

private:
    int code;
};

}

#endif
