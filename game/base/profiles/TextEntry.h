#ifndef ASHGRAVE_TEXTENTRY_H
#define ASHGRAVE_TEXTENTRY_H

// A record of three texts and two flags. In the profile list: the profile's
// name, the scene and the place in it where its game continues, and whether
// a Prologue and a Story game can be continued.

#include <string>

namespace Ashgrave
{

/// Three texts and two flags, copied by value.
struct CTextEntry
{
    std::string name;               ///< the profile name, unique in the list
    std::string continueScene;      ///< the scene file the game continues in
    std::string continueLocation;   ///< the place in that scene; may be empty
    bool prologue = false;          ///< a Prologue game can be continued
    bool story = false;             ///< a Story game can be continued
};

}

#endif
