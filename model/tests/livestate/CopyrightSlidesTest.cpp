#include "model/layout/LayoutEngine.h"
#include "model/live/LiveLookup.h"
#include "model/livestate/LiveState.h"
#include "model/styling/BuiltInThemes.h"
#include "model/styling/PresentationThemes.h"
#include "model/styling/StyleResolution.h"
#include "model/tests/livestate/LiveStateTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using livestatetest::idsOf;
using livestatetest::node;
using livestatetest::presentationOf;
using livestatetest::songGroup;
using livestatetest::songSlide;
using livestatetest::stateOf;
using livestatetest::textSlide;
using Position = AppSettings::CopyrightPosition;

// Layers as laid out, whatever their identifiers.
QList<Layer> withoutIDs(QList<Layer> layers)
{
    for (Layer& layer : layers) {
        layer.id = ModelID<Layer>();
    }
    return layers;
}

const QString kGraceLine = u"Amazing Grace \u00B7 John Newton"_s;
const QString kPraiseLine = u"Praise"_s;

// Song group G (under the Quiet theme) of one section V1 V2, a text slide T and a song
// group H of W1. Names in expectations: "cG" is G's credit slide, "V1'" a repeated copy.
class CopyrightSlidesTest : public ::testing::Test
{
protected:
    CopyrightSlidesTest()
    {
        const auto verse = ModelID<SongSection>::generate();
        v1 = songSlide(grace, verse, u"Amazing grace"_s);
        v2 = songSlide(grace, verse, u"How sweet the sound"_s);
        t = textSlide(u"Notices"_s);
        w1 = songSlide(praise, ModelID<SongSection>::generate(), u"Praise Him"_s);
        SlideGroup g = songGroup(grace, {v1, v2});
        g.themeID = BuiltInThemes::quietID();
        groupG = g.id;
        SlideGroup h = songGroup(praise, {w1});
        groupH = h.id;
        state = stateOf(presentationOf({node(g), node(t), node(h)}));
        state.copyright.credits.songs.insert(
                grace,
                SongCredit{u"Amazing Grace"_s, {u"John Newton"_s}, {}, {}});
        state.copyright.credits.songs.insert(praise, SongCredit{u"Praise"_s, {}, {}, {}});
        state.copyright.policy.position = Position::SeparateFinalSlide;
    }

    ModelID<Slide> creditOf(const ModelID<SlideGroup>& group) const
    {
        return copyrightSlideID(group.rawValue());
    }

    QStringList names(const QList<RunEntry>& runOrder) const
    {
        QStringList result;
        for (const RunEntry& entry : runOrder) {
            QString name = nameOf(entry.repeatSource ? entry.repeatSource->originalSlideID : entry.slide.id);
            if (entry.repeatSource) {
                name += u"'"_s;
            }
            result.append(entry.isSkipped ? u"-"_s + name : name);
        }
        return result;
    }

    QString nameOf(const ModelID<Slide>& id) const
    {
        const QHash<ModelID<Slide>, QString> known = {
                {v1.id, u"V1"_s},
                {v2.id, u"V2"_s},
                {t.id, u"T"_s},
                {w1.id, u"W1"_s},
                {creditOf(groupG), u"cG"_s},
                {creditOf(groupH), u"cH"_s},
        };
        return known.value(id, u"?"_s);
    }

    ModelID<Song> grace = ModelID<Song>::generate();
    ModelID<Song> praise = ModelID<Song>::generate();
    Slide v1;
    Slide v2;
    Slide t;
    Slide w1;
    ModelID<SlideGroup> groupG;
    ModelID<SlideGroup> groupH;
    LiveState state;
};

TEST_F(CopyrightSlidesTest, CreditSlidesFollowTheRunsTheyCredit)
{
    EXPECT_EQ(names(state.runOrder()), (QStringList{u"V1"_s, u"V2"_s, u"cG"_s, u"T"_s, u"W1"_s, u"cH"_s}));
    EXPECT_TRUE(state.isCopyrightSlide(creditOf(groupG)));
    EXPECT_FALSE(state.isCopyrightSlide(v2.id));
    // The credit is on the credit slides only.
    for (const Slide& slide : {v1, v2, w1}) {
        EXPECT_EQ(state.copyrightLine(slide.id), std::nullopt);
        EXPECT_EQ(state.resolved(slide).copyrightLine, std::nullopt);
    }
}

