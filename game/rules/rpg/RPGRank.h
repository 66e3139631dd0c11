#ifndef ASHGRAVE_RPG_RPGRANK_H
#define ASHGRAVE_RPG_RPGRANK_H

// A character's military rank: its name and index, and the promotions the
// character level earned and the character window took (the difference is
// what is still pending).

#include <string>

namespace Ashgrave
{

/// A character's rank and promotions.
struct CRPGRank
{
    std::string name = "Civil";   ///< the rank's name
    int index = 0;                ///< the rank's number
    int promotionsEarned = 0;     ///< raised by character level-ups
    int promotionsTaken = 0;      ///< raised by the character window
    int levelsPerPromotion = 1;   ///< character levels per promotion earned
};

}

#endif
