#pragma once

#include "model/coding/JsonCoding.h"
#include "model/content/MediaContent.h"
#include "model/content/ScriptureContent.h"
#include "model/content/SongSlideContent.h"
#include "model/content/TextContent.h"
#include "model/core/SlideKind.h"

#include <QHashFunctions>

#include <variant>

namespace qm {

// What a slide says, as opposed to how it looks. Written as one case key holding the
// payload under "_0": {"text": {"_0": {...}}}, or {"blank": {}}.
struct SlideContent
{
    struct Blank
    {
        friend bool operator==(const Blank&, const Blank&) = default;
    };

    // In the order of SlideKind.
    std::variant<TextContent, ScriptureContent, SongSlideContent, MediaContent, Blank> value;

    [[nodiscard]] static SlideContent text(TextContent content) { return {std::move(content)}; }
    [[nodiscard]] static SlideContent scripture(ScriptureContent content) { return {std::move(content)}; }
    [[nodiscard]] static SlideContent song(SongSlideContent content) { return {std::move(content)}; }
    [[nodiscard]] static SlideContent media(MediaContent content) { return {std::move(content)}; }
    [[nodiscard]] static SlideContent blank() { return {Blank{}}; }

    [[nodiscard]] SlideKind kind() const;

    // The payload of one case, or null.
    template<class Case>
    [[nodiscard]] const Case* as() const
    {
        return std::get_if<Case>(&value);
    }
    template<class Case>
    [[nodiscard]] Case* as()
    {
        return std::get_if<Case>(&value);
    }

    // A scripture or song content whose shown text differs from its source.
    [[nodiscard]] bool isEdited() const;
    // Puts the source text back for scripture and song; other kinds are left alone.
    void revertToSource();

    friend bool operator==(const SlideContent&, const SlideContent&) = default;

    [[nodiscard]] static Decoded<SlideContent> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const SlideContent& content, size_t seed = 0);

} // namespace qm
