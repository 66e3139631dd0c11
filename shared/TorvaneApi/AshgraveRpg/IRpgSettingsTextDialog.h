#ifndef TORVANEAPI_ASHGRAVERPG_IRPGSETTINGSTEXTDIALOG_H
#define TORVANEAPI_ASHGRAVERPG_IRPGSETTINGSTEXTDIALOG_H

// One text dialog: a screen of a conversation, its text and up to five options.
// The game module hands it to other modules through its API object
// ("Ashgrave" 1.0); it stays owned by the game.

#include <Core/Base.h>

namespace TorvaneApi
{

/// One text dialog: a screen of a conversation, its text and up to five options.
class IRpgSettingsTextDialog : public Core::CBase
{
public:
    ~IRpgSettingsTextDialog() override {}
};

}

#endif
