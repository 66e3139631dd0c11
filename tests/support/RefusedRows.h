#ifndef TESTS_SUPPORT_REFUSEDROWS_H
#define TESTS_SUPPORT_REFUSEDROWS_H

// Checks that an object refuses the texts of a table of rows: each write
// fails with E_INVALID_OPERATION naming the class and the row, and the row
// reads what it read before.

#include "tests/support/ThrownException.h"

#include <Core/CoreException.h>
#include <Core/PropertiesCollection.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TestSupport
{

/// A row and a text the object must refuse for it.
struct CRefusedRow
{
    const char* collection;   ///< null: the object's own level
    const char* name;
    const char* text;
};

/// Writes every case into object and expects the refusal of each, naming
/// `className` and the row ("TorvaneApi::CNode::Scale_X"), and no change.
inline void ExpectRowsRefused(Core::CPropertiesCollection& object, const std::string& className,
                              const std::vector<CRefusedRow>& rows)
{
    for (const CRefusedRow& row : rows)
    {
        const std::string rowName = row.collection ? std::string(row.collection) + "_" + row.name : row.name;
        SCOPED_TRACE(rowName + " = \"" + row.text + "\"");
        Core::CPropertiesCollection* collection = row.collection ? object.GetCollection(row.collection) : nullptr;
        ASSERT_TRUE(row.collection == nullptr || collection != nullptr);
        const std::string before = object.GetPropertyValue(row.name, collection);
        const Core::CCoreException failure = Thrown([&] { object.SetPropertyValue(row.name, row.text, collection); });
        EXPECT_EQ(Core::E_INVALID_OPERATION, failure.GetErrorCode());
        EXPECT_EQ(className + "::" + rowName, failure.GetSourceFunction());
        EXPECT_EQ(before, object.GetPropertyValue(row.name, collection));
    }
}

}

#endif
