#ifndef ASHGRAVE_WEBPAGE_H
#define ASHGRAVE_WEBPAGE_H

// The game's two web pages (its community page and its crowdfunding page)
// are addresses in the section "Emberfall" of Emberfall.ini, so a release
// sets them without a new build. An empty or absent address opens nothing.
// The project's file must not decide what program the desktop starts, so
// only a plain web address opens: "http://" or "https://", a host name, an
// optional port, then visible ASCII without quotes, spaces or brackets.

#include <string>

namespace Ashgrave
{

/// The address under `key` in the project's Emberfall.ini; empty when unset.
std::string ReadWebAddress(const std::string& key);
/// Whether `address` is a plain web address; when not, `why` says what is wrong.
bool IsPlainWebAddress(const std::string& address, std::string& why);
/// Opens the address under `key` in the system's web browser (xdg-open,
/// started directly, no shell); false and a log line when it is unset, is
/// no plain web address or cannot start.
bool OpenWebPage(const std::string& key);

}

#endif
