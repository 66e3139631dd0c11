/*
 * Keeps one hook for the whole process, which Report calls with the object if set, and has
 * CLinkWatch clear the links watching an object.
 */
#include <Core/LifetimeReport.h>

#include <Core/LinkWatch.h>

namespace Core
{

namespace
{

std::atomic<CLifetimeReport::DestructionHook> destructionHook{nullptr};

}

void CLifetimeReport::SetDestructionHook(DestructionHook hook) { destructionHook.store(hook); }

void CLifetimeReport::Report() const
{
    if (const DestructionHook hook = destructionHook.load())
        hook(this);
}

void CLifetimeReport::EndWatches() const { CLinkWatch::EndAll(*this); }

}
