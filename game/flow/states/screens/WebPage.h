#ifndef ASHGRAVE_WEBPAGE_H
#define ASHGRAVE_WEBPAGE_H

// The game's two web pages (its community page and its crowdfunding page)
// are addresses in the section "Emberfall" of Emberfall.ini, so a release
// sets them without a new build. An empty or absent address opens nothing.

#include <string>

namespace Ashgrave
{

/// The address under `key` in the project's Emberfall.ini; empty when unset.
std::string ReadWebAddress(const std::string& key);
/// Opens the address under `key` in the system's web browser (xdg-open,
/// started directly, no shell); false and a log line when it is unset or cannot start.
bool OpenWebPage(const std::string& key);

}

#endif
