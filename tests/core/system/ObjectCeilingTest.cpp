// The ceiling every module puts on the live objects of a kind: when it
// admits, when it refuses, when a refusal is logged, and how its Main.ini
// key is read.

#include <Core/ObjectCeiling.h>

#include <Core/CoreException.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Core::CObjectCeiling;

TEST(ObjectCeiling, AdmitsBelowRefusesAtAndPastAndLogsOncePerCrossing)
{
    // Live counts in the order a module would see them, and the verdict of
    // each; the ceiling is 3.
    struct Step
    {
        std::size_t live;
        CObjectCeiling::EVerdict verdict;
    } steps[] = {
        {0, CObjectCeiling::ADMITTED},
        {2, CObjectCeiling::ADMITTED},
        {3, CObjectCeiling::REFUSED_FIRST},   // at the ceiling
        {3, CObjectCeiling::REFUSED},         // again: no second line
        {7, CObjectCeiling::REFUSED},         // past it (objects made before a lower ceiling)
        {2, CObjectCeiling::ADMITTED},        // back below
        {3, CObjectCeiling::REFUSED_FIRST},   // a new crossing logs again
    };
    CObjectCeiling ceiling("actors", "logic", "MaxActors", 3);
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.live);
        EXPECT_EQ(step.verdict, ceiling.Check(step.live));
    }
    // A new ceiling logs its first refusal again; 0 lifts it.
    ceiling.Set(3);
    EXPECT_EQ(CObjectCeiling::REFUSED_FIRST, ceiling.Check(5));
    ceiling.Set(0);
    EXPECT_EQ(CObjectCeiling::ADMITTED, ceiling.Check(1000000));
}

TEST(ObjectCeiling, EnforceLogsTheFirstRefusalAndThrowsEveryOneNamingKindCeilingAndKey)
{
    CObjectCeiling ceiling("scene nodes", "graphics", "MaxSceneNodes", 2);
    std::vector<std::string> lines;
    int thrown = 0;
    std::string text;
    for (std::size_t live : {0, 1, 2, 2, 2})
    {
        try
        {
            ceiling.Enforce(
                live, [&](const std::string& line) { lines.push_back(line); },
                [](const std::string& refusal) {
                    throw Core::CCoreException(Core::E_NOT_ENOUGH_MEMORY, refusal, "Test", "Test", 1);
                });
        }
        catch (const Core::CCoreException& failure)
        {
            EXPECT_EQ(Core::E_NOT_ENOUGH_MEMORY, failure.GetErrorCode());
            text = failure.GetDescription();
            ++thrown;
        }
    }
    EXPECT_EQ(3, thrown);
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(text, lines[0]);
    EXPECT_EQ("Too many scene nodes: the ceiling of 2 is reached (key MaxSceneNodes of section [graphics] in Main.ini)",
              text);
}

TEST(ObjectCeiling, TheKeyIsAWholeNumberInRangeAndABadOneKeepsTheDefaultWithAWarning)
{
    struct Case
    {
        const char* value;   ///< null: the key is missing
        std::uint64_t expected;
        bool warned;
    } cases[] = {
        {"10", 10, false},
        {" 0 ", 0, false},
        {"1000000000", 1000000000, false},
        {nullptr, 500, false},
        {"1000000001", 500, true},
        {"-1", 500, true},
        {"2.5", 500, true},
        {"", 500, true},
        {"many", 500, true},
        {"99999999999999999999999", 500, true},
    };
    CObjectCeiling ceiling("processes", "script", "MaxProcesses", 500);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value != nullptr ? c.value : "(none)");
        ceiling.Set(7);
        Core::CIniPairs section{{"Other", "1"}};
        if (c.value != nullptr)
            section["MaxProcesses"] = c.value;
        std::string warning;
        EXPECT_EQ(!c.warned, ceiling.Read(section, warning));
        EXPECT_EQ(c.expected, ceiling.Get());
        if (c.warned)
            EXPECT_EQ("Setting script.MaxProcesses = '" + std::string(c.value) +
                          "' is not a whole number from 0 to 1000000000; kept 500",
                      warning);
        else
            EXPECT_EQ("", warning);
    }
}

}
