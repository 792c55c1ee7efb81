/*
 * Answers questions about a slide's content, puts its source text back, and hashes, reads and
 * writes it. The position of an alternative in the variant ties everything together: it picks the
 * slide kind, the JSON key and the branch that decodes the payload. Adding or moving an
 * alternative therefore means changing the key list, the slide kinds and the switch in fromJson()
 * together.
 */
#include "model/content/SlideContent.h"

#include <array>

namespace qm {

namespace {

// Keys by variant index: a song has index 2 and is written under "song". Content saved under a key
// stops matching if that key is renamed.
constexpr std::array<QStringView, 5> kCaseNames = {u"text", u"scripture", u"song", u"media", u"blank"};
constexpr qsizetype kBlankCase = 4;

using Value = decltype(SlideContent::value);
// These two checks compare counts only; a changed order still compiles and has to be kept right by
// hand.
static_assert(std::variant_size_v<Value> == kCaseNames.size());
static_assert(std::variant_size_v<Value> == allSlideKinds().size());

// Reads the payload under "_0" as the given type; that type then decides which alternative the
// variant holds.
template<class Payload>
Decoded<SlideContent> readPayload(const JsonObjectReader& payload)
{
    auto content = payload.read<Payload>(u"_0");
    if (!content) {
        return std::unexpected(std::move(content.error()));
    }
    return SlideContent{std::move(*content)};
}

} // namespace

SlideKind SlideContent::kind() const
{
    return allSlideKinds().at(value.index());
}

bool SlideContent::isEdited() const
{
    if (const auto* scripture = as<ScriptureContent>()) {
        return scripture->isEdited();
    }
    if (const auto* song = as<SongSlideContent>()) {
        return song->isEdited();
    }
    // Text, media and blank content keep no source to compare with.
    return false;
}

void SlideContent::revertToSource()
{
    // The source is copied, not moved, so it stays available for later edits and isEdited() is
    // false afterwards.
    if (auto* scripture = as<ScriptureContent>()) {
        scripture->text = scripture->sourceText;
    } else if (auto* song = as<SongSlideContent>()) {
        song->lines = song->sourceLines;
    }
}

size_t qHash(const SlideContent& content, size_t seed)
{
    // The index goes in first, so the kind takes part in the hash and a blank slide, which adds
    // nothing more, still has a value.
    seed = qHashMulti(seed, content.value.index());
    return std::visit(
            [seed](const auto& payload) -> size_t {
                // Blank has no qHash overload, so the call must not be compiled for it; a plain if
                // would not build.
                if constexpr (std::is_same_v<std::decay_t<decltype(payload)>, SlideContent::Blank>) {
                    return seed;
                } else {
                    return qHash(payload, seed);
                }
            },
            content.value);
}

Decoded<SlideContent> SlideContent::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    // The keys are passed in variant order because the case numbers below are positions in this
    // list.
    auto chosen =
            object->readCase({kCaseNames[0], kCaseNames[1], kCaseNames[2], kCaseNames[3], kCaseNames[4]});
    if (!chosen) {
        return std::unexpected(std::move(chosen.error()));
    }
    switch (chosen->index) {
    case 0:
        return readPayload<TextContent>(chosen->payload);
    case 1:
        return readPayload<ScriptureContent>(chosen->payload);
    case 2:
        return readPayload<SongSlideContent>(chosen->payload);
    case 3:
        return readPayload<MediaContent>(chosen->payload);
    default:
        // The blank case's members, if any, mean nothing.
        return SlideContent::blank();
    }
}

QJsonValue SlideContent::toJson(JsonWriter& out) const
{
    const QStringView name = kCaseNames.at(value.index());
    if (value.index() == std::size_t(kBlankCase)) {
        return jsonCase(name);
    }
    JsonWriter::Scope scope(out, name);
    JsonObjectWriter payload(out);
    std::visit(
            [&payload](const auto& content) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(content)>, SlideContent::Blank>) {
                    payload.write(u"_0", content);
                }
            },
            value);
    return jsonCase(name, payload.take());
}

} // namespace qm
