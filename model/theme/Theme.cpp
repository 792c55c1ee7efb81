/*
 * Hashes, checks, queries, copies and codes a theme. Decoding and checking are separate steps:
 * fromJson accepts any values of the right form, and validationIssues then lists the rules they
 * break without changing the theme. The layout and body font for a slide kind both go through
 * defaults(), which has an answer only for text, scripture and song. Fields are listed by hand in
 * the hash, the reader and the writer, so a new one has to be added to each, and to the checks if
 * its values are limited.
 */
#include "model/theme/Theme.h"

#include "model/content/OptionalHash.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

using Issue = Theme::ValidationIssue;

// Spaces and tabs; line breaks are not horizontal white space.
bool isHorizontalSpace(QChar c)
{
    // The category takes in the no-break space as well as the plain one. A tab is a control
    // character in Unicode, so it needs its own test.
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

// An empty name is blank too, since all_of is true for an empty range. A name holding a line break
// is not.
bool isBlankFamily(const QString& family)
{
    return std::all_of(family.cbegin(), family.cend(), isHorizontalSpace);
}

// Both ends are allowed: 0 and 1 pass, 1.01 does not.
bool isUnitValue(double value)
{
    return value >= 0 && value <= 1; // false for NaN
}

// Lengths and durations must not be negative. Non-finite values are refused as well:
// the theme could not be written back to JSON.
bool isNonNegativeLength(double value)
{
    return std::isfinite(value) && value >= 0;
}

// One font can add two issues under the same field, one for the family and one for the weight. The
// weight limits are inclusive: 100 and 900 pass, 950 is reported.
void checkFont(const FontChoice& font, const QString& field, QList<Issue>& issues)
{
    if (isBlankFamily(font.family)) {
        issues.append(Issue::emptyFontFamily(field));
    }
    if (font.weight < FontWeight::thin() || font.weight > FontWeight::black()) {
        issues.append(Issue::fontWeightOutOfRange(field));
    }
}

void checkColor(const RGBAColor& color, const QString& field, QList<Issue>& issues)
{
    if (!color.isInRange()) {
        issues.append(Issue::colorOutOfRange(field));
    }
}

// Reads one key into a field and returns false on failure, so that calls can be chained with &&. A
// failed read sets error and leaves the field as it was.
template<class T>
bool readField(const JsonObjectReader& object, QStringView key, T& field, DecodingError& error)
{
    auto value = object.read<T>(key);
    if (!value) {
        error = std::move(value.error());
        return false;
    }
    field = std::move(*value);
    return true;
}

// Works as readField does, except that success may leave the field empty.
template<class T>
bool readOptionalField(
        const JsonObjectReader& object,
        QStringView key,
        std::optional<T>& field,
        DecodingError& error)
{
    auto value = object.readOptional<T>(key);
    if (!value) {
        error = std::move(value.error());
        return false;
    }
    field = std::move(*value);
    return true;
}

} // namespace

size_t qHash(const Theme::ValidationIssue& issue, size_t seed)
{
    // Several issues carry just a field path, so the index is what sets them apart: a blank family
    // and a bad weight on "headingFont" have the same payload text.
    seed = ::qHash(issue.value.index(), seed);
    return std::visit(
            [seed](const auto& payload) -> size_t {
                using T = std::decay_t<decltype(payload)>;
                if constexpr (std::is_same_v<T, Issue::EmptyName>) {
                    return seed;
                } else if constexpr (std::is_same_v<T, Issue::LayoutNotForKind>) {
                    return qHashMulti(seed, payload.layout, payload.kind);
                } else if constexpr (std::is_same_v<T, Issue::PaletteTooLarge>) {
                    return ::qHash(payload.count, seed);
                } else {
                    // Takes each alternative not named above, and relies on it having a field
                    // member. A new alternative without one fails to compile here until it gets a
                    // branch of its own.
                    return qHash(payload.field, seed);
                }
            },
            issue.value);
}

size_t qHash(const Theme& t, size_t seed)
{
    seed = qHashMulti(seed, t.id, t.name, t.summary);
    // An optional needs its own helper, so basedOn is hashed between the two groups instead of
    // inside one.
    seed = detail::qHashOptional(t.basedOn, seed);
    seed = qHashMulti(
            seed,
            t.headingFont,
            t.headingCase,
            t.bodyFont,
            t.textColor,
            t.accentColor,
            t.palette,
            t.background,
            t.textEffect,
            t.legibility);
    return qHashMulti(seed, t.text, t.scripture, t.song, t.linesPerLyricSlide, t.transition);
}

