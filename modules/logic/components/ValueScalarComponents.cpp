/*
 * Gives every single-value kind its "Object" row, a pair of functions that turn the held value
 * into text and text back into the value. Float and radian go through NumberRow and so share its
 * parsing and six-decimal output; the other kinds bring their own pair. The kinds differ on the
 * empty text: float, degree and radian keep their value, an integer becomes 0 and a string becomes
 * empty. A write changes only the held value and publishes nothing, so a script's copy of a flag,
 * number or text stays as it was until the component publishes again.
 */
#include "logic/components/ValueScalarComponents.h"

#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <cstdint>

namespace Axilane
{

namespace
{

using Core::CPropertyTable;
using ValueComponents::kEmptyKeeps;

}

// ---- CComponentBool ------------------------------------------------------------------

const Core::CPropertyTable& CComponentBool::ClassProperties()
{
    // A flag row offers "False" and "True" by itself.
    static const Core::CPropertyTable table =
        CommonRows(Rows("CComponentBool", ".\\ComponentBool"))
            .Linked(
                "Object", Core::CPT_BOOL, CPropertyTable::WRITABLE, std::string(),
                [](CComponentBool& c) { return Core::PropertyText::FromBool(c.value); },
                [](CComponentBool& c, const std::string& text) { c.value = Core::PropertyText::ToBool(text); })
            .Build();
    return table;
}

// ---- CComponentInteger ---------------------------------------------------------------

const Core::CPropertyTable& CComponentInteger::ClassProperties()
{
    // The empty text is settled before IntegerText is called. The name goes in as a callable, so
    // its string is built only if IntegerText asks for it.
    static const Core::CPropertyTable table =
        CommonRows(Rows("CComponentInteger", ".\\ComponentInteger"))
            .Linked(
                "Object", Core::CPT_INT, CPropertyTable::WRITABLE, std::string(),
                [](CComponentInteger& c) { return SceneComponents::NumberText(c.value); },
                [](CComponentInteger& c, const std::string& text) {
                    // Whole integers only ("1e308" is no integer); the empty text is 0, as it always was.
                    c.value = text.empty() ? 0
                                           : Core::ValueGuard::IntegerText<int32_t>(
                                                 text, [] { return std::string("CComponentInteger::Object"); });
                })
            .Build();
    return table;
}

// ---- CComponentFloat -----------------------------------------------------------------

const Core::CPropertyTable& CComponentFloat::ClassProperties()
{
    // "abc" writes 0 but the empty text keeps the value, and "1e50" stores the largest float. The
    // text shown can be coarser than the value: 0.0000004 reads "0.000000", and writing that back
    // stores 0.
    static const Core::CPropertyTable table =
        NumberRow(CommonRows(Rows("CComponentFloat", ".\\ComponentFloat")), "Object", Core::CPT_FLOAT,
                  CPropertyTable::WRITABLE, kEmptyKeeps, [](float& value) { return value; },
                  [](float& value, float number) { value = number; })
            .Build();
    return table;
}

// ---- CComponentString ----------------------------------------------------------------

const Core::CPropertyTable& CComponentString::ClassProperties()
{
    // No parsing in either direction, so the empty text is a value like any other and clears the
    // string.
    static const Core::CPropertyTable table =
        CommonRows(Rows("CComponentString", ".\\ComponentString"))
            .Linked(
                "Object", Core::CPT_STRING, CPropertyTable::WRITABLE, std::string(),
                [](CComponentString& c) { return c.value; },
                [](CComponentString& c, const std::string& text) { c.value = text; })
            .Build();
    return table;
}

// ---- CComponentDegree ----------------------------------------------------------------

const Core::CPropertyTable& CComponentDegree::ClassProperties()
{
    // Whole degrees both ways: a fractional angle set natively shows its
    // whole part.
    static const Core::CPropertyTable table =
        CommonRows(Rows("CComponentDegree", ".\\ComponentDegree"))
            .Linked(
                "Object", Core::CPT_INT, CPropertyTable::WRITABLE, std::string(),
                [](CComponentDegree& c) { return ValueComponents::WholeText(c.value.valueDegrees()); },
                [](CComponentDegree& c, const std::string& text) {
                    // Any other text replaces the whole angle, fraction included: 45.7 shows as
                    // "45", and writing "45" back stores 45.0. The cast to float is exact up to
                    // 16777216; larger whole numbers may be rounded.
                    if (!text.empty())
                        c.value = TorvaneMath::CDegree(
                            static_cast<float>(Core::PropertyText::ToInteger<int32_t>(text)));
                })
            .Build();
    return table;
}

// ---- CComponentRadian ----------------------------------------------------------------

const Core::CPropertyTable& CComponentRadian::ClassProperties()
{
    // NumberRow deals in plain floats, so these two functions unwrap the angle for reading and
    // wrap the parsed number for writing. Pi reads "3.141593".
    static const Core::CPropertyTable table =
        NumberRow(CommonRows(Rows("CComponentRadian", ".\\ComponentRadian")), "Object", Core::CPT_FLOAT,
                  CPropertyTable::WRITABLE, kEmptyKeeps,
                  [](TorvaneMath::CRadian& value) { return value.valueRadians(); },
                  [](TorvaneMath::CRadian& value, float number) { value = TorvaneMath::CRadian(number); })
            .Build();
    return table;
}

// ---- creators ----------------------------------------------------------------------

void AddScalarValueComponents(SceneComponentCreators& creators)
{
    // Only function addresses are stored; no component is made here. The keys differ from those of
    // AddCompoundValueComponents, so both functions can fill one map in either order.
    creators["Bool"] = &CreateSceneComponent<CComponentBool>;
    creators["Integer"] = &CreateSceneComponent<CComponentInteger>;
    creators["Float"] = &CreateSceneComponent<CComponentFloat>;
    creators["String"] = &CreateSceneComponent<CComponentString>;
    creators["Degree"] = &CreateSceneComponent<CComponentDegree>;
    creators["Radian"] = &CreateSceneComponent<CComponentRadian>;
}

}
