// The value component kinds: each shows its value through its own rows as
// text, read back by name and by index; a new matrix is the identity; the
// native accessors and the rows reach the same value; publishing hands the
// value to the interpretor as "_object" and a released component takes its
// globals back.

#include "tests/logic/components/SceneComponentFixture.h"

#include "logic/components/ValueCompoundComponents.h"
#include "logic/components/ValueScalarComponents.h"

#include <TorvaneApi/Component.h>

#include <string>
#include <vector>

namespace
{

using SceneComponentTests::CSceneComponentTest;
using SceneComponentTests::ExpectFailure;
using TorvaneApi::IComponent;

/// Writing `written` to `row` of a new component of `typeName`, after
/// `before` when given, reads `read` back.
struct TextCase
{
    // Kind name handed to Make, which gives a new component for each case, so no case depends on
    // the order of the table.
    const char* typeName;
    const char* row;
    const char* written;
    const char* read;
    // Given where the expected text could otherwise be the first value itself. A new Bool already
    // reads "False", so starting from "True" shows that the written "TRUE" really cleared the
    // flag.
    const char* before = nullptr;
};

// The numbers are held in single precision, which explains several expected texts. 16777217 is
// 2^24 + 1 and has no float of its own, so it reads 16777216; 1e30 prints the digits of its
// nearest float; -1e39 is beyond the range and reads as the lowest finite float; 0.0000001 is too
// small to show in six decimals.
const TextCase kTexts[] = {
    // Flags: only the exact "True" is true.
    {"Bool", "Object", "True", "True"},
    {"Bool", "Object", "TRUE", "False", "True"},
    {"Bool", "Object", "true", "False", "True"},
    {"Bool", "Object", "1", "False", "True"},
    {"Bool", "Object", "", "False", "True"},
    // Whole numbers: one whole integer (refused otherwise, below), 0 for none.
    {"Integer", "Object", "-7", "-7"},
    {"Integer", "Object", " +12 ", "12"},
    {"Integer", "Object", "", "0", "5"},
    // Floats: six decimals; the empty text keeps the value.
    {"Float", "Object", "1.5", "1.500000"},
    {"Float", "Object", "1e3", "1000.000000"},
    {"Float", "Object", "0.0000001", "0.000000"},
    {"Float", "Object", "1e30", "1000000015047466219876688855040.000000"},
    {"Float", "Object", "", "2.500000", "2.5"},
    {"Float", "Object", "abc", "0.000000", "2.5"},
    {"Float", "Object", "inf", "0.000000", "2.5"},
    {"Float", "Object", "-1e39", "-340282346638528859811704183484516925440.000000"},
    {"Float", "Object", "1e-60", "0.000000", "2.5"},
    // Radians as floats, degrees as whole numbers; the empty text keeps both.
    {"Radian", "Object", "3.14159", "3.141590"},
    {"Radian", "Object", "", "1.250000", "1.25"},
    {"Degree", "Object", "90", "90"},
    {"Degree", "Object", "45.7", "45"},
    {"Degree", "Object", "", "30", "30"},
    {"Degree", "Object", "abc", "0", "30"},
    // Texts as given.
    {"String", "Object", "", "", "abc"},
    {"String", "Object", "  spaced out  ", "  spaced out  "},
    // Vector and matrix elements: every text is read, the empty one as 0.
    {"Vector3", "Y", "2.5", "2.500000"},
    {"Vector3", "X", "1e3", "1000.000000"},
    {"Vector3", "X", "16777217", "16777216.000000"},
    {"Vector3", "Z", "letters", "0.000000", "4"},
    {"Vector3", "Z", " 7.25kg", "7.250000"},
    {"Vector3", "Z", "", "0.000000", "4"},
    {"Vector2", "Y", "-0.25", "-0.250000"},
    {"Vector4", "W", "6", "6.000000"},
    {"Matrix3", "Mat_21", "", "0.000000", "4"},
    {"Matrix4", "Mat_34", "-3", "-3.000000"},
    // Quaternion elements keep their value on the empty text only.
    {"Quaternion", "W", "", "2.000000", "2"},
    {"Quaternion", "X", "abc", "0.000000", "2"},
    {"Quaternion", "W", "2", "2.000000"},
};

/// What a new component of each kind reads, row by row.
struct FirstValueCase
{
    const char* typeName;
    // Pairs of row name and expected text. Rows are looked up by name here, so their order is
    // free; the order of the rows is held by OwnRowsCase instead.
    std::vector<std::pair<const char*, const char*>> rows;
};

// The matrices are left to NewMatricesAreTheIdentity. The quaternion is the one kind here that
// does not start at zero, false or empty: W is 1, which makes it the identity rotation.
const FirstValueCase kFirstValues[] = {
    {"Bool", {{"Object", "False"}}},
    {"Integer", {{"Object", "0"}}},
    {"Float", {{"Object", "0.000000"}}},
    {"String", {{"Object", ""}}},
    {"Degree", {{"Object", "0"}}},
    {"Radian", {{"Object", "0.000000"}}},
    {"Vector2", {{"X", "0.000000"}, {"Y", "0.000000"}}},
    {"Vector3", {{"X", "0.000000"}, {"Y", "0.000000"}, {"Z", "0.000000"}}},
    {"Vector4", {{"X", "0.000000"}, {"Y", "0.000000"}, {"Z", "0.000000"}, {"W", "0.000000"}}},
    {"Quaternion", {{"W", "1.000000"}, {"X", "0.000000"}, {"Y", "0.000000"}, {"Z", "0.000000"}}},
};

/// The own rows of each kind, in their order after the common rows.
struct OwnRowsCase
{
    const char* typeName;
    // One type and one read-only flag stand for the whole kind, as the rows of a kind do not
    // differ in either.
    Core::COREPROPERTY_TYPE type;
    bool readOnly;
    // Order matters: the name at position n is expected at property index common + n.
    std::vector<const char*> rows;
};

// Degree is typed as a whole number and Radian as a float, in line with the texts they read back.
// Quaternion is the only kind whose rows are marked read-only.
const OwnRowsCase kOwnRows[] = {
    {"Bool", Core::CPT_BOOL, false, {"Object"}},
    {"Integer", Core::CPT_INT, false, {"Object"}},
    {"Float", Core::CPT_FLOAT, false, {"Object"}},
    {"String", Core::CPT_STRING, false, {"Object"}},
    {"Degree", Core::CPT_INT, false, {"Object"}},
    {"Radian", Core::CPT_FLOAT, false, {"Object"}},
    {"Vector2", Core::CPT_FLOAT, false, {"X", "Y"}},
    {"Vector3", Core::CPT_FLOAT, false, {"X", "Y", "Z"}},
    {"Vector4", Core::CPT_FLOAT, false, {"X", "Y", "Z", "W"}},
    {"Matrix3",
     Core::CPT_FLOAT,
     false,
     {"Mat_11", "Mat_12", "Mat_13", "Mat_21", "Mat_22", "Mat_23", "Mat_31", "Mat_32", "Mat_33"}},
    {"Matrix4",
     Core::CPT_FLOAT,
     false,
     {"Mat_11", "Mat_12", "Mat_13", "Mat_14", "Mat_21", "Mat_22", "Mat_23", "Mat_24", "Mat_31", "Mat_32", "Mat_33",
      "Mat_34", "Mat_41", "Mat_42", "Mat_43", "Mat_44"}},
    {"Quaternion", Core::CPT_FLOAT, true, {"W", "X", "Y", "Z"}},
};

// Number of rows in the property list of IComponent itself, which is also the index of the first
// own row of a kind. Taking it from the class keeps the tests right when a common row is added.
int CommonRowCount() { return TorvaneApi::IComponent::ClassProperties().GetNumRows(); }

class ValueComponentsTest : public CSceneComponentTest
{
};

TEST_F(ValueComponentsTest, EveryKindReadsBackWhatItsRowsTake)
{
    for (const TextCase& text : kTexts)
    {
        // The first operand must be a std::string, since two plain character pointers cannot be
        // joined with +. The trace tells which table entry failed.
        SCOPED_TRACE(std::string(text.typeName) + " " + text.row + " = '" + text.written + "'");
        IComponent& component = Make(text.typeName);
        // Has to run before the tested write. For Float, "2.5" and then "" must read "2.500000",
        // which shows that the empty text left the value alone rather than resetting it to 0.
        if (text.before != nullptr)
            component.SetPropertyValue(text.row, text.before);
        component.SetPropertyValue(text.row, text.written);
        EXPECT_EQ(component.GetPropertyValue(text.row), text.read);
    }
    // An integer is not read from the digits a text starts with, nor
    // saturated: the text is refused and the value stays.
    for (const char* written : {"42abc", "3.9", "1e308", "99999999999"})
    {
        SCOPED_TRACE(written);
        IComponent& component = Make("Integer");
        // A value other than the first one, 0, so that a refused write that still reset the number
        // would be noticed.
        component.SetPropertyValue("Object", "5");
        // Each text would yield some number under a laxer reading: 42 from the leading digits, 3
        // by truncation, or a limit of the integer type for the two that are too large.
        EXPECT_THROW(component.SetPropertyValue("Object", written), Core::CCoreException);
        EXPECT_EQ(component.GetPropertyValue("Object"), "5");
    }
}

TEST_F(ValueComponentsTest, NewComponentsReadTheirFirstValue)
{
    for (const FirstValueCase& kind : kFirstValues)
    {
        SCOPED_TRACE(kind.typeName);
        IComponent& component = Make(kind.typeName);
        for (const auto& row : kind.rows)
            EXPECT_EQ(component.GetPropertyValue(row.first), row.second) << row.first;
    }
}

TEST_F(ValueComponentsTest, NewMatricesAreTheIdentity)
{
    // The typed form of Make returns the concrete class, which is needed for GetComponentObject;
    // the untyped one gives an IComponent with rows only.
    auto& three = Make<Axilane::CComponentMatrix3>("Matrix3");
    auto& four = Make<Axilane::CComponentMatrix4>("Matrix4");
    EXPECT_EQ(three.GetComponentObject(), TorvaneMath::CMatrix3(1, 0, 0, 0, 1, 0, 0, 0, 1));
    EXPECT_EQ(four.GetComponentObject(), TorvaneMath::CMatrix4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1));
    // One pair of loops serves both sizes: it covers the 16 elements of the larger matrix, and the
    // condition inside picks out the 9 that the smaller one has too.
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
        {
            // Row names count from one, row before column: r = 2 and c = 3 give "Mat_23".
            const std::string row = "Mat_" + std::to_string(r) + std::to_string(c);
            const char* expected = r == c ? "1.000000" : "0.000000";
            // Matrix3 has no element in a fourth row or column, and asking for an unknown row
            // throws, which would end the test.
            if (r < 4 && c < 4)
            {
                EXPECT_EQ(Make("Matrix3").GetPropertyValue(row), expected) << row;
            }
            EXPECT_EQ(Make("Matrix4").GetPropertyValue(row), expected) << row;
        }
}

