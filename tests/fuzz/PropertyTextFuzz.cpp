// The readers of a row's text: the integer, floating-point and boolean
// readers every property goes through, and the guards on finite numbers and
// counts. Beyond not crashing, each input is checked against what the
// readers promise: integers read as the C library reads them, saturated;
// a guard hands back only what it accepts, or refuses.

#include <Core/CoreException.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace
{

namespace Text = Core::PropertyText;
namespace Guard = Core::ValueGuard;

/// A broken promise is a finding: stop as a crash does.
void Expect(bool condition)
{
    if (!condition)
        std::abort();
}

/// The integer readers against strtoll, whose saturation they share.
void CheckIntegers(const std::string& text)
{
    const long long wide = Text::ToInteger<long long>(text);
    errno = 0;
    const long long reference = std::strtoll(text.c_str(), nullptr, 10);
    // strtoll stops at an embedded NUL, as the reader stops at any non-digit.
    Expect(wide == reference);
    const int narrow = Text::ToInteger<int>(text);
    const long long clamped = std::min<long long>(std::max<long long>(wide, std::numeric_limits<int>::min()),
                                                  std::numeric_limits<int>::max());
    Expect(narrow == clamped);
    const short tiny = Text::ToInteger<short>(text);
    Expect(tiny == std::min<long long>(std::max<long long>(wide, std::numeric_limits<short>::min()),
                                       std::numeric_limits<short>::max()));
    Text::ToInteger<unsigned int>(text);
    Text::ToInteger<std::uint64_t>(text);
}

template <class T>
void CheckFiniteText(const std::string& text, const Guard::SRange& range)
{
    try
    {
        const T value = Guard::FiniteText<T>(text, "Fuzz::FiniteText", range);
        Expect(std::isfinite(value) && range.Contains(static_cast<double>(value)));
        Expect(value == Text::ToFloating<T>(text));
    }
    catch (const Core::CCoreException& refused)
    {
        Expect(refused.GetErrorCode() == Core::CCoreException::E_INVALID_OPERATION);
    }
}

void CheckCountText(const std::string& text, long long high, long long low)
{
    try
    {
        const long long count = Guard::CountText<long long>(text, high, "Fuzz::CountText", low);
        Expect(count >= low && count <= high);
        // Taken only whole: the same number the leading digits read.
        Expect(count == Text::ToInteger<long long>(text));
    }
    catch (const Core::CCoreException& refused)
    {
        Expect(refused.GetErrorCode() == Core::CCoreException::E_INVALID_OPERATION);
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckIntegers(text);
    Text::ToFloating<float>(text);
    Text::ToFloating<double>(text);
    Expect(Text::ToBool(text) == (text == "True"));
    CheckFiniteText<float>(text, Guard::AnyFinite());
    CheckFiniteText<float>(text, Guard::Positive());
    CheckFiniteText<double>(text, Guard::NotNegative());
    CheckFiniteText<float>(text, Guard::Between(-1.0, 1.0));
    CheckFiniteText<double>(text, Guard::Inside(0.0, 180.0));
    CheckCountText(text, 65535, 0);
    CheckCountText(text, std::numeric_limits<long long>::max(), std::numeric_limits<long long>::min());
    try
    {
        Guard::CheckQuaternion(Text::ToFloating<double>(text), 0, 0, 0, "Fuzz::CheckQuaternion");
    }
    catch (const Core::CCoreException&)
    {
    }
    return 0;
}
