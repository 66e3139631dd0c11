#ifndef TORVANEAPI_ASHGRAVERPG_IRPGGAMESETTINGS_H
#define TORVANEAPI_ASHGRAVERPG_IRPGGAMESETTINGS_H

// The game settings container: the character rule records of the settings
// files (difficulty levels, scene settings, skills, stats, game actions,
// doctrines, text dialogs and the single enemies, items and quests records).
// The game module hands it to other modules through its API object
// ("Ashgrave" 1.0); it and every record it hands out stay owned by the
// game. A record stays valid until it is removed or the container goes.
// An index at or past a list's count gives null; a save answers false, and
// keeps the old file, when the file cannot be written or a text would break
// its lines.

#include <TorvaneApi/AshgraveRpg/IDifficultyLevel.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsEnemies.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsGameActions.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsItems.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsQuests.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsScene.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsSkills.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsStats.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsTextDialog.h>

#include <Core/Base.h>

#include <string>

namespace TorvaneApi
{

/// The game settings container: the character rule records of the settings files.
class IRpgGameSettings : public Core::CBase
{
public:
    ~IRpgGameSettings() override {}

    /// The single items record.
    virtual IRpgSettingsItems* GetItemsSettings() = 0;
    /// The single quests record.
    virtual IRpgSettingsQuests* GetQuestsSettings() = 0;
    /// Writes "RpgSettingsEnemies.template"; false when it cannot be written.
    virtual bool SaveEnemies() = 0;
    /// The single enemies record.
    virtual IRpgSettingsEnemies* GetEnemiesSettings() = 0;

    /// The number of difficulty levels.
    virtual int GetDifficultyLevelCount() const = 0;
    /// The difficulty level at that position, or null.
    virtual IDifficultyLevel* GetDifficultyLevel(unsigned int index) = 0;
    /// The first level whose "Name" equals the name (letter case included), or null.
    virtual IDifficultyLevel* FindDifficultyLevel(std::string name) = 0;
    /// Writes "DifficultyLevel.template"; false when it cannot be written.
    virtual bool SaveDifficultyLevels() = 0;

    /// The number of scene settings records.
    virtual int GetSceneSettingsCount() const = 0;
    /// The scene settings record at that position, or null.
    virtual IRpgSettingsScene* GetSceneSettings(unsigned int index) = 0;
    /// The first record whose "Scene_name" equals the name exactly, or null.
    virtual IRpgSettingsScene* FindSceneSettings(std::string sceneName) = 0;
    /// The record FindSceneSettings finds, else a new one of that scene at the end.
    virtual IRpgSettingsScene* GetOrCreateSceneSettings(std::string sceneName) = 0;
    /// Writes "SettingsScene.template"; false when it cannot be written.
    virtual bool SaveSceneSettings() = 0;

    /// The number of skills.
    virtual int GetSkillCount() const = 0;
    /// The first skill whose "Id" is the number, or null.
    virtual IRpgSettingsSkills* FindSkill(int id) = 0;
    /// The skill at that position, or null.
    virtual IRpgSettingsSkills* GetSkill(unsigned int index) = 0;
    /// Writes "SettingsSkills.template"; false when it cannot be written.
    virtual bool SaveSkills() = 0;

    /// The number of stats.
    virtual int GetStatCount() const = 0;
    /// The first stat whose "Id" is the number, or null.
    virtual IRpgSettingsStats* FindStat(int id) = 0;
    /// The stat at that position, or null.
    virtual IRpgSettingsStats* GetStat(unsigned int index) = 0;
    /// Writes "SettingsStats.template"; false when it cannot be written.
    virtual bool SaveStats() = 0;

    /// The number of game actions.
    virtual int GetGameActionCount() const = 0;
    /// The first game action whose "Id" is the number, or null.
    virtual IRpgSettingsGameActions* FindGameAction(int id) = 0;
    /// The game action at that position, or null.
    virtual IRpgSettingsGameActions* GetGameAction(unsigned int index) = 0;
    /// Writes "GameActions.template"; false when it cannot be written.
    virtual bool SaveGameActions() = 0;

    /// The number of doctrines.
    virtual int GetDoctrineCount() const = 0;
    /// The doctrine at that position, or null.
    virtual IRpgSettingsDoctrine* GetDoctrine(unsigned int index) = 0;
    /// The first doctrine whose "Name" matches without regard to case, or null.
    virtual IRpgSettingsDoctrine* FindDoctrine(std::string name) = 0;
    /// The first doctrine whose "Alias" matches without regard to case and
    /// whose "Doctrine_level" is the level, or null.
    virtual IRpgSettingsDoctrine* FindDoctrineByAlias(std::string alias, int level) = 0;
    /// The doctrine FindDoctrine finds, else a new one of that name at the end.
    virtual IRpgSettingsDoctrine* GetOrCreateDoctrine(std::string name) = 0;
    /// Destroys the first doctrine whose "Name" equals the name exactly and
    /// rewrites the doctrines file; false when there is none.
    virtual bool RemoveDoctrine(std::string name) = 0;
    /// Writes "Doctrines.template"; false when it cannot be written.
    virtual bool SaveDoctrines() = 0;

    /// The number of text dialogs.
    virtual int GetTextDialogCount() const = 0;
    /// The text dialog at that position, or null.
    virtual IRpgSettingsTextDialog* GetTextDialog(unsigned int index) = 0;
    /// The first dialog whose "Name" matches without regard to case, or null.
    virtual IRpgSettingsTextDialog* FindTextDialog(std::string name) = 0;
    /// The dialog FindTextDialog finds, else a new one of that name at the
    /// end with five new option ids.
    virtual IRpgSettingsTextDialog* GetOrCreateTextDialog(std::string name) = 0;
    /// Destroys the first dialog whose "Name" equals the name exactly, sets
    /// the other dialogs' links to it to "None" and rewrites the dialogs
    /// file; false when there is none.
    virtual bool RemoveTextDialog(std::string name) = 0;
    /// Writes "TextDialogs.template"; false when it cannot be written.
    virtual bool SaveTextDialogs() = 0;
};

}

#endif
