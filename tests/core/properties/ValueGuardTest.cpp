// The guard every number from outside input passes: non-finite numbers,
// numbers outside a library's range and counts above their bound are refused
// with the failure any bad value gets, and a refused row keeps its value.

#include <Core/CoreException.h>
#include <Core/PropertiesCollection.h>
#include <Core/PropertyTable.h>
#include <Core/ValueGuard.h>

#include <gtest/gtest.h>

#include <string>

namespace
{

namespace VG = Core::ValueGuard;

struct SFloatCase
{
    const char* text;
    VG::SRange range;
    bool taken;
};

}

TEST(ValueGuard, FloatTextsOutsideWhatALibraryTakesAreRefused)
{
    const SFloatCase cases[] = {
        {"1.5", VG::AnyFinite(), true},
        {"-3e10", VG::AnyFinite(), true},
        {"abc", VG::AnyFinite(), true},   // no number: reads 0, as old files expect
        {"nan", VG::AnyFinite(), false},
        {"-nan", VG::AnyFinite(), false},
        {"inf", VG::AnyFinite(), false},
        {"-infinity", VG::AnyFinite(), false},
        {"1e308", VG::AnyFinite(), false},   // beyond a float: infinity
        {"1e39", VG::AnyFinite(), false},
        {"1e400", VG::AnyFinite(), false},   // beyond a double: would read 0
        {"-1e400", VG::AnyFinite(), false},
        {"1e-400", VG::AnyFinite(), true},   // too small for a double: 0 indeed
        {"0", VG::Positive(), false},
        {"-0.5", VG::Positive(), false},
        {"1e-30", VG::Positive(), true},
        {"0", VG::NotNegative(), true},
        {"180", VG::Inside(0, 180), false},
        {"179.9", VG::Inside(0, 180), true},
        {"0", VG::Inside(0, 180), false},
        {"180", VG::Between(0, 180), true},
    };
    for (const SFloatCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        if (c.taken)
        {
            EXPECT_NO_THROW(VG::FiniteText<float>(c.text, "F", c.range));
            continue;
        }
        try
        {
            VG::FiniteText<float>(c.text, "TorvaneApi::CCamera::Lod_bias", c.range);
            ADD_FAILURE() << "taken";
        }
        catch (const Core::CCoreException& e)
        {
            EXPECT_EQ(e.GetErrorCode(), Core::E_INVALID_OPERATION);
            EXPECT_EQ(e.GetSourceFunction(), "TorvaneApi::CCamera::Lod_bias");
            EXPECT_FALSE(e.GetDescription().empty());
        }
    }
    // A double keeps what a float cannot.
    EXPECT_DOUBLE_EQ(VG::FiniteText<double>("1e308", "F"), 1e308);
    EXPECT_THROW(VG::FiniteText<double>("1e400", "F"), Core::CCoreException);
}

TEST(ValueGuard, CountsAreBoundedWithoutWrapping)
{
    EXPECT_EQ(VG::CountText<int>("64", 64, "F"), 64);
    EXPECT_EQ(VG::CountText<unsigned short>("1", 64, "F", 1), 1);
    for (const char* text : {"65", "-1", "0", "99999999999", "18446744073709551617", "1000000"})
    {
        SCOPED_TRACE(text);
        EXPECT_THROW(VG::CountText<unsigned short>(text, 64, "F", 1), Core::CCoreException);
    }
    EXPECT_THROW(VG::CheckCount(static_cast<unsigned long long>(-1), 64, "F"), Core::CCoreException);
    EXPECT_EQ(VG::CheckCount(static_cast<size_t>(3), 64, "F"), 3u);
}

TEST(ValueGuard, QuaternionsMustBeFiniteAndNotZero)
{
    EXPECT_NO_THROW(VG::CheckQuaternion(1, 0, 0, 0, "F"));
    EXPECT_NO_THROW(VG::CheckQuaternion(0, 0, 0, -1e-20, "F"));
    EXPECT_THROW(VG::CheckQuaternion(0, 0, 0, 0, "F"), Core::CCoreException);
    EXPECT_THROW(VG::CheckQuaternion(1, NAN, 0, 0, "F"), Core::CCoreException);
    EXPECT_THROW(VG::CheckQuaternion(1, 0, 0, INFINITY, "F"), Core::CCoreException);
}

namespace
{

/// A kept row whose writer takes only positive numbers, and a linked one.
class CFader : public Core::CPropertiesCollection
{
public:
    float level = 1.0f;
    float speed = 2.0f;

    static const Core::CPropertyTable& ClassProperties()
    {
        typedef Core::CPropertyTable T;
        static const Core::CPropertyTable table =
            Core::CPropertyTableBuilder<CFader>("CFader", ".\\Dimmer")
                .Kept("Level", Core::CPT_FLOAT, T::WRITABLE, "Light level", nullptr,
                      [](CFader& d, const std::string& text) {
                          d.level = VG::FiniteText<float>(text, "CFader::Level", VG::Positive());
                      })
                .Initial("1")
                .Linked("Speed", Core::CPT_FLOAT, T::WRITABLE, "Fade speed",
                        [](CFader& d) { return Core::PropertyText::FromNumber(d.speed); },
                        [](CFader& d, const std::string& text) { d.speed = VG::FiniteText<float>(text, "S"); })
                .Build();
        return table;
    }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

TEST(ValueGuard, ARefusedRowChangesNothing)
{
    CFader dimmer;
    EXPECT_THROW(dimmer.SetPropertyValue("Level", "nan"), Core::CCoreException);
    EXPECT_EQ(dimmer.GetPropertyValue("Level"), "1");   // the starting text, not "nan"
    dimmer.SetPropertyValue("Level", "0.5");
    EXPECT_THROW(dimmer.SetPropertyValue("Level", "-2"), Core::CCoreException);
    EXPECT_EQ(dimmer.GetPropertyValue("Level"), "0.5");
    EXPECT_FLOAT_EQ(dimmer.level, 0.5f);

    EXPECT_THROW(dimmer.SetPropertyValue("Speed", "inf"), Core::CCoreException);
    EXPECT_EQ(dimmer.GetPropertyValue("Speed"), "2");
}
