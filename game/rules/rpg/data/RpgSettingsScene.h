#ifndef ASHGRAVE_RPGSETTINGSSCENE_H
#define ASHGRAVE_RPGSETTINGSSCENE_H

#include "game/rules/rpg/data/NameList.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsScene.h>

namespace Ashgrave
{

/// The settings of one scene, found by its "Scene_name", with its "Subways" text list.
class CRpgSettingsScene : public TorvaneApi::IRpgSettingsScene
{
public:
    CRpgSettingsScene();
    ~CRpgSettingsScene() override;

    /// The class's properties, in file and index order.
    static const Core::CPropertyTable& ClassProperties();

    /// Removes every subway entry.
    void ClearSubways() override { subways.Clear(); }
    /// The number of subway entries.
    int GetSubwayCount() const override { return subways.Count(); }
    /// The entry at that position; the empty text at or past the count.
    std::string GetSubway(unsigned int index) const override { return subways.Get(index); }
    /// True when an entry equals the text exactly.
    bool HasSubway(std::string text) const override { return subways.Has(text); }
    /// Appends the text unless HasSubway finds it; true when appended.
    bool AddSubway(std::string text) override;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    CNameList subways;  ///< "Subways": scene file, second text, button caption
};

}

#endif
