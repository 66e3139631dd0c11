// The game's own channel of the GUI event hand-over: copies posted on any
// thread wait for the channel's delivery, in firing order, beside the GUI
// components' events, and a closed channel drops what it still held.

#include "logic/components/GuiEventHandOver.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace
{

TEST(GameInputHandOverTest, AChannelDeliversOnlyItsOwnCopiesInFiringOrder)
{
    Axilane::CGuiEventHandOver handOver;
    const std::uint64_t game = handOver.OpenChannel();
    const std::uint64_t other = handOver.OpenChannel();
    EXPECT_NE(0u, game);
    EXPECT_NE(game, other);
    std::vector<std::string> heard;
    handOver.PostToChannel(game, [&] { heard.push_back("key"); });
    handOver.Post(7, 44, nullptr);   // a components' route: not the game's
    std::thread graphics([&] { handOver.PostToChannel(game, [&] { heard.push_back("mouse"); }); });
    graphics.join();
    handOver.PostToChannel(other, [&] { heard.push_back("other"); });
    handOver.PostToChannel(game, [&] { heard.push_back("gui"); });
    EXPECT_EQ(5u, handOver.GetQueuedCount());
    EXPECT_TRUE(heard.empty()) << "nothing is handed over at posting";

    handOver.DeliverChannel(game);
    EXPECT_EQ((std::vector<std::string>{"key", "mouse", "gui"}), heard);
    EXPECT_EQ(2u, handOver.GetQueuedCount());
    handOver.Deliver();   // the components' delivery leaves the other channel's copy
    EXPECT_EQ(1u, handOver.GetQueuedCount());
    handOver.DeliverChannel(other);
    EXPECT_EQ("other", heard.back());
    EXPECT_EQ(0u, handOver.GetQueuedCount());
}

TEST(GameInputHandOverTest, ClosingAChannelDropsItsCopiesAlsoFromInsideADelivery)
{
    Axilane::CGuiEventHandOver handOver;
    const std::uint64_t game = handOver.OpenChannel();
    int heard = 0;
    handOver.PostToChannel(game, [&] {
        ++heard;
        handOver.CloseChannel(game);
    });
    handOver.PostToChannel(game, [&] { ++heard; });
    handOver.DeliverChannel(game);
    EXPECT_EQ(1, heard) << "the copy after the closing one is dropped";
    handOver.PostToChannel(game, [&] { ++heard; });
    EXPECT_EQ(0u, handOver.GetQueuedCount()) << "a closed channel takes nothing";
    const std::uint64_t again = handOver.OpenChannel();
    EXPECT_NE(game, again) << "channels are not reused";
    handOver.PostToChannel(again, [&] { ++heard; });
    handOver.CloseChannel(again);
    handOver.DeliverChannel(again);
    EXPECT_EQ(1, heard);
    EXPECT_EQ(0u, handOver.GetQueuedCount());
}

}
