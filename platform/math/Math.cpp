#include <TorvaneMath/Math.h>

#include <cmath>
#include <vector>

namespace TorvaneMath
{

namespace
{

/// Sine and tangent sampled at equal steps over one turn. Built once and
/// never changed afterwards, so any thread may read them without a lock.
struct TrigTables
{
    int size;
    float factor;               ///< table entries per radian
    std::vector<float> sine;
    std::vector<float> tangent;

    explicit TrigTables(unsigned int entries)
        : size(entries > 0 ? static_cast<int>(entries) : 1),
          factor(static_cast<float>(size) / TWO_PI),
          sine(static_cast<size_t>(size)),
          tangent(static_cast<size_t>(size))
    {
        for (int i = 0; i < size; ++i)
        {
            const float angle = TWO_PI * static_cast<float>(i) / static_cast<float>(size);
            sine[i] = std::sin(angle);
            tangent[i] = std::tan(angle);
        }
    }

    /// Table index of an angle in radians, wrapped into one turn. A negative
    /// angle counts back from the end of the table.
    int Index(float radians) const
    {
        // Out of the integer range (and for NaN) the plain conversion is
        // undefined: wrap such angles into one turn first.
        if (!(std::fabs(radians * factor) < 2147483520.0f))
            radians = std::isfinite(radians) ? std::fmod(radians, TWO_PI) : 0.0f;
        if (radians >= 0.0f)
            return static_cast<int>(radians * factor) % size;
        return size - (static_cast<int>(-radians * factor) % size) - 1;
    }
};

/// The default table size: a look-up before any CMath exists uses it.
const unsigned int kDefaultTableSize = 4096;

/// The tables exist from first use, so a table look-up never meets a missing
/// table even when nobody constructed a CMath. The first use fixes the size:
/// rebuilding them later would change them under threads reading them.
const TrigTables& Tables(unsigned int entries = kDefaultTableSize)
{
    static const TrigTables tables(entries);
    return tables;
}

}

CMath::CMath(unsigned int trigTableSize)
{
    Tables(trigTableSize);
}

CMath::~CMath()
{
    // The tables stay: static look-ups may still use them.
}

float CMath::Sign(float f)
{
    if (f > 0.0f)
        return 1.0f;
    if (f < 0.0f)
        return -1.0f;
    return 0.0f;
}

CRadian CMath::ACos(float f)
{
    if (-1.0f < f)
    {
        if (f < 1.0f)
            return CRadian(std::acos(f));
        return CRadian(0.0f);
    }
    return CRadian(PI);
}

float CMath::AngleUnitsToRadians(float units)
{
    return units * DEG_TO_RAD;
}

float CMath::RadiansToAngleUnits(float radians)
{
    return radians * RAD_TO_DEG;
}

float CMath::AngleUnitsToDegrees(float units)
{
    return units;
}

float CMath::DegreesToAngleUnits(float degrees)
{
    return degrees;
}

float CMath::SinTable(float f)
{
    const TrigTables& tables = Tables();
    return tables.sine[tables.Index(f)];
}

float CMath::TanTable(float f)
{
    const TrigTables& tables = Tables();
    return tables.tangent[tables.Index(f)];
}

}
