/*
 * Pins down what CCoreException reports: how a numeric code becomes a name, how the full
 * description is put together, and that a copy stands on its own. The expected texts are written
 * out whole, so a changed blank or quote fails a test. The tests share no state.
 */
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include <Core/CoreException.h>

using Core::CCoreException;

static_assert(Core::E_ITEM_NOT_FOUND == 5 && Core::E_ALREADY_EXISTS == 6 && Core::E_INVALID_OPERATION == 7,
              "error codes are shared by every library");

TEST(CoreException, FullDescriptionKeepsBlankBeforeClosingApostrophe)
{
    // Code 5 appears in the text by its name, not its number. The blank after the description
    // belongs to the full text alone, as GetDescription gives the words back without it.
    CCoreException e(5, "Property not found", "CArchetype::SetPropertyValue", ".\\Archetype", 42);
    EXPECT_EQ(e.GetFullDescription(),
              "Exception with id 'E_ITEM_NOT_FOUND'. The source is 'CArchetype::SetPropertyValue'. "
              "With error description 'Property not found '");
    EXPECT_EQ(e.GetDescription(), "Property not found");
}

TEST(CoreException, ErrorCodeNames)
{
    // Code 6 is a real enumerator, yet its expected name is empty, just as for numbers outside the
    // range such as 8 or -1.
    const struct
    {
        int code;
        const char* name;
    } cases[] = {{0, "E_UNKNOWN"},
                 {1, "E_FILE_NOT_FOUND"},
                 {2, "E_INVALID_POINTER"},
                 {3, "E_NOT_ENOUGH_MEMORY"},
                 {4, "E_FEATURE_NOT_SUPPORTED"},
                 {5, "E_ITEM_NOT_FOUND"},
                 {6, ""},
                 {7, "E_INVALID_OPERATION"},
                 {8, ""},
                 {-1, ""},
                 {INT_MIN, ""},
                 {INT_MAX, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(CCoreException::GetErrorCodeName(c.code), c.name) << "code " << c.code;
}

TEST(CoreException, UnnamedCodeAndEmptyDescription)
{
    CCoreException six(6, "", "CFactory::Register", ".\\Factory", 1);
    EXPECT_EQ(six.GetFullDescription(),
              "Exception with id ''. The source is 'CFactory::Register'. With error description ' '");
    CCoreException negative(-3, "x", "F", ".\\F", 1);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // text begins this way.
    EXPECT_EQ(negative.GetFullDescription().rfind("Exception with id ''.", 0), 0u);
}

TEST(CoreException, CopySurvivesTheOriginal)
{
    CCoreException* original = new CCoreException(7, "Geometry cannot be created", "CWorld::AddShape", ".\\World", 99);
    CCoreException copy(*original);
    // Taken before the delete, since original cannot be asked afterwards.
    const std::string full = original->GetFullDescription();
    delete original;

    EXPECT_EQ(copy.GetErrorCode(), Core::CCoreException::E_INVALID_OPERATION);
    EXPECT_EQ(copy.GetLine(), 99);
    EXPECT_EQ(copy.GetSourceFile(), ".\\World");
    EXPECT_EQ(copy.GetSourceFunction(), "CWorld::AddShape");
    EXPECT_EQ(copy.GetDescription(), "Geometry cannot be created");
    EXPECT_EQ(copy.GetFullDescription(), full);
}
