/*
 * Runs the commands that change a media slide's fit and a video's playback against a small
 * laid-out presentation. A test takes identifiers from its own fixture, builds a command and
 * applies it to the fixture's document. Successful runs are compared with a copy of the slide
 * edited by hand, so a stray change elsewhere on the slide fails as surely as a missing one.
 * Refusals are listed in tables that pair a command with the exact error it must return, which
 * also fixes which check comes first.
 */
#include "model/documentcommands/SetMediaSlideFit.h"
#include "model/documentcommands/SetVideoPlayback.h"
#include "model/tests/documentcommands/DocumentCommandsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace doctest;
using Target = SetVideoPlayback::Target;

// The same constant goes into the command and into the expected edit, so a value the command
// dropped shows up in the comparison wherever it differs from what the fixture's video started
// with.
const VideoPlayback
        kNewPlayback{VideoPlayback::Start::WaitForPlay, false, true, VideoPlayback::End::Advance, 1.5};

// The slides are edited as members first, then copied into the document and laid out there. Only
// the decorated and movie slides are read back afterwards. The other members stay as they were
// before the layout, so tests use them for their identifiers and fetch the slide itself from the
// document.
struct MediaFixture
{
    Slide text = textSlide(u"Welcome"_s);
    Slide pictureSlide = mediaSlide(MediaContent::image(ImageFill{picture("p1"), MediaFit::Cover}));
    Slide movieSlide = mediaSlide(MediaContent::video(videoFill(movie("v1"))));
    Slide decorated = textSlide(u"Decorated"_s);
    Slide pictureBackground = textSlide(u"Picture background"_s);
    Slide blank = blankSlide();
    Presentation document;

    MediaFixture()
    {
        decorated.background = Background{Background::Fill{videoFill(movie("v2"))}, Background::defaultDim()};
        // The order matters to the tests: user index 0 and 2 are videos and index 1 is the shape
        // that must be refused.
        decorated.layers = {videoLayer(movie("v3")), shapeLayer(), videoLayer(movie("v4"))};
        pictureBackground.background = Background{Background::Fill{ImageFill{picture("p2")}}, std::nullopt};
        document = presentation(
                {node(text),
                 node(pictureSlide),
                 node(group({movieSlide, decorated})),
                 node(pictureBackground),
                 node(blank)});
        layOut(document);
        // The generated layers of the decorated slide stand after its own.
        decorated = slideIn(document, decorated.id);
        // Read back after the layout because generatedVideoLayer() searches this copy for a layer
        // with a slot.
        movieSlide = slideIn(document, movieSlide.id);
    }

    // Counts only layers without a slot, so generated layers never shift the index. With the
    // fixture's video, shape, video, index 2 gives the second video. The reference points into the
    // fixture and is valid only as long as it lives.
    [[nodiscard]] const Layer& decoratedLayer(qsizetype userIndex) const
    {
        qsizetype seen = 0;
        for (const Layer& layer : decorated.layers) {
            // The slot test must come first: short-circuiting keeps the counter from advancing on
            // a generated layer.
            if (!layer.slot && seen++ == userIndex) {
                return layer;
            }
        }
        // This records a failure without leaving the function, so a layer still has to be
        // returned.
        ADD_FAILURE() << "no user layer " << userIndex;
        return decorated.layers.first();
    }
    [[nodiscard]] const Layer& generatedVideoLayer() const
    {
        for (const Layer& layer : movieSlide.layers) {
            if (layer.slot && layer.kind.as<VideoLayer>()) {
                return layer;
            }
        }
        ADD_FAILURE() << "the movie slide has no generated video layer";
        return movieSlide.layers.first();
    }
};

// Returns a reference so that an expected edit can assign through it. The identifier must belong
// to a video layer, since the pointer from the cast is dereferenced without a test.
VideoPlayback& playbackOfLayer(Slide& slide, const ModelID<Layer>& id)
{
    for (Layer& layer : slide.layers) {
        if (layer.id == id) {
            return layer.kind.as<VideoLayer>()->video.playback;
        }
    }
    // Static so that the returned reference outlives the call; an assignment after a failed lookup
    // then lands here and not in a slide.
    static VideoPlayback none;
    ADD_FAILURE() << "no layer " << id.description().toStdString();
    return none;
}

