// The sample's key configuration sheet names every action the screen shows:
// a label with the action's name stands left of the action's button, on the
// button's row and page, so a player sees which key does what.

#include "game/flow/states/screens/KeyConfigTable.h"

#include "tests/support/BuildTree.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{

/// A child window of a page, in pixels of the page's client area.
struct SLaidOut
{
    std::string name;
    std::string type;
    std::string text;
    int id = 0;
    bool visible = true;
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// The pages' client area: the frame (720 x 540) less its title bar and edges.
constexpr float kClientWidth = 710;
constexpr float kClientHeight = 510;

std::string Attribute(const TiXmlElement& element, const char* name)
{
    const char* value = element.Attribute(name);
    return value != nullptr ? value : "";
}

/// The window's own property of that name; empty without it.
std::string Property(const TiXmlElement& window, const std::string& name)
{
    for (const TiXmlElement* property = window.FirstChildElement("Property"); property != nullptr;
         property = property->NextSiblingElement("Property"))
        if (Attribute(*property, "name") == name)
            return Attribute(*property, "value");
    return "";
}

/// "{{scale,offset},{scale,offset}}" in pixels of the client area; false when it is no such pair.
bool Unified(const std::string& value, float& x, float& y)
{
    float scaleX = 0, offsetX = 0, scaleY = 0, offsetY = 0;
    if (std::sscanf(value.c_str(), " {{%f,%f},{%f,%f}}", &scaleX, &offsetX, &scaleY, &offsetY) != 4)
        return false;
    x = scaleX * kClientWidth + offsetX;
    y = scaleY * kClientHeight + offsetY;
    return true;
}

SLaidOut LayOut(const TiXmlElement& window)
{
    SLaidOut laidOut;
    laidOut.name = Attribute(window, "name");
    laidOut.type = Attribute(window, "type");
    laidOut.text = Property(window, "Text");
    laidOut.id = std::atoi(Property(window, "ID").c_str());
    laidOut.visible = Property(window, "Visible") != "False";
    float width = 0, height = 0;
    EXPECT_TRUE(Unified(Property(window, "Position"), laidOut.left, laidOut.top)) << laidOut.name;
    EXPECT_TRUE(Unified(Property(window, "Size"), width, height)) << laidOut.name;
    laidOut.right = laidOut.left + width;
    laidOut.bottom = laidOut.top + height;
    return laidOut;
}

/// The children of each page window of the sheet, by page name.
std::map<std::string, std::vector<SLaidOut>> Pages(const TiXmlElement& sheet)
{
    std::map<std::string, std::vector<SLaidOut>> pages;
    for (const TiXmlElement* page = sheet.FirstChildElement("Window"); page != nullptr;
         page = page->NextSiblingElement("Window"))
    {
        std::vector<SLaidOut>& children = pages[Attribute(*page, "name")];
        for (const TiXmlElement* child = page->FirstChildElement("Window"); child != nullptr;
             child = child->NextSiblingElement("Window"))
            children.push_back(LayOut(*child));
    }
    return pages;
}

/// The window nearest left of `button` on its row (its middle within the
/// button's height), when no more than a small gap lies between them.
const SLaidOut* LeftNeighbour(const std::vector<SLaidOut>& page, const SLaidOut& button)
{
    const float kGap = 30;
    const SLaidOut* nearest = nullptr;
    for (const SLaidOut& window : page)
    {
        const float middle = (window.top + window.bottom) / 2;
        if (window.right > button.left || middle < button.top || middle > button.bottom)
            continue;
        if (nearest == nullptr || window.right > nearest->right)
            nearest = &window;
    }
    return nearest != nullptr && button.left - nearest->right <= kGap ? nearest : nullptr;
}

TEST(KeyConfigLayoutTest, EveryActionIsNamedLeftOfItsButtonOnItsPage)
{
    const std::string file = TestSupport::SampleFolder() + "/Media/GUI/KeyConfig.layout";
    TiXmlDocument document(file);
    ASSERT_TRUE(document.LoadFile()) << file << ": " << document.ErrorDesc();
    const TiXmlElement* sheet = document.RootElement()->FirstChildElement("Window");
    ASSERT_NE(nullptr, sheet);
    ASSERT_EQ("KeyConfig", Attribute(*sheet, "name"));
    const std::map<std::string, std::vector<SLaidOut>> pages = Pages(*sheet);
    for (const Ashgrave::SKeyConfigPage& page : Ashgrave::KeyConfigPages())
        ASSERT_EQ(1u, pages.count(page.window)) << page.window;

    std::set<std::string> names;
    std::set<int> actionIds;
    for (const Ashgrave::SKeyConfigAction& action : Ashgrave::KeyConfigActions())
    {
        SCOPED_TRACE(action.widget);
        actionIds.insert(action.id);
        const std::vector<SLaidOut>* home = nullptr;
        const SLaidOut* button = nullptr;
        int copies = 0;
        for (const auto& page : pages)
            for (const SLaidOut& window : page.second)
                if (window.name == action.widget)
                {
                    ++copies;
                    home = &page.second;
                    button = &window;
                }
        if (copies != 1)
        {
            ADD_FAILURE() << "the action's button is on " << copies << " pages, not on one";
            continue;
        }
        EXPECT_EQ(action.id, button->id);
        const SLaidOut* label = LeftNeighbour(*home, *button);
        if (label == nullptr)
        {
            ADD_FAILURE() << "nothing stands left of the button on its row";
            continue;
        }
        EXPECT_EQ("TaharezLook/StaticText", label->type) << label->name;
        EXPECT_TRUE(label->visible) << label->name;
        EXPECT_FALSE(label->text.empty()) << label->name;
        EXPECT_TRUE(names.insert(label->text).second) << "\"" << label->text << "\" names two actions";
    }

    // The tabs and the save, defaults and back buttons of every page say what they do.
    for (const auto& page : pages)
        for (const SLaidOut& window : page.second)
        {
            const bool pageControl = window.type == "TaharezLook/Button" && actionIds.count(window.id) == 0;
            EXPECT_TRUE(!pageControl || !window.text.empty()) << page.first << " " << window.name;
        }
}

}
