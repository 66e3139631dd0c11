#ifndef TORVANEAPI_ASHGRAVERPG_IRPGSETTINGSSCENE_H
#define TORVANEAPI_ASHGRAVERPG_IRPGSETTINGSSCENE_H

// The settings of one scene: experience factor, the main character's start,
// rank thresholds, wave figures and the subway connections to other scenes.
// The game module hands it to other modules through its API object
// ("Ashgrave" 1.0); it stays owned by the game.

#include <Core/Base.h>

#include <string>

namespace TorvaneApi
{

/// The settings of one scene.
class IRpgSettingsScene : public Core::CBase
{
public:
    ~IRpgSettingsScene() override {}

    /// Removes every subway entry.
    virtual void ClearSubways() = 0;
    /// The number of subway entries.
    virtual int GetSubwayCount() const = 0;
    /// The entry at that position; the empty text at or past the count.
    virtual std::string GetSubway(unsigned int index) const = 0;
    /// True when an entry equals the text exactly.
    virtual bool HasSubway(std::string text) const = 0;
    /// Appends the text unless HasSubway finds it; true when appended.
    virtual bool AddSubway(std::string text) = 0;
};

}

#endif
