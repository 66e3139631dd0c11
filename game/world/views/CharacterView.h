#ifndef ASHGRAVE_VIEWS_CHARACTERVIEW_H
#define ASHGRAVE_VIEWS_CHARACTERVIEW_H

// The character window as the world reaches it: a change of a party
// member's weapons brings the sheet up to date, and the party's save keeps
// the doctrine filter the player chose. The window's record implements it;
// the game's own view is the record the character window's lookup gives
// now, so a test that hands the window its record hands this view too.

#include "game/base/FaceLookup.h"

namespace Ashgrave
{

/// The character window, as the world asks it to show a party member.
class ICharacterView
{
public:
    virtual ~ICharacterView() = default;
    /// Rebuilds the sheet of the selected party member; nothing without one.
    virtual void Refresh() = 0;
    /// The doctrine filter bits the doctrine list shows.
    virtual int GetDoctrineFilter() const = 0;
    /// Takes the doctrine filter bits of a restored save and shows them;
    /// while the window cannot show them the filter stays as it was.
    virtual void SetDoctrineFilter(int filter) = 0;
};

template <>
ICharacterView& CFaceLookup<ICharacterView>::Own();

/// The character window to use now.
inline ICharacterView& CharacterView() { return CFaceLookup<ICharacterView>::Get(); }

}

#endif
