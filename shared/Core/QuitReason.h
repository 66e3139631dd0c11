#ifndef CORE_QUITREASON_H
#define CORE_QUITREASON_H

namespace Core
{

/// Why a quit event (CET_QUIT) ends the engine: the event's data value. A
/// module that stops the engine after a fatal error says so, so that the
/// process does not end as if all went well.
enum QUIT_REASON : unsigned int
{
    QR_REQUESTED = 0, ///< a normal end: a user, a script or a signal asked for it
    QR_FAILURE = 1    ///< a fatal error, logged by the module that posted the quit
};

}

#endif
