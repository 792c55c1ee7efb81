/*
 * Implements a song as a list of sections plus arrangements that refer to those sections by
 * identifier. Because of these references, adding or removing a section also updates arrangements,
 * while moving one changes only the section list. The first arrangement acts as the default: it
 * receives appended sections and cannot be removed. Labels are worked out on demand from the
 * section's own label and its place among sections with an equal label, so they can change when
 * other sections are edited.
 */
#include "model/songs/Song.h"

#include "model/coding/JsonFieldReader.h"
#include "model/content/OptionalHash.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qm {

Song::Song(
        ModelID<Song> id_,
        QString title_,
        QStringList authors_,
        std::optional<QString> copyright_,
        std::optional<QString> ccliNumber_,
        std::optional<QString> key_,
        std::optional<qint64> tempo_,
        std::optional<QString> timeSignature_,
        QList<SongSection> sections_,
        QList<SongArrangement> arrangements_,
        bool isBundled_,
        std::optional<ModelID<Song>> originalBundledID_)
    : id(id_)
    , title(std::move(title_))
    , authors(std::move(authors_))
    , copyright(std::move(copyright_))
    , ccliNumber(std::move(ccliNumber_))
    , key(std::move(key_))
    , tempo(tempo_)
    , timeSignature(std::move(timeSignature_))
    , sections(std::move(sections_))
    , arrangements(std::move(arrangements_))
    , isBundled(isBundled_)
    , originalBundledID(originalBundledID_)
{
    // Gives a song built here at least one arrangement. It has to run in the body, once the
    // sections are in place, because defaultArrangement reads them. Songs from fromJson get their
    // lists after construction, so this check does not see those.
    if (arrangements.isEmpty()) {
        arrangements.append(defaultArrangement());
    }
}

SongArrangement Song::defaultArrangement() const
{
    if (!arrangements.isEmpty()) {
        return arrangements.first();
    }
    // Nothing is stored here, and each call that gets this far generates a new identifier; a
    // caller that needs a lasting one must keep the result, as the constructor and appendSection
    // do.
    SongArrangement synthesized{ModelID<SongArrangement>::generate(), SongArrangement::defaultName(), {}};
    synthesized.sectionIDs.reserve(sections.size());
    for (const SongSection& s : sections) {
        synthesized.sectionIDs.append(s.id);
    }
    return synthesized;
}

// Hands out a copy of the first match, so changing it leaves the song as it was.
std::optional<SongSection> Song::section(const ModelID<SongSection>& sectionID) const
{
    for (const SongSection& s : sections) {
        if (s.id == sectionID) {
            return s;
        }
    }
    return std::nullopt;
}

std::optional<SongArrangement> Song::arrangement(const ModelID<SongArrangement>& arrangementID) const
{
    for (const SongArrangement& a : arrangements) {
        if (a.id == arrangementID) {
            return a;
        }
    }
    return std::nullopt;
}

std::optional<qint64> Song::number(const SongSection& section) const
{
    // An override wins even when the section is the only one with its label.
    if (section.numberOverride) {
        return section.numberOverride;
    }
    qint64 sameLabel = 0;
    std::optional<qint64> position;
    for (const SongSection& s : sections) {
        // Custom labels with different texts are numbered apart, as labels compare by kind and
        // text. A section with an override still takes up a place: after a verse overridden to 5,
        // the next verse is 2.
        if (s.label != section.label) {
            continue;
        }
        ++sameLabel;
        // The position is fixed at the first match, but counting goes on, because whether the
        // first verse gets a number depends on a later one. With Verse, Chorus, Verse the verses
        // get 1 and 2 and the chorus none.
        if (!position && s.id == section.id) {
            position = sameLabel;
        }
    }
    if (sameLabel < 2) {
        return std::nullopt;
    }
    // Still absent when the section's identifier is not among the song's sections.
    return position;
}

QString Song::displayLabel(const ModelID<SongSection>& sectionID) const
{
    const std::optional<SongSection> s = section(sectionID);
    if (!s) {
        return {};
    }
    const QString name = s->label.name();
    if (const std::optional<qint64> n = number(*s)) {
        // Gives "Verse 2", where shortLabel joins without a space to "V2". An unknown identifier
        // gives empty text in both.
        return name + u' ' + QString::number(*n);
    }
    return name;
}

QString Song::shortLabel(const ModelID<SongSection>& sectionID) const
{
    const std::optional<SongSection> s = section(sectionID);
    if (!s) {
        return {};
    }
    const QString abbreviation = s->label.abbreviation();
    if (const std::optional<qint64> n = number(*s)) {
        return abbreviation + QString::number(*n);
    }
    return abbreviation;
}

QString Song::searchableLyrics() const
{
    QStringList perSection;
    perSection.reserve(sections.size());
    for (const SongSection& s : sections) {
        QStringList lines;
        for (const ChordedLine& line : s.lyricLines()) {
            // Only the plain text is taken, so chords do not get in the way of a search that spans
            // them. Lines are joined by one line break, sections by two.
            lines.append(line.text);
        }
        perSection.append(lines.join(u'\n'));
    }
    return perSection.join(u"\n\n"_s);
}

