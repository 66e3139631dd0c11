#ifndef ASHGRAVE_RPGGAMESETTINGS_H
#define ASHGRAVE_RPGGAMESETTINGS_H

// The game settings container: the character rule records (difficulty
// levels, skills, stats, game actions, doctrines, text dialogs, scene
// settings and the single enemies, items and quests records), kept in eight
// files of the templates folder, one file per kind.
//
// Every project load reads the files again. Text lists drop entries they
// already hold, but modifier lists keep repeated entries, so a record's
// "Modifiers" or "Experience" list is emptied before its section refills
// it: a second load leaves the rules as one load did.

#include "game/base/ini/INIWriter.h"
#include "game/rules/rpg/data/DifficultyLevel.h"
#include "game/rules/rpg/data/RpgSettingsDoctrine.h"
#include "game/rules/rpg/data/RpgSettingsEnemies.h"
#include "game/rules/rpg/data/RpgSettingsGameActions.h"
#include "game/rules/rpg/data/RpgSettingsItems.h"
#include "game/rules/rpg/data/RpgSettingsQuests.h"
#include "game/rules/rpg/data/RpgSettingsScene.h"
#include "game/rules/rpg/data/RpgSettingsSkills.h"
#include "game/rules/rpg/data/RpgSettingsStats.h"
#include "game/rules/rpg/data/RpgSettingsTextDialog.h"

#include <Core/INIReader.h>
#include <TorvaneApi/AshgraveRpg/IRpgGameSettings.h>

#include <memory>
#include <string>
#include <vector>

namespace Ashgrave
{

/// The game settings container.
class CRpgGameSettings : public TorvaneApi::IRpgGameSettings
{
public:
    /// The four difficulty levels and the default skills, stats and game actions.
    CRpgGameSettings();
    /// Destroys every record.
    ~CRpgGameSettings() override;

    /// Loads the eight settings files in their fixed order; always true.
    bool LoadAll();
    /// Reads "RpgSettingsEnemies.template": every section's pairs go to the enemies record.
    void LoadEnemies();
    /// Reads "SettingsScene.template", creating the records of scenes it names.
    bool LoadSceneSettings();
    /// Reads "DifficultyLevel.template" into the levels it names; always true.
    bool LoadDifficultyLevels();
    /// Reads "SettingsSkills.template" into the skills it names by "Id"; always true.
    bool LoadSkills();
    /// Reads "SettingsStats.template" into the stats it names by "Id"; always true.
    bool LoadStats();
    /// Reads "GameActions.template" into the game actions it names by "Id"; always true.
    bool LoadGameActions();
    /// Reads "Doctrines.template", creating the doctrines it names; always true.
    bool LoadDoctrines();
    /// Reads "TextDialogs.template", creating the dialogs it names; the option
    /// ids read raise the option-id counter. Always true.
    bool LoadTextDialogs();

    /// The last option id handed to a text dialog or read from the file.
    int GetOptionIdCounter() const { return optionIdCounter; }

    /// The single items record.
    TorvaneApi::IRpgSettingsItems* GetItemsSettings() override { return &itemsRecord; }
    /// The single quests record.
    TorvaneApi::IRpgSettingsQuests* GetQuestsSettings() override { return &questsRecord; }
    /// Writes "RpgSettingsEnemies.template"; false when it cannot be written.
    bool SaveEnemies() override;
    /// The single enemies record.
    TorvaneApi::IRpgSettingsEnemies* GetEnemiesSettings() override { return &enemiesRecord; }

    /// The number of difficulty levels.
    int GetDifficultyLevelCount() const override { return static_cast<int>(difficultyLevels.size()); }
    /// The difficulty level at that position, or null.
    TorvaneApi::IDifficultyLevel* GetDifficultyLevel(unsigned int index) override;
    /// The first level whose "Name" equals the name exactly, or null.
    TorvaneApi::IDifficultyLevel* FindDifficultyLevel(std::string name) override;
    /// Writes "DifficultyLevel.template"; false when it cannot be written.
    bool SaveDifficultyLevels() override;

    /// The number of scene settings records.
    int GetSceneSettingsCount() const override { return static_cast<int>(sceneSettings.size()); }
    /// The scene settings record at that position, or null.
    TorvaneApi::IRpgSettingsScene* GetSceneSettings(unsigned int index) override;
    /// The first record whose "Scene_name" equals the name exactly, or null.
    TorvaneApi::IRpgSettingsScene* FindSceneSettings(std::string sceneName) override;
    /// The record of the scene, appended new when there is none.
    TorvaneApi::IRpgSettingsScene* GetOrCreateSceneSettings(std::string sceneName) override;
    /// Writes "SettingsScene.template"; false when it cannot be written.
    bool SaveSceneSettings() override;

    /// The number of skills.
    int GetSkillCount() const override { return static_cast<int>(skills.size()); }
    /// The first skill whose "Id" is the number, or null.
    TorvaneApi::IRpgSettingsSkills* FindSkill(int id) override;
    /// The skill at that position, or null.
    TorvaneApi::IRpgSettingsSkills* GetSkill(unsigned int index) override;
    /// Writes "SettingsSkills.template"; false when it cannot be written.
    bool SaveSkills() override;

