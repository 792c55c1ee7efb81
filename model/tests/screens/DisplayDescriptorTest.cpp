#include "model/screens/DisplayDescriptor.h"

#include "model/tests/screens/ScreenTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

TEST(DisplayDescriptor, SummaryLineListsEverythingForTheLogs)
{
    DisplayDescriptor projector =
            screentest::display(2, screentest::identity(u" Epson (AirPlay) "_s, 1, 2, 3));
    projector.frame = DisplayRect{-1920.75, 10.5, 1920, 1080};
    projector.pixelWidth = 3840;
    projector.pixelHeight = 2160;
    projector.scale = 2;
    EXPECT_EQ(
            projector.summaryLine(),
            u"#2 \" Epson (AirPlay) \" wired 3840 \u00D7 2160 @2.0x frame (-1920, 10, 1920, 1080) "
            "vendor 1 model 2 serial 3 uuid none"_s);

    DisplayDescriptor panel = screentest::mainPanel(1, u"Built-in Retina Display"_s);
    panel.identity.uuid = u"37D8832A-2D66-02CA-B9F7-8F30A301B230"_s;
    panel.frame = DisplayRect{0, 0, 1512, 982};
    panel.scale = 1.5;
    EXPECT_EQ(
            panel.summaryLine(),
            u"#1 \"Built-in Retina Display\" builtIn 1920 \u00D7 1080 @1.5x frame (0, 0, 1512, 982) "
            "vendor 0 model 0 serial 0 uuid 37D8832A-2D66-02CA-B9F7-8F30A301B230 [built-in, main]"_s);

    DisplayDescriptor mirror = screentest::display(3, u""_s);
    mirror.mirrors = DisplayID{1};
    EXPECT_TRUE(mirror.summaryLine().endsWith(u"uuid none [mirror]"_s));
}

TEST(DisplayDescriptor, SummaryLineSurvivesValuesTheMonitorNeverReports)
{
    DisplayDescriptor odd = screentest::display(4, u"X"_s);
    odd.frame = DisplayRect{std::nan(""), 1e300, -1e300, std::numeric_limits<double>::infinity()};
    odd.scale = std::nan("");
    EXPECT_FALSE(odd.summaryLine().isEmpty());
}

TEST(DisplayDescriptor, DerivedTextsAndEquality)
{
    DisplayDescriptor d = screentest::display(5, u"Sanctuary TV (AirPlay)"_s);
    EXPECT_EQ(d.name(), u"Sanctuary TV");
    EXPECT_EQ(d.resolutionDescription(), u"1920 \u00D7 1080");
    EXPECT_FALSE(d.isMirror());

    DisplayDescriptor mirroring = d;
    mirroring.mirrors = DisplayID{1};
    EXPECT_TRUE(mirroring.isMirror());
    EXPECT_NE(d, mirroring);
    EXPECT_EQ(d, screentest::display(5, u"Sanctuary TV (AirPlay)"_s));
    EXPECT_EQ(qHash(d), qHash(screentest::display(5, u"Sanctuary TV (AirPlay)"_s)));
}

} // namespace
} // namespace qm
