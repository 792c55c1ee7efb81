/*
 * Checks the app's fixed name and identifier, its optional web addresses, and that the built-in
 * layouts and themes can be listed. The address tests hold whether or not the build supplies a web
 * site.
 */
#include "model/settings/AppIdentity.h"

#include "model/layout/LayoutBundle.h"
#include "model/styling/ThemeBundle.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

TEST(AppIdentity, FixedIdentity)
{
    EXPECT_EQ(AppIdentity::name(), u"Quillmere");
    EXPECT_EQ(AppIdentity::bundleIdentifier(), u"com.marrowvale.quillmere");
}

TEST(AppIdentity, WebAddressesComeFromTheBuild)
{
    // Made once: the same value on every call.
    EXPECT_EQ(&AppIdentity::websiteURL(), &AppIdentity::websiteURL());
    // The support address is derived from the web site, so the two are present or absent together.
    EXPECT_EQ(AppIdentity::supportURL().has_value(), AppIdentity::websiteURL().has_value());
    if (AppIdentity::websiteURL()) {
        EXPECT_TRUE(AppIdentity::supportURL()->path().endsWith(u"/support"));
    }
}

TEST(AppIdentity, AddressesParseOrAreNone)
{
    // An empty address and one that does not parse give the same result, none. A space in the host
    // or a port above 65535 is enough to fail.
    const struct
    {
        const char* name;
        QString address;
        std::optional<QString> url;
    } cases[] = {
            {"empty", QString(), std::nullopt},
            {"web site", u"https://example.org"_s, u"https://example.org"_s},
            {"with a path and query", u"https://example.org/a?b=1&c=2"_s, u"https://example.org/a?b=1&c=2"_s},
            {"does not parse", u"http://exa mple.org"_s, std::nullopt},
            {"bad port", u"https://example.org:99999"_s, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto url = AppIdentity::urlFromAddress(c.address);
        // Must stop the row on a mismatch, since *c.url is read below once url is present.
        ASSERT_EQ(url.has_value(), c.url.has_value());
        if (url) {
            EXPECT_EQ(url->toString(), *c.url);
        }
    }
    EXPECT_EQ(AppIdentity::supportAddress(u"https://example.org"_s), u"https://example.org/support");
    // A closing slash is not doubled: both spellings of the site give the same support address.
    EXPECT_EQ(AppIdentity::supportAddress(u"https://example.org/"_s), u"https://example.org/support");
    EXPECT_EQ(AppIdentity::supportAddress(QString()), QString());
}

TEST(ModelResources, BuiltInFoldersAreCompiledIn)
{
    // A missing folder is a load error of its own loader, never a stop of the process.
    ASSERT_TRUE(LayoutBundle::model().entries().has_value());
    ASSERT_TRUE(ThemeBundle::model().entries().has_value());
}

} // namespace
} // namespace qm
