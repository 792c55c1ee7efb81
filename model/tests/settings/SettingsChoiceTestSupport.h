/*
 * Puts one settings enumeration through the checks shared by all of them, driven by a ChoiceSpec
 * that holds the expected texts and fallback. checkChoice pairs cases and texts by index, follows
 * each pair through the raw value and JSON in both directions, and tries slightly altered texts.
 * It ends with texts that match no case and with JSON values that are not text.
 */
#pragma once

#include "model/settings/SettingsChoice.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

namespace qm::testsupport {

template<SettingsChoice E>
struct ChoiceSpec
{
    const char* name;
    QList<QString> storedTexts; // in declaration order
    E fallback;
};

// Everything the shared rule promises, for one enumeration.
template<SettingsChoice E>
inline void checkChoice(const ChoiceSpec<E>& spec)
{
    using Kind = DecodingError::Kind;
    SCOPED_TRACE(spec.name);
    const auto cases = allSettingsChoiceCases<E>();
    // The loop below indexes storedTexts by the position of the case, so unequal lengths have to
    // stop here. A failed ASSERT returns from this helper, not from the test that called it.
    ASSERT_EQ(qsizetype(cases.size()), spec.storedTexts.size());
    EXPECT_EQ(settingsChoiceFallback<E>(), spec.fallback);

    QSet<E> distinct;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const E value = cases[i];
        const QString& text = spec.storedTexts[qsizetype(i)];
        SCOPED_TRACE(text.toStdString());
        distinct.insert(value);
        EXPECT_EQ(settingsChoiceRawValue(value), text);
        EXPECT_EQ(settingsChoiceFromRawValue<E>(text), value);

        // Written as its stored text and read back as itself.
        auto written = encodeJsonValue(value);
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(*written, QJsonValue(text));
        EXPECT_EQ(decodeJsonValue<E>(*written), value);

        // Near misses are not the case: the raw-value constructor gives none and
        // reading gives the fallback.
        const QList<QString> misses = {
                text.toUpper(),
                QLatin1Char(' ') + text,
                text + QLatin1Char(' '),
                text.left(text.size() - 1)};
        for (const QString& miss : misses) {
            // An altered text can be a stored text in its own right, for instance when toUpper
            // finds no letters to change, and is then no miss.
            if (spec.storedTexts.contains(miss)) {
                continue;
            }
            EXPECT_EQ(settingsChoiceFromRawValue<E>(miss), std::nullopt);
            EXPECT_EQ(decodeJsonValue<E>(QJsonValue(miss)), spec.fallback);
        }
    }
    // A case listed twice would collapse in the set and leave it smaller than the array.
    EXPECT_EQ(distinct.size(), qsizetype(cases.size()));

    EXPECT_EQ(decodeJsonValue<E>(QJsonValue(QString())), spec.fallback);
    EXPECT_EQ(decodeJsonValue<E>(QJsonValue(QStringLiteral("from-a-newer-build"))), spec.fallback);

    // The fallback covers unknown texts, not wrong types: these values give an error even though E
    // has a fallback, and null is told apart from the other kinds.
    const struct
    {
        QJsonValue value;
        Kind kind;
    } notText[] = {
            {QJsonValue(24), Kind::TypeMismatch},
            {QJsonValue(true), Kind::TypeMismatch},
            {QJsonArray{spec.storedTexts.first()}, Kind::TypeMismatch},
            {QJsonObject{{QStringLiteral("_0"), spec.storedTexts.first()}}, Kind::TypeMismatch},
            {QJsonValue(QJsonValue::Null), Kind::ValueNotFound},
    };
    for (const auto& c : notText) {
        auto read = decodeJsonValue<E>(c.value);
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error().kind, c.kind);
    }
}

} // namespace qm::testsupport
