// The teammate's look and identity from its ally template: the human body
// and colours every human unit shares (HumanBody.h), then what a teammate
// takes of the template (its name, level, rank, start weapon, voice and
// flags), written through the teammate's side of ITeammateLook.

#include "game/world/units/party/TeammateUnit.h"

#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/data/RPGAlliesTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/units/party/HumanBody.h"

#include <Core/Log.h>

#include <cstdlib>

namespace Ashgrave
{

namespace
{

/// The teammate as its ally template's identity step writes it.
class CTeammateLook : public ITeammateLook
{
public:
    explicit CTeammateLook(CTeammateUnit& theUnit) : unit(theUnit) {}

    void BindLookRecord() override { unit.BindRpgRecord(); }
    void SetLookDisplayName(const std::string& name) override { unit.DisplayName = name; }
    int GetOwnLevel() override { return std::atoi(unit.GetPropertyValue("Level").c_str()); }
    bool GetPlayerLevel(int& level) override
    {
        CBaseUnit* player = static_cast<IPartyUnit&>(unit).GetPlayerUnit();
        if (player == nullptr)
            return false;
        level = player->RpgRecord.characterLevel;
        return true;
    }
    void SetLookCharacterLevel(int level, int characterType) override
    {
        unit.RpgRecord.SetCharacterLevel(level, characterType);
    }
    void SetLookRank(const std::string& rank) override { unit.RpgRecord.rank.name = rank; }
    void GiveLookStartItem(const std::string& itemTemplate) override { unit.GiveStartItem(itemTemplate); }
    void SetLookVoice(int voice) override { unit.VoiceKind = static_cast<std::uint8_t>(voice); }
    void SetLookAutoHeal(bool autoHeal) override { unit.AutoHeal = autoHeal; }
    void SetLookHasInfo(bool hasInfo) override { unit.HasInfo = hasInfo; }
    bool IsLookPlayerControlled() override { return unit.PlayerControlled; }
    void StartLookAutoHealTimer() override { unit.AutoHealTimer.Start(0.0f, 1.0f, 1.0f, 0.0f, 0.0f, true); }
    CRpgRandom& GetLookRandom() override { return RpgGame().GetRandom(); }

private:
    CTeammateUnit& unit;
};

}

void DressTeammate(CTeammateUnit& unit, const std::string& templateName)
{
    // An unknown name leaves the unit without a template and as it looks.
    unit.Template = RpgGame().GetTemplates().FindAlliesTemplate(templateName);
    if (unit.Template == nullptr)
    {
        WriteGameLogOnce("The teammate \"" + unit.GetName() + "\" finds no ally template \"" + templateName +
                             "\": it keeps its look",
                         Core::LMT_WARNING);
        return;
    }
    CUnitHumanBody body(unit, unit.HelperNode);
    CTeammateLook look(unit);
    ApplyAllyTemplate(body, look, unit.Template);
}

void CTeammateUnit::RemoveBody()
{
    // Once the other modules have gone (the engine's end), the logic
    // module's own removal takes the components apart with the unit.
    if (EngineApis().GetGraphics() == nullptr || EngineApis().GetLogic() == nullptr)
        return;
    CUnitHumanBody body(*this, HelperNode);
    RemoveHumanBodyQuietly(body);
}

}
