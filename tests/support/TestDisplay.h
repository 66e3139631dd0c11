#ifndef TESTS_SUPPORT_TESTDISPLAY_H
#define TESTS_SUPPORT_TESTDISPLAY_H

// The display choice of the windowed test programs (TestDisplay.cpp, linked
// into each of them): what a test needs to check that choice.

#include <string>

namespace TestSupport
{

/// The lock file a windowed test holds while it draws on `display` (a
/// DISPLAY text such as ":3"), when no display was handed out to it.
std::string DisplayTurnLockPath(const std::string& display);

} // namespace TestSupport

#endif
