// Materials through the API: the stock operations of the physics API
// object, and a material's rows, names and clones.

#include "tests/physics/PhysicsFacadeFixture.h"

#include "physics/ode/Geometry.h"
#include "physics/world/PhysicsApplication.h"
#include "physics/api/Geometry.h"
#include "physics/api/PhysicsMaterial.h"

#include "tests/support/ThrownException.h"

namespace
{

using TorvaneApi::IPhysicsMaterial;

// Puts physics materials through the facade's stock operations and checks their rows, names and
// clones. Each test adds a "Rubber" material and then looks at the outcome through property rows,
// typed getters or fresh stock lookups. A material carries two names that can drift apart: the key
// the stock finds it by, and the shown name that SetName changes. Refused calls are checked by
// error code, message, reporting function and source name together.
const char* const kDefault = "Default_physics_material";

typedef PhysicsFacadeFixture PhysicsMaterialApiTest;

// Texts are compared whole, so padding and decimals count: Friction reads as ten characters with
// five decimals (" 127.00000"), while FSD reads unpadded with six ("0.000000").
TEST_F(PhysicsMaterialApiTest, NewMaterialReadsItsRowsInTheirOwnFormats)
{
    IPhysicsMaterial* rubber = facade.MaterialAddToStock("Rubber");

    const struct
    {
        const char* row;
        const char* text;
    } rows[] = {
        {"Name", "Rubber"},
        {"Friction", " 127.00000"},
        {"Bounciness", "   0.10000"},
        {"Erp", "   0.01000"},
        {"Cfm", "   0.10000"},
        {"ID", "   0.00000"},
        {"Mass", "   1.00000"},
        {"Density", "   1.00000"},
        {"Friction_additional_MU", "-1.000000"},
        {"Additional_FSD", "-1.000000"},
        {"FSD", "0.000000"},
        {"Bounciness_velocity_threshold", "0.000000"},
        {"Category_bitfield", "-1"},
        {"Collision_bitfield", "-1"},
        {"Is_bouncy", "True"},
        {"Use_ERP", "True"},
        {"Use_CFM", "True"},
        {"Use_both_friction_piramids", "True"},
        {"Affected_by_gravity", "True"},
        {"Initially_enabled", "True"},
        {"Automatic_activation", "False"},
        {"Use_additional_friction", "False"},
        {"Use_friction_piramid", "False"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.text, rubber->GetPropertyValue(row.row)) << row.row;
    // More rows exist than the 23 listed above. With 30 of them, the valid indices run from 0 to
    // 29.
    EXPECT_EQ(30, rubber->GetNumProperties());
}

// The cases run in order on one material, so a repeated row starts from what the case before left.
// An all-ones bitfield reads back as -1, "2.9" loses its fraction, and text that is no number
// counts as 0. "true" in lower case turns Is_bouncy off, and a write to Name is ignored.
TEST_F(PhysicsMaterialApiTest, WrittenTextsReachTheRecord)
{
    IPhysicsMaterial* rubber = facade.MaterialAddToStock("Rubber");
    const struct
    {
        const char* row;
        const char* written;
        const char* read;
    } cases[] = {
        {"Category_bitfield", "4294967295", "-1"},
        {"Category_bitfield", "2.9", "2"},
        {"Category_bitfield", "-1", "-1"},
        {"Collision_bitfield", "plenty", "0"},
        {"Friction", "2", "   2.00000"},
        {"Friction", "slippery", "   0.00000"},
        {"FSD", "0.5", "0.500000"},
        {"Is_bouncy", "true", "False"},
        {"Initially_enabled", "False", "False"},   // read-only for editors, still written
        {"Name", "Other", "Rubber"},
    };
    for (const auto& c : cases)
    {
        rubber->SetPropertyValue(c.row, c.written);
        EXPECT_EQ(c.read, rubber->GetPropertyValue(c.row)) << c.row << " <- " << c.written;
    }
    // The typed getters see the last write to each bitfield: "-1" left all 32 bits set, "plenty"
    // left none.
    EXPECT_EQ(0xFFFFFFFFu, rubber->GetCategoryBitfiled());
    EXPECT_EQ(0u, rubber->GetCollisionBitfield());
    // Index 30 is one past the last row, the first index that must throw.
    TestSupport::ExpectCoreException([&] { rubber->GetPropertyValue(30); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                     "TorvaneApi::CPhysicsMaterial::GetPropertyValue", kPhysicsApiSource);
}

// After the rename the stock still answers to "Rubber" and hands out the same object, so code that
// looks materials up must keep using the name they were added under.
TEST_F(PhysicsMaterialApiTest, RenamingChangesTheShownNameOnly)
{
    IPhysicsMaterial* rubber = facade.MaterialAddToStock("Rubber");
    rubber->SetName("Gum");

    EXPECT_EQ("Gum", rubber->GetPropertyValue("Name"));
    EXPECT_EQ("Gum", rubber->GetName());
    EXPECT_TRUE(facade.MaterialExistsInStock("Rubber"));
    EXPECT_FALSE(facade.MaterialExistsInStock("Gum"));
    EXPECT_EQ(rubber, facade.MaterialGetFromStock("Rubber"));
}

TEST_F(PhysicsMaterialApiTest, CloneIsANewStockMaterialWithTheStoredTextsOnly)
{
    IPhysicsMaterial* rubber = facade.MaterialAddToStock("Rubber");
    // The friction set here does not reach the clone, whose row still reads the 127 of a new
    // material. The owner flags set next do carry over.
    rubber->SetFriction(2);
    rubber->SetOwnerFlags(5);

    auto* copy = dynamic_cast<IPhysicsMaterial*>(rubber->Clone("Copy", nullptr));

    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(copy, facade.MaterialGetFromStock("Copy"));
    EXPECT_EQ(" 127.00000", copy->GetPropertyValue("Friction"));
    EXPECT_EQ("False", copy->GetPropertyValue("Component"));
    EXPECT_EQ(5u, copy->GetOwnerFlags());
    // The error names MaterialAddToStock, not Clone: a clone enters the stock by the ordinary way
    // of adding and is bound by the same rule of unique names.
    TestSupport::ExpectCoreException([&] { rubber->Clone("Copy", nullptr); }, Core::CCoreException::E_ALREADY_EXISTS,
                                     "Unable to create a new material with the supplied name",
                                     "TorvaneApi::CPhysicsAPIInterface::MaterialAddToStock", kPhysicsApiSource);
}

TEST_F(PhysicsMaterialApiTest, StockOperationsFindCopyAndRefuse)
{
    IPhysicsMaterial* fallback = facade.MaterialGetFromStock(kDefault);
    IPhysicsMaterial* rubber = facade.MaterialAddToStock("Rubber");
    rubber->SetFriction(3);

    // Unlike Clone, MaterialNewCopy takes over the friction that the setter wrote.
    IPhysicsMaterial* twin = facade.MaterialNewCopy("Twin", rubber);
    EXPECT_FLOAT_EQ(3, twin->GetFriction());
    // The target comes first and the source second. Values are overwritten in place, so the target
    // keeps its name, its stock entry and its address.
    facade.MaterialCopy(fallback, rubber);
    EXPECT_FLOAT_EQ(3, fallback->GetFriction());
    EXPECT_EQ(kDefault, fallback->GetName());
    EXPECT_EQ(fallback, facade.MaterialGetFromStock(kDefault));
    // Vectors compare element by element, so the order of the list is checked along with its
    // content.
    EXPECT_EQ((std::vector<IPhysicsMaterial*>{fallback, rubber, twin}), facade.MaterialGetAll());

    const char* const taken = "Unable to create a new material with the supplied name";
    TestSupport::ExpectCoreException([&] { facade.MaterialAddToStock(kDefault); },
                                     Core::CCoreException::E_ALREADY_EXISTS, taken,
                                     "TorvaneApi::CPhysicsAPIInterface::MaterialAddToStock", kPhysicsApiSource);
    TestSupport::ExpectCoreException([&] { facade.MaterialNewCopy("Rubber", twin); },
                                     Core::CCoreException::E_ALREADY_EXISTS, taken,
                                     "TorvaneApi::CPhysicsAPIInterface::MaterialNewCopy", kPhysicsApiSource);
    TestSupport::ExpectCoreException([&] { facade.MaterialGetFromStock("Lava"); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND,
                                     "Unable to get the material with the supplied name",
                                     "TorvaneApi::CPhysicsAPIInterface::MaterialGetFromStock", kPhysicsApiSource);
    TestSupport::ExpectCoreException([&] { facade.MaterialCopy(nullptr, rubber); },
                                     Core::CCoreException::E_INVALID_POINTER, "Invalid physics material",
                                     "TorvaneApi::CPhysicsAPIInterface::MaterialCopy", kPhysicsApiSource);
}

// Removal by pointer goes by the object's own record. Were it to go by the shown name, "Gum" would
// vanish here and "Rubber" would stay.
TEST_F(PhysicsMaterialApiTest, RemovingAMaterialObjectRemovesItsOwnRecord)
{
    IPhysicsMaterial* rubber = facade.MaterialAddToStock("Rubber");
    facade.MaterialAddToStock("Gum");
    rubber->SetName("Gum");   // now shows another material's name

    facade.MaterialRemoveFromStock(rubber);

    EXPECT_FALSE(facade.MaterialExistsInStock("Rubber"));
    EXPECT_TRUE(facade.MaterialExistsInStock("Gum"));
    // Removing an unknown name passes quietly, whereas MaterialGetFromStock throws for the same
    // name.
    facade.MaterialRemoveFromStock("Lava");   // absent: nothing
}

TEST_F(PhysicsMaterialApiTest, RemovingAllKeepsTheDefaultAndMovesShapesToIt)
{
    TorvaneApi::IWorld* level = World("Level");
    IPhysicsMaterial* rubber = facade.MaterialAddToStock("Rubber");
    auto* crate = dynamic_cast<TorvaneApi::CGeometry*>(Box(level, "Crate", TorvaneMath::CVector3(0, 0, 0), rubber));
    ASSERT_NE(nullptr, crate);

    facade.MaterialRemoveAllFromStock();

    EXPECT_TRUE(facade.MaterialExistsInStock(kDefault));
    EXPECT_FALSE(facade.MaterialExistsInStock("Rubber"));
    // The move is checked on both levels: the engine geometry must point to the manager's default
    // record, and the API shape must return the stock's default object.
    EXPECT_EQ(manager.GetMaterialManager().GetDefault(), crate->GetGeometry()->GetMaterial());
    EXPECT_EQ(facade.MaterialGetFromStock(kDefault), crate->GetMaterial());
}

}
