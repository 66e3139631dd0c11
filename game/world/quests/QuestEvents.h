#ifndef ASHGRAVE_QUESTS_QUESTEVENTS_H
#define ASHGRAVE_QUESTS_QUESTEVENTS_H

// The vocabulary of the quests' event texts (CQuest::RunEvent): the kind
// names a quest template's event lists use, the minimap categories the
// minimap events name, and the speakers' avatars of the subtitles.

#include <string>

namespace Ashgrave
{

/// The number of the quest-event kind of that name (also the game-event
/// type it may raise); 0 ("None") for an unknown name.
int QuestEventKindFromName(const std::string& name);

/// The minimap marker kind of that category name ("Teammates" 1, "Target"
/// 21, ...); -1 for an unknown name.
int MinimapCategoryFromName(const std::string& name);

/// The HUD avatar image of the speaker's display name; empty for a speaker
/// without one.
std::string GetAvatarImageName(const std::string& displayName);

}

#endif
