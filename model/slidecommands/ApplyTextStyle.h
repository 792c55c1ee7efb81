#pragma once

#include "model/coding/JsonCoding.h"
#include "model/commands/CommandSteps.h"
#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"
#include "model/theme/TextStyle.h"

#include <QHashFunctions>
#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <type_traits>

namespace qm {

// Changes the own style of text layers of one slide in one step: the present fields
// of `changes` are written, the fields in `clearing` become absent (and follow the
// theme again), the rest stay. Layers of other kinds are passed over, so one command
// serves a mixed selection.
struct ApplyTextStyle final : PresentationCommand
{
    // The style fields a command can clear; `effect` and `shrinksToFit` have none.
    enum class Field {
        FontFamily,
        FontWeight,
        FontSize,
        IsItalic,
        IsUnderlined,
        Color,
        Alignment,
        LineHeight,
        LetterSpacing,
        LetterCase,
    };

    // Everything is stored as given; the caller chooses the undo title.
    template<IDSequence<Layer> R>
    ApplyTextStyle(TextStyle newValues, QSet<Field> cleared, const R& to, ModelID<Slide> in, QString title)
        : slideID(std::move(in))
        , layerIDs(CommandSteps::idSet<Layer>(to))
        , changes(std::move(newValues))
        , clearing(std::move(cleared))
        , m_name(std::move(title))
    {}

    ModelID<Slide> slideID;
    QSet<ModelID<Layer>> layerIDs;
    TextStyle changes; // a present field is written
    QSet<Field> clearing;

    [[nodiscard]] static QList<Field> allFields();

    // Per field: the change's value when it has one, else absent when cleared, else
    // the current value. A field both changed and cleared takes the change.
    [[nodiscard]] static TextStyle merged(
            const TextStyle& current,
            const TextStyle& changes,
            const QSet<Field>& clearing);

    [[nodiscard]] QString name() const override { return m_name; }
    // `nothingToChange`; `valueOutOfRange` for a number of `changes` that could not be
    // saved; `slideNotFound`; `layerNotFound`; all before any change. The change lists
    // the slide, also when no layer changed.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;

private:
    QString m_name;
};

inline size_t qHash(ApplyTextStyle::Field field, size_t seed = 0)
{
    return ::qHash(int(field), seed);
}

// The raw values are the case names, read case-sensitively.
constexpr auto rawTexts(std::type_identity<ApplyTextStyle::Field>)
{
    using Field = ApplyTextStyle::Field;
    return std::to_array<RawText<Field>>({
            {Field::FontFamily, u"fontFamily"},
            {Field::FontWeight, u"fontWeight"},
            {Field::FontSize, u"fontSize"},
            {Field::IsItalic, u"isItalic"},
            {Field::IsUnderlined, u"isUnderlined"},
            {Field::Color, u"color"},
            {Field::Alignment, u"alignment"},
            {Field::LineHeight, u"lineHeight"},
            {Field::LetterSpacing, u"letterSpacing"},
            {Field::LetterCase, u"letterCase"},
    });
}

} // namespace qm