// Gathers every issue instead of stopping at the first, in a fixed order: name, layouts, fonts,
// colours, numeric ranges, palette size, transition. An empty list means that no rule checked here
// is broken. The field texts are paths into the theme, such as "background.dim.color".
QList<Theme::ValidationIssue> Theme::validationIssues() const
{
    QList<Issue> issues;

    // Trimming drops line breaks as well, so a name of nothing but white space counts as empty.
    if (name.trimmed().isEmpty()) {
        issues.append(Issue::emptyName());
    }

    // The pairs hold pointers, so the defaults are not copied. Media and blank slides have no
    // stored defaults to check.
    for (auto [kind, kindDefaults] :
         {std::pair{SlideKind::Text, &text}, {SlideKind::Scripture, &scripture}, {SlideKind::Song, &song}}) {
        if (!LayoutID::builtIn(kind).contains(kindDefaults->layout)) {
            issues.append(Issue::layoutNotForKind(kindDefaults->layout, kind));
        }
    }

    checkFont(headingFont, u"headingFont"_s, issues);
    checkFont(bodyFont, u"bodyFont"_s, issues);
    for (auto [kindDefaults, field] :
         {std::pair{&text, u"text.bodyFont"_s},
          {&scripture, u"scripture.bodyFont"_s},
          {&song, u"song.bodyFont"_s}}) {
        // Without an override the kind uses the theme's body font, which has been checked above.
        if (kindDefaults->bodyFont) {
            checkFont(*kindDefaults->bodyFont, field, issues);
        }
    }

    checkColor(textColor, u"textColor"_s, issues);
    checkColor(accentColor, u"accentColor"_s, issues);
    // The index in the path counts from 0, so a bad third colour is reported as "palette[2]".
    for (qsizetype i = 0; i < palette.size(); ++i) {
        checkColor(palette.at(i), QStringLiteral("palette[%1]").arg(i), issues);
    }
    // Fetched outside the if because the range checks further down need it again. At most one of
    // solid and gradient is non-null, and a fill of another type skips both branches.
    const auto* gradient = std::get_if<ColorGradient>(&background.fill.value);
    if (const auto* solid = std::get_if<RGBAColor>(&background.fill.value)) {
        checkColor(*solid, u"background.color"_s, issues);
    } else if (gradient) {
        for (qsizetype i = 0; i < gradient->stops.size(); ++i) {
            checkColor(
                    gradient->stops.at(i).color,
                    QStringLiteral("background.gradient.stops[%1]").arg(i),
                    issues);
        }
    }
    if (background.dim) {
        checkColor(background.dim->color, u"background.dim.color"_s, issues);
    }
    // Both pointers are kept for the range checks below. They are null together for a plain
    // effect, which then adds no issues.
    const DropShadow* shadow = textEffect.dropShadow();
    const TextOutline* outline = textEffect.textOutline();
    if (shadow) {
        checkColor(shadow->color, u"textEffect.shadow.color"_s, issues);
    } else if (outline) {
        checkColor(outline->color, u"textEffect.outline.color"_s, issues);
    }

    if (gradient) {
        // One issue stands for the whole list of stops, whether there are too few or several lie
        // outside 0...1. Stop colours, by contrast, are reported one by one above.
        const bool stopsOutOfRange =
                gradient->stops.size() < ColorGradient::minimumStops
                || std::any_of(
                        gradient->stops.cbegin(),
                        gradient->stops.cend(),
                        [](const GradientStop& stop) { return !isUnitValue(stop.location); });
        if (stopsOutOfRange) {
            issues.append(Issue::valueOutOfRange(u"background.gradient.stops"_s));
        }
        // Any finite angle passes, including negative ones and those beyond a full turn.
        if (!std::isfinite(gradient->angle)) {
            issues.append(Issue::valueOutOfRange(u"background.gradient.angle"_s));
        }
    }
    if (background.dim && !isUnitValue(background.dim->strength)) {
        issues.append(Issue::valueOutOfRange(u"background.dim.strength"_s));
    }
    // Offsets may be negative, since a shadow can fall to either side, so they need only be
    // finite. The blur is a length and must also be 0 or more.
    if (shadow) {
        if (!isNonNegativeLength(shadow->blur)) {
            issues.append(Issue::valueOutOfRange(u"textEffect.shadow.blur"_s));
        }
        if (!std::isfinite(shadow->offsetX)) {
            issues.append(Issue::valueOutOfRange(u"textEffect.shadow.offsetX"_s));
        }
        if (!std::isfinite(shadow->offsetY)) {
            issues.append(Issue::valueOutOfRange(u"textEffect.shadow.offsetY"_s));
        }
    }
    if (outline && !isNonNegativeLength(outline->width)) {
        issues.append(Issue::valueOutOfRange(u"textEffect.outline.width"_s));
    }

    // A palette of exactly maxPaletteCount colours passes. The issue carries the actual count, not
    // the excess.
    if (palette.size() > maxPaletteCount) {
        issues.append(Issue::paletteTooLarge(palette.size()));
    }

    if (!isNonNegativeLength(transition.duration)) {
        issues.append(Issue::valueOutOfRange(u"transition.duration"_s));
    }
    return issues;
}