TEST(SetMediaSlideFit, ReplacesOnlyTheFitOfAPictureOrVideo)
{
    const MediaFixture f;
    const struct
    {
        const char* name;
        Slide slide;
    } cases[] = {{"picture", f.pictureSlide}, {"video", f.movieSlide}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SetMediaSlideFit command(MediaFit::Fill, c.slide.id);
        EXPECT_EQ(command.name(), u"Change Media Fit"_s);

        const Applied outcome = applied(command, f.document);
        // Must be fatal, because the next line dereferences the result.
        ASSERT_TRUE(outcome.result.has_value());
        EXPECT_EQ(*outcome.result, change({c.slide.id}));

        // Taken from the document and not from the fixture's member, since the picture slide's
        // member predates the layout. Only the content is edited below, so the layers are expected
        // to come out unchanged.
        Slide expected = slideIn(f.document, c.slide.id);
        // One generic lambda serves pictures and videos, as both fills have a fit.
        std::visit([](auto& fill) { fill.fit = MediaFit::Fill; }, expected.content.as<MediaContent>()->value);
        EXPECT_EQ(slideIn(outcome.after, c.slide.id), expected);
    }
}

TEST(SetMediaSlideFit, RefusesSlidesWithoutMediaContent)
{
    const MediaFixture f;
    const ModelID<Slide> missing = ModelID<Slide>::generate();
    expectFailures(
            f.document,
            {
                    {"blank slide",
                     make<SetMediaSlideFit>(MediaFit::Contain, f.blank.id),
                     PresentationEditError::notAMediaSlide(f.blank.id)},
                    {"text slide",
                     make<SetMediaSlideFit>(MediaFit::Contain, f.text.id),
                     PresentationEditError::notAMediaSlide(f.text.id)},
                    {"missing slide",
                     make<SetMediaSlideFit>(MediaFit::Contain, missing),
                     PresentationEditError::slideNotFound(missing)},
            });
}

