/*
 * Decides a slide's concrete look and can turn that look back into a theme. resolve() finds the
 * group and hands over to resolveWithGroupTheme(), which picks one theme, lays the slide's own
 * values over it and tags each result with its source. captured() runs the same resolution and
 * writes the values into a copy of the theme in effect, placing them where a later resolution will
 * read them.
 */
#include "model/styling/StyleResolution.h"

#include "model/core/ModelLog.h"
#include "model/styling/PresentationThemes.h"

using namespace Qt::StringLiterals;

namespace qm::StyleResolution {

namespace {

// Null means there are no per-kind defaults, as for media and blank slides. The result points into
// the theme and must not outlive it.
const KindDefaults* kindDefaults(const Theme& theme, SlideKind kind)
{
    switch (kind) {
    case SlideKind::Text:
        return &theme.text;
    case SlideKind::Scripture:
        return &theme.scripture;
    case SlideKind::Song:
        return &theme.song;
    case SlideKind::Media:
    case SlideKind::Blank:
        break;
    }
    return nullptr;
}

// A text, scripture or song slide takes the layout its theme sets, a media slide the full-screen
// one whatever the theme, and a blank slide none.
std::optional<LayoutID> kindDefaultLayout(const Theme& theme, SlideKind kind)
{
    if (const KindDefaults* defaults = kindDefaults(theme, kind)) {
        return defaults->layout;
    }
    if (kind == SlideKind::Media) {
        return LayoutID::fullScreen();
    }
    return std::nullopt;
}

// An own value counts as coming from the slide even when it equals the theme's: the source tells
// who set it, not whether it differs.
template<class T>
Resolved<T> ownOr(const std::optional<T>& own, const T& themeValue, StyleSource themeSource)
{
    if (own) {
        return Resolved<T>(*own, StyleSource::Slide);
    }
    return Resolved<T>(themeValue, themeSource);
}

const Slide* findSlide(const QList<Slide>& slides, const ModelID<Slide>& id)
{
    for (const Slide& slide : slides) {
        if (slide.id == id) {
            return &slide;
        }
    }
    return nullptr;
}

} // namespace

ResolvedSlideStyle resolve(const Slide& slide, const Presentation& presentation)
{
    std::optional<ModelID<Theme>> groupThemeID;
    for (const SlideNode& node : presentation.nodes) {
        const auto* group = std::get_if<SlideGroup>(&node.value);
        // Matching by identifier lets the caller pass an edited copy of a stored slide: the stored
        // one only locates the group, and the style values are read from the argument. A slide
        // found in no group resolves without a group theme.
        if (group && findSlide(group->slides, slide.id)) {
            groupThemeID = group->themeID;
            break;
        }
    }
    return resolveWithGroupTheme(slide, groupThemeID, presentation);
}

ResolvedSlideStyle resolveWithGroupTheme(
        const Slide& slide,
        const std::optional<ModelID<Theme>>& groupThemeID,
        const Presentation& presentation)
{
    const PresentationThemes::ThemeInEffect choice =
            PresentationThemes::themeInEffect(presentation, groupThemeID);
    const Theme& theme = *choice.theme;
    const StyleSource source = choice.source;
    const ThemeOverrides& own = slide.overrides;
    const SlideKind kind = slide.kind();

    ResolvedSlideStyle style;
    style.theme = {theme.id, source};
    style.headingFont = ownOr(own.headingFont, theme.headingFont, source);
    style.textColor = ownOr(own.textColor, theme.textColor, source);
    style.accentColor = ownOr(own.accentColor, theme.accentColor, source);
    style.textEffect = ownOr(own.textEffect, theme.textEffect, source);
    style.legibility = ownOr(own.legibility, theme.legibility, source);

    const KindDefaults* defaults = kindDefaults(theme, kind);
    // The kind's body font comes before the theme-wide one, which also serves kinds without
    // defaults. captured() relies on this order.
    const FontChoice& themeBodyFont = defaults && defaults->bodyFont ? *defaults->bodyFont : theme.bodyFont;
    style.bodyFont = ownOr(own.bodyFont, themeBodyFont, source);

    style.headingCase = {theme.headingCase, source};
    style.palette = {theme.palette, source};
    style.linesPerLyricSlide = {theme.linesPerLyricSlide, source};
    style.background = ownOr(slide.background, theme.background, source);

    if (const auto* named = std::get_if<SlideLayout::Named>(&slide.layout.value)) {
        style.layout = {named->id, StyleSource::Slide};
    } else if (const auto* custom = std::get_if<SlideLayout::Custom>(&slide.layout.value)) {
        // The source is Slide even when the theme's default fills in: a media slide with a custom
        // layout based on nothing gets full screen as its value, marked as the slide's own choice.
        style.layout = {
                custom->basedOn ? custom->basedOn : kindDefaultLayout(theme, kind),
                StyleSource::Slide};
    } else {
        style.layout = {kindDefaultLayout(theme, kind), source};
    }
    style.isCustomLayout = slide.layout.isCustom();

    if (slide.transition) {
        style.transition = {*slide.transition, StyleSource::Slide};
    } else if (source == StyleSource::Group) {
        // A group with its own theme takes that theme's transition whole; the
        // presentation's default is for slides that follow the presentation theme.
        style.transition = {theme.transition, StyleSource::Group};
    } else {
        // Also reached when the group names a theme that was not found, since the source is then
        // Presentation.
        style.transition = {
                presentation.defaultTransition.value_or(theme.transition),
                StyleSource::Presentation};
    }
    return style;
}

Theme captured(const Slide& slide, const Presentation& presentation, const QString& name)
{
    const ResolvedSlideStyle resolved = resolve(slide, presentation);
    const Theme* found = PresentationThemes::find(presentation, resolved.theme.value);
    const Theme& base = found ? *found : PresentationThemes::presentationTheme(presentation);

    // Starting from a full copy keeps what is not overwritten below, such as the palette, the
    // lyric line count and the defaults of the other kinds.
    Theme result = base;
    result.id = ModelID<Theme>::generate();
    result.name = name;
    result.summary = QString();
    result.basedOn = base.id;
    result.headingFont = resolved.headingFont.value;
    result.headingCase = resolved.headingCase.value;
    result.textColor = resolved.textColor.value;
    result.accentColor = resolved.accentColor.value;
    result.background = resolved.background.value;
    result.textEffect = resolved.textEffect.value;
    result.legibility = resolved.legibility.value;
    result.transition = resolved.transition.value;

    const SlideKind kind = slide.kind();
    // Writable through the copy: the same member as kindDefaults() picks on the base.
    KindDefaults* defaults = nullptr;
    switch (kind) {
    case SlideKind::Text:
        defaults = &result.text;
        break;
    case SlideKind::Scripture:
        defaults = &result.scripture;
        break;
    case SlideKind::Song:
        defaults = &result.song;
        break;
    case SlideKind::Media:
    case SlideKind::Blank:
        break;
    }
    if (!defaults) {
        result.bodyFont = resolved.bodyFont.value;
        return result;
    }
    // The font goes where resolution looks first: if the kind has its own body font, a new
    // theme-wide one would stay hidden behind it for this kind.
    if (defaults->bodyFont) {
        defaults->bodyFont = resolved.bodyFont.value;
    } else {
        result.bodyFont = resolved.bodyFont.value;
    }
    const std::optional<LayoutID>& layout = resolved.layout.value;
    // With no layout, or one that is not among the kind's built-in ones, the base theme's default
    // stays in place.
    if (layout && LayoutID::builtIn(kind).contains(*layout)) {
        defaults->layout = *layout;
    }
    return result;
}

} // namespace qm::StyleResolution
