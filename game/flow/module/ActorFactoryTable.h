#ifndef ASHGRAVE_ACTORFACTORYTABLE_H
#define ASHGRAVE_ACTORFACTORYTABLE_H

// The game's actor factories in registration order: 235 rows fixed at build
// time, each with its position, the type name its actors are filed under,
// its family and the function that makes the factory. A row whose actor
// class the game does not have keeps its place with no maker and is
// skipped by the registration; the logic module then knows no such type.

#include <cstddef>
#include <vector>

namespace TorvaneApi
{
class IActorFactory;
}

namespace Ashgrave
{

/// What a factory derives from.
enum class EFactoryFamily
{
    Plain,           ///< directly from the logic module's actor factory
    Particle,        ///< from the particle-effect factory base
    MultiParticle,   ///< from the multi-particle-effect factory base
    Sound            ///< from the sound-effect factory base
};

/// Makes one factory (the caller owns it).
typedef TorvaneApi::IActorFactory* (*FactoryMaker)();

/// One row of the factory table.
struct SActorFactoryRow
{
    int position;           ///< 1 to 235
    const char* typeName;
    EFactoryFamily family;
    FactoryMaker maker;     ///< null while the row's actor class is not built
};

/// The table of the game's actor factories.
class CActorFactoryTable
{
public:
    /// The number of rows.
    static constexpr std::size_t kRowCount = 235;

    /// Every row, in registration order.
    static const std::vector<SActorFactoryRow>& Rows();
};

}

#endif
