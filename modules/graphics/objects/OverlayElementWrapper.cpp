#include "graphics/objects/OverlayElementWrapper.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/objects/OverlayBorderPanelElement.h"
#include "graphics/objects/OverlayPanelElement.h"
#include "graphics/objects/OverlayTextAreaElement.h"

#include <Core/ApiError.h>
#include <Core/ValueGuard.h>

#include <algorithm>
#include <cstddef>

namespace TorvaneApi
{

namespace
{

typedef Core::CPropertyTable T;

constexpr unsigned int kAllKinds = OEK_CONTAINER | OEK_TEXT_AREA | OEK_PANEL | OEK_BORDER_PANEL;
constexpr unsigned int kPanels = OEK_PANEL | OEK_BORDER_PANEL;

/// What a row's text must be; the rows keep their text only, but a value
/// the element could not take is refused as the operations refuse it.
enum ELEMENT_ROW_CHECK
{
    ERC_NONE,      ///< anything (texts, booleans, packed colours)
    ERC_FINITE,    ///< a finite number (positions, texture coordinates)
    ERC_SIZE,      ///< finite and at least 0 (sizes, border widths)
    ERC_TILING,    ///< above 0: Ogre refuses a tiling of 0
    ERC_LAYER      ///< a texture coordinate set Ogre has
};

/// One row of the element tables: where it goes, what it is, and which
/// kinds carry it. Every row is linked in name and kept as text only.
struct CElementRow
{
    const char* collection;  ///< null: the class's own rows
    const char* name;
    Core::COREPROPERTY_TYPE type;
    unsigned int kinds;
    const char* options[3];  ///< for texts with fixed choices; booleans get theirs from the builder
    ELEMENT_ROW_CHECK check;
};

const CElementRow kElementRows[] = {
    {nullptr, "Visible", Core::CPT_BOOL, kAllKinds, {}, ERC_NONE},
    {nullptr, "Enabled", Core::CPT_BOOL, kAllKinds, {}, ERC_NONE},
    {nullptr, "Width", Core::CPT_FLOAT, kAllKinds, {}, ERC_SIZE},
    {nullptr, "Height", Core::CPT_FLOAT, kAllKinds, {}, ERC_SIZE},
    {nullptr, "Left", Core::CPT_FLOAT, kAllKinds, {}, ERC_FINITE},
    {nullptr, "Top", Core::CPT_FLOAT, kAllKinds, {}, ERC_FINITE},
    {nullptr, "Material_name", Core::CPT_MATERIAL, kAllKinds, {}, ERC_NONE},
    {nullptr, "Caption", Core::CPT_STRING, kAllKinds, {}, ERC_NONE},
    {nullptr, "Colour", Core::CPT_COLOUR, kAllKinds, {}, ERC_NONE},
    {nullptr, "Metrics_mode", Core::CPT_STRING, kAllKinds, {"Relative", "Pixels", "Relative aspect adjusted"},
     ERC_NONE},
    {nullptr, "Horizontal_alignement", Core::CPT_STRING, kAllKinds, {"Left", "Center", "Right"}, ERC_NONE},
    {nullptr, "Vertical_alignement", Core::CPT_STRING, kAllKinds, {"Top", "Center", "Bottom"}, ERC_NONE},
    {nullptr, "Tile_X", Core::CPT_FLOAT, kPanels, {}, ERC_TILING},
    {nullptr, "Tile_Y", Core::CPT_FLOAT, kPanels, {}, ERC_TILING},
    {nullptr, "Layer", Core::CPT_INT, kPanels, {}, ERC_LAYER},
    {"UV", "u1", Core::CPT_FLOAT, kPanels, {}, ERC_FINITE},
    {"UV", "v1", Core::CPT_FLOAT, kPanels, {}, ERC_FINITE},
    {"UV", "u2", Core::CPT_FLOAT, kPanels, {}, ERC_FINITE},
    {"UV", "v2", Core::CPT_FLOAT, kPanels, {}, ERC_FINITE},
    {"UV", "Transparent", Core::CPT_BOOL, kPanels, {}, ERC_NONE},
    {"Border_size", "Left", Core::CPT_FLOAT, OEK_BORDER_PANEL, {}, ERC_SIZE},
    {"Border_size", "Right", Core::CPT_FLOAT, OEK_BORDER_PANEL, {}, ERC_SIZE},
    {"Border_size", "Top", Core::CPT_FLOAT, OEK_BORDER_PANEL, {}, ERC_SIZE},
    {"Border_size", "Bottom", Core::CPT_FLOAT, OEK_BORDER_PANEL, {}, ERC_SIZE},
};

/// The name a refusal of the row gives: the class, then the collection and the row.
std::string ElementRowFunction(const char* className, const CElementRow& row)
{
    std::string function = std::string(className) + "::";
    if (row.collection != nullptr)
        function += std::string(row.collection) + "_";
    return function + row.name;
}

/// Refuses a row's text its check does not take; an empty text is a row
/// never set (the table's start, what a clone copies).
void CheckElementRowText(ELEMENT_ROW_CHECK check, const std::string& text, const std::string& function)
{
    namespace Guard = Core::ValueGuard;
    if (text.empty())
        return;
    switch (check)
    {
    case ERC_FINITE:
        Guard::FiniteText<float>(text, function);
        break;
    case ERC_SIZE:
        Guard::FiniteText<float>(text, function, Guard::NotNegative());
        break;
    case ERC_TILING:
        Guard::FiniteText<float>(text, function, Guard::Positive());
        break;
    case ERC_LAYER:
        Guard::CountText<int>(text, OGRE_MAX_TEXTURE_COORD_SETS - 1, function);
        break;
    case ERC_NONE:
        break;
    }
}

/// The kinds whose table ends with the common "Component" row.
constexpr unsigned int kComponentKinds = OEK_TEXT_AREA | OEK_PANEL | OEK_BORDER_PANEL;

/// One enumeration of the API against the renderer's: rows in matching
/// order and the API value a renderer value no row has reads as.
struct CEnumRow
{
    int api;
    int ogre;
};

struct CEnumMapping
{
    const CEnumRow* rows;
    std::size_t count;
    int otherOgreValue;  ///< the API value of a renderer value no row has
};

template <std::size_t N>
constexpr CEnumMapping Mapping(const CEnumRow (&rows)[N], int otherOgreValue)
{
    return CEnumMapping{rows, N, otherOgreValue};
}

/// The row of the API value, or null.
const CEnumRow* RowOfApi(const CEnumMapping& mapping, int api)
{
    const CEnumRow* end = mapping.rows + mapping.count;
    const CEnumRow* row = std::find_if(mapping.rows, end, [&](const CEnumRow& r) { return r.api == api; });
    return row != end ? row : nullptr;
}

/// The API value of the renderer value, else the mapping's fallback.
int ApiOf(const CEnumMapping& mapping, int ogre)
{
    const CEnumRow* end = mapping.rows + mapping.count;
    const CEnumRow* row = std::find_if(mapping.rows, end, [&](const CEnumRow& r) { return r.ogre == ogre; });
    return row != end ? row->api : mapping.otherOgreValue;
}

constexpr CEnumRow kMetricsModes[] = {
    {GGMM_RELATIVE, Ogre::GMM_RELATIVE},
    {GGMM_PIXELS, Ogre::GMM_PIXELS},
    {GGMM_RELATIVE_ASPECT_ADJUSTED, Ogre::GMM_RELATIVE_ASPECT_ADJUSTED},
};
constexpr CEnumMapping kMetricsMode = Mapping(kMetricsModes, GGMM_PIXELS);

constexpr CEnumRow kHorizontalAlignments[] = {
    {GGHA_LEFT, Ogre::GHA_LEFT}, {GGHA_CENTER, Ogre::GHA_CENTER}, {GGHA_RIGHT, Ogre::GHA_RIGHT}};
constexpr CEnumMapping kHorizontalAlignment = Mapping(kHorizontalAlignments, GGHA_CENTER);

constexpr CEnumRow kVerticalAlignments[] = {
    {GGVA_TOP, Ogre::GVA_TOP}, {GGVA_CENTER, Ogre::GVA_CENTER}, {GGVA_BOTTOM, Ogre::GVA_BOTTOM}};
constexpr CEnumMapping kVerticalAlignment = Mapping(kVerticalAlignments, GGVA_TOP);

/// The element behind an API object of class W (null when it is none).
template <class W, class I>
Ogre::OverlayElement& ElementOf(I* api, const std::string& function)
{
    W* wrapper = dynamic_cast<W*>(api);
    if (wrapper == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Not an overlay element of the graphics module", function,
                            Core::kGraphicsApiSource, __LINE__);
    return *wrapper->GetOgreObject();
}

}

Core::CPropertyTable BuildOverlayElementTable(const char* className, unsigned int kind)
{
    Core::CPropertyTableBuilder<Core::CPropertiesCollection> builder(className, "APIGraphicsInterface");
    for (const CElementRow& row : kElementRows)
    {
        if ((row.kinds & kind) == 0)
            continue;
        if (row.collection != nullptr)
            builder.Collection(row.collection);
        const ELEMENT_ROW_CHECK check = row.check;
        const std::string function = ElementRowFunction(className, row);
        builder.Kept(row.name, row.type, T::WRITABLE, "", nullptr,
                     [check, function](Core::CPropertiesCollection&, const std::string& text) {
                         CheckElementRowText(check, text, function);
                     });
        for (const char* option : row.options)
            if (option != nullptr)
                builder.Options({option});
        builder.EndCollection();
    }
    if ((kComponentKinds & kind) != 0)
        builder
            .Stored("Component", Core::CPT_BOOL, T::READ_ONLY,
                    "Tells whether or not this object has a component attached. If it does then it can be attached "
                    "to logical behaviors, actors and run scripted code")
            .DefaultOption(0);
    return builder.Build();
}

void SetOverlayMetricsMode(Ogre::OverlayElement& element, METRICS_MODE mode)
{
    if (const CEnumRow* row = RowOfApi(kMetricsMode, mode))
        element.setMetricsMode(static_cast<Ogre::GuiMetricsMode>(row->ogre));
}

METRICS_MODE GetOverlayMetricsMode(const Ogre::OverlayElement& element)
{
    return static_cast<METRICS_MODE>(ApiOf(kMetricsMode, element.getMetricsMode()));
}

void SetOverlayHorizontalAlignment(Ogre::OverlayElement& element, HORIZONTAL_ALLIGNEMENT alignment)
{
    if (const CEnumRow* row = RowOfApi(kHorizontalAlignment, alignment))
        element.setHorizontalAlignment(static_cast<Ogre::GuiHorizontalAlignment>(row->ogre));
}

HORIZONTAL_ALLIGNEMENT GetOverlayHorizontalAlignment(const Ogre::OverlayElement& element)
{
    return static_cast<HORIZONTAL_ALLIGNEMENT>(ApiOf(kHorizontalAlignment, element.getHorizontalAlignment()));
}

void SetOverlayVerticalAlignment(Ogre::OverlayElement& element, VERTICAL_ALLIGNEMENT alignment)
{
    if (const CEnumRow* row = RowOfApi(kVerticalAlignment, alignment))
        element.setVerticalAlignment(static_cast<Ogre::GuiVerticalAlignment>(row->ogre));
}

VERTICAL_ALLIGNEMENT GetOverlayVerticalAlignment(const Ogre::OverlayElement& element)
{
    return static_cast<VERTICAL_ALLIGNEMENT>(ApiOf(kVerticalAlignment, element.getVerticalAlignment()));
}

void CheckOverlayNumbers(std::initializer_list<float> values, const std::string& function,
                         const Core::ValueGuard::SRange& range)
{
    for (const float value : values)
        Core::ValueGuard::CheckFinite(value, function, range);
}

Ogre::OverlayElement& OgreElementOf(IOverlayTextAreaElement* element, const std::string& function)
{
    return ElementOf<COverlayTextAreaElement>(element, function);
}

Ogre::OverlayElement& OgreElementOf(IOverlayPanelElement* element, const std::string& function)
{
    return ElementOf<COverlayPanelElement>(element, function);
}

Ogre::OverlayElement& OgreElementOf(IOverlayBorderPanelElement* element, const std::string& function)
{
    return ElementOf<COverlayBorderPanelElement>(element, function);
}

}
