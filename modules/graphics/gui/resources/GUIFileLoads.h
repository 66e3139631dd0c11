#ifndef PRISMANE_GUIFILELOADS_H
#define PRISMANE_GUIFILELOADS_H

// CEGUI reads files through Ogre's resource groups here, and Ogre reports a
// file it cannot open with its own exception, which CEGUI lets through.
// Loads made for the GUI API turn it into the exception CEGUI's own resource
// providers raise for that case, so callers see a CEGUI failure with Ogre's
// message, as for every other failed GUI load.

#include <CEGUI/Exceptions.h>
#include <OGRE/OgreException.h>

namespace Prismane
{
namespace GuiText
{

/// Runs `body`, a CEGUI load, turning an Ogre exception into a CEGUI::FileIOException.
template <class Body>
auto LoadingFiles(Body&& body) -> decltype(body())
{
    try
    {
        return body();
    }
    catch (const Ogre::Exception& failure)
    {
        CEGUI_THROW(CEGUI::FileIOException(failure.getDescription()));
    }
}

}
}

#endif
