/*
 * Cleans display names, hashes identities and converts them to and from JSON. The stored and
 * written name keeps its suffix, so equality and hashing still see it; cleaning happens on demand.
 * Decoding fills a local result and returns it only after every read succeeds, so a failure yields
 * just the error.
 */
#include "model/screens/DisplayIdentity.h"

namespace qm {

namespace {

// The separator category also covers spaces such as U+00A0; a tab is a control character and needs
// its own test.
bool isTrimmedSpace(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QStringView trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmedSpace(text[begin])) {
        ++begin;
    }
    while (end > begin && isTrimmedSpace(text[end - 1])) {
        --end;
    }
    return text.sliced(begin, end - begin);
}

} // namespace

QString DisplayIdentity::cleanedName(const QString& name)
{
    const QStringView first = trimmed(name);
    for (QStringView suffix : {QStringView(u"(AirPlay)"), QStringView(u"(Sidecar)")}) {
        // At most one suffix goes, and case must match: " TV (AirPlay) " is first trimmed to "TV
        // (AirPlay)", then chopped to "TV " and trimmed again to "TV".
        if (first.endsWith(suffix)) {
            return trimmed(first.chopped(suffix.size())).toString();
        }
    }
    return first.toString();
}

size_t qHash(const DisplayIdentity& identity, size_t seed)
{
    seed = identity.uuid ? qHashMulti(seed, true, *identity.uuid) : ::qHash(false, seed);
    return qHashMulti(seed, identity.vendor, identity.model, identity.serial, identity.name);
}

Decoded<DisplayIdentity> DisplayIdentity::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    DisplayIdentity result;
    auto uuid = object->readOptional<QString>(u"uuid");
    if (!uuid) {
        return std::unexpected(std::move(uuid.error()));
    }
    result.uuid = std::move(*uuid);
    for (auto [key, field] :
         {std::pair{u"vendor", &result.vendor}, {u"model", &result.model}, {u"serial", &result.serial}}) {
        // The outer result carries a decoding error, the inner optional a missing value, which
        // becomes 0.
        auto number = object->readOptional<quint32>(key);
        if (!number) {
            return std::unexpected(std::move(number.error()));
        }
        *field = number->value_or(0);
    }
    auto name = object->read<QString>(u"name");
    if (!name) {
        return std::unexpected(std::move(name.error()));
    }
    result.name = std::move(*name);
    return result;
}

QJsonValue DisplayIdentity::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.writeOptional(u"uuid", uuid)
            .write(u"vendor", vendor)
            .write(u"model", model)
            .write(u"serial", serial)
            .write(u"name", name);
    return object.take();
}

} // namespace qm
