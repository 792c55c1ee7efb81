/*
 * Builds the slides, groups, pictures and theme that the slide-adding tests feed into
 * presentations. Each helper returns a plain value and shares no state, so a test can alter its
 * copy before wrapping it in a node. Groups, picture slides and the theme get a new identifier on
 * every call, so tests keep the value they built and refer to its id later. Media references are
 * the exception: their hash depends on the argument alone.
 */
#pragma once

#include "model/tests/support/TestPresentation.h"

#include "model/content/ImageFill.h"
#include "model/content/MediaContent.h"
#include "model/content/MediaRef.h"
#include "model/content/SlideContent.h"
#include "model/content/TextContent.h"
#include "model/core/ModelID.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/Slide.h"
#include "model/presentation/SlideGroup.h"
#include "model/presentation/SlideNode.h"
#include "model/styling/BuiltInThemes.h"
#include "model/theme/Theme.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace qm::addingtest {

inline std::string text(const QString& value)
{
    return value.toStdString();
}

using testsupport::textSlide;

// Two calls with the same name give two different groups, because the identifier is generated here
// and the name plays no part in it.
inline SlideGroup userGroup(const QString& name, QList<Slide> slides)
{
    SlideGroup group;
    group.id = ModelID<SlideGroup>::generate();
    group.name = name;
    group.slides = std::move(slides);
    return group;
}

using testsupport::presentationOf;

// The hash is the first character of hashDigit repeated 64 times, so "a" gives 64 letters a. Equal
// digits therefore mean the same file and different digits mean different files. An empty
// hashDigit is not allowed, since at(0) needs a character.
inline MediaRef picture(const QString& hashDigit, const QString& filename)
{
    MediaRef media;
    media.contentHash = QString(64, hashDigit.at(0));
    media.originalFilename = filename;
    media.mediaType = MediaRef::MediaType::Image;
    return media;
}

inline Slide pictureSlide(const MediaRef& media)
{
    Slide slide;
    slide.id = ModelID<Slide>::generate();
    slide.content = SlideContent::media(MediaContent::image(ImageFill{media, MediaFit::Cover}));
    return slide;
}

// A theme unlike the built-in Clean in everything a text slide takes from it.
inline Theme contrastingTheme()
{
    Theme theme = BuiltInThemes::clean();
    // Starting from a copy of Clean fills in what is not set below; the new identifier keeps the
    // copy from being taken for the built-in theme.
    theme.id = ModelID<Theme>::generate();
    theme.name = QStringLiteral("Contrast");
    theme.headingFont = {QStringLiteral("Playfair Display"), FontWeight::black()};
    theme.bodyFont = {QStringLiteral("Source Serif 4"), FontWeight::light()};
    theme.text.bodyFont = FontChoice{QStringLiteral("Caveat"), FontWeight::medium()};
    theme.headingCase = TextStyle::LetterCase::Uppercase;
    theme.textColor = {0.9, 0.8, 0.1, 1};
    theme.accentColor = {0.1, 0.2, 0.9, 1};
    theme.background = Background::color({0.3, 0.05, 0.05, 1});
    // The dim has to follow the assignment above, which replaces the whole background.
    theme.background.dim = Dim{RGBAColor::black(), 0.25};
    theme.textEffect = TextEffect::standardOutline();
    theme.legibility = LegibilityTreatment::Vignette;
    theme.text.layout = LayoutID::quoteLeft();
    theme.transition = TransitionSettings::crossfade(1.25);
    return theme;
}

} // namespace qm::addingtest
