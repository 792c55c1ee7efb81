/*
 * Supplies the titles, value checks and lookups that the edit commands build on. Checks return an
 * error as a value and change nothing, so a command can stop at the first failure with the
 * presentation untouched. Lookups walk the top-level nodes in order and step into groups, treating
 * a node as either a slide or a group. A slide found this way is a pointer into the presentation
 * itself, so it must not be kept across an edit of the nodes.
 */
#include "model/commands/CommandSteps.h"

#include <cmath>
#include <variant>

using namespace Qt::StringLiterals;

namespace qm::CommandSteps {

QString countedTitle(QStringView verb, qsizetype count, CountedNoun noun)
{
    const bool layers = noun == CountedNoun::Layer;
    if (count == 1) {
        return verb + QLatin1Char(' ') + (layers ? u"Layer" : u"Slide");
    }
    return verb + QLatin1Char(' ') + QString::number(count) + QLatin1Char(' ')
           + (layers ? u"Layers" : u"Slides");
}

PresentationChange slideChange(const ModelID<Slide>& slide)
{
    PresentationChange change;
    change.slideIDs.insert(slide);
    return change;
}

Checked checkLength(double value, const QString& fieldPath)
{
    // The finite test is needed beside the sign test: NaN < 0 is false, so NaN would otherwise
    // pass as a length.
    if (!std::isfinite(value) || value < 0) {
        return std::unexpected(PresentationEditError::valueOutOfRange(fieldPath));
    }
    return {};
}

Checked checkFinite(double value, const QString& fieldPath)
{
    if (!std::isfinite(value)) {
        return std::unexpected(PresentationEditError::valueOutOfRange(fieldPath));
    }
    return {};
}

namespace detail {

QString fieldPath(QStringView field, const QStringList& codingPath)
{
    QString path = field.toString();
    for (const QString& step : codingPath) {
        // The writer names array elements "Index N"; the payload of an enumeration case
        // sits under "_0", which is no field of ours.
        if (step.startsWith(u"Index ")) {
            // "Index " is six characters long, so "Index 2" leaves "2" and adds "[2]" with no dot
            // before it.
            path += QLatin1Char('[') + QStringView(step).mid(6) + QLatin1Char(']');
        } else if (step != u"_0") {
            // An empty field name adds no leading dot: "" with the steps "frame" and "x" gives
            // "frame.x".
            if (!path.isEmpty()) {
                path += QLatin1Char('.');
            }
            path += step;
        }
    }
    return path;
}

PresentationEditError unsavable(QStringView field, const QStringList& codingPath)
{
    return PresentationEditError::valueOutOfRange(fieldPath(field, codingPath));
}

} // namespace detail

std::expected<QString, PresentationEditError> trimmedName(const QString& name)
{
    // QString::trimmed takes Unicode white space, line breaks included, off both ends.
    QString trimmed = name.trimmed();
    // Tested after trimming, so a name of nothing but spaces counts as empty too.
    if (trimmed.isEmpty()) {
        return std::unexpected(PresentationEditError::emptyName());
    }
    return trimmed;
}

const Slide* findSlide(const Presentation& presentation, const ModelID<Slide>& id)
{
    for (const SlideNode& node : presentation.nodes) {
        if (const auto* slide = std::get_if<Slide>(&node.value)) {
            if (slide->id == id) {
                return slide;
            }
        } else {
            for (const Slide& grouped : std::get<SlideGroup>(node.value).slides) {
                if (grouped.id == id) {
                    // The loop variable is a reference into the group's own list, so this address
                    // stays valid after the loop ends.
                    return &grouped;
                }
            }
        }
    }
    return nullptr;
}

qsizetype layerIndex(const Slide& slide, const ModelID<Layer>& id)
{
    for (qsizetype i = 0; i < slide.layers.size(); ++i) {
        if (slide.layers.at(i).id == id) {
            return i;
        }
    }
    return -1;
}

std::expected<const Slide*, PresentationEditError> requireSlide(
        const Presentation& presentation,
        const ModelID<Slide>& id)
{
    // On success the pointer is never null, which lets callers such as checkLayerKinds dereference
    // it without another test.
    if (const Slide* slide = findSlide(presentation, id)) {
        return slide;
    }
    return std::unexpected(PresentationEditError::slideNotFound(id));
}

Checked checkNodesExist(const QSet<SlideNode::ID>& ids, const Presentation& presentation)
{
    if (ids.isEmpty()) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    // One walk gathers all identifiers, so each requested one then costs a hash lookup instead of
    // a search through the nodes. Slides and groups stay in separate sets because their errors
    // differ.
    QSet<ModelID<Slide>> slides;
    QSet<ModelID<SlideGroup>> groups;
    for (const SlideNode& node : presentation.nodes) {
        if (const auto* slide = std::get_if<Slide>(&node.value)) {
            slides.insert(slide->id);
        } else {
            const auto& group = std::get<SlideGroup>(node.value);
            groups.insert(group.id);
            for (const Slide& grouped : group.slides) {
                slides.insert(grouped.id);
            }
        }
    }
    // A set has no fixed iteration order, so when several identifiers are missing, which of them
    // is reported is not determined.
    for (const SlideNode::ID& id : ids) {
        if (const auto* slide = std::get_if<ModelID<Slide>>(&id.value)) {
            if (!slides.contains(*slide)) {
                return std::unexpected(PresentationEditError::slideNotFound(*slide));
            }
        } else {
            const auto& group = std::get<ModelID<SlideGroup>>(id.value);
            if (!groups.contains(group)) {
                return std::unexpected(PresentationEditError::groupNotFound(group));
            }
        }
    }
    return {};
}

} // namespace qm::CommandSteps
