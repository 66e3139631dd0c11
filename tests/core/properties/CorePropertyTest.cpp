/*
 * Checks single CCoreProperty objects that belong to no collection: type names, defaults, copying,
 * options, flags and conversion between typed values and text. The value is held as text, which
 * typed setters write and typed getters parse, so the tests go in by one form and come out by the
 * other. One test switches the process-wide locale and restores it before checking its results.
 */
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <locale>
#include <string>

#include <gtest/gtest.h>

#include <Core/Base.h>
#include <Core/CoreProperty.h>

using Core::CCoreProperty;

namespace
{

// Written out independently of the library's table: names and numbers are
// stored in project files.
const char* const expectedTypeNames[] = {
    "CPT_NONE", "CPT_BOOL", "CPT_INT", "CPT_FLOAT", "CPT_DOUBLE", "CPT_STRING", "CPT_COLOUR",
    "CPT_UNSINGNEDINT", "CPT_LONG", "CPT_UNSIGNEDLONG",
    "CPT_MATERIAL", "CPT_TEXTURE", "CPT_IMAGE", "CPT_SHADER", "CPT_SHADERPROGRAM", "CPT_CAMERA", "CPT_LIGHT",
    "CPT_NODE", "CPT_SKELETON", "CPT_BILLBOARD",
    "CPT_BILLBOARDSET", "CPT_BILLBOARDCHAIN", "CPT_BILLBOARDCHAINELEMENT", "CPT_RIBBONTRAIL", "CPT_ENTITY",
    "CPT_GPUPROGRAM", "CPT_MANUALOBJECT", "CPT_COMPOSITOR", "CPT_FONT", "CPT_OVERLAY",
    "CPT_OVELAYELEMENT", "CPT_OVERLAYPANEL", "CPT_OVERLAYELEMENT", "CPT_OVERLAYTEXTAREA", "CPT_ANIMATION",
    "CPT_ANIMATION_COLLECTION", "CPT_ANIMATION_STATE", "CPT_PAGEDGEOMETRY", "CPT_BONE", "CPT_MESH",
    "CPT_PARTICLESYSTEM", "CPT_PARTICLEAFFECTOR", "CPT_PARTICLEEMITTER", "CPT_PARTICLETEMPLATE", "CPT_PASS",
    "CPT_TECHNIQUE", "CPT_VIEWPORT", "CPT_TEXTUREUNIT", "CPT_PATH", "CPT_PATHFLOW",
    "CPT_PLANE", "CPT_RENDERABLELINE", "CPT_RENDERTEXTURE", "CPT_RENDERWINDOW", "CPT_STATICGEOMETRY",
    "CPT_SUBENTITY", "CPT_TAGPOINT", "CPT_TERRAIN", "CPT_TERRAINBRUSH", "CPT_TERRAINDESCRIPTION",
    "CPT_TERRAINSPLATTING", "CPT_TRIGGEREDAREA", "CPT_VEHICLEENGINE", "CPT_VEHICLEWHEEL", "CPT_BODY",
    "CPT_GEOMETRY", "CPT_WORLD", "CPT_PHYSICSMATERIAL", "CPT_SPACE", "CPT_JOINT",
    "CPT_RAY", "CPT_TRIGGER", "CPT_FORCE", "CPT_VEHICLE", "CPT_RAGDOLL", "CPT_SOUNDSOURCE", "CPT_SOUNDBUFFER",
    "CPT_SOUNDRESOURCE", "CPT_SOUNDSTREAM", "CPT_SOUNDFILTER",
    "CPT_SOUNDEFFECT", "CPT_SOUNFFILTERSLOT", "CPT_GRAPH", "CPT_GRAPHNODE", "CPT_GRAPHSEGMENT", "CPT_BASE"};

// A name's position in the array serves as its type number in the tests below, so order matters as
// much as count: swapping two names keeps 86 entries but breaks their pairing.
static_assert(sizeof(expectedTypeNames) / sizeof(expectedTypeNames[0]) == 86, "86 property types");
// Checked at compile time, so renumbering one of these enumerators stops the build before a test
// runs.
static_assert(CCoreProperty::CPT_UNSINGNEDINT == 7 && CCoreProperty::CPT_COLOUR == 6 &&
                  CCoreProperty::CPT_GEOMETRY == 65 && CCoreProperty::CPT_GRAPHSEGMENT == 84 &&
                  Core::CPT_BASE == 85,
              "enumerators carry the stored numbers");

// Compares bytes because == treats 0.0f and -0.0f as equal and would let a lost sign pass. T must
// have no padding bytes, which holds for float and double.
template <class T>
bool SameBits(T a, T b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}

TEST(CoreProperty, TypeTableBothWays)
{
    for (int number = 0; number < 86; ++number)
    {
        const auto type = static_cast<CCoreProperty::COREPROPERTY_TYPE>(number);
        EXPECT_EQ(CCoreProperty::GetStringFromType(type), expectedTypeNames[number]);
        EXPECT_EQ(CCoreProperty::GetTypeFromString(expectedTypeNames[number]), type);
    }
}

TEST(CoreProperty, UnknownTypesAndNames)
{
    // The lookup is exact: other case, a blank at either end or an extra character gives CPT_NONE,
    // and so does "CPT_UNSIGNEDINT", because the table spells it CPT_UNSINGNEDINT. CPT_NONE is
    // also a real entry, so the result alone does not tell an unknown name from that one.
    for (const char* text : {"CPT_UNSIGNEDINT", "cpt_bool", " CPT_BOOL", "CPT_BOOL ", "", "CPT_NONE2"})
        EXPECT_EQ(CCoreProperty::GetTypeFromString(text), Core::CPT_NONE) << '"' << text << '"';
    // The last entry is 85, so 86 is the first number past the table and -1 the last one before
    // it.
    for (int number : {86, -1, 1000})
        EXPECT_EQ(CCoreProperty::GetStringFromType(static_cast<CCoreProperty::COREPROPERTY_TYPE>(number)),
                  "CPT_NONE")
            << number;
}

TEST(CoreProperty, NewPropertyDefaults)
{
    CCoreProperty p("Speed", nullptr, 3);
    EXPECT_EQ(p.GetName(), "Speed");
    EXPECT_EQ(p.GetIndex(), 3);
    EXPECT_EQ(p.GetCollectionParent(), nullptr);
    EXPECT_EQ(p.GetValue(), "");
    // Visible and serializable start out true while the other switches start false, so hiding a
    // property or keeping it out of a save takes an explicit call.
    EXPECT_TRUE(p.GetVisible());
    EXPECT_FALSE(p.GetReadonly());
    EXPECT_FALSE(p.GetLinked());
    EXPECT_FALSE(p.GetDestroyable());
    EXPECT_EQ(p.GetType(), Core::CPT_NONE);
    EXPECT_EQ(p.GetOptionsSize(), 0);
    EXPECT_EQ(p.GetDefaultOptionIndex(), 0);
    EXPECT_EQ(p.GetFlags(), 0u);
    EXPECT_EQ(p.GetDescription(), "");
    EXPECT_TRUE(p.IsSerializable());
    EXPECT_EQ(p.GetValueAsBase(), nullptr);
}

TEST(CoreProperty, CopyHasItsOwnOptions)
{
    // Each setting gets a value that differs from its default, so a member left out of the copy
    // shows up as a default instead of passing by chance.
    CCoreProperty p("Mode", nullptr, 1);
    p.SetValue("Fast");
    p.SetType(Core::CPT_STRING);
    p.SetReadonly(true);
    p.SetLinked(true);
    p.SetVisible(false);
    p.SetDestroyable(true);
    p.SetDescription("how it runs");
    p.SetFlags(0x1);
    p.SetSerializable(false);
    p.AddOption("Slow");
    p.AddOption("Fast");
    p.SetDefaultOptionIndex(1);

    CCoreProperty copy(p);
    copy.AddOption("Faster");
    copy.SetName("Other");   // a copy belongs to no collection: renaming it touches nothing

    EXPECT_EQ(p.GetOptionsSize(), 2);
    EXPECT_EQ(copy.GetOptionsSize(), 3);
    EXPECT_EQ(copy.GetOption(1), "Fast");
    EXPECT_EQ(copy.GetValue(), "Fast");
    EXPECT_EQ(copy.GetType(), Core::CPT_STRING);
    EXPECT_TRUE(copy.GetReadonly());
    EXPECT_TRUE(copy.GetLinked());
    EXPECT_FALSE(copy.GetVisible());
    EXPECT_TRUE(copy.GetDestroyable());
    EXPECT_EQ(copy.GetDescription(), "how it runs");
    EXPECT_EQ(copy.GetDefaultOptionIndex(), 1);
    EXPECT_TRUE(copy.HasFlags(0x1));
    EXPECT_FALSE(copy.IsSerializable());
    EXPECT_EQ(copy.GetIndex(), 1);

    // Assignment has to replace the name and options of a property that already exists. The count
    // is 2 because "Faster" went into the other copy and not into p.
    CCoreProperty assigned("x", nullptr, 0);
    assigned = p;
    EXPECT_EQ(assigned.GetName(), "Mode");
    EXPECT_EQ(assigned.GetOptionsSize(), 2);
}

TEST(CoreProperty, OptionsAndFlags)
{
    CCoreProperty p("Quality", nullptr, 0);
    p.AddOption("Low");
    p.AddOption("High");
    EXPECT_EQ(p.GetOption(0), "Low");
    EXPECT_EQ(p.GetOption(1), "High");
    // Two options have indexes 0 and 1. An index outside that range gives an empty text rather
    // than an error, so it looks the same as an option whose text is empty.
    EXPECT_EQ(p.GetOption(2), "");
    EXPECT_EQ(p.GetOption(-1), "");
    p.ReleaseOptions();
    EXPECT_EQ(p.GetOptionsSize(), 0);

    // HasFlags asks for all the given bits together. 0x5 is binary 101, so 0x4 matches, 0x3 (011)
    // fails for want of the middle bit, and 0 matches because it asks for nothing.
    p.SetFlags(0x5);
    EXPECT_TRUE(p.HasFlags(0));
    EXPECT_TRUE(p.HasFlags(0x4));
    EXPECT_FALSE(p.HasFlags(0x3));
    // Adding 0x2 turns 101 into 111, and removing 0x4 leaves 011, which is 0x3.
    p.AddFlags(0x2);
    p.RemoveFlags(0x4);
    EXPECT_EQ(p.GetFlags(), 0x3u);
}

TEST(CoreProperty, OnlyExactTrueReadsTrue)
{
    CCoreProperty p("Flag", nullptr, 0);
    p.SetValueAsBool(true);
    EXPECT_EQ(p.GetValue(), "True");
    EXPECT_TRUE(p.GetValueAsBool());
    p.SetValueAsBool(false);
    EXPECT_EQ(p.GetValue(), "False");
    for (const char* text : {"true", "TRUE", "True ", " True", "1", "yes", ""})
    {
        p.SetValue(text);
        EXPECT_FALSE(p.GetValueAsBool()) << '"' << text << '"';
    }
}

TEST(CoreProperty, NumbersRoundTripExactly)
{
    CCoreProperty p("Value", nullptr, 0);
    // Covers a value near the largest float, the smallest subnormal and negative zero. 16777217 is
    // 2^24 + 1, which a float cannot hold, so f is already a neighbouring value when its round
    // trip starts.
    for (float f : {0.1f, -2.5f, 1e-30f, 3.40282347e38f, 123456.789f, std::numeric_limits<float>::denorm_min(),
                    -0.0f, 16777217.0f})
    {
        p.SetValueAsFloat(f);
        EXPECT_TRUE(SameBits(p.GetValueAsFloat(), f)) << p.GetValue();
    }
    for (double d : {0.1, 1.0 / 3.0, -1e308, 5e-324, 2.718281828459045})
    {
        p.SetValueAsDouble(d);
        EXPECT_TRUE(SameBits(p.GetValueAsDouble(), d)) << p.GetValue();
    }
    p.SetValueAsFloat(0.1f);
    EXPECT_EQ(p.GetValue(), "0.1");   // the shortest form, not 0.100000001

    // The minimum matters because its positive counterpart does not fit an int, so a conversion
    // that handles the sign apart from the digits can overflow on it.
    for (int i : {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
    {
        p.SetValueAsInt(i);
        EXPECT_EQ(p.GetValueAsInt(), i);
        EXPECT_EQ(p.GetValue(), std::to_string(i));
    }
    p.SetValueAsUnsignedInt(std::numeric_limits<unsigned int>::max());
    EXPECT_EQ(p.GetValue(), "4294967295");
    EXPECT_EQ(p.GetValueAsUnsignedInt(), std::numeric_limits<unsigned int>::max());
    // The width of long differs between platforms, so the round trip is checked but no fixed text.
    p.SetValueAsLong(std::numeric_limits<long>::min());
    EXPECT_EQ(p.GetValueAsLong(), std::numeric_limits<long>::min());
    p.SetValueAsUnsignedLong(std::numeric_limits<unsigned long>::max());
    EXPECT_EQ(p.GetValueAsUnsignedLong(), std::numeric_limits<unsigned long>::max());
}

TEST(CoreProperty, TextsThatAreNotPlainNumbers)
{
    // Parsing takes the longest leading number and ignores the rest, and gives 0 where there is
    // none. "1e3" is 1 as an int, since an exponent is no part of an integer, but 1000 as a
    // double. A leading blank or plus sign is accepted, "+-2" is not. An int out of range stops at
    // the nearest limit, so "99999999999" reads as the maximum.
    const struct
    {
        const char* text;
        int asInt;
        double asDouble;
    } cases[] = {
        {"", 0, 0.0},          {"abc", 0, 0.0},          {"12abc", 12, 12.0},   {"3.9", 3, 3.9},
        {" 7", 7, 7.0},        {"+5", 5, 5.0},           {"-3", -3, -3.0},      {"1e3", 1, 1000.0},
        {"1,5", 1, 1.0},       {",5", 0, 0.0},           {"+-2", 0, 0.0},       {"2.5kg", 2, 2.5},
        {"99999999999", std::numeric_limits<int>::max(), 99999999999.0},
        {"-99999999999", std::numeric_limits<int>::min(), -99999999999.0},
    };
    CCoreProperty p("Value", nullptr, 0);
    for (const auto& c : cases)
    {
        p.SetValue(c.text);
        EXPECT_EQ(p.GetValueAsInt(), c.asInt) << '"' << c.text << '"';
        EXPECT_EQ(p.GetValueAsDouble(), c.asDouble) << '"' << c.text << '"';
        EXPECT_EQ(p.GetValueAsFloat(), static_cast<float>(c.asDouble)) << '"' << c.text << '"';
    }
    p.SetValue("1e60");   // beyond a float, within a double
    // Overflow depends on the type: the int cases above stop at a limit, while a float becomes
    // infinite.
    EXPECT_TRUE(std::isinf(p.GetValueAsFloat()));
}

TEST(CoreProperty, NumberTextsIgnoreTheProcessLocale)
{
    // Installed locales and their spelling differ by system, so several names are tried. A failed
    // setlocale returns null and leaves the current locale as it was.
    const char* chosen = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"})
        if (std::setlocale(LC_ALL, name) != nullptr)
        {
            chosen = name;
            break;
        }
    if (chosen == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    // Sets the C++ global locale as well, because streams take that one when they are constructed,
    // while the printf and strtod families follow the C locale.
    const std::locale previous = std::locale::global(std::locale(chosen));
    // Without a decimal comma in force, the results below would prove nothing about the locale.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    CCoreProperty p("Value", nullptr, 0);
    p.SetValueAsFloat(1.5f);
    const std::string floatText = p.GetValue();
    p.SetValueAsDouble(-0.25);
    const std::string doubleText = p.GetValue();
    p.SetValueAsInt(1234567);
    const std::string intText = p.GetValue();
    p.SetValue("2.75");
    const float parsed = p.GetValueAsFloat();
    p.SetValue("3,5");
    const double commaParsed = p.GetValueAsDouble();

    // Results were collected first so that the locale is back before the checks print anything and
    // before later tests run.
    std::locale::global(previous);
    std::setlocale(LC_ALL, "C");

    EXPECT_EQ(floatText, "1.5");
    EXPECT_EQ(doubleText, "-0.25");
    EXPECT_EQ(intText, "1234567");
    EXPECT_EQ(parsed, 2.75f);
    // The comma ends the number even where the locale uses it as the decimal sign, so "3,5" reads
    // as 3.
    EXPECT_EQ(commaParsed, 3.0);
}

TEST(CoreProperty, BaseObjectValueKeepsTheObjectAndShowsItsName)
{
    Core::CBase object;
    object.SetName("Crate");
    CCoreProperty p("Target", nullptr, 0);
    // The property holds the address and not a copy, so object has to outlive its use through
    // GetValueAsBase.
    p.SetValueAsBase(&object);
    EXPECT_EQ(p.GetValueAsBase(), &object);
    EXPECT_EQ(p.GetValue(), "Crate");

    p.SetValue("Barrel");   // the text no longer names the object: forget it
    EXPECT_EQ(p.GetValueAsBase(), nullptr);

    // Null is a valid argument and leaves an empty text behind.
    p.SetValueAsBase(nullptr);
    EXPECT_EQ(p.GetValue(), "");
}
