/*
 * Checks how a recently used font list takes a new choice: it goes to the front, entries of the
 * same family leave whatever their case or weight, and the result is cut to eight. The cases
 * compare the whole returned list, so order counts as well as content.
 */
#include "model/settings/FontRecents.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

FontChoice font(const char* family, FontWeight weight = FontWeight::regular())
{
    return FontChoice{QString::fromUtf8(family), weight};
}

QList<FontChoice> fonts(std::initializer_list<const char*> families)
{
    QList<FontChoice> result;
    for (const char* family : families) {
        result.append(font(family));
    }
    return result;
}

TEST(FontRecents, AddingPutsTheChoiceFirstOncePerFamily)
{
    // In the last case B moves to the front of ten entries, which leaves B, A, C to H, J, K; the
    // cut then drops J and K.
    const struct
    {
        const char* name;
        QList<FontChoice> before;
        FontChoice added;
        // Spelling and weight come from the added choice: bold "Helvetica Neue" replaces regular
        // "helvetica neue".
        QList<FontChoice> after;
    } cases[] = {
            {"empty list", {}, font("Inter"), {font("Inter")}},
            {"another weight of a family, ignoring case",
             fonts({"Inter", "helvetica neue", "Caveat"}),
             font("Helvetica Neue", FontWeight::bold()),
             {font("Helvetica Neue", FontWeight::bold()), font("Inter"), font("Caveat")}},
            {"already first", fonts({"Inter", "Caveat"}), font("Inter"), fonts({"Inter", "Caveat"})},
            {"every entry of the family goes",
             fonts({"Inter", "INTER", "Caveat", "inter"}),
             font("Inter"),
             fonts({"Inter", "Caveat"})},
            {"ninth family drops the last",
             fonts({"A", "B", "C", "D", "E", "F", "G", "H"}),
             font("I"),
             fonts({"I", "A", "B", "C", "D", "E", "F", "G"})},
            {"a longer list is cut to eight",
             fonts({"A", "B", "C", "D", "E", "F", "G", "H", "J", "K"}),
             font("B"),
             fonts({"B", "A", "C", "D", "E", "F", "G", "H"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FontRecents::adding(c.added, c.before), c.after);
    }
    EXPECT_EQ(FontRecents::limit, 8);
}

} // namespace
} // namespace qm
