/*
 * Receives Ogre's log messages and does nothing with them, leaving the last argument as Ogre set
 * it.
 */
#include "LogListener.h"

CLogListener::~CLogListener() {}

void CLogListener::messageLogged(const Ogre::String&, Ogre::LogMessageLevel, bool, const Ogre::String&, bool&) {}
