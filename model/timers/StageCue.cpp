/*
 * Turns typed text into a cue and answers questions about its lapse. The expiry is worked out
 * once, on sending, and both time queries compare it with a moment the caller passes in. Nothing
 * here reads the clock.
 */
#include "model/timers/StageCue.h"

#include "model/content/OptionalHash.h"
#include "model/timers/TimeMath.h"

#include <QHashFunctions>
#include <QSet>
#include <QTextBoundaryFinder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

// The first `count` grapheme clusters of `text`.
QString firstCharacters(const QString& text, qsizetype count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype kept = 0;
    while (kept < count && finder.toNextBoundary() != -1) {
        ++kept;
    }
    // The finder ran out of boundaries, so its position is -1 and can't serve as a cut; the text
    // is short enough to keep whole.
    if (kept < count) {
        return text;
    }
    return text.first(finder.position());
}

} // namespace

std::optional<StageCue> StageCue::sending(
        QStringView typed,
        const QDateTime& now,
        std::optional<double> durationSeconds)
{
    // Trimming before the cut keeps leading white space from using up the limit.
    const QString text = firstCharacters(typed.trimmed().toString(), maxLength);
    if (text.isEmpty()) {
        return std::nullopt;
    }
    std::optional<QDateTime> expiry;
    if (durationSeconds) {
        expiry = TimeMath::adding(now, *durationSeconds);
    }
    return StageCue{text, now, expiry};
}

bool StageCue::isExpired(const QDateTime& now) const
{
    return expiresAt && now >= *expiresAt;
}

std::optional<double> StageCue::remaining(const QDateTime& now) const
{
    if (!expiresAt) {
        return std::nullopt;
    }
    // Three seconds after the expiry the span is -3, which gives 0.
    return std::max(0.0, TimeMath::secondsBetween(now, *expiresAt));
}

QString StageCue::textForChip(const QString& label)
{
    // Built once; initialising a function-local static is thread-safe.
    static const QSet<QString> timeChips = {u"5 min"_s, u"2 min"_s, u"1 min"_s};
    // Matches whole labels only: "10 min" passes through unchanged.
    if (timeChips.contains(label)) {
        return label + u" left";
    }
    return label;
}

size_t qHash(const StageCue& cue, size_t seed)
{
    return detail::qHashOptional(cue.expiresAt, qHashMulti(seed, cue.text, cue.sentAt));
}

} // namespace qm