bool Song::isValid() const
{
    return !title.trimmed().isEmpty();
}

void Song::appendSection(const SongSection& section)
{
    sections.append(section);
    // The section is already in the list at this point, so a synthesized arrangement includes it
    // and appending its identifier again would play it twice. With arrangements present, only the
    // first gains it; the others stay as they are.
    if (arrangements.isEmpty()) {
        arrangements.append(defaultArrangement());
    } else {
        arrangements.first().sectionIDs.append(section.id);
    }
}

void Song::removeSection(const ModelID<SongSection>& sectionID)
{
    sections.removeIf([&](const SongSection& s) { return s.id == sectionID; });
    for (SongArrangement& a : arrangements) {
        // An arrangement may name a section several times, such as a repeated chorus, so every
        // occurrence goes; one left behind would refer to a section that section() cannot find.
        a.sectionIDs.removeAll(sectionID);
    }
}

void Song::moveSection(const ModelID<SongSection>& sectionID, qsizetype to)
{
    const auto found = std::find_if(sections.cbegin(), sections.cend(), [&](const SongSection& s) {
        return s.id == sectionID;
    });
    if (found == sections.cend()) {
        return;
    }
    SongSection moved = sections.takeAt(found - sections.cbegin());
    // The target index counts in the list after the section was taken out: moving A in A, B, C to
    // 1 gives B, A, C. Values below 0 go to the front, those past the end to the back.
    sections.insert(std::clamp<qsizetype>(to, 0, sections.size()), std::move(moved));
}

ModelID<SongArrangement> Song::addArrangement(const QString& named)
{
    const auto newID = ModelID<SongArrangement>::generate();
    // Starts without sections. In a song that had no arrangements it becomes the first, and so the
    // default.
    arrangements.append(SongArrangement{newID, named, {}});
    return newID;
}

void Song::renameArrangement(const ModelID<SongArrangement>& arrangementID, const QString& to)
{
    updateArrangement(arrangementID, [&](SongArrangement& a) { a.name = to; });
}

bool Song::canRemoveArrangement(const ModelID<SongArrangement>& arrangementID) const
{
    // The emptiness test guards first(). Refusing the first arrangement means removal can never
    // empty the list.
    if (arrangements.isEmpty() || arrangements.first().id == arrangementID) {
        return false;
    }
    return std::any_of(arrangements.cbegin(), arrangements.cend(), [&](const SongArrangement& a) {
        return a.id == arrangementID;
    });
}

void Song::removeArrangement(const ModelID<SongArrangement>& arrangementID)
{
    // Makes removal of the default or of an unknown identifier do nothing.
    if (!canRemoveArrangement(arrangementID)) {
        return;
    }
    arrangements.removeIf([&](const SongArrangement& a) { return a.id == arrangementID; });
}

size_t qHash(const Song& song, size_t seed)
{
    // Each result seeds the next step, so the order of fields affects the value. A field that
    // equality ignores must not be added, or equal songs could hash differently.
    seed = qHashMulti(seed, song.id, song.title, song.authors);
    seed = detail::qHashOptional(song.copyright, seed);
    seed = detail::qHashOptional(song.ccliNumber, seed);
    seed = detail::qHashOptional(song.key, seed);
    seed = detail::qHashOptional(song.tempo, seed);
    seed = detail::qHashOptional(song.timeSignature, seed);
    seed = qHashMulti(seed, song.sections, song.arrangements, song.isBundled);
    return detail::qHashOptional(song.originalBundledID, seed);
}

Decoded<Song> Song::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    Song song;
    // Nothing is checked between the reads; finish gives the one result, song or error.
    JsonFieldReader read(*object);
    read.required(u"id", song.id);
    read.required(u"title", song.title);
    read.required(u"authors", song.authors);
    read.optional(u"copyright", song.copyright);
    read.optional(u"ccliNumber", song.ccliNumber);
    read.optional(u"key", song.key);
    read.optional(u"tempo", song.tempo);
    read.optional(u"timeSignature", song.timeSignature);
    read.required(u"sections", song.sections);
    read.required(u"arrangements", song.arrangements);
    read.required(u"isBundled", song.isBundled);
    read.optional(u"originalBundledID", song.originalBundledID);
    return read.finish(std::move(song));
}

QJsonValue Song::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    // Keys, and which of them are optional, must stay in step with fromJson, or saved songs would
    // not read back.
    object.write(u"id", id)
            .write(u"title", title)
            .write(u"authors", authors)
            .writeOptional(u"copyright", copyright)
            .writeOptional(u"ccliNumber", ccliNumber)
            .writeOptional(u"key", key)
            .writeOptional(u"tempo", tempo)
            .writeOptional(u"timeSignature", timeSignature)
            .write(u"sections", sections)
            .write(u"arrangements", arrangements)
            .write(u"isBundled", isBundled)
            .writeOptional(u"originalBundledID", originalBundledID);
    return object.take();
}

} // namespace qm
