// The stock of materials: its default, new materials and copies, and
// removals that never leave a shape without a material.

#include "physics/world/PhysicalMaterialStock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Kinetar::CPhysicalMaterial;
using Kinetar::CPhysicalMaterialStock;

// Exercises a stock that looks materials up by name and always holds a default one. Creation
// returns null for a taken name, and removal returns false when it is refused. A removal that goes
// ahead first calls the handler with the outgoing material and its replacement, so whoever holds
// pointers can move them in time.
TEST(PhysicalMaterialStockTest, StartsWithTheDefaultMaterialOnly)
{
    CPhysicalMaterialStock stock;
    ASSERT_EQ(1, stock.GetSize());
    const CPhysicalMaterial* material = stock.GetDefault();
    ASSERT_NE(nullptr, material);
    EXPECT_EQ("Default_physics_material", material->GetName());
    EXPECT_FLOAT_EQ(127.0f, material->values.friction);
    EXPECT_FLOAT_EQ(0.1f, material->values.bounciness);
    EXPECT_FLOAT_EQ(0.01f, material->values.erp);
    EXPECT_FLOAT_EQ(0.1f, material->values.cfm);
    EXPECT_TRUE(material->values.useBothFrictionPyramids);
}

TEST(PhysicalMaterialStockTest, ATakenNameIsRefusedAndACopyKeepsItsOwnName)
{
    CPhysicalMaterialStock stock;
    CPhysicalMaterial* ice = stock.NewMaterial("Ice");
    ASSERT_NE(nullptr, ice);
    ice->values.friction = 0.05f;
    ice->values.collisionBits = 0x0F;
    ice->values.useFsd = true;

    EXPECT_EQ(nullptr, stock.NewMaterial("Ice"));
    // The default's friction is 127, so the 0.05 read back next shows that the refused copy did
    // not overwrite the existing material.
    EXPECT_EQ(nullptr, stock.NewCopy("Ice", *stock.GetDefault()));
    EXPECT_FLOAT_EQ(0.05f, stock.GetInstance("Ice")->values.friction);

    CPhysicalMaterial* copy = stock.NewCopy("Black ice", *ice);
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ("Black ice", copy->GetName());
    EXPECT_FLOAT_EQ(0.05f, copy->values.friction);
    EXPECT_EQ(0x0Fu, copy->values.collisionBits);
    EXPECT_TRUE(copy->values.useFsd);
}

// Whoever links shapes to materials hears of a removal before the material
// goes, with the default to move them to; the default itself stays.
TEST(PhysicalMaterialStockTest, RemovalHandsUsersToTheDefaultWhichCannotBeRemoved)
{
    CPhysicalMaterialStock stock;
    stock.NewMaterial("Rubber");
    std::vector<std::string> moves;
    // Both names are read inside the call, while the outgoing material still exists. The handler
    // is set before the first removal so that refused ones would be recorded too.
    stock.SetRemovalHandler([&](CPhysicalMaterial& removed, CPhysicalMaterial& replacement) {
        moves.push_back(removed.GetName() + " -> " + replacement.GetName());
    });

    EXPECT_FALSE(stock.RemoveMaterial("Default_physics_material"));
    EXPECT_FALSE(stock.RemoveInstance("Default_physics_material"));
    EXPECT_FALSE(stock.RemoveMaterial("Absent"));
    EXPECT_TRUE(stock.RemoveInstance("Rubber"));

    // A single entry means that the three refused removals did not reach the handler, while
    // RemoveInstance did.
    EXPECT_EQ(std::vector<std::string>{ "Rubber -> Default_physics_material" }, moves);
    EXPECT_EQ(nullptr, stock.GetInstance("Rubber"));
    EXPECT_NE(nullptr, stock.GetDefault());
}

}