std::optional<LayoutID> Theme::defaultLayout(SlideKind kind) const
{
    // Media slides have a fixed layout that the theme does not store, so they are answered before
    // defaults(), which has nothing for them. Blank slides end up with no layout.
    if (kind == SlideKind::Media) {
        return LayoutID::fullScreen();
    }
    if (auto kindDefaults = defaults(kind)) {
        return kindDefaults->layout;
    }
    return std::nullopt;
}

// Falls back to the theme's body font in two cases: the kind has defaults but no font of its own,
// or, as with media and blank, it has no defaults.
FontChoice Theme::bodyFontFor(SlideKind kind) const
{
    if (auto kindDefaults = defaults(kind); kindDefaults && kindDefaults->bodyFont) {
        return *kindDefaults->bodyFont;
    }
    return bodyFont;
}

// Returns a copy, so changing the result does not change the theme; setDefaults() does that. The
// switch names its kinds without a default label, which lets a compiler warn when a new kind is
// not handled.
std::optional<KindDefaults> Theme::defaults(SlideKind kind) const
{
    switch (kind) {
    case SlideKind::Text:
        return text;
    case SlideKind::Scripture:
        return scripture;
    case SlideKind::Song:
        return song;
    case SlideKind::Media:
    case SlideKind::Blank:
        break;
    }
    return std::nullopt;
}

// Does nothing for media and blank slides, and the caller is not told. A following defaults()
// still returns no value for them.
void Theme::setDefaults(const KindDefaults& kindDefaults, SlideKind kind)
{
    switch (kind) {
    case SlideKind::Text:
        text = kindDefaults;
        break;
    case SlideKind::Scripture:
        scripture = kindDefaults;
        break;
    case SlideKind::Song:
        song = kindDefaults;
        break;
    case SlideKind::Media:
    case SlideKind::Blank:
        break;
    }
}

Theme Theme::duplicated(const QString& newName) const
{
    Theme copy = *this;
    copy.id = ModelID<Theme>::generate();
    copy.name = newName;
    // This theme's own id, not its basedOn: duplicating B, itself based on A, gives a copy based
    // on B. The copy's id was replaced before this, and the original's is read here from the
    // untouched theme.
    copy.basedOn = id;
    return copy;
}

// Does not run the checks, so a decoded theme can still have a blank name or a weight of 950. Call
// validationIssues() on the result to find out.
Decoded<Theme> Theme::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    Theme t;
    DecodingError error;
    // Only basedOn may be absent. The first key to fail ends the chain, and its error is the one
    // returned; the partly filled theme is dropped.
    const bool ok = readField(*object, u"id", t.id, error) && readField(*object, u"name", t.name, error)
                    && readField(*object, u"summary", t.summary, error)
                    && readOptionalField(*object, u"basedOn", t.basedOn, error)
                    && readField(*object, u"headingFont", t.headingFont, error)
                    && readField(*object, u"headingCase", t.headingCase, error)
                    && readField(*object, u"bodyFont", t.bodyFont, error)
                    && readField(*object, u"textColor", t.textColor, error)
                    && readField(*object, u"accentColor", t.accentColor, error)
                    && readField(*object, u"palette", t.palette, error)
                    && readField(*object, u"background", t.background, error)
                    && readField(*object, u"textEffect", t.textEffect, error)
                    && readField(*object, u"legibility", t.legibility, error)
                    && readField(*object, u"text", t.text, error)
                    && readField(*object, u"scripture", t.scripture, error)
                    && readField(*object, u"song", t.song, error)
                    && readField(*object, u"linesPerLyricSlide", t.linesPerLyricSlide, error)
                    && readField(*object, u"transition", t.transition, error);
    if (!ok) {
        return std::unexpected(std::move(error));
    }
    return t;
}

QJsonValue Theme::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    // The keys must match those in fromJson: one renamed only here would make a written theme fail
    // to read back. An absent basedOn is the one field that is left out.
    object.write(u"id", id)
            .write(u"name", name)
            .write(u"summary", summary)
            .writeOptional(u"basedOn", basedOn)
            .write(u"headingFont", headingFont)
            .write(u"headingCase", headingCase)
            .write(u"bodyFont", bodyFont)
            .write(u"textColor", textColor)
            .write(u"accentColor", accentColor)
            .write(u"palette", palette)
            .write(u"background", background)
            .write(u"textEffect", textEffect)
            .write(u"legibility", legibility)
            .write(u"text", text)
            .write(u"scripture", scripture)
            .write(u"song", song)
            .write(u"linesPerLyricSlide", linesPerLyricSlide)
            .write(u"transition", transition);
    return object.take();
}

} // namespace qm
