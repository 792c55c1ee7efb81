/*
 * Checks that a passage, made of a scripture reference and a translation, survives a trip through
 * JSON and that neither part may be missing. Unlike a lenient reader, this one fills in no
 * defaults: a missing or mistyped part fails with the kind of error and the path to it.
 */
#include "model/settings/RecentPassage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Kind = DecodingError::Kind;

// The reference is fixed, so two results differ only in their translation.
RecentPassage john316(const char* translation)
{
    using Reference = ScriptureReference;
    return RecentPassage{
            Reference{BibleBook(u"JHN"_s), {Reference::Range{{3, 16}, {3, 18}}}},
            TranslationID(QString::fromUtf8(translation))};
}

TEST(RecentPassage, RoundTripsWithBothKeys)
{
    const RecentPassage passage = john316("KJV");
    auto written = encodeJsonValue(passage);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->toObject().value(u"translation"), QJsonValue(u"KJV"_s));
    EXPECT_EQ(written->toObject().value(u"reference").toObject().value(u"book"), QJsonValue(u"JHN"_s));
    EXPECT_EQ(decodeJsonValue<RecentPassage>(*written), passage);
    // Equality includes the translation, so the same verses in KJV and WEB are two different
    // passages.
    EXPECT_NE(john316("KJV"), john316("WEB"));
    EXPECT_EQ(RecentPassage::limit, 8);
}

TEST(RecentPassage, BothKeysAreRequired)
{
    const struct
    {
        const char* name;
        const char* json;
        Kind kind;
        // An error inside the nested reference keeps the outer key in front: a missing book is
        // reported at "reference", then "book", not at "book" alone.
        QStringList path;
    } cases[] = {
            {"missing translation",
             R"({"reference":{"book":"JHN","ranges":[]}})",
             Kind::KeyNotFound,
             {u"translation"_s}},
            {"missing reference", R"({"translation":"KJV"})", Kind::KeyNotFound, {u"reference"_s}},
            {"translation not text",
             R"({"reference":{"book":"JHN","ranges":[]},"translation":1})",
             Kind::TypeMismatch,
             {u"translation"_s}},
            {"reference without book",
             R"({"reference":{"ranges":[]},"translation":"KJV"})",
             Kind::KeyNotFound,
             {u"reference"_s, u"book"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = decodeJson<RecentPassage>(QByteArray(c.json));
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error().kind, c.kind);
        EXPECT_EQ(read.error().codingPath, c.path);
    }
}

} // namespace
} // namespace qm
