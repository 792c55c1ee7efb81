/*
 * Tracks which first steps a user has completed, as a value that events turn into a new value. An
 * event either adds one step to the completed set or raises one of two flags; none takes anything
 * back. The current step and the progress text are worked out from that set on each call, and the
 * JSON form holds the set as a list of texts beside the flags.
 */
#include "model/settings/GettingStarted.h"

#include "model/coding/JsonFieldReader.h"

using namespace Qt::StringLiterals;

namespace qm {

namespace {

// The completed steps as stored: texts that name no step are skipped, so a list
// written by a build with more steps still reads.
struct StoredSteps
{
    QSet<GettingStarted::Step> steps;

    static Decoded<StoredSteps> fromJson(const JsonReader& in)
    {
        auto texts = in.read<QList<QString>>();
        if (!texts) {
            return std::unexpected(std::move(texts.error()));
        }
        StoredSteps result;
        // Repeated texts collapse in the set. Skipped texts are not kept, so the next save drops
        // them.
        for (const QString& text : *texts) {
            if (auto step = enumFromRawText<GettingStarted::Step>(text)) {
                result.steps.insert(*step);
            }
        }
        return result;
    }
};

} // namespace

QString GettingStarted::title(Step step)
{
    switch (step) {
    case Step::CreatePresentation:
        return u"Create a presentation"_s;
    case Step::AddSong:
        return u"Add a song"_s;
    case Step::AddScripture:
        return u"Add scripture"_s;
    case Step::ChooseScreens:
        return u"Choose your screens"_s;
    case Step::GoLive:
        return u"Go Live"_s;
    }
    return {};
}

// Works on a copy, so the caller must keep the result. Applying the same event twice changes
// nothing more.
GettingStarted GettingStarted::applying(Event event) const
{
    GettingStarted result = *this;
    switch (event) {
    case Event::PresentationOpened:
        result.completed.insert(Step::CreatePresentation);
        break;
    case Event::SongAdded:
        result.completed.insert(Step::AddSong);
        break;
    case Event::ScriptureAdded:
        result.completed.insert(Step::AddScripture);
        break;
    case Event::ScreensChosen:
        result.completed.insert(Step::ChooseScreens);
        break;
    case Event::WentLive:
        result.completed.insert(Step::GoLive);
        break;
    case Event::Dismissed:
        result.isDismissed = true;
        break;
    case Event::StarterTagsOffered:
        result.hasOfferedStarterTags = true;
        break;
    }
    return result;
}

// Takes the first gap in the order of allSteps(), not the step after the latest one done, so a
// step that was passed over comes up again. Dismissal plays no part.
std::optional<GettingStarted::Step> GettingStarted::currentStep() const
{
    for (Step step : allSteps()) {
        if (!completed.contains(step)) {
            return step;
        }
    }
    return std::nullopt;
}

// Two completed steps out of five read "2 of 5".
QString GettingStarted::progress() const
{
    return QString::number(completed.size()) + u" of "_s + QString::number(allSteps().size());
}

Decoded<GettingStarted> GettingStarted::fromJson(const JsonReader& in)
{
    return decodeRecord<GettingStarted>(in, [](JsonFieldReader& fields, GettingStarted& g) {
        StoredSteps steps;
        fields.orDefault(u"completed", steps);
        fields.orDefault(u"isDismissed", g.isDismissed);
        fields.orDefault(u"hasOfferedStarterTags", g.hasOfferedStarterTags);
        g.completed = std::move(steps.steps);
    });
}

QJsonValue GettingStarted::toJson(JsonWriter& out) const
{
    QJsonArray steps;
    // Walks allSteps() because a QSet has no fixed order; equal sets are thus written as equal
    // lists.
    for (Step step : allSteps()) {
        if (completed.contains(step)) {
            steps.append(rawText(step));
        }
    }
    JsonObjectWriter object(out);
    object.writeJson(u"completed", steps)
            .write(u"isDismissed", isDismissed)
            .write(u"hasOfferedStarterTags", hasOfferedStarterTags);
    return object.take();
}

} // namespace qm
