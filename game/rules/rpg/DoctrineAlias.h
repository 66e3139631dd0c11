#ifndef ASHGRAVE_RPG_DOCTRINEALIAS_H
#define ASHGRAVE_RPG_DOCTRINEALIAS_H

// The name a doctrine is shown by: the windows, the messages and the quest
// rewards name a doctrine by its setting's alias, and fall back on the
// setting's own name where the settings give no alias.

#include <string>

namespace Ashgrave
{

/// The "Alias" of the doctrine setting of that name (found ignoring case);
/// the name itself when no setting has that name or its alias is empty.
std::string GetDoctrineAlias(const std::string& name);

}

#endif
