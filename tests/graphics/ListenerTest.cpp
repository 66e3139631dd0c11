// The listener manager's registries, driven directly: no window, no render
// loop. The frame callbacks are what other modules hook into every frame, so
// their order, their duplicates and changes made from inside a run matter
// most.
#include <gtest/gtest.h>
#include "tests/support/ThrownException.h"

#include "graphics/application/GraphicListenerManager.h"
#include "graphics/input/ControlGraphicListener.h"

#include <Core/Callback.h>
#include <Core/CoreException.h>

#include <functional>
#include <string>
#include <vector>

using namespace Prismane;

namespace
{

using TestSupport::Thrown;

/// Writes "<name><phase>" to a shared journal and runs an optional action.
class CJournalCallback : public Core::ICallback
{
public:
    CJournalCallback(std::vector<std::string>& theJournal, std::string theName)
        : journal(theJournal),
          name(std::move(theName))
    {
    }

    bool CallPre(void* data) override { return Note("pre", data); }
    bool CallPost(void* data) override { return Note("post", data); }

    std::function<void()> action;
    void* lastData = nullptr;

private:
    bool Note(const char* phase, void* data)
    {
        journal.push_back(name + phase);
        lastData = data;
        if (action)
            action();
        return true;
    }

    std::vector<std::string>& journal;
    std::string name;
};

} // namespace

TEST(GraphicListenerManagerTest, OnlyOnePlainListenerIsEverMadeByType)
{
    CGraphicListenerManager manager;
    CGraphicListener* main = manager.AddListener("Main", GLT_PLAIN, nullptr, nullptr);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(manager.GetInstance("Main"), main);

    EXPECT_EQ(manager.AddListener("Other", GLT_PLAIN, nullptr, nullptr), nullptr);
    EXPECT_TRUE(manager.RemoveListener("Main"));
    EXPECT_EQ(manager.AddListener("Main", GLT_PLAIN, nullptr, nullptr), nullptr);
    EXPECT_FALSE(manager.RemoveListener("Main"));
    EXPECT_FALSE(manager.RemoveListener("Never"));

    // Control listeners are made as often as asked, under free names; an
    // unknown type registers nothing.
    CGraphicListener* control = manager.AddListener("Control", GLT_CONTROL, nullptr, nullptr);
    ASSERT_NE(control, nullptr);
    EXPECT_NE(dynamic_cast<CControlGraphicListener*>(control), nullptr);
    EXPECT_NE(manager.AddListener("Control2", GLT_CONTROL, nullptr, nullptr), nullptr);
    EXPECT_EQ(manager.AddListener("Control", GLT_CONTROL, nullptr, nullptr), nullptr);
    EXPECT_EQ(manager.AddListener("Unknown", static_cast<GRAPHIC_LISTENER_TYPE>(7), nullptr, nullptr), nullptr);
    EXPECT_EQ(manager.GetSize(), 2);
}

TEST(GraphicListenerManagerTest, ATakenNameKeepsItsFirstListener)
{
    CGraphicListenerManager manager;
    CGraphicListener* first = new CGraphicListener(nullptr, nullptr, "");
    CGraphicListener second(nullptr, nullptr, "");

    EXPECT_EQ(manager.AddListener("Input", first), first);
    EXPECT_EQ(manager.AddListener("Input", &second), &second);
    EXPECT_EQ(manager.GetInstance("Input"), first);
    EXPECT_EQ(manager.GetSize(), 1);
    EXPECT_EQ(manager.AddListener("Null", nullptr), nullptr);

    // By type, a taken name fails the registration instead of leaking the
    // listener it made.
    EXPECT_EQ(manager.AddListener("Input", GLT_PLAIN, nullptr, nullptr), nullptr);
    EXPECT_EQ(manager.GetInstance("Input"), first);
}

TEST(GraphicListenerManagerTest, CallbacksRunInAscendingIdOrderAndKeepTheFirstPerId)
{
    std::vector<std::string> journal;
    CJournalCallback a(journal, "A"), b(journal, "B"), c(journal, "C");
    CGraphicListenerManager manager;
    manager.AddCallback(3, &c);
    manager.AddCallback(1, &a);
    EXPECT_NO_THROW(manager.AddCallback(1, &b));

    float seconds = 0.25f;
    manager.RunPreCallbacks(&seconds);
    manager.RunPostCallbacks(&seconds);
    EXPECT_EQ(journal, (std::vector<std::string>{"Apre", "Cpre", "Apost", "Cpost"}));
    EXPECT_EQ(a.lastData, &seconds);

    // Removing hands the callback back untouched; it is no longer called.
    manager.RemoveCallback(1);
    journal.clear();
    manager.RunPreCallbacks(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"Cpre"}));
    manager.RemoveCallback(3);
}

TEST(GraphicListenerManagerTest, RefusesANullCallbackAndAnUnknownId)
{
    CGraphicListenerManager manager;
    struct Case
    {
        std::function<void()> call;
        int code;
        const char* message;
        const char* function;
    } cases[] = {
        {[&] { manager.AddCallback(1, nullptr); }, Core::CCoreException::E_ALREADY_EXISTS,
         "A callback with the supplied id already in the list",
         "CGraphicListenerManager::AddCallback"},
        {[&] { manager.RemoveCallback(4); }, Core::CCoreException::E_ITEM_NOT_FOUND,
         "A callback with the supplied id doesnt exist in the list",
         "CGraphicListenerManager::RemoveCallback"},
    };
    for (const Case& c : cases)
    {
        Core::CCoreException e = Thrown(c.call);
        EXPECT_EQ(e.GetErrorCode(), c.code) << c.function;
        EXPECT_EQ(e.GetDescription(), c.message) << c.function;
        EXPECT_EQ(e.GetSourceFunction(), c.function);
    }
}

TEST(GraphicListenerManagerTest, CallbacksMayChangeTheRegistryDuringARun)
{
    std::vector<std::string> journal;
    CJournalCallback once(journal, "Once"), next(journal, "Next"), doomed(journal, "Doomed"), late(journal, "Late");
    CGraphicListenerManager manager;
    manager.AddCallback(0, &once);
    manager.AddCallback(1, &next);
    manager.AddCallback(2, &doomed);
    // A one-shot callback takes itself out; the one after it still runs.
    once.action = [&] { manager.RemoveCallback(0); };
    // Another removes a later callback and adds one of its own.
    next.action = [&] {
        manager.RemoveCallback(2);
        manager.AddCallback(3, &late);
        next.action = nullptr;
    };

    manager.RunPreCallbacks(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"Oncepre", "Nextpre"}));

    journal.clear();
    manager.RunPreCallbacks(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"Nextpre", "Latepre"}));
    manager.RemoveCallback(1);
    manager.RemoveCallback(3);
}
