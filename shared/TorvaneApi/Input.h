#ifndef TORVANEAPI_INPUT_H
#define TORVANEAPI_INPUT_H

// The input API object and the input records it hands to handlers, as far as
// the logic module reads them. The graphics module implements these.

#include <Core/Base.h>

namespace TorvaneApi
{

/// One key, mouse or joystick event as a handler sees it.
class IControlExecutionInfo
{
public:
    virtual ~IControlExecutionInfo() {}
    /// 0 released, 1 held (polled or raw), 2 pressed.
    virtual int GetState() = 0;
    /// Modifier bits: 1 Ctrl, 2 Shift, 4 Alt.
    virtual unsigned int GetModifiers() = 0;
    /// The key code byte of a key event, or the IMouseControlStructure of a mouse event.
    virtual void* GetData() = 0;
    /// The tick count at the event, in milliseconds.
    virtual unsigned int GetTime() = 0;
};

/// The mouse part of a mouse event.
class IMouseControlStructure
{
public:
    virtual ~IMouseControlStructure() {}
    /// The mouse code: 1 left, 2 right, 5 middle button, 7 movement.
    virtual int GetType() = 0;
    /// Three floats: x, y and wheel.
    virtual float* GetValues() = 0;
};

/// The input API object ("GraphicModule", version 1.001).
class IInputInterface : public Core::CBase
{
};

}

#endif
