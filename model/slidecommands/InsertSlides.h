#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/presentation/SlideNode.h"
#include "model/presentation/SlidePosition.h"
#include "model/theme/Theme.h"

#include <QList>
#include <QString>

#include <optional>

namespace qm {

// Puts new slides and groups into the slide tree, together with the themes they refer
// to. Everything added from the library, the pickers, the quick-add row or a paste is
// one insertion. The nodes must carry identifiers the presentation does not use yet.
struct InsertSlides final : PresentationCommand
{
    // Without a name the title is made from the nodes (`defaultName`); a given name is
    // used as it is, even an empty one.
    InsertSlides(
            QList<SlideNode> inserted,
            SlidePosition at,
            std::optional<QString> title = std::nullopt,
            QList<Theme> embedding = {});

    QList<SlideNode> nodes; // in the order they will stand
    SlidePosition position;
    QList<Theme> themes; // embedded after the nodes, unless already embedded

    // "Add ‘Name’" for one group, else "Add Slide" or "Add N Slides" by the number of
    // slides the nodes hold.
    [[nodiscard]] static QString defaultName(const QList<SlideNode>& inserted);

    // Fixed when the command was made.
    [[nodiscard]] QString name() const override { return m_name; }
    // Empty nodes are `nothingToChange`; a slide or group identifier that repeats among
    // the nodes or is already in the presentation is `duplicateID`; then the failures
    // of inserting at the position. The change lists the inserted slides.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;

private:
    QString m_name;
};

} // namespace qm
