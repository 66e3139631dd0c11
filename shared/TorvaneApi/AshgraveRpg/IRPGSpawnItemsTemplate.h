#ifndef TORVANEAPI_ASHGRAVERPG_IRPGSPAWNITEMSTEMPLATE_H
#define TORVANEAPI_ASHGRAVERPG_IRPGSPAWNITEMSTEMPLATE_H

// An item-spawner template: the item templates a spawner makes items from.
// The game module hands it to other modules through its API object
// ("Ashgrave" 1.0); it stays owned by the game.

#include <Core/Base.h>

#include <string>

namespace TorvaneApi
{

/// An item-spawner template: the item templates a spawner makes items from.
class IRPGSpawnItemsTemplate : public Core::CBase
{
public:
    ~IRPGSpawnItemsTemplate() override {}

    /// Empties the list of item template names.
    virtual void ClearUsedTemplates() = 0;
    /// The number of names in the list.
    virtual int GetUsedTemplatesCount() = 0;
    /// A copy of the name at that index; the empty text at or past the count.
    virtual std::string GetUsedTemplate(unsigned int index) = 0;
    /// Appends the name and answers true; false (list unchanged) when the
    /// list already holds it (exact bytes: case and blanks count).
    virtual bool AddUsedTemplate(std::string name) = 0;
    /// Removes the first equal name and answers true; false when there is none.
    virtual bool RemoveUsedTemplate(std::string name) = 0;
};

}

#endif
