#pragma once

#include "model/content/SlideContent.h"
#include "model/core/ModelID.h"
#include "model/core/StringID.h"
#include "model/credits/CopyrightCreditSlide.h"
#include "model/credits/CopyrightCredits.h"
#include "model/credits/CopyrightPolicy.h"
#include "model/credits/SongCredit.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/Slide.h"
#include "model/presentation/SlideGroup.h"

#include <QHashFunctions>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

#include <optional>
#include <variant>

namespace qm {

struct Song;
struct Theme;

// The copyright credits of a live show: the operator's policy and the credit data of
// the presentation. Gives the credit line of a song, a translation, a slide's content
// or a slide in its run, and the separate credit slides. Everything is derived anew
// from the presentation on each call; nothing is cached.
struct CopyrightDisplay
{
    // What a run of slides credits.
    struct Source
    {
        struct Song
        {
            ModelID<qm::Song> songID;
            friend bool operator==(const Song&, const Song&) = default;
        };
        // Scripture inside a scripture group credits the group's passage.
        struct Passage
        {
            ModelID<SlideGroup> groupID;
            friend bool operator==(const Passage&, const Passage&) = default;
        };
        // Scripture anywhere else credits its translation and book.
        struct Verses
        {
            TranslationID translation;
            BibleBook book;
            friend bool operator==(const Verses&, const Verses&) = default;
        };

        std::variant<Song, Passage, Verses> value;

        [[nodiscard]] static Source song(ModelID<qm::Song> songID) { return {Song{songID}}; }
        [[nodiscard]] static Source passage(ModelID<SlideGroup> groupID) { return {Passage{groupID}}; }
        [[nodiscard]] static Source verses(TranslationID translation, BibleBook book)
        {
            return {Verses{std::move(translation), std::move(book)}};
        }

        friend bool operator==(const Source&, const Source&) = default;
    };

    // Consecutive slides crediting one source.
    struct Run
    {
        // The song or scripture group the run began in, else the run's first slide.
        // Unique among the runs: a later run begun in a group that already began one
        // takes its first slide's identifier.
        QUuid id;
        QList<Slide> slides;
        // The own theme of the group of the slide added last.
        std::optional<ModelID<Theme>> themeID;

        friend bool operator==(const Run&, const Run&) = default;
    };

    CopyrightPolicy policy;
    CopyrightCredits credits;

    // Title, authors, copyright, the song's CCLI number and the church's, the empty ones
    // left out, joined with " · ". Absent when every part is empty.
    [[nodiscard]] static std::optional<QString> songLine(
            const SongCredit& credit,
            const QString& ccliLicenseNumber);

    [[nodiscard]] std::optional<QString> line(const ModelID<qm::Song>& songID) const;
    // The notice as stored; the church's CCLI number never goes with it.
    [[nodiscard]] std::optional<QString> line(const TranslationID& translation) const;
    // Song and scripture content only.
    [[nodiscard]] std::optional<QString> line(const SlideContent& content) const;
    // The line the slide shows where it stands in its run, given the slides skipped for
    // this service. None while credits go on separate slides.
    [[nodiscard]] std::optional<QString> line(
            const ModelID<Slide>& slideID,
            const Presentation& presentation,
            const QSet<ModelID<Slide>>& skipped) const;

    // One per run with a line, in run order, and only when credits go on separate
    // slides. Skipping plays no part: the live show applies it through `sourceSlideIDs`.
    // No two have the same identifier, nor one a slide of the presentation has.
    [[nodiscard]] QList<CopyrightCreditSlide> creditSlides(const Presentation& presentation) const;

    // The credited runs of the presentation's slides, in presentation order.
    [[nodiscard]] static QList<Run> runs(const Presentation& presentation);

    friend bool operator==(const CopyrightDisplay&, const CopyrightDisplay&) = default;
};

[[nodiscard]] size_t qHash(const CopyrightDisplay& display, size_t seed = 0);

} // namespace qm