TEST_F(ValueComponentsTest, OwnRowsFollowTheCommonRowsLinkedAndTyped)
{
    const int common = CommonRowCount();
    for (const OwnRowsCase& kind : kOwnRows)
    {
        SCOPED_TRACE(kind.typeName);
        IComponent& component = Make(kind.typeName);
        // Asserted rather than expected, because the loop below uses indexes up to this count. For
        // Vector3 it is the common rows plus 3.
        ASSERT_EQ(component.GetNumProperties(), common + static_cast<int>(kind.rows.size()));
        for (size_t n = 0; n < kind.rows.size(); ++n)
        {
            const int index = common + static_cast<int>(n);
            const Core::CCoreProperty* property = component.GetProperty(index);
            // Stops the test before the pointer is used.
            ASSERT_NE(property, nullptr);
            EXPECT_EQ(property->GetName(), kind.rows[n]);
            EXPECT_EQ(property->GetType(), kind.type);
            EXPECT_TRUE(property->GetLinked());
            EXPECT_EQ(property->GetReadonly(), kind.readOnly);
            // A flag row offers two choices; rows of the other types offer none.
            EXPECT_EQ(property->GetOptionsSize(), kind.type == Core::CPT_BOOL ? 2 : 0);

            // By index and by name alike; read-only rows still take values.
            component.SetPropertyValue(index, kind.type == Core::CPT_BOOL ? "True" : "3");
            // Compares the two lookups with each other and not with a fixed text, because "3"
            // reads back differently by type: "3" for a whole number, "3.000000" for a float.
            EXPECT_EQ(component.GetPropertyValue(index), component.GetPropertyValue(kind.rows[n]));
        }
    }
}

