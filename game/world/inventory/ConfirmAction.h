#ifndef ASHGRAVE_CONFIRMACTION_H
#define ASHGRAVE_CONFIRMACTION_H

// The question "ConfirmAction" asks before a stored action (a sale, a
// purchase, a destruction, a repair, a doctrine) is carried out; the state
// that owns the window later confirms or cancels it on the selected party
// member.

#include <string>

namespace Ashgrave
{

/// The x "ActionText" is centred on: the middle of "ConfirmAction", 480
/// pixels wide in the sample's layout.
constexpr float kConfirmQuestionCentre = 240.0f;

/// Opens "ConfirmAction" centred in the render area with `line` centred in
/// its "ActionText"; a missing window ends the asking early (the stored
/// action stays).
void ShowConfirmAction(const std::string& line);

}

#endif
