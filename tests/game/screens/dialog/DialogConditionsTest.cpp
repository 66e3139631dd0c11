// The dialog lines' condition language, as one table: each term kind with
// and without its negation, all-of and any-of groups, and the malformed
// terms, on a scene where the player carries three bandages, Medic is a
// teammate (in the party or not), quest Q1 is active and line -105 may
// have been chosen.

#include "tests/game/support/DialogFakes.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class DialogConditionsTest : public DialogFakes::CDialogTest
{
protected:
    void SetUp() override
    {
        CDialogTest::SetUp();
        Ashgrave::CInventoryItem& bandages = player.Inventory.items[2];
        bandages.itemTemplate = game.templates.GetOrCreateItemsTemplate("Bandage");
        bandages.templateName = "Bandage";
        bandages.quantity = 3;
        quests.lists[Ashgrave::DIALOG_QUESTS_ACTIVE] = {"Q1"};
        quests.lists[Ashgrave::DIALOG_QUESTS_FAILED] = {"Q2"};
    }

    DialogFakes::CDialogUnit medic{game.templates, "Medic"};
};

TEST_F(DialogConditionsTest, TermsGroupsAndMalformedTermsAsTheAuthorsWriteThem)
{
    enum EMedic
    {
        NO_MEDIC,
        MEDIC_IN_SCENE,
        MEDIC_IN_PARTY
    };
    struct SCase
    {
        const char* expression;
        const char* scene;
        int bandages;
        bool lineChosen;
        EMedic medicState;
        bool holds;
    };
    const SCase cases[] = {
        {"", "Town", 3, false, NO_MEDIC, true},
        // items: the count of the first slot holding them
        {"y#item#Bandage#3$", "Town", 3, false, NO_MEDIC, true},
        {"y#item#Bandage#3$", "Town", 2, false, NO_MEDIC, false},
        {"n#item#Bandage#3$", "Town", 2, false, NO_MEDIC, true},
        {"n#item#Bandage#3$", "Town", 0, false, NO_MEDIC, true},
        // lines chosen
        {"n#line#-105#x$", "Town", 3, false, NO_MEDIC, true},
        {"n#line#-105#x$", "Town", 3, true, NO_MEDIC, false},
        // teammates: only one in the party counts
        {"y#teammate#Medic#-$", "Town", 3, false, MEDIC_IN_SCENE, false},
        {"y#teammate#Medic#-$", "Town", 3, false, NO_MEDIC, false},
        {"y#teammate#Medic#-$", "Town", 3, false, MEDIC_IN_PARTY, true},
        {"n#teammate#Medic#-$", "Town", 3, false, NO_MEDIC, true},
        // quests by their list's word; another word is never a list
        {"y#quest#Q1#active$", "Town", 3, false, NO_MEDIC, true},
        {"y#quest#Q2#failed$", "Town", 3, false, NO_MEDIC, true},
        {"y#quest#Q1#finished$", "Town", 3, false, NO_MEDIC, false},
        {"y#quest#Q1#done$", "Town", 3, false, NO_MEDIC, false},
        {"n#quest#Q1#done$", "Town", 3, false, NO_MEDIC, true},
        // all of a group, any of the right group
        {"y#quest#Q1#active$y#scene#Town#x$", "Town", 3, false, NO_MEDIC, true},
        {"y#quest#Q1#active$y#scene#Town#x$", "Field", 3, false, NO_MEDIC, false},
        {"||y#quest#Q1#finished$y#scene#Town#x$", "Town", 3, false, NO_MEDIC, true},
        {"||y#quest#Q1#finished$y#scene#Town#x$", "Field", 3, false, NO_MEDIC, false},
        {"y#scene#Field#x$||y#scene#Town#x$", "Field", 3, false, NO_MEDIC, true},
        {"y#scene#Field#x$||y#scene#Town#x$", "Town", 3, false, NO_MEDIC, true},
        {"y#scene#Town#x$||", "Town", 3, false, NO_MEDIC, true},
        {"y#scene#Town#x$||", "Field", 3, false, NO_MEDIC, false},
        // a term needs its "$"; a negation other than "n" leaves the test as it is
        {"n#scene#Town#x", "Town", 3, false, NO_MEDIC, true},
        {"n#scene#Town#x", "Field", 3, false, NO_MEDIC, true},
        {"x#scene#Town#x$", "Town", 3, false, NO_MEDIC, true},
        // a malformed or unknown first term is false; a later one repeats the one before
        {"y#scene$", "Town", 3, false, NO_MEDIC, false},
        {"y#weather#rain#x$", "Town", 3, false, NO_MEDIC, false},
        {"y#scene#Town#x$broken$", "Town", 3, false, NO_MEDIC, true},
        {"y#scene#Town#x$y#weather#rain#x$", "Town", 3, false, NO_MEDIC, true},
    };
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(std::string(each.expression) + " in " + each.scene);
        world.scene = each.scene;
        player.Inventory.items[2].quantity = each.bandages;
        if (each.bandages == 0)
            player.Inventory.items[2].itemTemplate = nullptr;
        else
            player.Inventory.items[2].itemTemplate = game.templates.GetOrCreateItemsTemplate("Bandage");
        dialog.ChosenLines.clear();
        if (each.lineChosen)
            dialog.ChosenLines.push_back(-105);
        world.teammates.clear();
        if (each.medicState != NO_MEDIC)
            world.teammates["Medic"] = &medic;
        medic.PlayerControlled = each.medicState == MEDIC_IN_PARTY;
        EXPECT_EQ(each.holds, dialog.EvaluateCondition(each.expression));
    }
}

TEST_F(DialogConditionsTest, WithoutAPlayerNoItemIsHeld)
{
    world.player = nullptr;
    EXPECT_FALSE(dialog.EvaluateCondition("y#item#Bandage#0$"));
    EXPECT_TRUE(dialog.EvaluateCondition("n#item#Bandage#1$"));
}

}
