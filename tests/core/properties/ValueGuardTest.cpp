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

// One float text, the range it is read under, and whether the guard takes it. The table below is
// run through a single loop, so a new edge case needs just a new row.
struct SFloatCase
{
    const char* text;
    VG::SRange range;
    bool taken;
};

}

TEST(ValueGuard, FloatTextsOutsideWhatALibraryTakesAreRefused)
{
    // Limits are tested from both sides. Inside leaves out its ends, so "180" is refused under
    // Inside(0, 180) while Between(0, 180) takes it. Positive refuses "0", which NotNegative
    // takes.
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
        // A taken row is checked for not throwing; the number it reads is not compared here.
        if (c.taken)
        {
            EXPECT_NO_THROW(VG::FiniteText<float>(c.text, "F", c.range));
            continue;
        }
        try
        {
            // The second argument names the property and must come back unchanged as the
            // exception's source function. ADD_FAILURE is reached when nothing was thrown, and
            // being non-fatal it lets the remaining rows run.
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
    // The largest double is about 1.8e308, so 1e308 above still fits while 1e400 is refused for
    // this type too.
    EXPECT_THROW(VG::FiniteText<double>("1e400", "F"), Core::CCoreException);
}

TEST(ValueGuard, CountsAreBoundedWithoutWrapping)
{
    // The bound itself is allowed: 64 passes a limit of 64. The trailing argument in the next line
    // is the smallest count taken, and it is allowed as well.
    EXPECT_EQ(VG::CountText<int>("64", 64, "F"), 64);
    EXPECT_EQ(VG::CountText<unsigned short>("1", 64, "F", 1), 1);
    // Each text lies outside 1 to 64, and the large ones show that the check comes before
    // narrowing. 18446744073709551617 is 2^64 + 1, which would wrap to an acceptable 1 in 64 bits;
    // "-1" would become 65535 in an unsigned short.
    for (const char* text : {"65", "-1", "0", "99999999999", "18446744073709551617", "1000000"})
    {
        SCOPED_TRACE(text);
        EXPECT_THROW(VG::CountText<unsigned short>(text, 64, "F", 1), Core::CCoreException);
    }
    // The cast gives 2^64 - 1. Narrowed to an int before the comparison it would typically be -1
    // and slip under the limit of 64.
    EXPECT_THROW(VG::CheckCount(static_cast<unsigned long long>(-1), 64, "F"), Core::CCoreException);
    EXPECT_EQ(VG::CheckCount(static_cast<size_t>(3), 64, "F"), 3u);
}

TEST(ValueGuard, QuaternionsMustBeFiniteAndNotZero)
{
    // Unit length is not demanded: one component of -1e-20 is enough to count as non-zero. A
    // single NaN or infinite component refuses the whole quaternion, even beside a valid 1.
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
    // Agrees with the row's Initial("1"). The kept text and this field are separate stores, so
    // change both together.
    float level = 1.0f;
    float speed = 2.0f;

    static const Core::CPropertyTable& ClassProperties()
    {
        typedef Core::CPropertyTable T;
        // Built on the first call and shared by all CFader objects, so the accessors take the
        // object as a parameter instead of capturing one.
        static const Core::CPropertyTable table =
            Core::CPropertyTableBuilder<CFader>("CFader", ".\\Dimmer")
                .Kept("Level", Core::CPT_FLOAT, T::WRITABLE, "Light level", nullptr,
                      [](CFader& d, const std::string& text) {
                          // FiniteText throws before the assignment happens, so a refused text
                          // leaves the field as it was.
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
    // The value 0.5 was set first so that a refusal which fell back to the starting "1" would be
    // noticed. The field is checked as well as the text, because a kept row holds its text apart
    // from it.
    EXPECT_THROW(dimmer.SetPropertyValue("Level", "-2"), Core::CCoreException);
    EXPECT_EQ(dimmer.GetPropertyValue("Level"), "0.5");
    EXPECT_FLOAT_EQ(dimmer.level, 0.5f);

    EXPECT_THROW(dimmer.SetPropertyValue("Speed", "inf"), Core::CCoreException);
    // This row's text is made from the field by its getter, so reading "2" shows that speed itself
    // did not change.
    EXPECT_EQ(dimmer.GetPropertyValue("Speed"), "2");
}

namespace
{

/// How an integer text reads: taken as `value`, or refused with `reason`.
struct SWholeIntegerCase
{
    const char* text;
    bool taken;
    // Compared for taken rows; refused rows compare the reason instead.
    long long value;
    const char* reason;
};

const char* const kNotWhole = "is not a whole number";
// The limits in this text are the -10 and 99999999999 passed to CountText below; changing either
// bound means changing the text too.
const char* const kOutOfRange = "is out of range (must be from -10 to 99999999999)";

}

TEST(ValueGuard, IntegerTextsMustBeWhole)
{
    // Form and range are told apart by the reason. "-11" is well formed but one below the minimum,
    // so it is out of range, and so is a number too long for a long long; "12abc" is not whole,
    // though its leading digits would fit.
    const SWholeIntegerCase cases[] = {
        {"12", true, 12, ""},
        {" 12 ", true, 12, ""},
        {"\t+7\n", true, 7, ""},
        {"-3", true, -3, ""},
        {"-10", true, -10, ""},
        {"99999999999", true, 99999999999LL, ""},
        {"1e308", false, 0, kNotWhole},   // read as its leading digits it was 1
        {"1.5", false, 0, kNotWhole},
        {"45.000000", false, 0, kNotWhole},   // only where zero fractions are asked for
        {"12abc", false, 0, kNotWhole},
        {"12 3", false, 0, kNotWhole},
        {"abc", false, 0, kNotWhole},
        {"", false, 0, kNotWhole},
        {"   ", false, 0, kNotWhole},
        {"0x10", false, 0, kNotWhole},
        {"--3", false, 0, kNotWhole},
        {"- 3", false, 0, kNotWhole},
        {"-11", false, 0, kOutOfRange},
        {"100000000000", false, 0, kOutOfRange},
        {"99999999999999999999", false, 0, kOutOfRange},   // beyond even a long long: no saturation
        {"-99999999999999999999", false, 0, kOutOfRange},
    };
    for (const SWholeIntegerCase& c : cases)
    {
        // The quotes make blank and empty texts visible in a failure message.
        SCOPED_TRACE(std::string("'") + c.text + "'");
        if (c.taken)
        {
            // The arguments run maximum, name, minimum, so the -10 at the end is the lower bound.
            EXPECT_EQ(VG::CountText<long long>(c.text, 99999999999LL, "F", -10), c.value);
            continue;
        }
        try
        {
            VG::CountText<long long>(c.text, 99999999999LL, "TorvaneApi::CCamera::FovY", -10);
            ADD_FAILURE() << "taken";
        }
        catch (const VG::CValueRefusal& e)
        {
            EXPECT_EQ(e.GetErrorCode(), Core::E_INVALID_OPERATION);
            EXPECT_EQ(e.GetSourceFunction(), "TorvaneApi::CCamera::FovY");
            EXPECT_NE(e.GetDescription().find(c.text), std::string::npos) << e.GetDescription();
            EXPECT_EQ(e.GetReason(), c.reason);
        }
    }
    // The type's own range bounds a read into it; a fraction of zeros is
    // taken only when asked for.
    EXPECT_EQ(VG::IntegerText<int>("-2147483648", "F"), -2147483647 - 1);
    // One above the largest int. The smallest, just before, is written as a subtraction because
    // 2147483648 does not fit an int literal.
    EXPECT_THROW(VG::IntegerText<int>("2147483648", "F"), VG::CValueRefusal);
    EXPECT_THROW(VG::IntegerText<unsigned int>("-1", "F"), VG::CValueRefusal);
    // A minus sign alone does not refuse an unsigned read; the value does, so "-0" passes where
    // "-1" fails.
    EXPECT_EQ(VG::IntegerText<unsigned int>("-0", "F"), 0u);
    EXPECT_EQ(VG::IntegerText<int>("45.000000", "F", true), 45);
    // Even with zero fractions allowed, the point must be followed by zeros: "45." and "45.5" are
    // refused while "45.000000" reads 45.
    EXPECT_THROW(VG::IntegerText<int>("45.", "F", true), VG::CValueRefusal);
    EXPECT_THROW(VG::IntegerText<int>("45.5", "F", true), VG::CValueRefusal);
    EXPECT_EQ(VG::CountText<int>("45.000000", 179, "F", 1, true), 45);
}

namespace
{

/// Integer fields behind rows: signed and unsigned.
class CIntegerRows : public Core::CPropertiesCollection
{
public:
    int steps = 3;
    unsigned int mask = 1;

    static const Core::CPropertyTable& ClassProperties()
    {
        typedef Core::CPropertyTable T;
        static const Core::CPropertyTable table =
            Core::CPropertyTableBuilder<CIntegerRows>("CIntegerRows", ".\\IntegerRows")
                .Field("Steps", Core::CPT_INT, T::WRITABLE, "Steps", &CIntegerRows::steps)
                .Field("Mask", Core::CPT_UNSINGNEDINT, T::WRITABLE, "A mask", &CIntegerRows::mask)
                .Build();
        return table;
    }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

struct SIntegerRowCase
{
    const char* row;
    const char* text;
    // For taken rows this is the text read back, which may differ from the text written: " -4 "
    // comes back as "-4".
    const char* kept;   ///< the row's text afterwards; null: refused, unchanged
};

}

TEST(ValueGuard, IntegerRowsRefuseAPartialInteger)
{
    const SIntegerRowCase cases[] = {
        {"Steps", "12", "12"},
        {"Steps", " -4 ", "-4"},
        {"Steps", "", "0"},   // an unset row's text reads 0, as it always has
        {"Steps", "12abc", nullptr},
        {"Steps", "1e308", nullptr},
        {"Steps", "1.5", nullptr},
        {"Steps", "abc", nullptr},
        {"Steps", "99999999999", nullptr},   // beyond an int: not saturated
        {"Mask", "4294967295", "4294967295"},
        {"Mask", "-1", nullptr},   // not wrapped
    };
    for (const SIntegerRowCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.row) + " '" + c.text + "'");
        // A fresh object per case keeps an earlier write from affecting the next; a refused row
        // must still show its starting 3 or 1.
        CIntegerRows counter;
        const std::string before = counter.GetPropertyValue(c.row);
        if (c.kept != nullptr)
        {
            EXPECT_NO_THROW(counter.SetPropertyValue(c.row, c.text));
            EXPECT_EQ(counter.GetPropertyValue(c.row), c.kept);
            continue;
        }
        try
        {
            counter.SetPropertyValue(c.row, c.text);
            ADD_FAILURE() << "taken";
        }
        catch (const VG::CValueRefusal& e)
        {
            // The rows here pass no name of their own; the expected one joins the class name given
            // to the table builder and the row's name, as in "CIntegerRows::Steps".
            EXPECT_EQ(e.GetSourceFunction(), std::string("CIntegerRows::") + c.row);
        }
        EXPECT_EQ(counter.GetPropertyValue(c.row), before);
    }
}
