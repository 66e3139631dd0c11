#ifndef PRISMANE_GUIHELDCONTEXT_H
#define PRISMANE_GUIHELDCONTEXT_H

// How the GUI's API objects keep CEGUI to one thread at a time. CEGUI is not
// thread-safe, and its renderer makes GL buffers for the windows it lays
// out: a window changed on a script's thread while the graphics thread
// draws the frame corrupts them. So every operation that reaches CEGUI does
// so inside the GUI facade's context (the render critical section while the
// GUI runs, re-entrant: callers already inside EnterContext go on as
// before, and their entry again is only a count), entered the way
// EnterContext enters it, so a thread other than the graphics thread gets
// its GL context too.
//
// The operations reach their CEGUI object through one accessor per wrapper
// (the facade's Gui(), a window's Live(), ...), which hands it out as a
// CHeldGuiObject: the context is held as long as that handle lives, for the
// whole expression it appears in, or for a scope when it is named.
//
// Lock order: the logic section before the render section, never after. A
// held GUI operation may fire CEGUI events; the engine's receivers only
// queue them for the logic tick (GuiEventHandOver.h), so nothing reaches
// the logic module from inside.
//
// CEGUI is one per process, and so is the facade whose context its wrappers
// enter: the facade registers itself when made and unregisters when it
// goes. Without one (a GUI made without its facade) nothing is held.

#include <utility>

namespace TorvaneApi
{
class CGUIAPIInterface;
}

namespace Prismane
{

/// Holds the GUI facade's context for its lifetime (see above); movable, not copyable.
class CHeldGui
{
public:
    /// Enters the registered facade's context; nothing when none is registered.
    CHeldGui();
    /// Enters `facade`'s context (null: the registered facade's). A failure
    /// to enter (the calling thread's GL context refused) passes on, with
    /// nothing held.
    explicit CHeldGui(TorvaneApi::CGUIAPIInterface* facade);
    CHeldGui(CHeldGui&& other) noexcept : entered(other.entered) { other.entered = nullptr; }
    CHeldGui(const CHeldGui&) = delete;
    CHeldGui& operator=(const CHeldGui&) = delete;
    CHeldGui& operator=(CHeldGui&&) = delete;
    /// Leaves the context it entered.
    ~CHeldGui();

    /// Makes `facade` the one whose context the GUI's wrappers enter.
    static void Register(TorvaneApi::CGUIAPIInterface* facade);
    /// Forgets `facade` when it is the registered one.
    static void Unregister(TorvaneApi::CGUIAPIInterface* facade);

private:
    /// The facade whose context this holds, or null.
    TorvaneApi::CGUIAPIInterface* entered;
};

/// A CEGUI object (or the GUI manager) reached inside the held context: it
/// reads like a pointer, and the context stays held until the handle goes.
/// It does not turn into a plain pointer or reference by itself: one bound
/// from `*handle` lets the context go at the end of that statement, so work
/// of several statements names the handle instead.
template <class T>
class CHeldGuiObject
{
public:
    /// Hands `theObject`, reached inside `theHeld`, on with the hold.
    CHeldGuiObject(CHeldGui&& theHeld, T& theObject) : held(std::move(theHeld)), object(&theObject) {}

    /// The object.
    T* operator->() const { return object; }
    /// The object.
    T& operator*() const { return *object; }
    /// The object, for a call that takes a pointer within the same expression.
    T* Get() const { return object; }
    /// The same hold over the object as its class `U` (a CEGUI window as its widget class).
    template <class U>
    CHeldGuiObject<U> As() &&
    {
        return CHeldGuiObject<U>(std::move(held), static_cast<U&>(*object));
    }

private:
    CHeldGui held;
    T* object;
};

}

#endif
