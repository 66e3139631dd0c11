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

#include <atomic>
#include <thread>
#include <utility>

namespace TorvaneApi
{
class CGUIAPIInterface;
}

namespace Prismane
{

/// Who holds a GUI facade's context through EnterContext, and how many
/// times it entered. The facade keeps one and registers it with CHeldGui,
/// whose holds the holder takes again only count in it, without a call into
/// the facade: every wrapper operation takes one, most of them inside a
/// hold their caller took for a whole frame.
struct SGuiContextHolder
{
    /// The facade whose context this counts.
    TorvaneApi::CGUIAPIInterface* facade = nullptr;
    /// The thread inside the context through EnterContext, while one is (an
    /// empty id while none is); written only by that thread, inside the section.
    std::atomic<std::thread::id> thread{std::thread::id()};
    /// How many times that thread entered the context; touched only by it.
    int depth = 0;
};

/// Holds the GUI facade's context for its lifetime (see above); movable, not copyable.
class CHeldGui
{
public:
    /// Enters the registered facade's context; nothing when none is registered.
    CHeldGui() : CHeldGui(nullptr) {}
    /// Enters `facade`'s context (null: the registered facade's). A failure
    /// to enter (the calling thread's GL context refused) passes on, with
    /// nothing held. The registered facade's holder entering again only
    /// counts, inline.
    explicit CHeldGui(TorvaneApi::CGUIAPIInterface* facade) : entered(nullptr), counted(nullptr)
    {
        if (!Reenter(facade))
            Enter(facade);
    }
    CHeldGui(CHeldGui&& other) noexcept : entered(other.entered), counted(other.counted)
    {
        other.entered = nullptr;
        other.counted = nullptr;
    }
    CHeldGui(const CHeldGui&) = delete;
    CHeldGui& operator=(const CHeldGui&) = delete;
    CHeldGui& operator=(CHeldGui&&) = delete;
    /// Leaves the context it entered: an entry that only counted, and is not
    /// the holder's last, only counts down.
    ~CHeldGui()
    {
        if (counted != nullptr && counted->depth > 1)
            --counted->depth;
        else if (entered != nullptr)
            Leave();
    }

    /// Makes the facade of `holder` the one whose context the GUI's wrappers
    /// enter, counted in `holder`.
    static void Register(SGuiContextHolder* holder);
    /// Forgets `holder` when it is the registered one.
    static void Unregister(SGuiContextHolder* holder);

private:
    /// Counts one more entry when the calling thread holds the registered
    /// facade's context and `facade` is that one (or null); false otherwise.
    bool Reenter(TorvaneApi::CGUIAPIInterface* facade)
    {
        SGuiContextHolder* holder = registered.load(std::memory_order_acquire);
        if (holder == nullptr || (facade != nullptr && facade != holder->facade) ||
            holder->thread.load(std::memory_order_relaxed) != std::this_thread::get_id())
            return false;
        ++holder->depth;
        entered = holder->facade;
        counted = holder;
        return true;
    }
    /// Enters through the facade's EnterContext (the first entry of a thread, or another facade's).
    void Enter(TorvaneApi::CGUIAPIInterface* facade);
    /// Leaves through the facade's LeaveContext.
    void Leave();

    /// The registered facade's holder, or null.
    static inline std::atomic<SGuiContextHolder*> registered{nullptr};

    /// The facade whose context this holds, or null.
    TorvaneApi::CGUIAPIInterface* entered;
    /// The holder this entry counted in without a call, or null.
    SGuiContextHolder* counted;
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
