/*
 * Builds the row list of a template by placing a fixed block of 30 body colour rows between the
 * caller's own leading and trailing rows. The block is the same for every caller, so the templates
 * that use it share the names, types and order of these rows, and only the rows around it differ.
 */
#include "game/rules/rpg/data/BodyColourRows.h"

#include <iterator>

namespace Ashgrave
{

std::vector<SRecordRow> WithBodyColours(std::initializer_list<SRecordRow> before, std::initializer_list<SRecordRow> after)
{
    // Built on the first call and only read afterwards. The order is part of the result: the four
    // candidates of each body part stand together, and the degrees follow after all 24 candidates.
    static const SRecordRow colours[] = {
        {"ShoesColour1", Core::CPT_INT, "", ""},
        {"ShoesColour2", Core::CPT_INT, "", ""},
        {"ShoesColour3", Core::CPT_INT, "", ""},
        {"ShoesColour4", Core::CPT_INT, "", ""},
        {"PantsColour1", Core::CPT_INT, "", ""},
        {"PantsColour2", Core::CPT_INT, "", ""},
        {"PantsColour3", Core::CPT_INT, "", ""},
        {"PantsColour4", Core::CPT_INT, "", ""},
        {"BeltColour1", Core::CPT_INT, "", ""},
        {"BeltColour2", Core::CPT_INT, "", ""},
        {"BeltColour3", Core::CPT_INT, "", ""},
        {"BeltColour4", Core::CPT_INT, "", ""},
        {"ShirtColour1", Core::CPT_INT, "", ""},
        {"ShirtColour2", Core::CPT_INT, "", ""},
        {"ShirtColour3", Core::CPT_INT, "", ""},
        {"ShirtColour4", Core::CPT_INT, "", ""},
        {"SkinColour1", Core::CPT_INT, "", ""},
        {"SkinColour2", Core::CPT_INT, "", ""},
        {"SkinColour3", Core::CPT_INT, "", ""},
        {"SkinColour4", Core::CPT_INT, "", ""},
        {"ButtonsColour1", Core::CPT_INT, "", ""},
        {"ButtonsColour2", Core::CPT_INT, "", ""},
        {"ButtonsColour3", Core::CPT_INT, "", ""},
        {"ButtonsColour4", Core::CPT_INT, "", ""},
        {"Alter_color_degree_shoes", Core::CPT_INT, "0", "How much we alter the colors for shoes"},
        {"Alter_color_degree_pants", Core::CPT_INT, "0", "How much we alter the colors for pants"},
        {"Alter_color_degree_belt", Core::CPT_INT, "0", "How much we alter the colors for belt"},
        {"Alter_color_degree_shirt", Core::CPT_INT, "0", "How much we alter the colors for shirt"},
        {"Alter_color_degree_skin", Core::CPT_INT, "0", "How much we alter the colors for skin"},
        {"Alter_color_degree_buttons", Core::CPT_INT, "0", "How much we alter the colors for buttons"}};
    // The rows are copied into a new vector, so the result outlives the caller's initializer
    // lists. With 2 rows before and 3 after it holds 35, and ShoesColour1 stands at index 2.
    std::vector<SRecordRow> rows(before);
    rows.insert(rows.end(), std::begin(colours), std::end(colours));
    rows.insert(rows.end(), after.begin(), after.end());
    return rows;
}

}
