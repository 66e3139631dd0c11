#include "scripting/TorvaneAPIApplication.h"

#include "scripting/ScriptingLog.h"

#include <TorvaneApi/GUIOwners.h>

#include <atomic>
#include <chrono>

namespace Quillex
{

CEngineInterfaces CTorvaneAPIApplication::interfaces;
TorvaneApi::IGUIOwners* CTorvaneAPIApplication::guiOwners = nullptr;

CTorvaneAPIApplication& CTorvaneAPIApplication::Shared()
{
    static CTorvaneAPIApplication application;
    return application;
}

void CTorvaneAPIApplication::SetInterfaces(const CEngineInterfaces& found)
{
    interfaces = found;
    guiOwners = TorvaneApi::GUIOwnersOf(found.gui);
}

TorvaneApi::IGraphicsInterface* CTorvaneAPIApplication::GetGraphicsInterface() const { return interfaces.graphics; }

TorvaneApi::IPhysicsInterface* CTorvaneAPIApplication::GetPhysicsInterface() const { return interfaces.physics; }

TorvaneApi::ISoundInterface* CTorvaneAPIApplication::GetSoundInterface() const { return interfaces.sound; }

TorvaneApi::IGUIInterface* CTorvaneAPIApplication::GetGuiInterface() const { return interfaces.gui; }

TorvaneApi::ILogicInterface* CTorvaneAPIApplication::GetLogicInterface() const { return interfaces.logic; }

TorvaneApi::IScriptingInterface* CTorvaneAPIApplication::GetScriptInterface() const { return interfaces.scripting; }

std::uint32_t CTorvaneAPIApplication::GetEllapsedTime() const
{
    // One reading for the whole library, taken at the first call: scripts of
    // every state measure from the last call by any of them. Atomic because
    // the states' scripts may run on different threads.
    static std::atomic<std::uint32_t> previous{GetTime()};
    const std::uint32_t elapsed = TicksBetween(previous.load(), GetTime());
    previous.store(GetTime());
    return elapsed;
}

std::uint32_t CTorvaneAPIApplication::GetTime() const
{
    // steady_clock is CLOCK_MONOTONIC here: it never jumps with the wall
    // clock, and counts from boot like the tick counter scripts expect.
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

void CTorvaneAPIApplication::MessageBox(std::string text, std::string caption) const
{
    // A modal box would block the logic thread the scripts run on, and a
    // headless engine has no desktop to show one: the log gets the message.
    LogScriptingWarning(caption + ": " + text);
}

}