TEST(SetVideoPlayback, ReplacesThePlaybackOfTheTargetOnly)
{
    const MediaFixture f;
    const ModelID<Layer> firstVideo = f.decoratedLayer(0).id;
    const ModelID<Layer> secondVideo = f.decoratedLayer(2).id;
    const ModelID<Layer> generated = f.generatedVideoLayer().id;

    const struct
    {
        const char* name;
        ModelID<Slide> slide;
        Target target;
        std::function<void(Slide&)> expectedEdit;
    } cases[] = {
            {"media slide",
             f.movieSlide.id,
             Target::mediaSlide(),
             [](Slide& s) {
                 // Only the content changes here; the generated video layer is expected to keep
                 // its old playback until a layout runs again.
                 std::get<VideoFill>(s.content.as<MediaContent>()->value).playback = kNewPlayback;
             }},
            {"own background keeps its dim",
             f.decorated.id,
             Target::background(),
             [](Slide& s) {
                 std::get<VideoFill>(s.background->fill.value).playback = kNewPlayback;
             }},
            {"one user layer",
             f.decorated.id,
             Target::layer(firstVideo),
             [&](Slide& s) {
                 playbackOfLayer(s, firstVideo) = kNewPlayback;
             }},
            {"several user layers",
             f.decorated.id,
             Target::layers(QList{firstVideo, secondVideo}),
             [&](Slide& s) {
                 playbackOfLayer(s, firstVideo) = kNewPlayback;
                 playbackOfLayer(s, secondVideo) = kNewPlayback;
             }},
            {"generated layer marks the layout custom",
             f.movieSlide.id,
             Target::layer(generated),
             [&](Slide& s) {
                 // The reverse of the media slide case: the layer changes, the content keeps its
                 // playback, and the layout turns custom while still naming the full-screen one.
                 playbackOfLayer(s, generated) = kNewPlayback;
                 s.layout = SlideLayout::custom(LayoutID::fullScreen());
             }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SetVideoPlayback command(kNewPlayback, c.target, c.slide);
        EXPECT_EQ(command.name(), u"Change Video Playback"_s);

        const Applied outcome = applied(command, f.document);
        ASSERT_TRUE(outcome.result.has_value());
        EXPECT_EQ(*outcome.result, change({c.slide}));

        Slide expected = slideIn(f.document, c.slide);
        c.expectedEdit(expected);
        EXPECT_EQ(slideIn(outcome.after, c.slide), expected);
        // Putting the old nodes back leaves only what lies outside the slides to compare, such as
        // the themes.
        Presentation rest = outcome.after;
        rest.nodes = f.document.nodes;
        EXPECT_EQ(rest, f.document);
    }
}

// The table fixes the order of the checks. An empty layer set is refused before the slide is
// looked up, the slide is looked up before its layers, and one unsuitable layer refuses the whole
// set.
TEST(SetVideoPlayback, RefusesTargetsWithoutAVideo)
{
    const MediaFixture f;
    const ModelID<Slide> missing = ModelID<Slide>::generate();
    const ModelID<Layer> shape = f.decoratedLayer(1).id;
    const ModelID<Layer> video = f.decoratedLayer(0).id;
    // A real video layer, but on the movie slide: asking for it on the decorated slide must report
    // it as not found there.
    const ModelID<Layer> elsewhere = f.generatedVideoLayer().id;
    const auto command = [](Target target, const ModelID<Slide>& slide) {
        return make<SetVideoPlayback>(kNewPlayback, std::move(target), slide);
    };
    expectFailures(
            f.document,
            {
                    {"media slide target on a text slide",
                     command(Target::mediaSlide(), f.text.id),
                     PresentationEditError::noVideo(f.text.id)},
                    {"media slide target on a picture slide",
                     command(Target::mediaSlide(), f.pictureSlide.id),
                     PresentationEditError::noVideo(f.pictureSlide.id)},
                    {"background inherited from the theme",
                     command(Target::background(), f.movieSlide.id),
                     PresentationEditError::noVideo(f.movieSlide.id)},
                    {"picture background",
                     command(Target::background(), f.pictureBackground.id),
                     PresentationEditError::noVideo(f.pictureBackground.id)},
                    {"missing slide",
                     command(Target::mediaSlide(), missing),
                     PresentationEditError::slideNotFound(missing)},
                    {"layer on a missing slide",
                     command(Target::layer(video), missing),
                     PresentationEditError::slideNotFound(missing)},
                    {"layer of another slide",
                     command(Target::layer(elsewhere), f.decorated.id),
                     PresentationEditError::layerNotFound(elsewhere, f.decorated.id)},
                    {"shape layer",
                     command(Target::layer(shape), f.decorated.id),
                     PresentationEditError::notAVideoLayer(shape)},
                    {"empty layer set, even on a missing slide",
                     command(Target::layers(QList<ModelID<Layer>>()), missing),
                     PresentationEditError::nothingToChange()},
                    {"layer set on a missing slide",
                     command(Target::layers(QList{video}), missing),
                     PresentationEditError::slideNotFound(missing)},
                    {"layer set with a shape: nothing changes",
                     command(Target::layers(QList{video, shape}), f.decorated.id),
                     PresentationEditError::notAVideoLayer(shape)},
            });
}

TEST(SetVideoPlaybackTarget, ComparesCaseAndPayload)
{
    const ModelID<Layer> a = ModelID<Layer>::generate();
    const ModelID<Layer> b = ModelID<Layer>::generate();
    // Layers compare as a set: a, b, a equals b, a, so neither order nor repetition counts.
    EXPECT_EQ(Target::layers(QList{a, b, a}), Target::layers(QList{b, a}));
    // Equal targets have to hash alike, or hashed containers would treat them as different keys.
    EXPECT_EQ(qHash(Target::layers(QList{a, b})), qHash(Target::layers(QList{b, a})));
    EXPECT_NE(Target::layer(a), Target::layer(b));
    // One layer and a set holding just that layer remain different targets.
    EXPECT_NE(Target::layer(a), Target::layers(QList{a}));
    EXPECT_NE(Target::mediaSlide(), Target::background());
}

} // namespace
} // namespace qm
