#include "physics/api/PhysicsApiCommon.h"

#include <Core/ApiError.h>
#include <Core/PropertyText.h>
#include <TorvaneApi/Graphics.h>

#include <cstdio>

namespace Kinetar
{
namespace Api
{

void ThrowPropertyNotFound(const std::string& function, int line)
{
    Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Property not found", function, kApiSourceFile, line);
}

CGraphicsSection::CGraphicsSection(TorvaneApi::IGraphicsInterface* theGraphics) : graphics(theGraphics)
{
    if (theGraphics != nullptr)
        theGraphics->EnterContext();
}

CGraphicsSection::~CGraphicsSection()
{
    if (graphics != nullptr)
        graphics->LeaveContext();
}

std::string FormatFloat(double value)
{
    // snprintf measures first: "%f" of a huge value needs hundreds of
    // characters. The engine never changes LC_NUMERIC, so '.' is the point.
    // 317 characters hold the largest double with six decimals.
    char buffer[400];
    const int size = std::snprintf(buffer, sizeof(buffer), "%f", value);
    return std::string(buffer, static_cast<size_t>(size));
}

std::string FormatInt(long long value) { return Core::PropertyText::FromNumber(value); }

std::string FormatBool(bool value) { return Core::PropertyText::FromBool(value); }

double ReadFloat(const std::string& text, const std::string& row, const Core::ValueGuard::SRange& range)
{
    // Read as the float the row stores: 1e300 fits a double, not ODE's dReal.
    return Core::ValueGuard::FiniteText<float>(text, row, range);
}

int ReadInt(const std::string& text) { return Core::PropertyText::ToInteger<int>(text); }

bool ReadBool(const std::string& text) { return Core::PropertyText::ToBool(text); }

}
}
