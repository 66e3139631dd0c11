#ifndef CORE_VALUEGUARD_H
#define CORE_VALUEGUARD_H

// The one check every number from outside input passes before it reaches a
// library: project and scene files, scripts and editors all set values
// through property rows and API operations, and the libraries behind them
// (Ogre, ODE, CEGUI) assert, divide by zero or allocate without limit on a
// value they cannot take. So a value is refused here, with the same
// CCoreException any bad value gets (the caller's failure line, nothing
// changed):
//   - a number that is not finite ("nan", "inf", or 1e308 read into a float);
//   - a number outside the range the library takes (FovY in (0, 180));
//   - a count or size above the bound chosen for it.
//
// Reading a row's text:
//   const float bias = Core::ValueGuard::FiniteText<float>(text, "TorvaneApi::CCamera::Lod_bias",
//                                                          Core::ValueGuard::Positive());
// Checking an operation's argument:
//   Core::ValueGuard::CheckFinite(scale.x, "TorvaneApi::CNode::SetScale");
//   const int count = Core::ValueGuard::CheckCount(text, 64, "TorvaneApi::CGraphicsAPIInterface::Texture_count");
//
// Floating-point text that is no number at all keeps reading as 0, as it
// always has (old files rely on it); only numbers a library cannot take are
// refused. Integer text must be one whole integer ("12", " -3 "): "12abc",
// "1.5" or "1e308" are refused rather than read as the digits they start with.
//
// A refusal is a CValueRefusal: a CCoreException that also says, in words
// that follow the refused text, why ("is not a finite number"), so that a
// reader of a file can name the file, the row and the value beside it.

#include <Core/CoreException.h>
#include <Core/PropertyText.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

namespace Core
{
namespace ValueGuard
{

/// The source every refusal of the guard names.
constexpr const char* kValueGuardSource = "ValueGuard";

/// The values a number may take: from low to high, each end included or
/// excluded. The default takes every finite number.
struct SRange
{
    double low = -HUGE_VAL;    ///< the smallest value (-HUGE_VAL: no lower end)
    double high = HUGE_VAL;    ///< the largest value (HUGE_VAL: no upper end)
    bool lowIncluded = true;   ///< whether low itself is taken
    bool highIncluded = true;  ///< whether high itself is taken

    /// True when value lies inside (value is finite).
    bool Contains(double value) const
    {
        const bool aboveLow = lowIncluded ? value >= low : value > low;
        const bool belowHigh = highIncluded ? value <= high : value < high;
        return aboveLow && belowHigh;
    }
};

/// Every finite number.
inline SRange AnyFinite() { return SRange(); }
/// Numbers above zero (a LOD bias, an aspect ratio, a scale factor of a size).
inline SRange Positive() { return SRange{0.0, HUGE_VAL, false, true}; }
/// Zero and numbers above it (a distance, a radius, a mass of a static body).
inline SRange NotNegative() { return SRange{0.0, HUGE_VAL, true, true}; }
/// Numbers from low to high, both ends included.
inline SRange Between(double low, double high) { return SRange{low, high, true, true}; }
/// Numbers strictly between low and high (a field of view in degrees: 0, 180).
inline SRange Inside(double low, double high) { return SRange{low, high, false, false}; }

/// Short text of a number for a refusal ("nan", "inf", "1e+308", "200").
inline std::string NumberText(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%g", value);
    return buffer;
}

/// The function a refusal names, given as text or as a callable that makes
/// the text. Hot paths (a node moved every frame) pass a callable, so that
/// the name is built only when a value is refused, never per call.
inline const std::string& FunctionText(const std::string& name) { return name; }
inline std::string FunctionText(const char* name) { return name; }
template <class F, class = decltype(std::declval<const F&>()())>
std::string FunctionText(const F& makeName)
{
    return makeName();
}

/// The guard's refusal: E_INVALID_OPERATION naming the function, with the
/// reason in words that follow the refused text. Caught as CCoreException
/// like any failure; callers that know where the text came from catch it
/// as itself for the reason.
class CValueRefusal : public CCoreException
{
public:
    /// A refusal of `function` described by `description`; `reason` follows
    /// the refused text ("is not a whole number"), and when empty says the
    /// description instead.
    CValueRefusal(const std::string& theDescription, const std::string& function, std::string theReason, int theLine)
        : CCoreException(E_INVALID_OPERATION, theDescription, function, kValueGuardSource, theLine),
          reason(theReason.empty() ? "is refused (" + theDescription + ")" : std::move(theReason))
    {
    }

