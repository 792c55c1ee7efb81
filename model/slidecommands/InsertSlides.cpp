/*
 * Adds a batch of slides and groups to the presentation's tree as one edit. The constructor
 * settles the title once, from the caller or from the nodes. `apply` then gathers the identifiers
 * of the new nodes and of the existing tree, refuses a clash, inserts the nodes and finally embeds
 * the themes.
 */
#include "model/slidecommands/InsertSlides.h"

#include "model/commands/CommandSteps.h"
#include "model/styling/PresentationThemes.h"

#include <QSet>

#include <variant>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

// True when an identifier repeats among the new ones or is already taken.
template<class ID>
bool repeats(const QList<ID>& added, const QSet<ID>& taken)
{
    // One pass catches both kinds of clash: for new identifiers A, B, A the second A is found in
    // `seen`, even when `taken` is empty.
    QSet<ID> seen;
    seen.reserve(added.size());
    for (const ID& id : added) {
        if (taken.contains(id) || seen.contains(id)) {
            return true;
        }
        seen.insert(id);
    }
    return false;
}

} // namespace

// `m_name` is declared last and so initialised last. It must read the member `nodes`, because the
// parameter `inserted` has already been moved from.
InsertSlides::InsertSlides(
        QList<SlideNode> inserted,
        SlidePosition at,
        std::optional<QString> title,
        QList<Theme> embedding)
    : nodes(std::move(inserted))
    , position(std::move(at))
    , themes(std::move(embedding))
    , m_name(title ? std::move(*title) : defaultName(nodes))
{}

QString InsertSlides::defaultName(const QList<SlideNode>& inserted)
{
    if (inserted.size() == 1) {
        if (const auto* group = std::get_if<SlideGroup>(&inserted.first().value)) {
            return u"Add \u2018"_s + group->name + u"\u2019"_s;
        }
    }
    // Slides are counted, not nodes: a group of three beside a single slide gives 4, and an empty
    // group adds nothing.
    qsizetype count = 0;
    for (const SlideNode& node : inserted) {
        if (const auto* group = std::get_if<SlideGroup>(&node.value)) {
            count += group->slides.size();
        } else {
            ++count;
        }
    }
    return CommandSteps::countedTitle(u"Add", count, CommandSteps::CountedNoun::Slide);
}

PresentationEditResult InsertSlides::apply(Presentation& presentation) const
{
    if (nodes.isEmpty()) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }

    // Groups are flattened so that slides inside them are checked like top-level ones.
    QList<ModelID<Slide>> newSlides;
    QList<ModelID<SlideGroup>> newGroups;
    for (const SlideNode& node : nodes) {
        if (const auto* group = std::get_if<SlideGroup>(&node.value)) {
            newGroups.append(group->id);
            for (const Slide& slide : group->slides) {
                newSlides.append(slide.id);
            }
        } else {
            newSlides.append(std::get<Slide>(node.value).id);
        }
    }

    // Slide identifiers are compared with slide identifiers only, groups with groups.
    QSet<ModelID<Slide>> takenSlides;
    QSet<ModelID<SlideGroup>> takenGroups;
    for (const SlideNode& node : presentation.nodes) {
        if (const auto* group = std::get_if<SlideGroup>(&node.value)) {
            takenGroups.insert(group->id);
            for (const Slide& slide : group->slides) {
                takenSlides.insert(slide.id);
            }
        } else {
            takenSlides.insert(std::get<Slide>(node.value).id);
        }
    }
    if (repeats(newSlides, takenSlides) || repeats(newGroups, takenGroups)) {
        return std::unexpected(PresentationEditError::duplicateID());
    }

    // Insertion comes before embedding, so a refused position returns before any theme is added.
    if (auto inserted = presentation.insert(nodes, position); !inserted) {
        return std::unexpected(std::move(inserted.error()));
    }
    for (const Theme& theme : themes) {
        PresentationThemes::embedThemeIfMissing(presentation, theme);
    }

    PresentationChange change;
    // Group identifiers are left out here; `structureChanged` reports that the tree itself
    // differs.
    change.slideIDs = QSet<ModelID<Slide>>(newSlides.cbegin(), newSlides.cend());
    change.structureChanged = true;
    return change;
}

} // namespace qm
