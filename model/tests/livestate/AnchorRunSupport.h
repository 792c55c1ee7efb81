/*
 * Builds scripture slides, scripture groups and the worked run that the anchor tests share.
 * WorkedRun makes its slides first, puts copies of them into two groups and a presentation, and
 * then records the identifiers under short names. Tests use those names in their tables and
 * translate them back for readable failures.
 */
#pragma once

#include "model/content/ScriptureContent.h"
#include "model/content/ScripturePassage.h"
#include "model/content/SlideContent.h"
#include "model/content/VerseReference.h"
#include "model/core/StringID.h"
#include "model/livestate/LiveState.h"
#include "model/presentation/SlideGroup.h"
#include "model/tests/livestate/LiveStateTestSupport.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace qm::livestatetest {

// Each call generates a new identifier, so two slides with the same reference are still different
// slides to the run and to the marks.
inline Slide scriptureSlide(
        const QString& book,
        qint64 chapter,
        qint64 verse,
        const QString& translation = QStringLiteral("KJV"),
        std::optional<qint64> splitIndex = std::nullopt,
        std::optional<QString> title = std::nullopt)
{
    Slide slide;
    slide.id = ModelID<Slide>::generate();
    slide.content = SlideContent::scripture(ScriptureContent::make(
            VerseReference{BibleBook{book}, chapter, verse},
            splitIndex,
            TranslationID{translation},
            QStringLiteral("Verse text"),
            std::nullopt,
            std::move(title)));
    return slide;
}

// The translation given here is that of the passage and is not taken from the slides. A caller has
// to pass the one its slides use, as the supporting group does with ESV.
inline SlideGroup scriptureGroup(QList<Slide> slides, const QString& translation = QStringLiteral("KJV"))
{
    ScripturePassage passage;
    passage.translation = TranslationID{translation};
    return groupOf(std::move(slides), SlideGroup::Kind::scripture(std::move(passage)));
}

// The anchor A (John 3:16 to 3:18), a group S of Romans 5:8 to 5:11, every slide of it
// marked supporting, and an ordinary slide N: A1 A2 A3 S1 S2 S3 S4 N, live, nobody on
// any slide yet.
struct WorkedRun
{
    // The slides are member initialisers and so exist before this body runs. The groups hold
    // copies of them: identifiers match those in the state, but changing a1 later would not change
    // the presentation.
    WorkedRun()
    {
        SlideGroup anchor = scriptureGroup({a1, a2, a3});
        anchor.isAnchor = true;
        anchorGroupID = anchor.id;
        const SlideGroup supporting = scriptureGroup({s1, s2, s3, s4}, QStringLiteral("ESV"));
        supportingGroupID = supporting.id;
        state = liveStateOf(presentationOf({node(anchor), node(supporting), node(n)}), std::nullopt);
        state.anchor.supportingSlideIDs = {s1.id, s2.id, s3.id, s4.id};
        names = {
                {QStringLiteral("A1"), a1.id},
                {QStringLiteral("A2"), a2.id},
                {QStringLiteral("A3"), a3.id},
                {QStringLiteral("S1"), s1.id},
                {QStringLiteral("S2"), s2.id},
                {QStringLiteral("S3"), s3.id},
                {QStringLiteral("S4"), s4.id},
                {QStringLiteral("N"), n.id},
        };
    }

    // The slide named, or a fresh identifier no slide has for any other name.
    ModelID<Slide> id(const QString& name) const { return names.value(name, stranger); }
    // Searches the table by value. No slide gives "none", while an identifier outside the table,
    // such as the stranger's, gives "?", so the two can't be confused in a failure.
    QString nameOf(const std::optional<ModelID<Slide>>& slideID) const
    {
        if (!slideID) {
            return QStringLiteral("none");
        }
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            if (it.value() == *slideID) {
                return it.key();
            }
        }
        return QStringLiteral("?");
    }

    Slide a1 = scriptureSlide(QStringLiteral("JHN"), 3, 16);
    Slide a2 = scriptureSlide(QStringLiteral("JHN"), 3, 17);
    Slide a3 = scriptureSlide(QStringLiteral("JHN"), 3, 18);
    Slide s1 = scriptureSlide(QStringLiteral("ROM"), 5, 8, QStringLiteral("ESV"));
    Slide s2 = scriptureSlide(QStringLiteral("ROM"), 5, 9, QStringLiteral("ESV"));
    Slide s3 = scriptureSlide(QStringLiteral("ROM"), 5, 10, QStringLiteral("ESV"));
    Slide s4 = scriptureSlide(QStringLiteral("ROM"), 5, 11, QStringLiteral("ESV"));
    Slide n = textSlide(QStringLiteral("Notices"));
    // Generated once per run and kept out of names, so unknown names yield the same identifier
    // throughout a test.
    ModelID<Slide> stranger = ModelID<Slide>::generate();
    ModelID<SlideGroup> anchorGroupID;
    ModelID<SlideGroup> supportingGroupID;
    QHash<QString, ModelID<Slide>> names;
    LiveState state;
};

} // namespace qm::livestatetest
