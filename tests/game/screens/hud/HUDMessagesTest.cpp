// The HUD's message column over recorded "ActionInfo" windows: the icons of
// the kinds, filling from the bottom, the oldest pushed out by the sixth,
// the pop of the newest icon only, and the column emptied by a scene unload.

#include "game/screens/hud/HUDMessages.h"

#include "tests/game/support/MenuSectionFakes.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Checks a five-slot message column against fake windows that record their size, place, tooltip
// and image. The fixture makes the windows, hands them to the column and resets it, so every
// fixture test starts with five empty slots. Tests then send messages and compare two views: the
// slots the column keeps and the records of the windows that show them. Slot and window share an
// index, with 0 at the bottom. Pops move on only when a test calls UpdatePulses, so sizes and
// places are stable between calls.
const char* const kSlotNames[] = {"ActionInfo1", "ActionInfo2", "ActionInfo3", "ActionInfo4", "ActionInfo5"};
// Y grows downwards, so slot 0 at 190 is the lowest. Neighbours lie 34 apart, which leaves 2
// pixels between windows 32 high.
const float kHomeY[] = {190.0f, 156.0f, 122.0f, 88.0f, 54.0f};

class HUDMessagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Ashgrave::CHUDMessages::CSlotWindows windows{};
        for (std::size_t i = 0; i < 5; ++i)
        {
            windows[i] = gui.Make("TaharezLook/StaticImage", kSlotNames[i]);
            MenuFakes::CWindowRecord& record = gui.Record(kSlotNames[i]);
            record.width = record.height = 32.0f;
            record.x = 15.0f;
            record.y = kHomeY[i];
        }
        messages.SetWindows(windows);
        messages.ResetMessages();
    }

    MenuFakes::CWindowRecord& Slot(std::size_t index) { return gui.Record(kSlotNames[index]); }

    /// The tooltips of the five windows, slot 0 first ("" for hidden ones: "-").
    std::vector<std::string> ShownTooltips()
    {
        // A visible window with an empty tooltip gives "", so it stays distinct from a hidden one.
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < 5; ++i)
            shown.push_back(Slot(i).visible ? Slot(i).tooltip : "-");
        return shown;
    }

    // Declared before the column, so it is destroyed after it: the windows outlive the object that
    // was handed them.
    MenuFakes::CMenuGUI gui;
    Ashgrave::CHUDMessages messages;
};

TEST_F(HUDMessagesTest, ResetHidesTheColumnAndLeavesFiveFreeSlotsOverItsWindows)
{
    messages.ShowMessage(1, "one");
    messages.ResetMessages();
    // A second reset in a row must still leave five slots, not add five more.
    messages.ResetMessages();
    ASSERT_EQ(5u, messages.GetMessageSlots().size());
    for (std::size_t i = 0; i < 5; ++i)
    {
        const Ashgrave::HUDMessageSlot& slot = messages.GetMessageSlots()[i];
        EXPECT_EQ(gui.WindowGet(kSlotNames[i]), slot.window) << i;
        EXPECT_TRUE(slot.image.empty() && slot.tooltip.empty()) << i;
        EXPECT_FALSE(Slot(i).visible) << i;
    }

    // Before the builder made the slots a message has nowhere to go.
    Ashgrave::CHUDMessages unbuilt;
    unbuilt.ShowMessage(2, "early");
    EXPECT_TRUE(unbuilt.GetMessageSlots().empty());
}

TEST_F(HUDMessagesTest, MessagesFillFromTheBottomAndEachOneAfterTheFifthDropsTheOldest)
{
    for (int i = 1; i <= 5; ++i)
        messages.ShowMessage(static_cast<std::uint32_t>(i), "m" + std::to_string(i));
    EXPECT_EQ((std::vector<std::string>{"m1", "m2", "m3", "m4", "m5"}), ShownTooltips());

    // With all five slots taken, m1 drops out and the rest move down one: m2 goes from slot 1 to
    // slot 0, and m6 takes slot 4.
    messages.ShowMessage(6, "m6");
    EXPECT_EQ((std::vector<std::string>{"m2", "m3", "m4", "m5", "m6"}), ShownTooltips());
    messages.ShowMessage(13, "m7");
    EXPECT_EQ((std::vector<std::string>{"m3", "m4", "m5", "m6", "m7"}), ShownTooltips());

    // Each window shows the icon its slot keeps, and sits at its home place.
    const std::uint32_t kinds[] = {3, 4, 5, 6, 13};
    for (std::size_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ(Ashgrave::CHUDMessages::MessageImage(kinds[i]), messages.GetMessageSlots()[i].image) << i;
        EXPECT_EQ(messages.GetMessageSlots()[i].image, Slot(i).properties.at("Image")) << i;
        // Messages move between slots while the windows stay put, so every window must still be at
        // its own home place after two shifts.
        EXPECT_FLOAT_EQ(15.0f, Slot(i).x) << i;
        EXPECT_FLOAT_EQ(kHomeY[i], Slot(i).y) << i;
    }
}

