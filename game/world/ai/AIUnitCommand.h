#ifndef ASHGRAVE_AIUNITCOMMAND_H
#define ASHGRAVE_AIUNITCOMMAND_H

// The path commands of an AI unit: a command carries the points of the
// path the unit follows to carry it out, filled by the unit's path finder.
// A command lives on the heap and ends by Release, which deletes it; the
// unit's command queue owns the commands it holds.

#include "game/world/ai/BaseCommand.h"

#include <TorvaneMath/Vector3.h>

#include <vector>

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

/// A path command.
class CAIUnitCommand : public CBaseCommand
{
public:
    /// The command code of a plain path command.
    static constexpr int kCode = 1;

    /// A command of that code with an empty path.
    explicit CAIUnitCommand(int theCode = kCode) : CBaseCommand(theCode) {}

    /// The path points, first to go to first.
    std::vector<TorvaneMath::CVector3>& GetPath() { return path; }
    /// The same, to read.
    const std::vector<TorvaneMath::CVector3>& GetPath() const { return path; }
    /// Whether the path holds no point.
    bool IsPathEmpty() const { return path.empty(); }
    /// Forgets every path point (the unit may go straight).
    void ClearPath() { path.clear(); }
    /// Drops the leading path points that lie within `reach` of `at` in the
    /// ground plane (the height does not count): the points the unit stands
    /// on or passes with its step. The first point it has not reached stops
    /// the drop, however near the later ones are. Gives the point to aim at
    /// now: the first point left, or `goal` when none is left.
    TorvaneMath::CVector3 TrimPath(const TorvaneMath::CVector3& at, float reach, const TorvaneMath::CVector3& goal);
    /// Ends the command: deletes it.
    virtual void Release() { delete this; }

protected:
    /// Only Release deletes a command.
    ~CAIUnitCommand() override = default;

private:
    std::vector<TorvaneMath::CVector3> path;
};

/// A command to go for a position or an actor. The two options are kept
/// for the planners that set them; the units pass false for both.
class CAIUnitCommandAttack : public CAIUnitCommand
{
public:
    /// The command code of an attack path command.
    static constexpr int kCode = 2;

    /// Towards a position.
    CAIUnitCommandAttack(const TorvaneMath::CVector3& thePosition, bool theFirstOption, bool theSecondOption)
        : CAIUnitCommand(kCode), position(thePosition), firstOption(theFirstOption), secondOption(theSecondOption)
    {
    }
    /// Towards an actor (not owned; its position is read when the path is searched).
    CAIUnitCommandAttack(TorvaneApi::IActor* theTarget, bool theFirstOption, bool theSecondOption)
        : CAIUnitCommand(kCode), target(theTarget), firstOption(theFirstOption), secondOption(theSecondOption)
    {
    }

    /// The position aimed at (for a command by position).
    const TorvaneMath::CVector3& GetPosition() const { return position; }
    /// The actor aimed at, or null.
    TorvaneApi::IActor* GetTarget() const { return target; }
    /// Forgets the actor aimed at (it leaves the scene).
    void ForgetTarget() { target = nullptr; }
    /// The first option.
    bool GetFirstOption() const { return firstOption; }
    /// The second option.
    bool GetSecondOption() const { return secondOption; }

protected:
    ~CAIUnitCommandAttack() override = default;

private:
    TorvaneMath::CVector3 position;
    TorvaneApi::IActor* target = nullptr;
    bool firstOption = false;
    bool secondOption = false;
};

}

#endif
