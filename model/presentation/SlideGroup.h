#pragma once

#include "model/coding/JsonCoding.h"
#include "model/content/ScripturePassage.h"
#include "model/core/ModelID.h"
#include "model/presentation/Slide.h"
#include "model/presentation/SongReference.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace qm {

// A named run of slides in the slide tree. Groups hold slides only, never groups.
// Tree-wide rules (no empty group, one scripture anchor at most) are checked
// elsewhere, so a group may be empty here.
struct SlideGroup
{
    // What the group was made from.
    struct Kind
    {
        struct Song
        {
            SongReference reference;
            friend bool operator==(const Song&, const Song&) = default;
        };
        struct Scripture
        {
            ScripturePassage passage;
            friend bool operator==(const Scripture&, const Scripture&) = default;
        };
        // Slides the user grouped by hand.
        struct User
        {
            friend bool operator==(const User&, const User&) = default;
        };

        std::variant<Song, Scripture, User> value;

        [[nodiscard]] static Kind song(SongReference reference) { return {Song{std::move(reference)}}; }
        [[nodiscard]] static Kind scripture(ScripturePassage passage)
        {
            return {Scripture{std::move(passage)}};
        }
        [[nodiscard]] static Kind user() { return {User{}}; }

        [[nodiscard]] bool isScripture() const { return std::holds_alternative<Scripture>(value); }

        friend bool operator==(const Kind&, const Kind&) = default;

        [[nodiscard]] static Decoded<Kind> fromJson(const JsonReader& in);
        [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
    };

    ModelID<SlideGroup> id;
    QString name;
    Kind kind = Kind::user();
    // Absent, or naming a theme that cannot be found: the presentation's theme applies.
    std::optional<ModelID<Theme>> themeID;
    bool isAnchor = false;
    QList<Slide> slides;

    // The same group and slides under fresh identifiers; the copy is never the anchor.
    [[nodiscard]] SlideGroup duplicated() const;

    friend bool operator==(const SlideGroup&, const SlideGroup&) = default;

    [[nodiscard]] static Decoded<SlideGroup> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const SlideGroup::Kind& kind, size_t seed = 0);
[[nodiscard]] size_t qHash(const SlideGroup& group, size_t seed = 0);

} // namespace qm
