#ifndef PRISMANE_GUIEVENTKINDS_H
#define PRISMANE_GUIEVENTKINDS_H

// The 125 GUI event kinds as the GUI manager sees them: one row per kind
// holds everything that tells one kind from another (the widget class a
// subscribed window must be, the CEGUI event subscribed, the event id the
// kind starts with, the name its failures carry and, for the few CEGUI
// events that fire on more occasions than the kind stands for, which
// occasions are delivered). Everything else is the same for every kind and
// lives once in the GUI manager.

#include <TorvaneApi/GUIEventKinds.h>

#include <cstdint>

namespace CEGUI
{
class EventArgs;
class String;
class Window;
}

namespace Prismane
{
namespace GuiEventKinds
{

/// The kinds' numbers, in kind order: kPushButton is 2.
enum EKind
{
#define PRISMANE_GUI_EVENT_KIND_NUMBER(Kind) k##Kind,
    TORVANE_GUI_EVENT_KINDS(PRISMANE_GUI_EVENT_KIND_NUMBER)
#undef PRISMANE_GUI_EVENT_KIND_NUMBER
    kCount
};

/// What tells one kind from the others.
struct SKind
{
    /// The kind's number; equals the row's index.
    EKind kind;
    /// Whether a window may be subscribed to the kind (false for null).
    bool (*accepts)(const CEGUI::Window* window);
    /// The CEGUI event subscribed on the window.
    const CEGUI::String* event;
    /// Whether CEGUI's event arguments stand for the kind; null: always.
    bool (*delivers)(const CEGUI::EventArgs& args);
    /// The event id the kind starts with.
    std::int16_t initialId;
    /// The function name the kind's subscription failures carry.
    const char* subscribeFunction;
};

/// The row of a kind (0 .. kCount - 1).
const SKind& Kind(int kind);

}
}

#endif
