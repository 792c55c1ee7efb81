#pragma once

#include "model/coding/JsonCoding.h"
#include "model/settings/LiveMessageStyle.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QUuid>

namespace qm {

// A live message the operator keeps to show again without typing it.
struct SavedMessage
{
    QUuid id;
    QString name; // shown in lists
    QString text; // shown on the audience screens
    LiveMessageStyle style = LiveMessageStyle::Banner;

    // The three built-in messages a new settings document starts with. Their
    // identifiers are fixed so they keep their identity across documents.
    [[nodiscard]] static const QList<SavedMessage>& starters();

    friend bool operator==(const SavedMessage&, const SavedMessage&) = default;
    friend size_t qHash(const SavedMessage& m, size_t seed = 0)
    {
        return qHashMulti(seed, m.id, m.name, m.text, m.style);
    }

    // "style" is read leniently: missing, null or a text that names no style is a
    // banner.
    [[nodiscard]] static Decoded<SavedMessage> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

} // namespace qm
