// The cached cast answers as dynamic_cast does, whatever order the objects
// come in: the same type through another base, another type after one that
// cast, a type the cast fails for after one it found, objects of one type
// at other addresses, null. The classes have several bases each, two of
// them the same class twice (through two bases), so that an answer at
// the wrong offset or from the wrong base shows.

#include "game/base/CachedCast.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace CachedCastTests
{

using Ashgrave::CachedCast;

struct IRoot
{
    virtual ~IRoot() = default;
    int rootMark = 1;
};
struct IFace
{
    virtual ~IFace() = default;
    int faceMark = 2;
};
struct IOther
{
    virtual ~IOther() = default;
    int otherMark = 3;
};
struct CLeaf : IRoot
{
    int leafMark = 7;
};
struct CLeft : CLeaf
{
    int leftMark = 4;
};
struct CRight : CLeaf
{
    int rightMark = 5;
};
/// Two CLeaf bases: which one a pointer points to decides the cast to CLeaf.
struct CBoth : CLeft, CRight, IFace
{
    int bothMark = 6;
};
/// The face at another offset than in CBoth.
struct CFaceFirst : IOther, IFace, CLeft
{
    double padding[3] = {};
};
/// No face at all.
struct CPlain : IOther, CLeft
{
};

TEST(CachedCastTest, AnswersAsDynamicCastInEveryOrder)
{
    std::vector<std::unique_ptr<IRoot>> owned;
    std::vector<IRoot*> roots;
    auto both = [&] {
        auto* made = new CBoth;
        owned.emplace_back(static_cast<CLeft*>(made));
        return made;
    };
    CBoth* first = both();
    CBoth* second = both();
    auto* faceFirst = new CFaceFirst;
    owned.emplace_back(faceFirst);
    auto* plain = new CPlain;
    owned.emplace_back(plain);
    // Each object through each of its IRoot bases (one per CLeaf), in an order that switches
    // type and base from one to the next, then again in reverse, then twice each.
    const std::vector<IRoot*> order = {
        static_cast<CLeft*>(first), static_cast<CRight*>(first), static_cast<CLeft*>(second), faceFirst,
        static_cast<CRight*>(second), plain, nullptr, static_cast<CLeft*>(first), plain, faceFirst};
    for (IRoot* root : order)
        roots.push_back(root);
    for (auto at = order.rbegin(); at != order.rend(); ++at)
        roots.push_back(*at);
    for (IRoot* root : order)
    {
        roots.push_back(root);
        roots.push_back(root);
    }
    for (std::size_t index = 0; index < roots.size(); ++index)
    {
        IRoot* root = roots[index];
        SCOPED_TRACE(index);
        EXPECT_EQ(CachedCast<IFace>(root), dynamic_cast<IFace*>(root));
        EXPECT_EQ(CachedCast<CLeaf>(root), dynamic_cast<CLeaf*>(root));
        EXPECT_EQ(CachedCast<CLeft>(root), dynamic_cast<CLeft*>(root));
        EXPECT_EQ(CachedCast<CRight>(root), dynamic_cast<CRight*>(root));
        EXPECT_EQ(CachedCast<const CBoth>(static_cast<const IRoot*>(root)), dynamic_cast<const CBoth*>(root));
        EXPECT_EQ(CachedCast<IOther>(root), dynamic_cast<IOther*>(root));
        if (IFace* face = CachedCast<IFace>(root))
        {
            EXPECT_EQ(face->faceMark, 2);
        }
    }
}

}
