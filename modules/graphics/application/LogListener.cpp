/*
 * Swallows log messages: the handler is empty and leaves skipThisMessage unchanged.
 */
#include "graphics/application/LogListener.h"

namespace Prismane
{

CLogListener::~CLogListener() {}

void CLogListener::messageLogged(const Ogre::String&, Ogre::LogMessageLevel, bool, const Ogre::String&, bool&) {}

}
