// The validators the GUI manager gives CEGUI's edit boxes where CEGUI has
// none: whole matches are valid, beginnings of a match partial, the rest
// invalid; a pattern that is no regular expression is CEGUI's refusal.

#include "tests/support/GuiFacadeScene.h"

#include <CEGUI/CEGUI.h>

#include <string>

namespace
{

class EditboxValidatorsTest : public TestSupport::CGuiFacadeTest
{
protected:
    /// A new edit box whose validity changes the test accepts (CEGUI keeps
    /// a new match state only when a handler takes it).
    CEGUI::Editbox& NewEditbox(const char* name) const
    {
        auto& editbox = dynamic_cast<CEGUI::Editbox&>(*Windows().createWindow("TaharezLook/Editbox", name));
        editbox.subscribeEvent(CEGUI::Editbox::EventTextValidityChanged,
                               CEGUI::Event::Subscriber([](const CEGUI::EventArgs&) { return true; }));
        return editbox;
    }
};

TEST_F(EditboxValidatorsTest, TextsMatchWhollyPartlyOrNot)
{
    CEGUI::Editbox& editbox = NewEditbox("Number");
    struct Case
    {
        const char* text;
        CEGUI::RegexMatcher::MatchState state;
    } const cases[] = {
        {"-12", CEGUI::RegexMatcher::MS_VALID},
        {"7", CEGUI::RegexMatcher::MS_VALID},
        {"-", CEGUI::RegexMatcher::MS_PARTIAL},   // on the way to a number
        {"1a", CEGUI::RegexMatcher::MS_INVALID},
        {"--1", CEGUI::RegexMatcher::MS_INVALID},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        editbox.setText(c.text);
        editbox.setValidationString(".*");   // a new pattern checks the text the box has
        editbox.setValidationString("-?[0-9]+");
        EXPECT_EQ(editbox.getTextMatchState(), c.state);
    }
    Windows().destroyWindow(&editbox);
}

TEST_F(EditboxValidatorsTest, ABrokenPatternIsRefusedAndTheOldOneStays)
{
    CEGUI::Editbox& editbox = NewEditbox("Letters");
    editbox.setValidationString("[a-z]*");
    EXPECT_THROW(editbox.setValidationString("([a-z"), CEGUI::InvalidRequestException);
    editbox.setText("ABC");
    editbox.setValidationString("[a-z]*");   // checks the text it has
    EXPECT_EQ(editbox.getTextMatchState(), CEGUI::RegexMatcher::MS_INVALID);
    EXPECT_EQ(editbox.getValidationString(), "[a-z]*");
}

// A spinner gives its edit box a number pattern as CEGUI builds it: without
// a validator CEGUI could not make one at all.
TEST_F(EditboxValidatorsTest, SpinnersCanBeMade)
{
    CEGUI::Window* spinner = nullptr;
    ASSERT_NO_THROW(spinner = Windows().createWindow("TaharezLook/Spinner", "Count"));
    Windows().destroyWindow(spinner);
}

}
