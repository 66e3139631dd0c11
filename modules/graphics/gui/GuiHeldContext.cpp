#include "graphics/gui/GuiHeldContext.h"

#include "graphics/gui/GuiAPIInterface.h"

#include <atomic>

namespace Prismane
{

namespace
{

std::atomic<TorvaneApi::CGUIAPIInterface*> registered{nullptr};

}

CHeldGui::CHeldGui() : CHeldGui(nullptr) {}

CHeldGui::CHeldGui(TorvaneApi::CGUIAPIInterface* facade) : entered(nullptr)
{
    TorvaneApi::CGUIAPIInterface* target = facade != nullptr ? facade : registered.load();
    if (target == nullptr)
        return;
    target->EnterContext();
    entered = target;
}

CHeldGui::~CHeldGui()
{
    if (entered != nullptr)
        entered->LeaveContext();
}

void CHeldGui::Register(TorvaneApi::CGUIAPIInterface* facade) { registered.store(facade); }

void CHeldGui::Unregister(TorvaneApi::CGUIAPIInterface* facade)
{
    TorvaneApi::CGUIAPIInterface* expected = facade;
    registered.compare_exchange_strong(expected, nullptr);
}

}
