/*
 * Shared helpers for the slide command tests: they build slides, groups and layers, find them
 * again by label or identifier, and run commands with common checks. Slides carry their label in
 * the notes, which is what lookups and treeText() rely on. Lookups that find nothing record a test
 * failure and return a default value, so the test goes on with an empty object. Commands run
 * through applied(), which also checks that a failed one changed nothing.
 */
#pragma once

#include "model/tests/support/TestPresentation.h"

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"
#include "model/layers/Layer.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/PresentationChange.h"
#include "model/presentation/PresentationEditError.h"
#include "model/presentation/Slide.h"
#include "model/presentation/SlideGroup.h"
#include "model/presentation/SlideNode.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <variant>

namespace qm::slidetest {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Test messages and traces are written to standard streams, so Qt strings are converted here
// first.
inline std::string text(const QString& value)
{
    return value.toStdString();
}

// A text slide whose notes carry its label, so a tree can be written as text.
inline Slide labelled(const QString& label, SlideContent content = SlideContent::text({}))
{
    // Each call generates a new identifier, so two slides with the same label are still different
    // slides.
    Slide slide;
    slide.id = ModelID<Slide>::generate();
    slide.content = std::move(content);
    slide.notes = label;
    return slide;
}

inline SlideGroup group(const QString& name, QList<Slide> slides)
{
    SlideGroup result;
    result.id = ModelID<SlideGroup>::generate();
    result.name = name;
    result.slides = std::move(slides);
    return result;
}

using testsupport::presentationOf;

// "A B G(C D)": top-level slides by label, groups by name with their slides.
inline QString treeText(const Presentation& presentation)
{
    QStringList parts;
    for (const SlideNode& node : presentation.nodes) {
        if (const auto* slide = std::get_if<Slide>(&node.value)) {
            parts.append(slide->notes);
            continue;
        }
        const auto& g = std::get<SlideGroup>(node.value);
        QStringList inside;
        for (const Slide& slide : g.slides) {
            inside.append(slide.notes);
        }
        // An empty group would appear as "G()", so a comparison also catches a group that should
        // have been removed.
        parts.append(g.name + QLatin1Char('(') + inside.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return parts.join(QLatin1Char(' '));
}

// The identifier of the first slide with the label, anywhere in the tree.
inline ModelID<Slide> slideID(const Presentation& presentation, const QString& label)
{
    // The first match wins, so labels should be unique within a test's presentation.
    for (const Slide& slide : presentation.slides()) {
        if (slide.notes == label) {
            return slide.id;
        }
    }
    // The failure is not fatal, because a fatal assertion can't be used in a function that returns
    // a value.
    ADD_FAILURE() << "no slide " << text(label);
    return {};
}

inline ModelID<SlideGroup> groupID(const Presentation& presentation, const QString& name)
{
    for (const SlideGroup& g : presentation.groups()) {
        if (g.name == name) {
            return g.id;
        }
    }
    ADD_FAILURE() << "no group " << text(name);
    return {};
}

// Items named by label: a slide label, or a group name prefixed with "#".
inline QSet<SlideNode::ID> itemsNamed(const Presentation& presentation, const QStringList& names)
{
    // A set drops duplicates and the order of the names, so a command given these items can't
    // depend on how a test listed them.
    QSet<SlideNode::ID> items;
    for (const QString& name : names) {
        if (name.startsWith(QLatin1Char('#'))) {
            items.insert(SlideNode::ID{groupID(presentation, name.mid(1))});
        } else {
            items.insert(SlideNode::ID{slideID(presentation, name)});
        }
    }
    return items;
}

inline Slide slideWithID(const Presentation& presentation, const ModelID<Slide>& id)
{
    if (std::optional<Slide> slide = presentation.slide(id)) {
        return *slide;
    }
    ADD_FAILURE() << "no slide " << text(id.description());
    return {};
}

inline Layer layerWithID(
        const Presentation& presentation,
        const ModelID<Slide>& slide,
        const ModelID<Layer>& id)
{
    // The loop binds to a member of the returned temporary, which keeps that whole slide alive
    // until the loop ends. Passing it through a further function that returns a reference could
    // lose that.
    for (const Layer& layer : slideWithID(presentation, slide).layers) {
        if (layer.id == id) {
            return layer;
        }
    }
    ADD_FAILURE() << "no layer " << text(id.description());
    return {};
}

inline PresentationChange changeOf(const ModelID<Slide>& slide)
{
    PresentationChange change;
    change.slideIDs.insert(slide);
    return change;
}

// Expected result of a command that rearranges the tree: the given slides plus the structure flag,
// which changeOf() leaves at its default.
inline PresentationChange structureChange(QSet<ModelID<Slide>> slides = {})
{
    PresentationChange change;
    change.slideIDs = std::move(slides);
    change.structureChanged = true;
    return change;
}

// Applies the command to a copy; on failure the copy must equal the original, since
// a failing command leaves the presentation as it was.
inline PresentationEditResult applied(const PresentationCommand& command, Presentation& presentation)
{
    // The command edits the caller's object, so after a success the caller sees the new state
    // there. This copy only serves the comparison after a failure.
    const Presentation before = presentation;
    PresentationEditResult result = command.apply(presentation);
    if (!result) {
        EXPECT_EQ(presentation, before) << "a failed " << text(command.name()) << " changed the presentation";
    }
    return result;
}

// Works on a copy of its own, so one constant presentation can serve a whole table of refusals.
// Both the error and the unchanged presentation are checked, the latter inside applied().
inline void expectRefused(
        const PresentationCommand& command,
        const Presentation& presentation,
        const PresentationEditError& expected)
{
    Presentation edited = presentation;
    const PresentationEditResult result = applied(command, edited);
    ASSERT_FALSE(result.has_value()) << text(command.name());
    EXPECT_EQ(result.error(), expected);
}

// Without a slot the layer is a free one. The frame is the same for every layer, so tests should
// tell layers apart by identifier and not by position.
inline Layer layerOf(Layer::Kind kind, std::optional<ContentSlot> slot = std::nullopt)
{
    Layer layer;
    layer.id = ModelID<Layer>::generate();
    layer.name = QStringLiteral("Layer");
    layer.kind = std::move(kind);
    layer.frame = SlideRect{100, 200, 640, 360};
    layer.slot = std::move(slot);
    return layer;
}

inline Layer textLayerOf(
        const QString& words,
        TextStyle style = {},
        std::optional<ContentSlot> slot = std::nullopt)
{
    return layerOf(Layer::Kind::text(TextLayer{words, std::move(style)}), std::move(slot));
}

inline MediaRef media(MediaRef::MediaType type, const QString& filename)
{
    MediaRef ref;
    // Every reference gets the same hash, so two of them differ only in filename and media type.
    ref.contentHash = QString(64, QLatin1Char('a'));
    ref.originalFilename = filename;
    ref.mediaType = type;
    return ref;
}

inline Layer imageLayerOf()
{
    ImageLayer image;
    image.image =
            ImageFill{media(MediaRef::MediaType::Image, QStringLiteral("sunrise.jpg")), MediaFit::Cover};
    return layerOf(Layer::Kind::image(image));
}

inline Layer videoLayerOf()
{
    VideoLayer video;
    video.video.media = media(MediaRef::MediaType::Video, QStringLiteral("loop.mov"));
    video.video.playback.playsSound = true;
    video.video.playback.loops = true;
    return layerOf(Layer::Kind::video(video));
}

// Fill, stroke and corner radius are all set explicitly, so comparing whole layers notices a
// command that loses one of them.
inline Layer shapeLayerOf()
{
    ShapeLayer shape;
    shape.fill = RGBAColor{0.2, 0.3, 0.4, 1};
    shape.stroke = ShapeLayer::Stroke{RGBAColor::white(), 4};
    shape.cornerRadius = 12;
    return layerOf(Layer::Kind::shape(shape));
}

} // namespace qm::slidetest
