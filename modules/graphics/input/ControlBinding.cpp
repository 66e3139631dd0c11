#include "input/ControlBinding.h"

#include "input/ControlActionListener.h"

namespace Prismane
{

CControlBinding::CControlBinding(CControlActionListener* actionListener, bool repeat, std::uint32_t interval,
                                 std::uint8_t code)
    : code(code),
      externalHandler(nullptr),
      actionListener(actionListener),
      repeat(repeat),
      interval(interval),
      counter(interval + 1)
{
    if (actionListener && actionListener->IsShared())
        actionListener->AddReference();
}

CControlBinding::~CControlBinding()
{
    ReleaseTorvaneAPIInterface();
    ReleaseActionListener();
}

void CControlBinding::ReleaseActionListener()
{
    CControlActionListener* const listener = actionListener;
    if (listener == nullptr)
        return;
    actionListener = nullptr;
    if (listener->IsShared() && listener->GetReferenceCount() != 1)
        listener->RemoveReference();
    else
        delete listener;
}

}
