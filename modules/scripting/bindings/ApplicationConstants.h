#ifndef QUILLEX_BINDINGS_APPLICATIONCONSTANTS_H
#define QUILLEX_BINDINGS_APPLICATIONCONSTANTS_H

// The engine's enumeration values that scripts read as constants of the
// class `Torvane`. One table: the class's constants and their copy into the
// table its objects look members up in are both made from it.

#include <cstddef>

namespace Quillex
{

/// One enumeration value under the name scripts know it by.
struct CApplicationConstant
{
    const char* name;
    int value;
};

/// The constants in registration order, `count` of them. A name may appear
/// twice, with the same value: the second registration changes nothing.
const CApplicationConstant* GetApplicationConstants(std::size_t& count);

}

#endif
