/*
 * Merges a set of style changes into the text layers of one slide. `apply` checks its input, then
 * runs `merged` on each text layer, and `merged` settles each field through `mergeField`.
 */
#include "model/slidecommands/ApplyTextStyle.h"

namespace qm {

namespace {

// `field` takes the change's value when there is one, else becomes absent when cleared.
template<class T>
void mergeField(std::optional<T>& field, const std::optional<T>& change, bool cleared)
{
    // The change is tested first, so it wins over clearing. With a current size of 18, a change to
    // 24 gives 24 whether or not the field is cleared; clearing alone gives an absent size, and
    // neither keeps 18.
    if (change) {
        field = change;
    } else if (cleared) {
        field.reset();
    }
}

} // namespace

QList<ApplyTextStyle::Field> ApplyTextStyle::allFields()
{
    QList<Field> fields;
    // The list follows the `rawTexts` table in content and order, so a field left out of that
    // table would be missing here as well.
    for (const auto& entry : rawTexts(std::type_identity<Field>{})) {
        fields.append(entry.value);
    }
    return fields;
}

TextStyle ApplyTextStyle::merged(
        const TextStyle& current,
        const TextStyle& changes,
        const QSet<Field>& clearing)
{
    // Starting from a copy keeps each field that is neither changed nor cleared.
    TextStyle result = current;
    mergeField(result.fontFamily, changes.fontFamily, clearing.contains(Field::FontFamily));
    mergeField(result.fontWeight, changes.fontWeight, clearing.contains(Field::FontWeight));
    mergeField(result.fontSize, changes.fontSize, clearing.contains(Field::FontSize));
    mergeField(result.isItalic, changes.isItalic, clearing.contains(Field::IsItalic));
    mergeField(result.isUnderlined, changes.isUnderlined, clearing.contains(Field::IsUnderlined));
    mergeField(result.color, changes.color, clearing.contains(Field::Color));
    mergeField(result.alignment, changes.alignment, clearing.contains(Field::Alignment));
    mergeField(result.lineHeight, changes.lineHeight, clearing.contains(Field::LineHeight));
    mergeField(result.letterSpacing, changes.letterSpacing, clearing.contains(Field::LetterSpacing));
    mergeField(result.letterCase, changes.letterCase, clearing.contains(Field::LetterCase));
    // These two have no `Field` case, so they can be set but not cleared: an absent change leaves
    // them as they are.
    mergeField(result.effect, changes.effect, false);
    mergeField(result.shrinksToFit, changes.shrinksToFit, false);
    return result;
}

PresentationEditResult ApplyTextStyle::apply(Presentation& presentation) const
{
    using CommandSteps::Checked;
    if (layerIDs.isEmpty()) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    if (auto savable = CommandSteps::checkSavable(changes, {}); !savable) {
        return std::unexpected(std::move(savable.error()));
    }
    return CommandSteps::changeSlide(presentation, slideID, [this](Slide& slide) -> Checked {
        if (auto exist = CommandSteps::checkLayersExist(layerIDs, slide); !exist) {
            return exist;
        }
        for (const ModelID<Layer>& id : layerIDs) {
            auto restyled = CommandSteps::updateLayer(slide, id, [this](Layer& layer) {
                if (auto* text = layer.kind.as<TextLayer>()) {
                    // Merged with each layer's own style, so layers that differ in untouched
                    // fields go on differing.
                    text->style = merged(text->style, changes, clearing);
                }
            });
            if (!restyled) {
                return restyled;
            }
        }
        return {};
    });
}

} // namespace qm
