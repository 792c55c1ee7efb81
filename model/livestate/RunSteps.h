#pragma once

#include "model/core/ModelID.h"
#include "model/credits/CopyrightCreditSlide.h"
#include "model/live/SlideCounter.h"
#include "model/presentation/Presentation.h"

#include <QList>
#include <QtGlobal>

#include <optional>

namespace qm {

struct LiveState;
struct Slide;

// The live run order without its slides: each entry's identifier and skip flag, in
// order, credit slides included. Navigation and the position queries run on every key
// press; building the full run order copies every slide of the presentation, which
// for a long service takes a good part of a frame. Without section repeats the steps
// come straight from the slide tree and no slide is copied; with repeats they come from
// the full run order. Either way they match `LiveState::runOrder` entry for entry.
namespace RunSteps {

struct Step
{
    ModelID<Slide> slideID;
    bool isSkipped = false;
    std::optional<qsizetype> credit; // the index into `Run::credits` of a credit slide's step

    friend bool operator==(const Step&, const Step&) = default;
};

// Where a credit slide goes: before the step at `before` (at the end when it equals the
// count), skipped or not.
struct CreditPlacement
{
    qsizetype before = 0;
    qsizetype credit = 0;
    bool isSkipped = true;
};

// A credit follows the last slide of its run, waits past the repeated copies after it
// and goes before the next slide of the presentation. Of two credits following one slide
// the first counts; a credit whose slide is not among the steps is left out. A credit is
// skipped unless a step carrying one of the slides it credits is shown.
[[nodiscard]] QList<CreditPlacement> creditPlacements(
        const QList<Step>& steps,
        const QList<CopyrightCreditSlide>& credits,
        const Presentation& presentation);

// The index of the first step carrying the identifier.
[[nodiscard]] std::optional<qsizetype> indexOf(const QList<Step>& steps, const ModelID<Slide>& slideID);

struct Run
{
    QList<Step> steps;
    QList<CopyrightCreditSlide> credits;
    bool hasRepeats = false;

    [[nodiscard]] std::optional<qsizetype> indexOf(const ModelID<Slide>& slideID) const;
    [[nodiscard]] std::optional<ModelID<Slide>> firstPlayable() const;
    [[nodiscard]] std::optional<ModelID<Slide>> lastPlayable() const;
    // The slide's place among the steps that are not skipped; none when it is not one.
    [[nodiscard]] std::optional<SlideCounter> counter(const ModelID<Slide>& slideID) const;
};

[[nodiscard]] Run of(const LiveState& state);

} // namespace RunSteps

} // namespace qm
