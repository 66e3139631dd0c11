// The windows the game's records drive, handed to them by name: the
// achievements, the quest log, the journal, the dialog and the console. The
// dialog's picture is made with the dialog's frame (MenuFrames.cpp), so
// this section runs after that one.

#include "game/screens/gui/menus/MenuSections.h"
#include "game/screens/gui/menus/MenuSteps.h"

#include <TorvaneApi/GUI.h>

namespace Ashgrave
{

namespace
{
namespace MenuRecordWindowsParts
{

using TorvaneApi::IGUIWindow;

/// Hands each window of those names to the record.
void KeepAll(CMenuSteps& steps, const char* record, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        steps.Keep(record, name, steps.Window(name));
}

void QuestRecord(CMenuSteps& steps)
{
    steps.Keep("quests", "QuestList", steps.TableWindow("QuestList"));
    steps.Keep("quests", "QuestMultilineEdit", steps.TableWindow("QuestMultilineEdit"));
    KeepAll(steps, "quests", {"TrackQuestBtn", "QuestsAbort"});
    if (IGUIWindow* abort = steps.Held("quests", "QuestsAbort"))
        abort->Hide();
}

}
}

void HandWindowsToRecords(CMenuBuild& build)
{
    using namespace MenuRecordWindowsParts;
    CMenuSteps::Run(build, [](CMenuSteps& steps) {
        KeepAll(steps, "achievements",
                {"DedaroCommon", "DedaroHalf", "DedaroFat", "DedaroCut", "DedaroTall", "DedaroWarden",
                 "DedaroSpitter", "DedaroBaby", "DedaroMarauder", "DedaroHound", "BloodSerum", "EnhanceAmmo",
                 "ResolvedQuests"});
        QuestRecord(steps);
        KeepAll(steps, "journal", {"JournalList", "InfoList", "BookList"});
        KeepAll(steps, "dialog", {"NPCPic_StaticImage", "DialogMultilineEdit", "Line1", "Line2", "Line3", "Line4",
                                  "Line5"});
        steps.Keep("console", "ConsoleList", steps.TableWindow("ConsoleList"));
        steps.Keep("console", "ConsoleEdit", steps.TableWindow("ConsoleEdit"));
    });
}

}
