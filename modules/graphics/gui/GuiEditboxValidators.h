#ifndef PRISMANE_GUIEDITBOXVALIDATORS_H
#define PRISMANE_GUIEDITBOXVALIDATORS_H

// Validators for CEGUI's edit boxes where CEGUI has none. Debian's CEGUI is
// built without a regular-expression library, so its edit boxes get no
// validator: every validation string write fails, and with it the making of
// a spinner (whose edit box takes a number pattern as CEGUI builds it).
// While installed, every edit box CEGUI makes gets a matcher of ours, freed
// when CEGUI destroys the edit box. Where CEGUI brings its own, nothing is
// installed.

#include <CEGUI/Event.h>
#include <CEGUI/RefCounted.h>

#include <map>
#include <memory>

namespace CEGUI
{
class EventArgs;
class RegexMatcher;
class Window;
}

namespace Prismane
{

/// Gives the edit boxes CEGUI makes a validator while it lives.
class CGuiEditboxValidators
{
public:
    /// Watches CEGUI's window manager for new edit boxes, unless CEGUI has
    /// a validator of its own. CEGUI's system must exist.
    CGuiEditboxValidators();
    /// Stops watching (when CEGUI still runs); the edit boxes that remain
    /// keep working without a validator.
    ~CGuiEditboxValidators();

    CGuiEditboxValidators(const CGuiEditboxValidators&) = delete;
    CGuiEditboxValidators& operator=(const CGuiEditboxValidators&) = delete;

    /// Whether edit boxes get our validators (CEGUI has none).
    bool IsInstalled() const { return created.isValid(); }

private:
    bool HandleCreated(const CEGUI::EventArgs& args);
    bool HandleDestroyed(const CEGUI::EventArgs& args);

    /// Each edit box of ours and its validator.
    std::map<CEGUI::Window*, std::unique_ptr<CEGUI::RegexMatcher>> validators;
    CEGUI::RefCounted<CEGUI::BoundSlot> created;
    CEGUI::RefCounted<CEGUI::BoundSlot> destroyed;
};

}

#endif