TEST_F(ValueComponentsTest, OneElementChangesAlone)
{
    auto& vector = Make<Axilane::CComponentVector3>("Vector3");
    // Three different values, so that a write to "Y" that touched or swapped a neighbour would
    // show.
    vector.SetComponentObject(TorvaneMath::CVector3(1, 2, 3));
    vector.SetPropertyValue("Y", "2.5");
    EXPECT_EQ(vector.GetComponentObject(), TorvaneMath::CVector3(1, 2.5f, 3));

    auto& rotation = Make<Axilane::CComponentQuaternion>("Quaternion");
    rotation.SetPropertyValue("W", "2");
    // A reference into the component, not a copy: the later write to "Y" must be visible through
    // it without asking for the object again.
    const TorvaneMath::CQuaternion& held = rotation.GetComponentObject();
    EXPECT_EQ(held.w, 2.0f);
    EXPECT_EQ(held.x, 0.0f);
    rotation.SetPropertyValue("Y", "0.5");
    EXPECT_EQ(held.y, 0.5f);
    // The quaternion (2, 0, 0.5, 0) has a length of about 2.06, so normalising would have brought
    // w down to about 0.97.
    EXPECT_EQ(held.w, 2.0f) << "not normalised";

    // "W" of a Vector4 is its fourth element; "Mat_14".."Mat_34" the translation.
    auto& four = Make<Axilane::CComponentVector4>("Vector4");
    four.SetPropertyValue("W", "9");
    EXPECT_EQ(four.GetComponentObject().t, 9.0f);
    auto& transform = Make<Axilane::CComponentMatrix4>("Matrix4");
    transform.SetPropertyValue("Mat_14", "1");
    transform.SetPropertyValue("Mat_24", "2");
    transform.SetPropertyValue("Mat_34", "3");
    EXPECT_EQ(transform.GetComponentObject().GetTrans(), TorvaneMath::CVector3(1, 2, 3));
    auto& three = Make<Axilane::CComponentMatrix3>("Matrix3");
    three.SetPropertyValue("Mat_21", "7");
    // Native indexes count from zero, row first, so "Mat_21" is [1][0]. A transposed mapping would
    // have put the 7 in [0][1].
    EXPECT_EQ(three.GetComponentObject()[1][0], 7.0f);
}

