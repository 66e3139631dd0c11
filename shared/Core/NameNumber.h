#ifndef CORE_NAMENUMBER_H
#define CORE_NAMENUMBER_H

// Free names are made by counting up the number a name ends with.

#include <string>

namespace Core
{

/// The name with its trailing decimal number increased by one (no number
/// counts as 0, leading zeros are dropped): Box gives Box1, Box9 Box10,
/// Box09 Box10, 12 gives 13. The digits are counted up as text, so a long
/// run of digits cannot overflow into a name that was already tried.
inline std::string IncrementNameNumber(const std::string& name)
{
    size_t digitsStart = name.size();
    while (digitsStart > 0 && name[digitsStart - 1] >= '0' && name[digitsStart - 1] <= '9')
        --digitsStart;
    std::string number = name.substr(digitsStart);
    const size_t firstSignificant = number.find_first_not_of('0');
    number = firstSignificant == std::string::npos ? std::string() : number.substr(firstSignificant);
    size_t position = number.size();
    while (position > 0 && number[position - 1] == '9')
        number[--position] = '0';
    if (position == 0)
        number.insert(number.begin(), '1');
    else
        ++number[position - 1];
    return name.substr(0, digitsStart) + number;
}

}

#endif
