#ifndef ASHGRAVE_RPG_RANDOMRANGE_H
#define ASHGRAVE_RPG_RANDOMRANGE_H

// Fractions and ranges drawn from the role-playing random source, each one
// draw of 32768 steps: the damage rolls of the attack rules and the wear
// penalties that take a fraction.

namespace Ashgrave
{

/// A draw in [0, 1): one of 32768 steps.
float RandomUnit();
/// A draw from the smaller of the bounds up to the larger (either order):
/// the smaller plus RandomUnit times their distance.
float RandomRange(float first, float second);

}

#endif
