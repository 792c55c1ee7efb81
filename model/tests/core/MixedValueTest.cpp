/*
 * Checks how a list of optional values is summed up as nothing, one shared value or a mixture, and
 * how a missing theme is logged. The logging test swaps in its own Qt message handler, which
 * collects messages in a global list for comparison.
 */
#include "model/core/MixedValue.h"
#include "model/core/ModelLog.h"

#include <gtest/gtest.h>

#include <QList>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Mixed = MixedValue<QString>;

// Absent entries are skipped, so a red value among gaps is still uniform, while a list of gaps
// equals an empty one. A mixture displays as an em dash and nothing as empty text.
TEST(MixedValue, SumsUpPresentValues)
{
    const auto red = std::optional(u"red"_s);
    const auto blue = std::optional(u"blue"_s);
    const std::optional<QString> absent;
    const struct
    {
        const char* name;
        QList<std::optional<QString>> values;
        Mixed expected;
    } cases[] = {
            {"empty", {}, Mixed()},
            {"only absent", {absent, absent}, Mixed()},
            {"absent does not mix", {absent, red, absent, red}, Mixed(Mixed::Uniform{u"red"_s})},
            {"single", {blue}, Mixed(Mixed::Uniform{u"blue"_s})},
            {"different", {red, blue, red}, Mixed(Mixed::Mixed{})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Mixed::summing(c.values), c.expected);
    }
    const auto identity = [](const QString& s) { return s; };
    EXPECT_EQ(Mixed().display(identity), u"");
    EXPECT_EQ(Mixed(Mixed::Mixed{}).display(identity), u"\u2014");
    EXPECT_EQ(Mixed(Mixed::Uniform{u"red"_s}).display(identity), u"red");
    EXPECT_NE(Mixed(Mixed::Uniform{u"red"_s}), Mixed());
    EXPECT_NE(Mixed(Mixed::Uniform{u"red"_s}), Mixed(Mixed::Mixed{}));
    EXPECT_EQ(Mixed(Mixed::Mixed{}), Mixed(Mixed::Mixed{}));
}

// Global because a Qt message handler is a plain function and cannot carry state of its own.
QStringList g_messages;

void collect(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    g_messages.append(QString::fromLatin1(context.category) + u": " + message);
}

// The second call names the same theme but another user, and it must add no message.
TEST(ModelLog, ReportsAMissingThemeOnceNamingTheFirstReferrer)
{
    g_messages.clear();
    const auto previous = qInstallMessageHandler(collect);
    const auto id = ModelID<Theme>(QUuid::fromString(u"6A1E0E5B-94C4-4C38-9A7C-1D4E36C9C0AA"_s));
    logMissingTheme(id, u"a group");
    logMissingTheme(id, u"the presentation");
    // Puts the earlier handler back before the check, so later messages no longer land in the
    // list.
    qInstallMessageHandler(previous);
    EXPECT_EQ(g_messages, QStringList{u"com.marrowvale.quillmere.themes: Theme 6A1E0E5B-94C4-4C38-9A7C-1D4E36C9C0AA used by a group is missing"_s});
}

} // namespace
} // namespace qm
