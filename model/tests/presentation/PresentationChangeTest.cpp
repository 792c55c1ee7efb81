/*
 * Checks that a PresentationChange, a set of slide identifiers with two flags, is empty only when
 * all three parts are, and that a union merges the identifiers and ORs each flag.
 */
#include "model/presentation/PresentationChange.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(PresentationChange, EmptinessAndUnion)
{
    const auto a = ModelID<Slide>::generate();
    const auto b = ModelID<Slide>::generate();

    EXPECT_TRUE(PresentationChange::none().isEmpty());
    EXPECT_FALSE((PresentationChange{{}, true, false}).isEmpty());
    EXPECT_FALSE((PresentationChange{{}, false, true}).isEmpty());
    EXPECT_FALSE((PresentationChange{{a}, false, false}).isEmpty());

    const PresentationChange change{{a}, false, true};
    EXPECT_EQ(change.united(PresentationChange::none()), change);
    EXPECT_EQ(PresentationChange::none().united(change), change);

    const PresentationChange both = change.united(PresentationChange{{b}, true, false});
    EXPECT_EQ(both, (PresentationChange{{a, b}, true, true}));

    PresentationChange inPlace{{b}, false, false};
    inPlace.formUnion(change);
    EXPECT_EQ(inPlace, (PresentationChange{{a, b}, false, true}));
    // The identifiers were gathered as b then a, so equal hashes here show that insertion order
    // does not count. The next check shows that the two flags are not interchangeable in the hash.
    EXPECT_EQ(qHash(inPlace), qHash(PresentationChange{{b, a}, false, true}));
    EXPECT_NE(qHash(PresentationChange{{}, true, false}), qHash(PresentationChange{{}, false, true}));
}

} // namespace
} // namespace qm
