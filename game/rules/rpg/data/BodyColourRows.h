#ifndef ASHGRAVE_BODYCOLOURROWS_H
#define ASHGRAVE_BODYCOLOURROWS_H

// The look rows that enemy, ally and NPC templates share: for each of the
// body parts shoes, pants, belt, shirt, skin and buttons four candidate
// colours (a colour packed in an int, red in the lowest byte), then per part
// how much the chosen colour is altered. A unit picks one candidate of each
// part when it is made. The candidates are declared without a value of
// their own, so they hold the initial text of a new int property.

#include "game/rules/rpg/data/RecordRows.h"

#include <vector>

namespace Ashgrave
{

/// The rows before, then the 24 colour candidates and 6 degrees, then the rows after.
std::vector<SRecordRow> WithBodyColours(std::initializer_list<SRecordRow> before, std::initializer_list<SRecordRow> after);

}

#endif
