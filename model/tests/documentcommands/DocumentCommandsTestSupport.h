/*
 * Builds slides, layers, groups, themes and presentations for the command tests, and runs commands
 * on them. A test assembles nodes into a presentation, calls layOut if it needs generated layers,
 * then passes a command to applied, which works on a copy and hands back both the edited
 * presentation and the result. The expected result is built with change, and the edited slides are
 * looked up by identifier with slideIn. Refusals go through expectFailures, which also checks that
 * the presentation came out unchanged.
 */
#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/content/ImageFill.h"
#include "model/content/MediaContent.h"
#include "model/content/MediaRef.h"
#include "model/content/ScripturePassage.h"
#include "model/content/TextContent.h"
#include "model/content/VideoFill.h"
#include "model/layout/LayoutEngine.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/Slide.h"
#include "model/presentation/SlideGroup.h"
#include "model/presentation/SlideNode.h"
#include "model/styling/BuiltInThemes.h"
#include "model/tests/support/TestPresentation.h"
#include "model/theme/Theme.h"

#include <QList>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace qm::doctest {

// The default layout is a named one, so such a slide does not depend on the theme for its layout.
// Tests that need it to follow the theme pass SlideLayout::themeDefault().
inline Slide textSlide(
        const QString& heading,
        SlideLayout layout = SlideLayout::named(LayoutID::titleCentered()))
{
    Slide slide;
    slide.id = ModelID<Slide>::generate();
    slide.content = SlideContent::text(TextContent{heading, QStringLiteral("Body"), QString(), std::nullopt});
    slide.layout = std::move(layout);
    return slide;
}

inline Slide blankSlide()
{
    Slide slide;
    slide.id = ModelID<Slide>::generate();
    slide.content = SlideContent::blank();
    return slide;
}

inline MediaRef mediaRef(const char* hash, const char* filename, MediaRef::MediaType type)
{
    MediaRef ref;
    ref.contentHash = QString::fromLatin1(hash);
    ref.originalFilename = QString::fromUtf8(filename);
    ref.mediaType = type;
    return ref;
}

inline MediaRef picture(const char* hash, const char* filename = "picture.jpg")
{
    return mediaRef(hash, filename, MediaRef::MediaType::Image);
}

inline MediaRef movie(const char* hash, const char* filename = "movie.mov")
{
    return mediaRef(hash, filename, MediaRef::MediaType::Video);
}

inline VideoFill videoFill(const MediaRef& media, MediaFit fit = MediaFit::Cover)
{
    return VideoFill{media, fit, VideoPlayback::background()};
}

inline Slide mediaSlide(MediaContent content, SlideLayout layout = SlideLayout::named(LayoutID::fullScreen()))
{
    Slide slide;
    slide.id = ModelID<Slide>::generate();
    slide.content = SlideContent::media(std::move(content));
    slide.layout = std::move(layout);
    return slide;
}

// No slot is set, which is how the layout tests tell a user's own layer from a generated one. The
// frame is the same for every such layer.
inline Layer userLayer(Layer::Kind kind, const QString& name = QStringLiteral("Layer"))
{
    Layer layer;
    layer.id = ModelID<Layer>::generate();
    layer.name = name;
    layer.kind = std::move(kind);
    layer.frame = SlideRect{100, 100, 400, 300};
    return layer;
}

inline Layer imageLayer(const MediaRef& media)
{
    return userLayer(Layer::Kind::image(
            ImageLayer{ImageFill{media, MediaFit::Contain}, true, false, 12, LayerBlendMode::Multiply}));
}

inline Layer videoLayer(const MediaRef& media)
{
    return userLayer(Layer::Kind::video(VideoLayer{videoFill(media), 8}));
}

inline Layer shapeLayer()
{
    return userLayer(Layer::Kind::shape(ShapeLayer{}));
}

inline SlideGroup group(QList<Slide> slides, SlideGroup::Kind kind = SlideGroup::Kind::user())
{
    SlideGroup result;
    result.id = ModelID<SlideGroup>::generate();
    result.name = QStringLiteral("Group");
    result.kind = std::move(kind);
    result.slides = std::move(slides);
    return result;
}

inline SlideGroup scriptureGroup(QList<Slide> slides)
{
    return group(std::move(slides), SlideGroup::Kind::scripture(ScripturePassage{}));
}

using testsupport::node;

// Gives the same identifier for the same byte, so a test can name a theme twice without keeping
// it: 1 gives an identifier that ends in 01, and 2 gives another theme.
inline ModelID<Theme> themeID(uchar lastByte)
{
    return ModelID<Theme>(QUuid(0x5eed, 0, 0, 0, 0, 0, 0, 0, 0, 0, lastByte));
}