TEST_F(HUDMessagesTest, EachKindHasItsIconAndUnlistedKindsShareOne)
{
    // 0 and 21 sit just outside the listed kinds 1 and 20; 0xFFFFFFFF is the largest kind the type
    // can hold.
    const struct
    {
        std::uint32_t kind;
        const char* image;
    } cases[] = {
        {1, "set:Dedaro_Doctrines2 image:Action_Ok"},
        {2, "set:Dedaro_Doctrines image:Action_Fail"},
        {10, "set:Dedaro_Doctrines image:UpgradeNormal"},
        {16, "set:Dedaro_Doctrines2 image:Action_AddItem"},
        {19, "set:Dedaro_Doctrines2 image:Action_Dead"},
        {20, "set:hud_main image:InfectedIcon"},
        {0, "set:Dedaro_Inventory image:Doctrine"},
        {21, "set:Dedaro_Inventory image:Doctrine"},
        {1000, "set:Dedaro_Inventory image:Doctrine"},
        {0xFFFFFFFFu, "set:Dedaro_Inventory image:Doctrine"},
    };
    for (const auto& one : cases)
        EXPECT_EQ(one.image, Ashgrave::CHUDMessages::MessageImage(one.kind)) << one.kind;

    messages.ShowMessage(1000, "unlisted");
    EXPECT_EQ("set:Dedaro_Inventory image:Doctrine", Slot(0).properties.at("Image"));
}

TEST_F(HUDMessagesTest, ANewMessageStopsThePopOfTheLastWithItsWindowBackHomeAndPopsOnlyItself)
{
    messages.ShowMessage(1, "first");
    EXPECT_TRUE(messages.IsPulsing(0));
    messages.UpdatePulses(500);
    messages.UpdatePulses(250);
    // Window 0 must really be enlarged and raised here, or the return home checked below would
    // prove nothing.
    ASSERT_GT(Slot(0).width, 32.0f);
    ASSERT_LT(Slot(0).y, kHomeY[0]);

    messages.ShowMessage(2, "second");
    EXPECT_FLOAT_EQ(32.0f, Slot(0).width);
    EXPECT_FLOAT_EQ(32.0f, Slot(0).height);
    EXPECT_FLOAT_EQ(15.0f, Slot(0).x);
    EXPECT_FLOAT_EQ(kHomeY[0], Slot(0).y);
    EXPECT_FALSE(messages.IsPulsing(0));
    EXPECT_TRUE(messages.IsPulsing(1));

    // Moving the pops on must enlarge only window 1; window 0 stays at 32, so its stopped pop does
    // not resume.
    messages.UpdatePulses(750);
    EXPECT_FLOAT_EQ(32.0f, Slot(0).width);
    EXPECT_GT(Slot(1).width, 32.0f);
}

TEST_F(HUDMessagesTest, AnEmptyTextTakesASlotAndALongTextIsKeptWhole)
{
    // The next message lands in slot 1, so an empty tooltip alone must not mark a slot as free.
    messages.ShowMessage(3, "");
    EXPECT_TRUE(Slot(0).visible);
    EXPECT_EQ("", Slot(0).tooltip);
    EXPECT_EQ("set:Dedaro_Doctrines image:Field_Expediency", Slot(0).properties.at("Image"));

    const std::string longText = "Received " + std::string(3000, 'x') + " as quest reward";
    messages.ShowMessage(16, longText);
    EXPECT_EQ(longText, Slot(1).tooltip);
    EXPECT_EQ(longText, messages.GetMessageSlots()[1].tooltip);
}

TEST_F(HUDMessagesTest, ASceneUnloadEmptiesTheColumnAndTheNextMessageGoesToTheBottom)
{
    // Seven messages overfill the column by two, so the clearing starts from slots that have
    // already shifted.
    for (int i = 0; i < 7; ++i)
        messages.ShowMessage(2, "old");
    messages.ClearMessages();
    ASSERT_EQ(5u, messages.GetMessageSlots().size());
    EXPECT_EQ((std::vector<std::string>{"-", "-", "-", "-", "-"}), ShownTooltips());
    for (const Ashgrave::HUDMessageSlot& slot : messages.GetMessageSlots())
        EXPECT_TRUE(slot.image.empty() && slot.tooltip.empty());

    // No new SetWindows call is needed after clearing: the slots keep their windows, and the pop
    // starts on slot 0 again.
    messages.ShowMessage(19, "You are dead");
    EXPECT_EQ((std::vector<std::string>{"You are dead", "-", "-", "-", "-"}), ShownTooltips());
    EXPECT_TRUE(messages.IsPulsing(0));
}

}
