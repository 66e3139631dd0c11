/*
 * Counts a binding in on its shared listener at construction and out again at release, so the last
 * one to let go deletes it. An unshared listener is deleted on release.
 */
#include "graphics/input/ControlBinding.h"

#include "graphics/input/ControlActionListener.h"

namespace Prismane
{

CControlBinding::CControlBinding(CControlActionListener* theActionListener, bool theRepeat, std::uint32_t theInterval,
                                 std::uint8_t theCode)
    : code(theCode),
      externalHandler(nullptr),
      actionListener(theActionListener),
      repeat(theRepeat),
      interval(theInterval),
      counter(theInterval + 1)
{
    if (theActionListener && theActionListener->IsShared())
        theActionListener->AddReference();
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
    // Cleared first, so a later release, such as the destructor's after an explicit call, finds
    // null and returns.
    actionListener = nullptr;
    if (listener->IsShared() && listener->GetReferenceCount() != 1)
        listener->RemoveReference();
    else
        delete listener;
}

}
