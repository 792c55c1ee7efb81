#include "model/content/ScripturePassage.h"

namespace qm {

size_t qHash(const ScripturePassage& passage, size_t seed)
{
    // The count first, so spans cannot trade places with what follows the passage.
    seed = qHashMulti(seed, passage.translation, passage.spans.size());
    for (const VerseSpan& span : passage.spans) {
        seed = qHashMulti(seed, span);
    }
    return seed;
}

Decoded<ScripturePassage> ScripturePassage::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto translation = object->read<TranslationID>(u"translation");
    if (!translation) {
        return std::unexpected(std::move(translation.error()));
    }
    auto spans = object->read<QList<VerseSpan>>(u"spans");
    if (!spans) {
        return std::unexpected(std::move(spans.error()));
    }
    return ScripturePassage{std::move(*translation), std::move(*spans)};
}

QJsonValue ScripturePassage::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"translation", translation).write(u"spans", spans);
    return object.take();
}

} // namespace qm
