#include "model/credits/CopyrightDisplay.h"

#include "model/content/ScriptureContent.h"
#include "model/content/SongSlideContent.h"
#include "model/content/TextContent.h"
#include "model/presentation/SlideLayout.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

using Position = AppSettings::CopyrightPosition;
using Source = CopyrightDisplay::Source;
using Run = CopyrightDisplay::Run;

// Collisions need a crafted document; after this many a credit slide is left out.
constexpr int kMaxRenamings = 8;

// A null group, meaning a loose slide, and a group that is neither song nor scripture give no
// source, so their slides are judged by content alone.
std::optional<Source> groupSource(const SlideGroup* group)
{
    if (!group) {
        return std::nullopt;
    }
    if (const auto* song = std::get_if<SlideGroup::Kind::Song>(&group->kind.value)) {
        return Source::song(song->reference.songID);
    }
    if (group->kind.isScripture()) {
        return Source::passage(group->id);
    }
    return std::nullopt;
}

// The slide's own content comes before its group: a song slide in a scripture group still credits
// its song. Scripture outside a scripture group falls back to translation and book, so consecutive
// slides from one book stay in one run.
std::optional<Source> ownSource(const Slide& slide, const std::optional<Source>& ofGroup)
{
    if (const auto* song = slide.content.as<SongSlideContent>()) {
        return Source::song(song->songID);
    }
    if (const auto* scripture = slide.content.as<ScriptureContent>()) {
        if (ofGroup && std::holds_alternative<Source::Passage>(ofGroup->value)) {
            return ofGroup;
        }
        return Source::verses(scripture->translation, scripture->verse.book);
    }
    return std::nullopt;
}

// One pass over the slides in presentation order, cutting them into runs.
struct RunBuilder
{
    struct Current
    {
        Source source;
        Run run;
    };

    QList<Run> runs;
    std::optional<Current> current;
    // Groups whose identifier an earlier run already took.
    QSet<QUuid> groupIDsTaken;

    void close()
    {
        if (current) {
            runs.append(std::move(current->run));
            current.reset();
        }
    }

    void add(const Slide& slide, const SlideGroup* group, const std::optional<Source>& ofGroup)
    {
        const std::optional<Source> previous =
                current ? std::optional<Source>(current->source) : std::optional<Source>();
        std::optional<Source> source = ownSource(slide, ofGroup);
        // A text, media or blank slide inside a song or scripture group joins the open
        // run of that same song or passage.
        if (!source && ofGroup && ofGroup == previous) {
            // A blank slide that opens a song group, with no run of that song open before it, is
            // not adopted and gets no credit.
            source = ofGroup;
        }
        const std::optional<ModelID<Theme>> themeID = group ? group->themeID : std::nullopt;

        // A slide without a source also ends the open run: song A, a loose blank slide and song A
        // again make two runs.
        if (!source) {
            close();
            return;
        }
        // A run may cross node borders: two adjacent groups of one song share a run, which keeps
        // the identifier it began with but takes the theme setting of the latest slide's group.
        if (source == previous) {
            current->run.slides.append(slide);
            current->run.themeID = themeID;
            return;
        }
        close();
        // In a song A group holding A, a scripture slide and A again, the first run takes the
        // group's identifier and the other two those of their slides. A set ofGroup implies a
        // non-null group, because groupSource gives nothing for null.
        QUuid id = slide.id.rawValue();
        // A group that holds several runs names only its first; the later ones are
        // named by their first slide, so no two credit slides share an identifier.
        if (ofGroup && !groupIDsTaken.contains(group->id.rawValue())) {
            id = group->id.rawValue();
            groupIDsTaken.insert(id);
        }
        current = Current{*source, Run{id, {slide}, themeID}};
    }
};

// The run's song and scripture slides that the service will show, in order.
QList<ModelID<Slide>> creditedSlideIDs(const Run& run, const QSet<ModelID<Slide>>& skipped)
{
    QList<ModelID<Slide>> result;
    for (const Slide& slide : run.slides) {
        // Text, media and blank slides can belong to a run but have no line of their own, so they
        // must not count as its first or last credited slide.
        const SlideKind kind = slide.kind();
        if (kind != SlideKind::Song && kind != SlideKind::Scripture) {
            continue;
        }
        if (slide.isSkippedInPresent || skipped.contains(slide.id)) {
            continue;
        }
        result.append(slide.id);
    }
    return result;
}

void appendTrimmed(QStringList& parts, const QString& part)
{
    const QString trimmed = part.trimmed();
    if (!trimmed.isEmpty()) {
        parts.append(trimmed);
    }
}

Slide creditSlide(const ModelID<Slide>& id, const QString& line)
{
    Slide slide;
    slide.id = id;
    slide.content = SlideContent::text(TextContent{QString(), line, QString(), std::nullopt});
    slide.layout = SlideLayout::themeDefault();
    return slide;
}

} // namespace

std::optional<QString> CopyrightDisplay::songLine(const SongCredit& credit, const QString& ccliLicenseNumber)
{
    QStringList parts;
    appendTrimmed(parts, credit.title);

    QStringList authors;
    for (const QString& author : credit.authors) {
        appendTrimmed(authors, author);
    }
    appendTrimmed(parts, authors.join(u", "_s));

    appendTrimmed(parts, credit.copyright.value_or(QString()));

    if (const QString song = credit.ccliNumber.value_or(QString()).trimmed(); !song.isEmpty()) {
        parts.append(u"CCLI Song #"_s + song);
    }
    if (const QString church = ccliLicenseNumber.trimmed(); !church.isEmpty()) {
        parts.append(u"CCLI License #"_s + church);
    }

    if (parts.isEmpty()) {
        return std::nullopt;
    }
    return parts.join(u" \u00B7 "_s);
}

