#ifndef TORVANEAPI_GUI_H
#define TORVANEAPI_GUI_H

// The GUI API object, as far as other modules reach it. The graphics module
// implements it; its services are declared here as their callers need them.

#include <Core/Base.h>

namespace TorvaneApi
{

/// The GUI API object ("GraphicModule", version 1.00001). The logic module
/// only keeps the pointer for the objects it serves.
class IGUIInterface : public Core::CBase
{
};

}

#endif
