#pragma once

#include "model/coding/JsonCoding.h"

#include <QHashFunctions>
#include <QSet>
#include <QString>

#include <array>
#include <optional>
#include <type_traits>

namespace qm {

// The first-run checklist: five steps from creating a presentation to going live.
// The interface reports what the operator does as events; applying one returns a
// changed copy. Events only ever add: no step is undone and no flag cleared.
struct GettingStarted
{
    // In checklist order.
    enum class Step {
        CreatePresentation,
        AddSong,
        AddScripture,
        ChooseScreens,
        GoLive,
    };

    enum class Event {
        PresentationOpened,
        SongAdded,
        ScriptureAdded,
        ScreensChosen,
        WentLive,
        Dismissed,
        StarterTagsOffered,
    };

    QSet<Step> completed;
    bool isDismissed = false;
    bool hasOfferedStarterTags = false;

    [[nodiscard]] static GettingStarted fresh() { return {}; }

    [[nodiscard]] static constexpr std::array<Step, 5> allSteps()
    {
        return {Step::CreatePresentation,
                Step::AddSong,
                Step::AddScripture,
                Step::ChooseScreens,
                Step::GoLive};
    }
    // The text shown for the step.
    [[nodiscard]] static QString title(Step step);

    [[nodiscard]] GettingStarted applying(Event event) const;
    [[nodiscard]] bool isDone(Step step) const { return completed.contains(step); }
    // The earliest step not done, so a later step done early is skipped when the
    // checklist reaches it; none when all are done.
    [[nodiscard]] std::optional<Step> currentStep() const;
    // "2 of 5".
    [[nodiscard]] QString progress() const;
    [[nodiscard]] bool isShowing() const { return !isDismissed && currentStep().has_value(); }

    friend bool operator==(const GettingStarted&, const GettingStarted&) = default;
    friend size_t qHash(Step step, size_t seed = 0) { return ::qHash(int(step), seed); }
    friend size_t qHash(Event event, size_t seed = 0) { return ::qHash(int(event), seed); }

    // Lenient: every key may be missing, and a text in "completed" that names no step
    // is skipped. Written with all keys, the steps in checklist order.
    [[nodiscard]] static Decoded<GettingStarted> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

constexpr auto rawTexts(std::type_identity<GettingStarted::Step>)
{
    using Step = GettingStarted::Step;
    return std::to_array<RawText<Step>>({
            {Step::CreatePresentation, u"createPresentation"},
            {Step::AddSong, u"addSong"},
            {Step::AddScripture, u"addScripture"},
            {Step::ChooseScreens, u"chooseScreens"},
            {Step::GoLive, u"goLive"},
    });
}

} // namespace qm
