#ifndef PRISMANE_LOGLISTENER_H
#define PRISMANE_LOGLISTENER_H

#include <OGRE/OgreLog.h>

namespace Prismane
{

/// Sits on Ogre's log "Graphics.log", which writes no file: Ogre's own
/// messages are dropped here. The application reports its failures in the
/// module's log instead, in its own words.
class CLogListener : public Ogre::LogListener
{
public:
    ~CLogListener() override;
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel level, bool maskDebug,
                       const Ogre::String& logName, bool& skipThisMessage) override;
};

}

#endif
