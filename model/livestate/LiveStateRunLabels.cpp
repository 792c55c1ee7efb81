#include "model/live/LiveLookup.h"
#include "model/livestate/LiveState.h"
#include "model/livestate/RunSteps.h"
#include "model/slidelist/SlideListText.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qm {

std::optional<RunSlideLabel> LiveState::runLabel(const ModelID<Slide>& slideID) const
{
    // Places come from the steps, which copy no slide; only the labelled slide is read.
    const RunSteps::Run run = RunSteps::of(*this);
    const std::optional<qsizetype> index = run.indexOf(slideID);
    if (!index) {
        return std::nullopt;
    }
    RunSlideLabel label;
    label.position = run.counter(slideID);

    const bool isCredit = std::ranges::any_of(run.credits, [&slideID](const CopyrightCreditSlide& credit) {
        return credit.slide.id == slideID;
    });
    if (isCredit) {
        label.name = u"Copyright"_s;
    } else if (const Slide* slide = LiveLookup::slide(presentation, slideID)) {
        label.name = SlideListText::listLabel(*slide);
    } else {
        // A repeated copy: its slide exists only in the full run order.
        for (const RunEntry& entry : runOrder()) {
            if (entry.slide.id == slideID) {
                label.name = SlideListText::listLabel(entry.slide);
                break;
            }
        }
    }
    return label;
}

} // namespace qm
