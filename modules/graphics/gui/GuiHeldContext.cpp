/*
 * Slow path of CHeldGui, for entries its inline count can't take, and the one registration slot
 * that both paths read.
 */
#include "graphics/gui/GuiHeldContext.h"

#include "graphics/gui/GuiAPIInterface.h"

#include <atomic>

namespace Prismane
{

void CHeldGui::Enter(TorvaneApi::CGUIAPIInterface* facade)
{
    SGuiContextHolder* holder = registered.load();
    TorvaneApi::CGUIAPIInterface* target = facade != nullptr ? facade : holder != nullptr ? holder->facade : nullptr;
    if (target == nullptr)
        return;
    target->EnterContext();
    entered = target;
}

// The destructor calls this only with `entered` set, so it needs no null check.
void CHeldGui::Leave() { entered->LeaveContext(); }

void CHeldGui::Register(SGuiContextHolder* holder) { registered.store(holder); }

void CHeldGui::Unregister(SGuiContextHolder* holder)
{
    // A failed exchange overwrites this copy; a holder registered since then stays.
    SGuiContextHolder* expected = holder;
    registered.compare_exchange_strong(expected, nullptr);
}

}
