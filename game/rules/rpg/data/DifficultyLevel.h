#ifndef ASHGRAVE_DIFFICULTYLEVEL_H
#define ASHGRAVE_DIFFICULTYLEVEL_H

#include <TorvaneApi/AshgraveRpg/IDifficultyLevel.h>

namespace Ashgrave
{

/// A difficulty level: a name and ten percentages by which the rules scale.
class CDifficultyLevel : public TorvaneApi::IDifficultyLevel
{
public:
    CDifficultyLevel();
    ~CDifficultyLevel() override;

    /// The class's properties, in file and index order.
    static const Core::CPropertyTable& ClassProperties();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
