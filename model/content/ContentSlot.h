#pragma once

#include "model/coding/JsonCoding.h"

#include <QHashFunctions>

#include <optional>
#include <variant>

namespace qm {

// A place on a slide where its content is shown; a generated layer names the slot it
// presents. Written {"heading": {}} or {"media": {"index": 2}}.
struct ContentSlot
{
    struct Heading
    {
        friend bool operator==(const Heading&, const Heading&) = default;
    };
    struct Body
    {
        friend bool operator==(const Body&, const Body&) = default;
    };
    struct Footer
    {
        friend bool operator==(const Footer&, const Footer&) = default;
    };
    struct Reference
    {
        friend bool operator==(const Reference&, const Reference&) = default;
    };
    struct VerseText
    {
        friend bool operator==(const VerseText&, const VerseText&) = default;
    };
    struct SectionLabel
    {
        friend bool operator==(const SectionLabel&, const SectionLabel&) = default;
    };
    struct Lyrics
    {
        friend bool operator==(const Lyrics&, const Lyrics&) = default;
    };
    // The index-th media item of the slide.
    struct Media
    {
        qint64 index = 0;
        friend bool operator==(const Media&, const Media&) = default;
    };

    // Declaration order fixes the hash.
    std::variant<Heading, Body, Footer, Reference, VerseText, SectionLabel, Lyrics, Media> value;

    [[nodiscard]] static ContentSlot heading() { return {Heading{}}; }
    [[nodiscard]] static ContentSlot body() { return {Body{}}; }
    [[nodiscard]] static ContentSlot footer() { return {Footer{}}; }
    [[nodiscard]] static ContentSlot reference() { return {Reference{}}; }
    [[nodiscard]] static ContentSlot verseText() { return {VerseText{}}; }
    [[nodiscard]] static ContentSlot sectionLabel() { return {SectionLabel{}}; }
    [[nodiscard]] static ContentSlot lyrics() { return {Lyrics{}}; }
    [[nodiscard]] static ContentSlot media(qint64 index) { return {Media{index}}; }

    template<class Case>
    [[nodiscard]] bool is() const
    {
        return std::holds_alternative<Case>(value);
    }
    // The media index, for a media slot only.
    [[nodiscard]] std::optional<qint64> mediaIndex() const;
    // The heading and the section label are set in the heading font.
    [[nodiscard]] bool usesHeadingFont() const { return is<Heading>() || is<SectionLabel>(); }
    // The case name as written in files: "heading", "verseText", "media" ...
    [[nodiscard]] QString caseName() const;

    friend bool operator==(const ContentSlot&, const ContentSlot&) = default;

    [[nodiscard]] static Decoded<ContentSlot> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const ContentSlot& slot, size_t seed = 0);

} // namespace qm