TEST_F(CopyrightSlidesTest, ACreditWaitsPastRepeatedCopiesForTheNextPresentationSlide)
{
    state.runOverlay.addRepeat(v1.id, RepeatPlacement::section(v2.id), ModelID<SectionRepeat>::generate());
    // The slide after the copies counts even when it is skipped.
    state.runOverlay.skippedSlideIDs.insert(t.id);
    EXPECT_EQ(
            names(state.runOrder()),
            (QStringList{u"V1"_s, u"V2"_s, u"V1'"_s, u"V2'"_s, u"cG"_s, u"-T"_s, u"W1"_s, u"cH"_s}));
}

TEST_F(CopyrightSlidesTest, ACreditIsSkippedWithEverySlideItCredits)
{
    const struct
    {
        const char* name;
        QSet<ModelID<Slide>> skipped;
        QStringList order;
    } cases[] = {
            {"one of them shown", {v1.id}, {u"-V1"_s, u"V2"_s, u"cG"_s, u"T"_s, u"W1"_s, u"cH"_s}},
            {"all skipped", {v1.id, v2.id}, {u"-V1"_s, u"-V2"_s, u"-cG"_s, u"T"_s, u"W1"_s, u"cH"_s}},
            {"last run skipped", {w1.id}, {u"V1"_s, u"V2"_s, u"cG"_s, u"T"_s, u"-W1"_s, u"-cH"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state.runOverlay.skippedSlideIDs = c.skipped;
        EXPECT_EQ(names(state.runOrder()), c.order);
    }
}

TEST_F(CopyrightSlidesTest, WhatTheInputRunOrderDecides)
{
    const QList<RunEntry> full = state.runOverlay.apply(state.presentation);
    // A credit whose followed slide is missing is left out; with none of its slides in
    // the input a credit would be skipped.
    QList<RunEntry> withoutV2 = full;
    withoutV2.removeAt(1);
    EXPECT_EQ(names(state.withCopyrightSlides(withoutV2)), (QStringList{u"V1"_s, u"T"_s, u"W1"_s, u"cH"_s}));
    const QList<RunEntry> onlyV2AndW1 = {full.at(1), full.at(3)};
    EXPECT_EQ(
            names(state.withCopyrightSlides(onlyV2AndW1)),
            (QStringList{u"V2"_s, u"cG"_s, u"W1"_s, u"cH"_s}));
    EXPECT_EQ(names(state.withCopyrightSlides({})), QStringList{});
}

TEST_F(CopyrightSlidesTest, OfTwoCreditsFollowingOneSlideTheFirstIsInserted)
{
    // A crafted document: a later song slide reuses V2's identifier, so the credits of
    // both runs follow that identifier.
    Slide twin = songSlide(praise, ModelID<SongSection>::generate(), u"Praise Him"_s);
    twin.id = v2.id;
    state.presentation.nodes.append(node(twin));
    const QList<CopyrightCreditSlide> credits = state.copyright.creditSlides(state.presentation);
    ASSERT_GE(credits.size(), 2);

    QList<ModelID<Slide>> creditIDs;
    for (const RunEntry& entry : state.runOrder()) {
        if (state.isCopyrightSlide(entry.slide.id)) {
            creditIDs.append(entry.slide.id);
        }
    }
    EXPECT_EQ(creditIDs.size(), credits.size() - 1);
    EXPECT_EQ(creditIDs.first(), credits.first().slide.id);
}

TEST_F(CopyrightSlidesTest, CreditLinesOnTheSlidesWhenNotSeparate)
{
    const struct
    {
        Position position;
        std::optional<QString> onV1;
        std::optional<QString> onV2;
    } cases[] = {
            {Position::FirstSlide, kGraceLine, std::nullopt},
            {Position::LastSlide, std::nullopt, kGraceLine},
            {Position::EverySlide, kGraceLine, kGraceLine},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rawText(c.position).toStdString());
        state.copyright.policy.position = c.position;
        const QList<RunEntry> overlaid = state.runOverlay.apply(state.presentation);
        EXPECT_EQ(state.withCopyrightSlides(overlaid), overlaid);
        EXPECT_EQ(state.runOrder(), overlaid);
        EXPECT_FALSE(state.isCopyrightSlide(creditOf(groupG)));
        EXPECT_EQ(state.resolved(v1).copyrightLine, c.onV1);
        EXPECT_EQ(state.resolved(v2).copyrightLine, c.onV2);
        EXPECT_EQ(state.copyrightLine(v2.id), c.onV2);
        EXPECT_EQ(state.resolved(w1).copyrightLine, kPraiseLine);
        EXPECT_EQ(state.resolved(t).copyrightLine, std::nullopt);
    }
}

TEST_F(CopyrightSlidesTest, ResolvingACreditSlideLaysItOutUnderItsRunsTheme)
{
    const QList<RunEntry> runOrder = state.runOrder();
    const Slide credit = runOrder.at(2).slide;
    ASSERT_EQ(nameOf(credit.id), u"cG"_s);

    const ResolvedSlide resolved = state.resolved(credit);
    const Theme& quiet = *PresentationThemes::find(state.presentation, BuiltInThemes::quietID());
    EXPECT_EQ(withoutIDs(resolved.slide.layers), withoutIDs(LayoutEngine::layers(credit, quiet)));
    EXPECT_FALSE(resolved.slide.layers.isEmpty());
    // Laid out anew on every call, yet always with the same layer identifiers: an
    // unchanged state gives an equal frame.
    EXPECT_EQ(state.resolved(credit), resolved);
    QSet<ModelID<Layer>> layerIDs;
    for (const Layer& layer : resolved.slide.layers) {
        layerIDs.insert(layer.id);
    }
    EXPECT_EQ(layerIDs.size(), resolved.slide.layers.size());
    LiveState onCredit = state;
    onCredit.phase = LivePhase::live(livestatetest::at(0));
    onCredit.operatorPosition = credit.id;
    EXPECT_EQ(onCredit.audienceFrame(), onCredit.audienceFrame());
    EXPECT_EQ(resolved.style.theme.value, BuiltInThemes::quietID());
    EXPECT_EQ(resolved.copyrightLine, std::nullopt);
    EXPECT_EQ(resolved.slide.content, credit.content);

    // With the group's theme gone the presentation's theme lays it out.
    std::get<SlideGroup>(state.presentation.nodes[0].value).themeID = ModelID<Theme>::generate();
    const ResolvedSlide fallback = state.resolved(credit);
    EXPECT_EQ(fallback.style.theme.value, ModelID<Theme>::clean());
    EXPECT_EQ(
            withoutIDs(fallback.slide.layers),
            withoutIDs(
                    LayoutEngine::layers(credit, PresentationThemes::presentationTheme(state.presentation))));
    EXPECT_EQ(fallback.copyrightLine, std::nullopt);
}

TEST_F(CopyrightSlidesTest, ResolvingRepeatedCopiesAndSlidesOutsideThePresentation)
{
    state.copyright.policy.position = Position::EverySlide;
    const auto repeat = ModelID<SectionRepeat>::generate();
    state.runOverlay.addRepeat(v1.id, RepeatPlacement::section(v2.id), repeat);
    const RunEntry copy = state.runOrder().at(2);
    ASSERT_TRUE(copy.repeatSource.has_value());

    // A copy: its source group's theme, never a credit line.
    const ResolvedSlide resolvedCopy = state.resolved(copy.slide);
    EXPECT_EQ(resolvedCopy.style.theme.value, BuiltInThemes::quietID());
    EXPECT_EQ(resolvedCopy.copyrightLine, std::nullopt);
    EXPECT_EQ(resolvedCopy.slide.id, copy.slide.id);

    // A slide nobody holds: no group theme and no line.
    Slide stray = songSlide(grace, ModelID<SongSection>::generate(), u"Gone"_s);
    const ResolvedSlide resolvedStray = state.resolved(stray);
    EXPECT_EQ(resolvedStray.style.theme.value, ModelID<Theme>::clean());
    EXPECT_EQ(resolvedStray.copyrightLine, std::nullopt);

    // A slide is resolved as given, not as the presentation holds it.
    Slide edited = v1;
    edited.notes = u"Slower"_s;
    const ResolvedSlide resolvedEdited = state.resolved(edited);
    EXPECT_EQ(resolvedEdited.slide, edited);
    EXPECT_EQ(resolvedEdited.style, StyleResolution::resolve(v1, state.presentation));
    EXPECT_EQ(resolvedEdited.copyrightLine, kGraceLine);
}

TEST_F(CopyrightSlidesTest, CreditSlidesArePlacesOfTheRun)
{
    EXPECT_EQ(LiveState::nextSlide(v2.id, state.runOrder())->id, creditOf(groupG));

    state.operatorPosition = creditOf(groupG);
    EXPECT_EQ(state.slideCounter(), (SlideCounter{3, 6}));
    ASSERT_TRUE(state.currentEntry().has_value());
    EXPECT_EQ(state.currentSlide()->slide.layers.isEmpty(), false);

    // The position rests on a credit slide across recomputations, and navigation lands
    // on it unless it is skipped.
    LiveState moved = state.applying(LiveAction::goTo(v2.id));
    moved.apply(LiveAction::next());
    EXPECT_EQ(moved.operatorPosition, creditOf(groupG));
    moved.runOverlay.skippedSlideIDs = {v1.id, v2.id};
    moved.apply(LiveAction::goTo(v2.id));
    moved.apply(LiveAction::next());
    EXPECT_EQ(moved.operatorPosition, t.id);
}

} // namespace
} // namespace qm