    /// Why the text was refused, as words that follow it:
    /// "'nan' is not a finite number".
    const std::string& GetReason() const { return reason; }

private:
    std::string reason;
};

/// Throws the guard's refusal: E_INVALID_OPERATION naming `function`;
/// `reason` as CValueRefusal takes it.
[[noreturn]] inline void Refuse(const std::string& description, const std::string& function,
                                const std::string& reason = std::string())
{
    throw CValueRefusal(description, function, reason, __LINE__);
}

/// The same, for a function given any way FunctionText takes.
template <class F>
[[noreturn]] void RefuseNamed(const std::string& description, const F& function,
                              const std::string& reason = std::string())
{
    Refuse(description, FunctionText(function), reason);
}

/// The text of a range for a refusal ("from 0 to 180, both excluded").
inline std::string RangeText(const SRange& range)
{
    std::string text;
    if (range.low != -HUGE_VAL)
        text += std::string(range.lowIncluded ? "at least " : "above ") + NumberText(range.low);
    if (range.high != HUGE_VAL)
    {
        if (!text.empty())
            text += " and ";
        text += std::string(range.highIncluded ? "at most " : "below ") + NumberText(range.high);
    }
    return text.empty() ? std::string("finite") : text;
}

/// Value itself when it is finite and inside range; otherwise refused,
/// naming `function`.
template <class F>
[[noreturn, gnu::noinline, gnu::cold]] void RefuseNumber(double value, const SRange& range, const F& function)
{
    if (!std::isfinite(value))
        RefuseNamed("Not a finite number: " + NumberText(value), function, "is not a finite number");
    const std::string bounds = "(must be " + RangeText(range) + ")";
    RefuseNamed("Out of range: " + NumberText(value) + " " + bounds, function, "is out of range " + bounds);
}

// The check itself stays inline and the refusal out of line: nodes and
// bodies pass every move through here, many times a frame.
template <class T, class F>
inline T CheckFinite(T value, const F& function, const SRange& range = SRange())
{
    static_assert(std::is_arithmetic<T>::value, "numbers only");
    const double wide = static_cast<double>(value);
    if (__builtin_expect(!std::isfinite(wide) || !range.Contains(wide), 0))
        RefuseNumber(wide, range, function);
    return value;
}

/// True when the number text starts with has a negative exponent: out of
/// range, it was too small for a double, not too large.
inline bool TooSmall(const std::string& text)
{
    const std::string::size_type exponent = text.find_first_of("eE");
    return exponent != std::string::npos && exponent + 1 < text.size() && text[exponent + 1] == '-';
}

/// The number text starts with (as PropertyText::ToFloating reads it), when
/// finite and inside range; otherwise refused, naming `function`.
template <class T, class F>
T FiniteText(const std::string& text, const F& function, const SRange& range = SRange())
{
    // A number beyond a double ("1e400") reads as 0 and is refused here; one
    // too small for a double ("1e-400") reads as the 0 it nearly is.
    bool outOfRange = false;
    const T value = PropertyText::ToFloating<T>(text, outOfRange);
    if (outOfRange && value == 0 && !TooSmall(text))
        RefuseNamed("Not a finite number: " + text, function, "is not a finite number");
    return CheckFinite(value, function, range);
}

/// Refuses integer text that is not one whole integer, naming the text.
template <class F>
[[noreturn, gnu::noinline, gnu::cold]] void RefuseNotWhole(const std::string& text, const F& function)
{
    RefuseNamed("Not a whole number: '" + text + "'", function, "is not a whole number");
}

/// Refuses the integer `shown` as outside the range from `low` to `high`.
template <class F>
[[noreturn, gnu::noinline, gnu::cold]] void RefuseCount(const std::string& shown, const std::string& low,
                                                         const std::string& high, const F& function)
{
    const std::string bounds = "(must be from " + low + " to " + high + ")";
    RefuseNamed("Out of range: " + shown + " " + bounds, function, "is out of range " + bounds);
}

/// A count or size in [low, high] from an integer value; otherwise refused,
/// naming `function`. Counts that make a library allocate pass here with a
/// documented bound.
template <class T, class F>
T CheckCount(T value, long long high, const F& function, long long low = 0)
{
    static_assert(std::is_integral<T>::value, "integer counts only");
    const long long wide = static_cast<long long>(value);
    if ((std::is_unsigned<T>::value && static_cast<unsigned long long>(value) > static_cast<unsigned long long>(high)) ||
        wide < low || wide > high)
        RefuseCount(PropertyText::FromNumber(value), std::to_string(low), std::to_string(high), function);
    return value;
}

/// The integer `text` holds as a whole (PropertyText::ReadWhole, a fraction
/// of zeros taken with `zeroFraction`) when T holds it; otherwise refused,
/// naming `function`: "12abc", "1.5", "1e308" and "" are no integer,
/// "99999999999999999999" none of T's.
template <class T, class F>
T IntegerText(const std::string& text, const F& function, bool zeroFraction = false)
{
    T value = 0;
    switch (PropertyText::ReadWhole(text, value, zeroFraction))
    {
    case PropertyText::EWholeText::Whole:
        return value;
    case PropertyText::EWholeText::NotWhole:
        RefuseNotWhole(text, function);
    case PropertyText::EWholeText::OutOfRange:
        break;
    }
    RefuseCount(text, PropertyText::FromNumber(std::numeric_limits<T>::min()),
                PropertyText::FromNumber(std::numeric_limits<T>::max()), function);
}

/// The integer `text` holds as a whole (a fraction of zeros taken with
/// `zeroFraction`), when in [low, high]; otherwise refused, naming `function`
/// and the text. Read wide, so that "-1" or "99999999999" cannot wrap into
/// the range.
template <class T, class F>
T CountText(const std::string& text, long long high, const F& function, long long low = 0, bool zeroFraction = false)
{
    long long wide = 0;
    switch (PropertyText::ReadWhole(text, wide, zeroFraction))
    {
    case PropertyText::EWholeText::Whole:
        break;
    case PropertyText::EWholeText::NotWhole:
        RefuseNotWhole(text, function);
    case PropertyText::EWholeText::OutOfRange:
        RefuseCount(text, std::to_string(low), std::to_string(high), function);
    }
    CheckCount(wide, high, function, low);
    return static_cast<T>(wide);
}

/// Refuses a rotation Ogre cannot normalise: any part not finite, or all
/// four zero.
template <class F>
void CheckQuaternion(double w, double x, double y, double z, const F& function)
{
    CheckFinite(w, function);
    CheckFinite(x, function);
    CheckFinite(y, function);
    CheckFinite(z, function);
    if (w == 0 && x == 0 && y == 0 && z == 0)
        RefuseNamed("A zero quaternion is no rotation", function, "is no rotation (all four parts zero)");
}

}
}

#endif
