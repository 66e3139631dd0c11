#ifndef TESTS_SUPPORT_INPUTRECORDER_H
#define TESTS_SUPPORT_INPUTRECORDER_H

// A handler that records what the input layer hands it: the state, the
// code (key byte, or mouse structure type) and the mouse values of each
// event, seen through the views handlers get.

#include <Core/Callback.h>
#include <TorvaneApi/Input.h>

#include <cstdint>
#include <vector>

namespace TestSupport
{

struct SInputEvent
{
    int state = 0;
    int code = 0;
    float x = 0.0f;
    float y = 0.0f;
    float wheel = 0.0f;
    unsigned int modifiers = 0;
};

class CInputRecorder : public Core::ISimpleCallback
{
public:
    /// mouse: the events' data is a mouse structure view, else a key byte.
    explicit CInputRecorder(bool theMouse) : mouse(theMouse) {}

    bool Call(void* data) override
    {
        TorvaneApi::IControlExecutionInfo* info = static_cast<TorvaneApi::IControlExecutionInfo*>(data);
        SInputEvent event;
        event.state = info->GetState();
        event.modifiers = info->GetModifiers();
        if (mouse)
        {
            TorvaneApi::IMouseControlStructure* structure =
                static_cast<TorvaneApi::IMouseControlStructure*>(info->GetData());
            event.code = structure->GetType();
            event.x = structure->GetValues()[0];
            event.y = structure->GetValues()[1];
            event.wheel = structure->GetValues()[2];
        }
        else
            event.code = *static_cast<std::uint8_t*>(info->GetData());
        events.push_back(event);
        return true;
    }

    /// The codes received, in order.
    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (const SInputEvent& event : events)
            codes.push_back(event.code);
        return codes;
    }

    std::vector<SInputEvent> events;

private:
    const bool mouse;
};

}

#endif
