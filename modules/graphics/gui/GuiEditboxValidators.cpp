#include "graphics/gui/GuiEditboxValidators.h"

#include <CEGUI/Exceptions.h>
#include <CEGUI/RegexMatcher.h>
#include <CEGUI/System.h>
#include <CEGUI/WindowManager.h>
#include <CEGUI/widgets/Editbox.h>

#include <boost/regex.hpp>

#include <string>

namespace Prismane
{
namespace
{

/// A CEGUI validator over Boost's regular expressions: a text that matches
/// the whole pattern is valid, one that could still grow into a match is
/// partial (what lets a user type "-" on the way to "-12").
class CBoostRegexMatcher : public CEGUI::RegexMatcher
{
public:
    void setRegexString(const CEGUI::String& regex) override
    {
        try
        {
            expression.assign(regex.c_str());
        }
        catch (const boost::regex_error& failure)
        {
            CEGUI_THROW(CEGUI::InvalidRequestException("The validation string '" + regex +
                                                       "' is not a valid regular expression: " + failure.what()));
        }
        text = regex;
    }

    const CEGUI::String& getRegexString() const override { return text; }

    MatchState getMatchStateOfString(const CEGUI::String& candidate) const override
    {
        // CEGUI strings are UTF-8 inside; patterns are matched byte by byte.
        const std::string bytes(candidate.c_str());
        boost::smatch match;
        if (!boost::regex_match(bytes, match, expression, boost::match_default | boost::match_partial))
            return MS_INVALID;
        return match[0].matched ? MS_VALID : MS_PARTIAL;
    }

private:
    CEGUI::String text;
    boost::regex expression;
};

}

CGuiEditboxValidators::CGuiEditboxValidators()
{
    CEGUI::System& system = CEGUI::System::getSingleton();
    if (CEGUI::RegexMatcher* own = system.createRegexMatcher())
    {
        system.destroyRegexMatcher(own);
        return;
    }
    CEGUI::WindowManager& windows = CEGUI::WindowManager::getSingleton();
    created = windows.subscribeEvent(CEGUI::WindowManager::EventWindowCreated,
                                     CEGUI::Event::Subscriber(&CGuiEditboxValidators::HandleCreated, this));
    destroyed = windows.subscribeEvent(CEGUI::WindowManager::EventWindowDestroyed,
                                       CEGUI::Event::Subscriber(&CGuiEditboxValidators::HandleDestroyed, this));
}

CGuiEditboxValidators::~CGuiEditboxValidators()
{
    // Once CEGUI's window manager is gone its events are too, and every
    // edit box with them.
    if (CEGUI::WindowManager::getSingletonPtr() == nullptr)
        return;
    if (created.isValid())
        created->disconnect();
    if (destroyed.isValid())
        destroyed->disconnect();
    for (auto& entry : validators)
        static_cast<CEGUI::Editbox*>(entry.first)->setValidator(nullptr);
}

bool CGuiEditboxValidators::HandleCreated(const CEGUI::EventArgs& args)
{
    auto* editbox = dynamic_cast<CEGUI::Editbox*>(static_cast<const CEGUI::WindowEventArgs&>(args).window);
    if (editbox == nullptr)
        return false;
    // CEGUI calls this before the window's own set-up, so the validator is
    // there when a spinner gives its edit box a pattern.
    std::unique_ptr<CEGUI::RegexMatcher>& validator = validators[editbox];
    validator = std::make_unique<CBoostRegexMatcher>();
    // No pattern yet accepts any text, as CEGUI's own ".*" does.
    const CEGUI::String& pattern = editbox->getValidationString();
    validator->setRegexString(pattern.empty() ? CEGUI::String(".*") : pattern);
    editbox->setValidator(validator.get());
    return false;
}

bool CGuiEditboxValidators::HandleDestroyed(const CEGUI::EventArgs& args)
{
    CEGUI::Window* window = static_cast<const CEGUI::WindowEventArgs&>(args).window;
    const auto found = validators.find(window);
    if (found == validators.end())
        return false;
    // The edit box lingers in CEGUI's dead pool: it must not keep our validator.
    static_cast<CEGUI::Editbox*>(window)->setValidator(nullptr);
    validators.erase(found);
    return false;
}

}