TEST_F(ValueComponentsTest, AccessorsAndRowsReachTheSameValue)
{
    auto& degree = Make<Axilane::CComponentDegree>("Degree");
    degree.SetComponentObject(TorvaneMath::CDegree(-45.7f));
    // The fraction is cut off towards zero; rounding would give -46.
    EXPECT_EQ(degree.GetPropertyValue("Object"), "-45");
    auto& radian = Make<Axilane::CComponentRadian>("Radian");
    radian.SetPropertyValue("Object", "1.5");
    EXPECT_EQ(radian.GetComponentObject().valueRadians(), 1.5f);
    auto& text = Make<Axilane::CComponentString>("String");
    text.SetComponentObject("set natively");
    EXPECT_EQ(text.GetPropertyValue("Object"), "set natively");
    auto& flag = Make<Axilane::CComponentBool>("Bool");
    flag.SetComponentObject(true);
    EXPECT_EQ(flag.GetPropertyValue("Object"), "True");

    auto& vector = Make<Axilane::CComponentVector2>("Vector2");
    // Works because the accessor hands out a reference to the held vector. With a copy the 4 would
    // be lost and "X" would read 0 below.
    vector.GetComponentObject().SetX(4.0f);
    vector.SetComponentObject(TorvaneMath::CVector2(vector.GetComponentObject().x, -1.0f));
    EXPECT_EQ(vector.GetPropertyValue("X"), "4.000000");
    EXPECT_EQ(vector.GetPropertyValue("Y"), "-1.000000");

    // The per-axis setters of the vectors store what they are given.
    auto& three = Make<Axilane::CComponentVector3>("Vector3");
    // Each axis gets its own number, so a setter that stored to the wrong axis would be caught.
    three.GetComponentObject().SetY(2.0f);
    three.GetComponentObject().SetZ(3.0f);
    auto& four = Make<Axilane::CComponentVector4>("Vector4");
    four.GetComponentObject().SetZ(3.0f);
    four.GetComponentObject().SetT(4.0f);
    EXPECT_EQ(three.GetPropertyValue("Y"), "2.000000");
    EXPECT_EQ(three.GetPropertyValue("Z"), "3.000000");
    EXPECT_EQ(four.GetPropertyValue("Z"), "3.000000");
    EXPECT_EQ(four.GetPropertyValue("W"), "4.000000");
}

