#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"
#include "model/live/SectionRepeat.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/SlideGroup.h"

#include <QSet>
#include <QString>

namespace qm {

struct Slide;
struct SongSection;

// Makes a live-only section repeat part of the document: copies of the repeated run go
// into the song group right after the run that holds `afterSlideID`. The copies take the
// identifiers the live run already gave the repeated entries, so a position on one of
// them stays where it is.
struct KeepSectionRepeat final : PresentationCommand
{
    // Only its identifier and section slide are read; its placement is not.
    SectionRepeat sectionRepeat;
    ModelID<Slide> afterSlideID;

    KeepSectionRepeat(SectionRepeat repeat, const ModelID<Slide>& afterSlide)
        : sectionRepeat(std::move(repeat))
        , afterSlideID(afterSlide)
    {}

    // "Keep Repeat".
    [[nodiscard]] QString name() const override;
    // `nothingToChange` when either slide lies in no song section run or the repeated
    // run does not start with a song slide; `duplicateID` when a copy's identifier is
    // taken (the repeat was kept before); `groupNotFound` when the target run's group is
    // not a top-level group.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;

    // Numbers the appearances of the section in the group 0, 1, 2 in slide order. The
    // slides in `inserted` always form an appearance of their own. Returns the slides
    // whose stored number changed.
    [[nodiscard]] static QSet<ModelID<Slide>> renumberSectionOccurrences(
            const ModelID<SongSection>& sectionID,
            SlideGroup& group,
            const Presentation::IndexRange& inserted);
};

} // namespace qm
