// Scripts computing with the value classes: construction, operations and
// operators, copies against views of engine values, and calls whose
// arguments match no entry.

#include "tests/scripting/BindingsFixture.h"

#include <TorvaneMath/Vector3.h>

#include <boost/ref.hpp>

namespace
{

using TestSupport::CBindingsTest;
using TestSupport::CLuaCase;

// Adds nothing of its own; it gives these tests their suite name while the interpretor and the
// helpers come from the base fixture.
class ValueBindingsTest : public CBindingsTest
{
};

// Each case is one Lua expression and the text of its value, so cases that need statements wrap
// them in a function called on the spot.
TEST_F(ValueBindingsTest, ConstructorsAndOperations)
{
    // Some rows fix conventions that are easy to upset. Rectangle takes left, top, right, bottom
    // and does not reorder them, so a width of 4 - 10 stays -6. In "19238" only the first digit
    // comes from the original, showing that changing the copy left it alone. Normalise returns the
    // old length, 5, and leaves length 1. Matrix3 is filled row by row and columns count from 0,
    // so column 0 is (1, 4, 7).
    const CLuaCase cases[] = {
        {"Rectangle(10, 20, 4, 30):Width() .. ' ' .. Rectangle(10, 20, 4, 30):Height()", "-6 10"},
        {"table.concat(Rectangle():Get(), ',')", "0,0,0,0"},
        {"(function() local r = Rectangle(); r:Set(1, 2, 3, 4); return table.concat(r:Get(), ',') end)()", "1,2,3,4"},
        {"(function() local r = Rectangle(1, 2, 3, 4); local c = Rectangle(r); c:SetLeft(9); c:SetBottom(8)"
         " return r:GetLeft() .. c:GetLeft() .. c:GetTop() .. c:GetRight() .. c:GetBottom() end)()",
         "19238"},
        {"Vector3(3, 4, 0):Length() .. ' ' .. Vector3(3, 4, 0):SquaredLength()", "5 25"},
        {"(function() local v = Vector3(0, 3, 4); return v:Normalise() .. ' ' .. v:Length() end)()", "5 1"},
        {"Vector3(1, 0, 0):CrossProduct(Vector3(0, 1, 0)) == Vector3(0, 0, 1)", "true"},
        {"Vector3(1, 2, 3):MidPoint(Vector3(3, 2, 1)) == Vector3(2, 2, 2)", "true"},
        {"Vector3(1, -1, 0):Reflect(Vector3(0, 1, 0)) == Vector3(1, 1, 0)", "true"},
        {"(function() local v = Vector3(); v:Set(1, 2, 3); return v:GetX() .. v:GetY() .. v:GetZ() end)()", "123"},
        {"Vector4(1, 2, 3, 4):DotProduct(Vector4(1, 1, 1, 1))", "10"},
        {"Vector2(1, 0):CrossProduct(Vector2(0, 1))", "1"},
        {"Vector2(1, 2):Perpendicular() == Vector2(-2, 1)", "true"},
        {"Matrix3(1, 2, 3, 4, 5, 6, 7, 8, 10):Determinant()", "-3"},
        {"Matrix3(1, 2, 3, 4, 5, 6, 7, 8, 9):GetColumn(0) == Vector3(1, 4, 7)", "true"},
        {"Matrix3(1, 2, 3, 4, 5, 6, 7, 8, 9):Transpose() == Matrix3(1, 4, 7, 2, 5, 8, 3, 6, 9)", "true"},
        // The decompositions write into the objects the script passes.
        {"(function() local q, d, u = Matrix3(), Vector3(), Vector3()"
         " Matrix3(2, 0, 0, 0, 3, 0, 0, 0, 4):QDUDecomposition(q, d, u); return d == Vector3(2, 3, 4) end)()",
         "true"},
        {"Quaternion(1, 0, 0, 0) == Quaternion()", "true"},
        {"Quaternion(Quaternion(0.5, 0.5, 0.5, 0.5)) == Quaternion(0.5, 0.5, 0.5, 0.5)", "true"},
        {"Quaternion():Norm() .. ' ' .. Quaternion():GetYaw():ValueRadians()", "1 0"},
        {"Quaternion():Equals(Quaternion(), Radian(0.01))", "true"},
        {"Radian(Degree(180)):ValueDegrees() > 179.99 and Degree(Radian(math.pi)):ValueDegrees() < 180.01", "true"},
        {"Radian():ValueRadians() .. Degree():ValueDegrees() .. Radian(Radian(2)):ValueRadians()", "002"},
        {"ColourValue(0.5, 0.5, 0.5) == ColourValue(0.5, 0.5, 0.5, 1)", "true"},
        {"ColourValue() == ColourValue(ColourValue(1, 1, 1, 1))", "true"},
    };
    ExpectCases(cases);
}

// An operator is looked up by its left operand's class and the type on the right, so Vector3 * 2
// works while 2 * Vector3 matches nothing.
TEST_F(ValueBindingsTest, OperatorsTakeTheListedOperandsOnTheRight)
{
    // Vectors are less only if every component is: (1, 3, 1) < (2, 2, 2) is false because of the
    // 3. Most operands are whole numbers or halves, which floats hold exactly, so == needs no
    // tolerance. The quarter turn does not come out exact, so it is rounded to thousandths, and
    // math.abs keeps a tiny negative x from rounding to anything but 0.
    const CLuaCase cases[] = {
        {"(Vector3(1, 2, 3) * 2) == Vector3(2, 4, 6)", "true"},
        {"(Vector3(1, 2, 3) * Vector3(2, 2, 2)) == Vector3(2, 4, 6)", "true"},
        {"2 * Vector3(1, 2, 3)", "error: No matching"},
        {"(Vector3(4, 6, 8) / 2 - Vector3(1, 1, 1) + Vector3(0, 0, 1)) / Vector3(1, 2, 4) == Vector3(1, 1, 1)",
         "true"},
        {"tostring(Vector3(1, 1, 1) < Vector3(2, 2, 2)) .. ' ' .. tostring(Vector3(1, 3, 1) < Vector3(2, 2, 2))",
         "true false"},
        {"Vector2(1, 1) < Vector2(2, 2)", "true"},
        {"(Vector4(1, 2, 3, 4) + Vector4(1, 1, 1, 1)) * 2 == Vector4(4, 6, 8, 10)", "true"},
        {"Vector4() < Vector4()", "error: no __lt operator"},
        {"(Matrix3(1, 0, 0, 0, 1, 0, 0, 0, 1) * Matrix3(1, 2, 3, 4, 5, 6, 7, 8, 9)) == Matrix3(1, 2, 3, 4, 5, 6, 7, 8, 9)",
         "true"},
        {"(Matrix3(1, 1, 1, 1, 1, 1, 1, 1, 1) + Matrix3(1, 1, 1, 1, 1, 1, 1, 1, 1) - Matrix3(1, 1, 1, 1, 1, 1, 1, 1, 1))"
         " == Matrix3(1, 1, 1, 1, 1, 1, 1, 1, 1)",
         "true"},
        // A quarter turn about z takes x onto y, and the product is a vector.
        {"(function() local r = Quaternion(Radian(math.pi / 2), Vector3(0, 0, 1)) * Vector3(1, 0, 0)"
         " return math.floor(r:GetY() * 1000 + 0.5) .. ' ' .. math.floor(math.abs(r:GetX()) * 1000 + 0.5) end)()",
         "1000 0"},
        {"(Quaternion() * 2) == Quaternion(2, 0, 0, 0)", "true"},
        {"(Quaternion() + Quaternion() - Quaternion()) * Quaternion() == Quaternion()", "true"},
        {"Radian(1) < Radian(2)", "true"},
        {"(Radian(2) / 2) * Radian(3) == Radian(3)", "true"},
        {"(Radian(1) + Degree(180) - Radian(1)):ValueDegrees() > 179.99", "true"},
        // A Degree plus a Radian is a Degree: only a Degree multiplies by a Degree.
        {"((Degree(90) + Radian(0)) * Degree(2)):ValueDegrees()", "180"},
        {"((Radian(1) + Degree(0)) * Degree(2))", "error: No matching"},
        {"tostring(Degree(10) <= Degree(10)) .. ' ' .. tostring(Degree(10) < Degree(10))", "true false"},
        {"(Degree(10) - Degree(4)) / 2 * 3 == Degree(9)", "true"},
        {"(ColourValue(1, 1, 1, 1) - ColourValue(0.5, 0.5, 0.5, 0.5)) * 2 / 4 == ColourValue(0.25, 0.25, 0.25, 0.25)",
         "true"},
        {"(ColourValue(0, 0, 0, 0) + ColourValue()) == ColourValue()", "true"},
    };
    ExpectCases(cases);
}

// No argument is converted silently, and a mismatch must end as a Lua error before any operation
// runs.
TEST_F(ValueBindingsTest, WrongArgumentTypesMatchNoEntry)
{
    // Quaternion refuses a Degree angle though it takes a Radian, and though Radian(Degree(180))
    // is allowed when written out. A bare number is no angle either. Matrix3(1, 2, 3) already
    // fails in the constructor, so GetColumn is not reached. The last row passes nil as the object
    // itself, which must be refused and not arrive as a null pointer.
    const CLuaCase cases[] = {
        {"Vector3('a', 2, 3)", "error: No matching"},
        {"Vector3(1, 2, 3):DotProduct(Quaternion())", "error: No matching"},
        {"Vector3(1, 2, 3):DotProduct(Vector2(1, 1))", "error: No matching"},
        {"Rectangle(1, 2, 3, 4):SetLeft('x')", "error: No matching"},
        {"Radian(1) + 2", "error: No matching"},
        {"Quaternion(Degree(90), Vector3(0, 0, 1))", "error: No matching"},
        {"Matrix3(1, 2, 3):GetColumn(0)", "error: No matching"},
        {"Vector3().Length(nil)", "error: No matching"},
    };
    ExpectCases(cases);
}

TEST_F(ValueBindingsTest, ResultsAreCopiesAndReferencesAreViews)
{
    // Views come from the engine's own publication (a constant reference)
    // and from a pointer; luabind's reference results are copies.
    TorvaneMath::CVector3 engineVector(3.0f, 4.0f, 0.0f);
    Global("copy", engineVector);
    // Goes through the interpretor's own SetGlobal, unlike its neighbours, and this path gives
    // scripts a read-only view instead of a copy.
    interpretor.SetGlobal("view", engineVector);
    // Scripts get the address of this local, so none may use the global once the test has
    // returned.
    Global("writable", &engineVector);
    Global("reference", boost::cref(engineVector));
    // Changed only after publishing, so that copies and views can be told apart: copies keep (3,
    // 4, 0) with length 5, and views see (0, 0, 2) with length 2.
    engineVector.SetVector(0.0f, 0.0f, 2.0f);

    // The rows depend on their order: view has length 2 until the writable row sets z to 7, after
    // which it reads 7. On the constant view Length matches, but GetX and Set do not. The last two
    // rows clear a result and find the source still at 1, so operators and NormalisedCopy return
    // new objects.
    const CLuaCase cases[] = {
        {"copy:Length() .. ' ' .. view:Length()", "5 2"},
        {"reference:Length()", "5"},
        {"view:GetX()", "error: No matching"},
        {"view:Set(1, 1, 1)", "error: No matching"},
        {"(function() writable:Set(0, 0, 7); return writable:GetZ() .. ' ' .. view:Length() end)()", "7 7"},
        {"(function() local v = Vector3(1, 2, 3); local n = v * 1; n:Set(0, 0, 0); return v:GetX() end)()", "1"},
        {"(function() local v = Vector3(1, 2, 3); local n = v:NormalisedCopy(); n:Set(0, 0, 0); return v:GetX() end)()",
         "1"},
    };
    ExpectCases(cases);
    // The script's write reached the C++ object itself, not just something the Lua side holds.
    EXPECT_EQ(7.0f, engineVector.z);
}

}
