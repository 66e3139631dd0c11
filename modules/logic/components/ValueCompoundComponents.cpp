/*
 * Describes the compound value kinds to the property system: every kind pairs a list of row names
 * with a function that turns a row's index into a reference to one float. ElementRows numbers the
 * names from 0 and hands that number to the element function on each read and write, so the order
 * of the names decides which float a row reaches. The tables are built on first use, and
 * AddCompoundValueComponents enters the kinds in a creator map by type name.
 */
#include "logic/components/ValueCompoundComponents.h"

namespace Axilane
{

namespace
{

using Core::CPropertyTable;
using ValueComponents::kEmptyIsZero;
using ValueComponents::kEmptyKeeps;

/// Element `index` of a vector, in memory order.
template <class Vector>
float& VectorElement(Vector& vector, int index)
{
    // No range check here: the kind's name list must hold no more names than the vector has
    // elements.
    return vector[static_cast<size_t>(index)];
}

/// Element `index` of a square matrix of `Size` rows, counted row by row.
template <class Matrix, int Size>
float& MatrixElement(Matrix& matrix, int index)
{
    // With Size 3, "Mat_23" is the sixth name, index 5: row 5 / 3 = 1, column 5 % 3 = 2.
    return matrix[static_cast<size_t>(index / Size)][index % Size];
}

/// Element `index` of a rotation in the rows' order w, x, y, z (memory
/// keeps x, y, z, w).
float& QuaternionElement(TorvaneMath::CQuaternion& rotation, int index)
{
    // Must keep the order of the names in CComponentQuaternion's table: index 0 is "W", index 3 is
    // "Z".
    static float TorvaneMath::CQuaternion::* const kParts[] = {
        &TorvaneMath::CQuaternion::w, &TorvaneMath::CQuaternion::x, &TorvaneMath::CQuaternion::y,
        &TorvaneMath::CQuaternion::z};
    return rotation.*kParts[index];
}

}

const Core::CPropertyTable& CComponentVector2::ClassProperties()
{
    // The chain has to end in Build() within this one statement, since Rows returns a temporary
    // builder that the later calls pass on by reference.
    static const Core::CPropertyTable table =
        ElementRows(CommonRows(Rows("CComponentVector2", ".\\ComponentVector2")), {"X", "Y"},
                    CPropertyTable::WRITABLE, kEmptyIsZero, &VectorElement<TorvaneMath::CVector2>)
            .Build();
    // Static storage matters: GetClassPropertyTable hands out this table's address.
    return table;
}

const Core::CPropertyTable& CComponentVector3::ClassProperties()
{
    static const Core::CPropertyTable table =
        ElementRows(CommonRows(Rows("CComponentVector3", ".\\ComponentVector3")), {"X", "Y", "Z"},
                    CPropertyTable::WRITABLE, kEmptyIsZero, &VectorElement<TorvaneMath::CVector3>)
            .Build();
    return table;
}

const Core::CPropertyTable& CComponentVector4::ClassProperties()
{
    static const Core::CPropertyTable table =
        ElementRows(CommonRows(Rows("CComponentVector4", ".\\ComponentVector4")), {"X", "Y", "Z", "W"},
                    CPropertyTable::WRITABLE, kEmptyIsZero, &VectorElement<TorvaneMath::CVector4>)
            .Build();
    return table;
}

const Core::CPropertyTable& CComponentMatrix3::ClassProperties()
{
    static const Core::CPropertyTable table =
        ElementRows(CommonRows(Rows("CComponentMatrix3", ".\\ComponentMatrix3")),
                    {"Mat_11", "Mat_12", "Mat_13", "Mat_21", "Mat_22", "Mat_23", "Mat_31", "Mat_32", "Mat_33"},
                    CPropertyTable::WRITABLE, kEmptyIsZero, &MatrixElement<TorvaneMath::CMatrix3, 3>)
            .Build();
    return table;
}

const Core::CPropertyTable& CComponentMatrix4::ClassProperties()
{
    // Size must equal the number of names per matrix row: "Mat_24" is index 7, giving row 1,
    // column 3.
    static const Core::CPropertyTable table =
        ElementRows(CommonRows(Rows("CComponentMatrix4", ".\\ComponentMatrix4")),
                    {"Mat_11", "Mat_12", "Mat_13", "Mat_14", "Mat_21", "Mat_22", "Mat_23", "Mat_24", "Mat_31",
                     "Mat_32", "Mat_33", "Mat_34", "Mat_41", "Mat_42", "Mat_43", "Mat_44"},
                    CPropertyTable::WRITABLE, kEmptyIsZero, &MatrixElement<TorvaneMath::CMatrix4, 4>)
            .Build();
    return table;
}

// Clearing a field here changes nothing, so the identity's "W" stays 1 where the other compound
// kinds would write 0.
const Core::CPropertyTable& CComponentQuaternion::ClassProperties()
{
    // Marked read-only for editors; the rows still take what they are given.
    static const Core::CPropertyTable table =
        ElementRows(CommonRows(Rows("CComponentQuaternion", ".\\ComponentQuaternion")), {"W", "X", "Y", "Z"},
                    CPropertyTable::READ_ONLY, kEmptyKeeps, &QuaternionElement)
            .Build();
    return table;
}

// ---- creators ----------------------------------------------------------------------

void AddCompoundValueComponents(SceneComponentCreators& creators)
{
    creators["Vector2"] = &CreateSceneComponent<CComponentVector2>;
    creators["Vector3"] = &CreateSceneComponent<CComponentVector3>;
    creators["Vector4"] = &CreateSceneComponent<CComponentVector4>;
    creators["Matrix3"] = &CreateSceneComponent<CComponentMatrix3>;
    creators["Matrix4"] = &CreateSceneComponent<CComponentMatrix4>;
    creators["Quaternion"] = &CreateSceneComponent<CComponentQuaternion>;
}

}