std::optional<QString> CopyrightDisplay::line(const ModelID<qm::Song>& songID) const
{
    if (!policy.showsSongCopyright) {
        return std::nullopt;
    }
    const auto credit = credits.songs.constFind(songID);
    if (credit == credits.songs.cend()) {
        return std::nullopt;
    }
    return songLine(credit.value(), policy.ccliLicenseNumber);
}

std::optional<QString> CopyrightDisplay::line(const TranslationID& translation) const
{
    if (!policy.showsTranslationCopyright) {
        return std::nullopt;
    }
    const auto notice = credits.translationNotices.constFind(translation);
    if (notice == credits.translationNotices.cend()) {
        return std::nullopt;
    }
    return notice.value();
}

std::optional<QString> CopyrightDisplay::line(const SlideContent& content) const
{
    if (const auto* song = content.as<SongSlideContent>()) {
        return line(song->songID);
    }
    if (const auto* scripture = content.as<ScriptureContent>()) {
        return line(scripture->translation);
    }
    return std::nullopt;
}

// The line is built from the slide's own content, so a blank slide within a song run gets none.
// For song slides 1, 2 and 3 with 1 skipped, FirstSlide credits slide 2 and LastSlide slide 3;
// EverySlide does not consult the skipped set.
std::optional<QString> CopyrightDisplay::line(
        const ModelID<Slide>& slideID,
        const Presentation& presentation,
        const QSet<ModelID<Slide>>& skipped) const
{
    if (policy.position == Position::SeparateFinalSlide) {
        return std::nullopt;
    }
    const QList<Run> all = runs(presentation);
    for (const Run& run : all) {
        for (const Slide& slide : run.slides) {
            if (slide.id != slideID) {
                continue;
            }
            std::optional<QString> candidate = line(slide.content);
            if (!candidate) {
                return std::nullopt;
            }
            switch (policy.position) {
            case Position::EverySlide:
                return candidate;
            case Position::FirstSlide: {
                const QList<ModelID<Slide>> credited = creditedSlideIDs(run, skipped);
                return !credited.isEmpty() && credited.first() == slideID ? candidate : std::nullopt;
            }
            case Position::LastSlide: {
                const QList<ModelID<Slide>> credited = creditedSlideIDs(run, skipped);
                return !credited.isEmpty() && credited.last() == slideID ? candidate : std::nullopt;
            }
            case Position::SeparateFinalSlide:
                return std::nullopt;
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

QList<CopyrightCreditSlide> CopyrightDisplay::creditSlides(const Presentation& presentation) const
{
    if (policy.position != Position::SeparateFinalSlide) {
        return {};
    }
    // The live run order needs identifiers that never repeat. Runs already have unique
    // identifiers; a document whose groups and slides share identifiers (or hold one's
    // inverse) gets a name-based identifier derived from the taken one instead, the same
    // on every call.
    QSet<ModelID<Slide>> taken;
    // All slide identifiers are gathered first, so a credit slide cannot take one that appears
    // only later in the presentation.
    for (const SlideNode& node : presentation.nodes) {
        for (const Slide& slide : node.slides()) {
            taken.insert(slide.id);
        }
    }

    QList<CopyrightCreditSlide> result;
    for (const Run& run : runs(presentation)) {
        std::optional<QString> found;
        // The first slide with a line speaks for the run. Slides of one passage may differ in
        // translation, so one without a notice does not hide a later one's.
        for (const Slide& slide : run.slides) {
            found = line(slide.content);
            if (found) {
                break;
            }
        }
        if (!found) {
            continue;
        }

        // The first identifier and up to eight renamings, each derived from the one before, are
        // tried. An empty id marks that all were taken; the break must follow the reset at once,
        // since the loop condition reads *id.
        std::optional<ModelID<Slide>> id = copyrightSlideID(run.id);
        for (int attempt = 0; taken.contains(*id); ++attempt) {
            if (attempt == kMaxRenamings) {
                id.reset();
                break;
            }
            id = ModelID<Slide>(QUuid::createUuidV5(id->rawValue(), u"copyright"_s));
        }
        if (!id) {
            continue;
        }
        // Reserved so that a later run in this call cannot receive the same identifier.
        taken.insert(*id);

        QList<ModelID<Slide>> sources;
        sources.reserve(run.slides.size());
        for (const Slide& slide : run.slides) {
            sources.append(slide.id);
        }
        result.append(CopyrightCreditSlide{
                creditSlide(*id, *found),
                run.slides.last().id,
                std::move(sources),
                run.themeID});
    }
    return result;
}

QList<Run> CopyrightDisplay::runs(const Presentation& presentation)
{
    RunBuilder builder;
    for (const SlideNode& node : presentation.nodes) {
        if (const auto* group = std::get_if<SlideGroup>(&node.value)) {
            const std::optional<Source> ofGroup = groupSource(group);
            for (const Slide& slide : group->slides) {
                builder.add(slide, group, ofGroup);
            }
        } else {
            builder.add(std::get<Slide>(node.value), nullptr, std::nullopt);
        }
    }
    // The last run is still open here and would otherwise be missing from the result.
    builder.close();
    return builder.runs;
}

size_t qHash(const CopyrightDisplay& display, size_t seed)
{
    return qHashMulti(seed, display.policy, display.credits);
}

} // namespace qm