    /// The number of stats.
    int GetStatCount() const override { return static_cast<int>(stats.size()); }
    /// The first stat whose "Id" is the number, or null.
    TorvaneApi::IRpgSettingsStats* FindStat(int id) override;
    /// The stat at that position, or null.
    TorvaneApi::IRpgSettingsStats* GetStat(unsigned int index) override;
    /// Writes "SettingsStats.template"; false when it cannot be written.
    bool SaveStats() override;

    /// The number of game actions.
    int GetGameActionCount() const override { return static_cast<int>(gameActions.size()); }
    /// The first game action whose "Id" is the number, or null.
    TorvaneApi::IRpgSettingsGameActions* FindGameAction(int id) override;
    /// The game action at that position, or null.
    TorvaneApi::IRpgSettingsGameActions* GetGameAction(unsigned int index) override;
    /// Writes "GameActions.template"; false when it cannot be written.
    bool SaveGameActions() override;

    /// The number of doctrines.
    int GetDoctrineCount() const override { return static_cast<int>(doctrines.size()); }
    /// The doctrine at that position, or null.
    TorvaneApi::IRpgSettingsDoctrine* GetDoctrine(unsigned int index) override;
    /// The first doctrine whose "Name" matches without regard to case, or null.
    TorvaneApi::IRpgSettingsDoctrine* FindDoctrine(std::string name) override;
    /// The first doctrine of that alias (any case) and "Doctrine_level", or null.
    TorvaneApi::IRpgSettingsDoctrine* FindDoctrineByAlias(std::string alias, int level) override;
    /// The doctrine of that name (any case), appended new when there is none.
    TorvaneApi::IRpgSettingsDoctrine* GetOrCreateDoctrine(std::string name) override;
    /// Destroys the first doctrine named exactly so and rewrites the file; false when none.
    bool RemoveDoctrine(std::string name) override;
    /// Writes "Doctrines.template"; false when it cannot be written.
    bool SaveDoctrines() override;

    /// The number of text dialogs.
    int GetTextDialogCount() const override { return static_cast<int>(textDialogs.size()); }
    /// The text dialog at that position, or null.
    TorvaneApi::IRpgSettingsTextDialog* GetTextDialog(unsigned int index) override;
    /// The first dialog whose "Name" matches without regard to case, or null.
    TorvaneApi::IRpgSettingsTextDialog* FindTextDialog(std::string name) override;
    /// The dialog of that name (any case), appended new with five new option ids when there is none.
    TorvaneApi::IRpgSettingsTextDialog* GetOrCreateTextDialog(std::string name) override;
    /// Destroys the first dialog named exactly so, sets the links to it to
    /// "None" and rewrites the file; false when none.
    bool RemoveTextDialog(std::string name) override;
    /// Writes "TextDialogs.template"; false when it cannot be written.
    bool SaveTextDialogs() override;

private:
    void AddDefaultRecords();
    CDifficultyLevel* DifficultyLevelNamed(const std::string& name);
    CRpgSettingsScene* SceneSettingsOf(const std::string& sceneName);
    CRpgSettingsScene* SceneSettingsOrNew(const std::string& sceneName);
    CRpgSettingsDoctrine* DoctrineNamed(const std::string& name);
    CRpgSettingsDoctrine* DoctrineOrNew(const std::string& name);
    CRpgSettingsTextDialog* TextDialogNamed(const std::string& name);
    CRpgSettingsTextDialog* TextDialogOrNew(const std::string& name);
    /// Sets every option link naming `name` exactly to "None".
    void UnlinkTextDialog(const std::string& name);
    /// Why a dialog read from the file is refused: a text that is not
    /// UTF-8, or an offered option whose next dialog is empty, the dialog
    /// itself or none the list holds; "" when it is not.
    std::string TextDialogRefusal(CRpgSettingsTextDialog& dialog);
    /// Drops every dialog TextDialogRefusal refuses (and then those that
    /// lead to one), each with a Warning naming it; inside the editor the
    /// Warnings only, so that a save of the list loses nothing.
    void RefuseBrokenTextDialogs();
    /// The next option id; it stays at the largest int rather than wrap.
    int NextOptionId();

    std::vector<std::unique_ptr<CDifficultyLevel>> difficultyLevels;    ///< Easy, Normal, Hard, Impossible
    std::vector<std::unique_ptr<CRpgSettingsSkills>> skills;            ///< one per skill
    std::vector<std::unique_ptr<CRpgSettingsStats>> stats;              ///< one per attribute
    std::vector<std::unique_ptr<CRpgSettingsGameActions>> gameActions;  ///< one per game action
    std::vector<std::unique_ptr<CRpgSettingsDoctrine>> doctrines;       ///< one per doctrine level
    std::vector<std::unique_ptr<CRpgSettingsTextDialog>> textDialogs;   ///< one per dialog page
    std::vector<std::unique_ptr<CRpgSettingsScene>> sceneSettings;      ///< one per scene
    CRpgSettingsItems itemsRecord;      ///< the single items record
    CRpgSettingsEnemies enemiesRecord;  ///< the single enemies record
    CRpgSettingsQuests questsRecord;    ///< the single quests record
    CINIWriter writer;                  ///< writes the settings files
    Core::CINIReader reader;            ///< reads the settings files
    int optionIdCounter = 0;            ///< the last option id handed out or read
};

}

#endif