TEST_F(ValueComponentsTest, UnknownRowsNameTheKind)
{
    // "Mat_14" is a row of Matrix4 but not of Matrix3. The error has to name the concrete class
    // and the method called, not the common base.
    ExpectFailure([&] { Make("Matrix3").SetPropertyValue("Mat_14", "1"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                  "CComponentMatrix3::SetPropertyValue");
    ExpectFailure([&] { Make("Vector2").GetPropertyValue("Z"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                  "CComponentVector2::GetPropertyValue");
    auto& four = Make("Matrix4");
    // Indexes found in the class list are used on the component directly, which holds because the
    // common rows come first in each kind's list.
    const int automatic = TorvaneApi::IComponent::ClassProperties().FindRow("Automatic_update");
    const int persistent = TorvaneApi::IComponent::ClassProperties().FindRow("Persistent");
    four.SetPropertyValue("Persistent", "True");
    EXPECT_EQ(four.GetPropertyValue(automatic), "True");
    EXPECT_EQ(four.GetPropertyValue(persistent), "True");
    EXPECT_EQ(four.GetPropertyValue("Automatic_update"), "True");
}

// ---- publishing ----------------------------------------------------------------------

class ValuePublishingTest : public CSceneComponentTest
{
protected:
    // Must be declared before the scripting object, which is built with its address; members are
    // constructed in the order of their declaration.
    LogicFakes::FakeScriptingInterpretor interpretor{"Lua"};
    LogicFakes::FakeScriptingObject object{"Brain", &interpretor};
};

TEST_F(ValuePublishingTest, ObjectIsTheValueOfEachKind)
{
    // Kind, a row written before publishing, its text, what "_object" gets.
    const std::vector<std::vector<const char*>> kinds = {
        {"Bool", "Object", "True", "_object=True"},
        {"Integer", "Object", "-3", "_object=-3"},
        {"Float", "Object", "2.5", "_object=2.5"},
        {"String", "Object", " a b ", "_object= a b "},
        {"Degree", "Object", "90", "_object=(90)"},
        {"Radian", "Object", "0.5", "_object=(0.5)"},
        {"Vector2", "Y", "4", "_object=(0 4)"},
        {"Vector3", "Z", "4", "_object=(0 0 4)"},
        {"Vector4", "W", "4", "_object=(0 0 0 4)"},
        {"Quaternion", "X", "4", "_object=(1 4 0 0)"},
        {"Matrix3", "Mat_12", "4", "_object=(1 4 0 0 1 0 0 0 1)"},
        {"Matrix4", "Mat_44", "4", "_object=(1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 4)"},
    };
    for (const auto& kind : kinds)
    {
        SCOPED_TRACE(kind[0]);
        // The fake records assignments as "name=value" texts in order. Without clearing, those of
        // the previous kinds would still be in the list compared below.
        interpretor.globals.clear();
        IComponent& component = Make(kind[0], "Value", &object);
        component.SetPropertyValue(kind[1], kind[2]);
        component.PublishScriptingVariables();
        // The whole list is compared, so exactly two globals are set, "_parent" first. The value
        // arrives natively and not as row text: the Float gives 2.5, not 2.500000.
        EXPECT_EQ(interpretor.globals, (std::vector<std::string>{"_parent=Value", kind[3]}));
        // A value component holds its value itself and has no engine object to wrap.
        EXPECT_EQ(component.GetWrappedObject(), nullptr);
    }
}

TEST_F(ValuePublishingTest, ReleaseTakesBackOnlyItsOwnGlobals)
{
    IComponent& first = Make("Vector3", "First", &object);
    IComponent& second = Make("Float", "Second", &object);
    first.PublishScriptingVariables();
    // Drops the records of publishing, leaving just what the release writes.
    interpretor.globals.clear();
    first.ReleaseApiObject();
    EXPECT_EQ(interpretor.globals, (std::vector<std::string>{"_parent=nil", "_object=nil"}));

    first.PublishScriptingVariables();
    // Published last, so "_parent" and "_object" now belong to the second component. Releasing the
    // first one must leave them alone, hence no new records.
    second.PublishScriptingVariables();
    interpretor.globals.clear();
    first.ReleaseApiObject();
    EXPECT_TRUE(interpretor.globals.empty());
}

TEST_F(ValuePublishingTest, WithoutScriptingObjectNothingIsPublished)
{
    // Made without a scripting object, the component has no interpretor to publish to; the call
    // must simply do nothing.
    Make("Vector3").PublishScriptingVariables();
    EXPECT_TRUE(interpretor.globals.empty());
}

}
