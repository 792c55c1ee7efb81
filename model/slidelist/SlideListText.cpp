/*
 * Builds the short texts that slide-list rows and group captions print, reading only the slide or
 * group passed in and keeping no state between calls. Row texts try the content types one after
 * another with as<>, and content that matches none falls through to the last return. The group
 * summary branches on the group's kind and puts its counts into words through countPhrase. Song
 * snippets go through ChordedLine, so chord markup does not show in a row.
 */
#include "model/slidelist/SlideListText.h"

#include "model/songs/ChordedLine.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace qm::SlideListText {

namespace {

// The range is line feed, vertical tab, form feed and carriage return; the rest are next line,
// line separator and paragraph separator. CR LF counts as two breaks, which does no harm because
// firstLine skips runs of them.
bool isLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x000A && u <= 0x000D) || u == 0x0085 || u == 0x2028 || u == 0x2029;
}

QString countPhrase(qint64 count, QStringView singular, QStringView plural)
{
    // Only exactly 1 takes the singular, so an empty group reads "0 slides".
    return QString::number(count) + QLatin1Char(' ') + (count == 1 ? singular : plural);
}

QString slidePhrase(const SlideGroup& group)
{
    return countPhrase(group.slides.size(), u"slide", u"slides");
}

// The first non-empty line with spaces trimmed at both ends; a first line of spaces
// alone gives empty text (the next line is not tried).
QString firstLine(QStringView text)
{
    // For "\n\nHoly\nLord" start stops at 2 and end at 6, giving "Holy". Text made of breaks alone
    // leaves both at the size and the slice empty.
    qsizetype start = 0;
    while (start < text.size() && isLineBreak(text[start])) {
        ++start;
    }
    qsizetype end = start;
    while (end < text.size() && !isLineBreak(text[end])) {
        ++end;
    }
    // Past the line breaks only tabs, spaces and other space separators count as
    // white space here, which is what trimming removes.
    return text.sliced(start, end - start).trimmed().toString();
}

} // namespace

QString listLabel(const Slide& slide)
{
    const SlideContent& content = slide.content;
    if (const auto* text = content.as<TextContent>()) {
        // Trimmed before the test, so a heading of spaces alone also falls back to the word.
        QString heading = text->heading.trimmed();
        return heading.isEmpty() ? u"Text"_s : heading;
    }
    if (const auto* scripture = content.as<ScriptureContent>()) {
        return scripture->verseLabel();
    }
    if (const auto* song = content.as<SongSlideContent>()) {
        return song->sectionLabel;
    }
    if (const auto* media = content.as<MediaContent>()) {
        return media->media().originalFilename;
    }
    return u"Blank"_s;
}

bool listLabelIsSection(const Slide& slide)
{
    const auto* scripture = slide.content.as<ScriptureContent>();
    // Slides of other kinds answer true whatever their label; a scripture slide does so only when
    // it carries a title.
    return !scripture || scripture->title.has_value();
}

QString listSnippet(const Slide& slide)
{
    const SlideContent& content = slide.content;
    if (const auto* text = content.as<TextContent>()) {
        QString line = firstLine(text->body);
        // The footer stands in whenever the body's first line comes out empty, even if later body
        // lines have text.
        return line.isEmpty() ? firstLine(text->footer) : line;
    }
    if (const auto* scripture = content.as<ScriptureContent>()) {
        // Presence alone decides: a title that is set but empty still wins over the verse text.
        return scripture->title ? *scripture->title : firstLine(scripture->text);
    }
    if (const auto* song = content.as<SongSlideContent>()) {
        // The check must come first, since first() may not be called on an empty list.
        return song->lines.isEmpty() ? QString() : ChordedLine::parsing(song->lines.first()).text;
    }
    return {};
}

bool isSplitVerse(const Slide& slide)
{
    const auto* scripture = slide.content.as<ScriptureContent>();
    return scripture && scripture->splitIndex.has_value();
}

QString listSummary(const SlideGroup& group)
{
    if (std::holds_alternative<SlideGroup::Kind::Song>(group.kind.value)) {
        // Collecting identifiers in a set counts a section once however many slides it fills:
        // three slides from two sections read "2 sections · 3 slides".
        QSet<ModelID<SongSection>> sections;
        for (const Slide& slide : group.slides) {
            if (const auto* song = slide.content.as<SongSlideContent>()) {
                sections.insert(song->sectionID);
            }
        }
        if (sections.isEmpty()) {
            return slidePhrase(group);
        }
        return countPhrase(sections.size(), u"section", u"sections") + u" \u00B7 "_s + slidePhrase(group);
    }
    if (group.kind.isScripture()) {
        // The halves of a split verse and a title card on the first verse count once.
        QSet<VerseReference> verses;
        for (const Slide& slide : group.slides) {
            if (const auto* scripture = slide.content.as<ScriptureContent>()) {
                verses.insert(scripture->verse);
            }
        }
        // The floor of 1 makes a scripture group without scripture slides read "1 verse", not "0
        // verses".
        return countPhrase(std::max<qint64>(verses.size(), 1), u"verse", u"verses");
    }
    return slidePhrase(group);
}

std::optional<QString> listPosition(const SlideGroup& group, const ModelID<Slide>& slideID)
{
    for (qsizetype i = 0; i < group.slides.size(); ++i) {
        if (group.slides.at(i).id == slideID) {
            return QString::number(i + 1) + u" / "_s + QString::number(group.slides.size());
        }
    }
    return std::nullopt;
}

GroupCaptionTitle captionTitle(const SlideGroup& group)
{
    if (const auto* scripture = std::get_if<SlideGroup::Kind::Scripture>(&group.kind.value)) {
        // A passage without a list reference falls through to the group's own name.
        if (std::optional<QString> reference = scripture->passage.listReference()) {
            return {scripture->passage.bookName(), std::move(reference)};
        }
    }
    return {group.name, std::nullopt};
}

} // namespace qm::SlideListText