// A valid theme that looks like Clean under another identifier and name.
inline Theme theme(const ModelID<Theme>& id, const QString& name)
{
    // Starting from a complete built-in theme keeps the other fields valid; a test then changes
    // just the field it is about.
    Theme result = BuiltInThemes::fallbackClean();
    result.id = id;
    result.name = name;
    return result;
}

inline Presentation presentation(QList<SlideNode> nodes, QList<Theme> themes = {})
{
    Presentation result;
    result.id = ModelID<Presentation>::generate();
    result.name = QStringLiteral("Sunday");
    result.themeID = ModelID<Theme>::clean();
    result.nodes = std::move(nodes);
    result.themes = std::move(themes);
    return result;
}

// Gives every slide the layers its layout generates, as the document would hold them.
inline void layOut(Presentation& presentation)
{
    // The engine receives the slide and the whole presentation, so a group's theme can reach it
    // only through the presentation. The nodes, theme identifiers and themes must be in place
    // before this call, and later changes to them need another one.
    for (SlideNode& n : presentation.nodes) {
        if (auto* slide = std::get_if<Slide>(&n.value)) {
            slide->layers = LayoutEngine::layers(*slide, presentation);
        } else {
            for (Slide& grouped : std::get<SlideGroup>(n.value).slides) {
                grouped.layers = LayoutEngine::layers(grouped, presentation);
            }
        }
    }
}

// The first slide with the identifier, top level or grouped; fails the test when none.
inline Slide slideIn(const Presentation& presentation, const ModelID<Slide>& id)
{
    // The match is returned as a copy, so a test can edit it into the expected slide without
    // touching the presentation.
    for (const SlideNode& n : presentation.nodes) {
        for (const Slide& slide : n.slides()) {
            if (slide.id == id) {
                return slide;
            }
        }
    }
    // This failure does not stop the test: the caller goes on with a default slide, and its own
    // comparisons may then fail as well.
    ADD_FAILURE() << "no slide " << id.description().toStdString();
    return {};
}

// The reference points into the presentation, which must outlive it. A group at that index makes
// std::get throw std::bad_variant_access.
inline const Slide& topLevelSlide(const Presentation& presentation, qsizetype index)
{
    return std::get<Slide>(presentation.nodes.at(index).value);
}

inline const SlideGroup& topLevelGroup(const Presentation& presentation, qsizetype index)
{
    return std::get<SlideGroup>(presentation.nodes.at(index).value);
}

// With the defaults this describes an edit to the contents of the listed slides alone: no change
// of structure and none of the presentation's own fields.
inline PresentationChange change(
        QSet<ModelID<Slide>> slides,
        bool structure = false,
        bool presentationFields = false)
{
    PresentationChange result;
    result.slideIDs = std::move(slides);
    result.structureChanged = structure;
    result.presentationChanged = presentationFields;
    return result;
}

// Applies a command to a copy and returns both.
struct Applied
{
    Presentation after;
    PresentationEditResult result;
};

inline Applied applied(const PresentationCommand& command, const Presentation& before)
{
    // The command edits this copy, so the caller can still compare with the untouched original and
    // run several cases from one starting point.
    Presentation after = before;
    PresentationEditResult result = command.apply(after);
    return {std::move(after), std::move(result)};
}

// One command that must fail with the error and leave the presentation as it was.
struct FailureCase
{
    const char* name;
    // Held through the base class, so one list can mix different command types.
    std::shared_ptr<const PresentationCommand> command;
    PresentationEditError error;
};

inline void expectFailures(const Presentation& before, std::initializer_list<FailureCase> cases)
{
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Applied outcome = applied(*c.command, before);
        // A command that succeeds has no error to read, so the check is fatal. It leaves this
        // helper, which skips the remaining cases, but the calling test continues.
        ASSERT_FALSE(outcome.result.has_value());
        EXPECT_EQ(outcome.result.error(), c.error);
        // A command that changed some slides before it found the bad one would fail here, even
        // with the right error.
        EXPECT_EQ(outcome.after, before);
    }
}

// Command has to be named by the caller, as in make<GroupSlides>(...), since it cannot be deduced
// from the arguments.
template<class Command, class... Args>
std::shared_ptr<const PresentationCommand> make(Args&&... args)
{
    return std::make_shared<const Command>(std::forward<Args>(args)...);
}

} // namespace qm::doctest
