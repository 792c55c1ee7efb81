/*
 * Compares decoding and encoding typed records through the JSON toolkit with plain QJsonDocument
 * parsing and serializing of the same bytes. Ten thousand records are encoded once into a compact
 * document, which all four benchmarks share. The two bare benchmarks give the baseline, and the
 * toolkit ones add the work of turning JSON into records and back. The encode benchmark gets its
 * records by decoding the shared bytes, so reading and writing have to agree on every key and
 * type.
 */
#include "model/coding/JsonCoding.h"

#include <QJsonDocument>

#include <benchmark/benchmark.h>

namespace qm {
namespace {

enum class Mood {
    Calm,
    Bright,
    Solemn,
};

// The parameter carries no data; its type picks this overload for Mood. The table pairs each
// enumerator with its text, so a new enumerator needs an entry here as well.
constexpr auto rawTexts(std::type_identity<Mood>)
{
    return std::to_array<RawText<Mood>>({{Mood::Calm, u"calm"}, {Mood::Bright, u"bright"}, {Mood::Solemn, u"solemn"}});
}

struct Point
{
    double x = 0;
    double y = 0;

    static Decoded<Point> fromJson(const JsonReader& in)
    {
        auto object = in.readObject();
        if (!object) {
            return std::unexpected(object.error());
        }
        auto x = object->read<double>(u"x");
        if (!x) {
            return std::unexpected(x.error());
        }
        auto y = object->read<double>(u"y");
        if (!y) {
            return std::unexpected(y.error());
        }
        return Point{*x, *y};
    }
    QJsonValue toJson(JsonWriter& out) const
    {
        JsonObjectWriter object(out);
        object.write(u"x", x).write(u"y", y);
        return object.take();
    }
};

// A record of mixed fields, like the model's layers and slides.
struct Record
{
    QString name;
    qint64 count = 0;
    double opacity = 1;
    bool hidden = false;
    Mood mood = Mood::Calm;
    std::optional<QString> notes;
    Point origin;
    QList<double> stops;

    // Reads one field at a time and returns the error of the first one that fails, so a
    // half-filled record never reaches the caller.
    static Decoded<Record> fromJson(const JsonReader& in)
    {
        auto object = in.readObject();
        if (!object) {
            return std::unexpected(object.error());
        }
        Record r;
        auto name = object->read<QString>(u"name");
        if (!name) {
            return std::unexpected(name.error());
        }
        r.name = std::move(*name);
        auto count = object->read<qint64>(u"count");
        if (!count) {
            return std::unexpected(count.error());
        }
        r.count = *count;
        auto opacity = object->read<double>(u"opacity");
        if (!opacity) {
            return std::unexpected(opacity.error());
        }
        r.opacity = *opacity;
        auto hidden = object->read<bool>(u"hidden");
        if (!hidden) {
            return std::unexpected(hidden.error());
        }
        r.hidden = *hidden;
        auto mood = object->read<Mood>(u"mood");
        if (!mood) {
            return std::unexpected(mood.error());
        }
        r.mood = *mood;
        auto notes = object->readOptional<QString>(u"notes");
        // Tests whether the read failed, not whether notes are there. A record without notes is
        // valid input, and half of the generated records have none.
        if (!notes) {
            return std::unexpected(notes.error());
        }
        r.notes = std::move(*notes);
        auto origin = object->read<Point>(u"origin");
        if (!origin) {
            return std::unexpected(origin.error());
        }
        r.origin = *origin;
        auto stops = object->read<QList<double>>(u"stops");
        if (!stops) {
            return std::unexpected(stops.error());
        }
        r.stops = std::move(*stops);
        return r;
    }

    // The keys have to match those in fromJson. If one differed, value() in BM_ToolkitEncode would
    // have no records to give.
    QJsonValue toJson(JsonWriter& out) const
    {
        JsonObjectWriter object(out);
        object.write(u"name", name)
                .write(u"count", count)
                .write(u"opacity", opacity)
                .write(u"hidden", hidden)
                .write(u"mood", mood)
                .writeOptional(u"notes", notes)
                .write(u"origin", origin)
                .write(u"stops", stops);
        return object.take();
    }
};

QByteArray documentBytes()
{
    QList<Record> records;
    for (int i = 0; i < 10'000; ++i) {
        // The fields vary with i so that the records differ. Record 14 gets count 98, opacity
        // 0.14, hidden false, Solemn, the notes "Verse 2, sung twice" and the origin 21, 3.5;
        // record 15 gets no notes and is hidden.
        Record r;
        r.name = QStringLiteral("Record %1").arg(i);
        r.count = i * 7;
        r.opacity = (i % 100) / 100.0;
        r.hidden = i % 3 == 0;
        // The cast relies on the enumerators being numbered 0 to 2 without gaps.
        r.mood = Mood(i % 3);
        if (i % 2 == 0) {
            r.notes = QStringLiteral("Verse %1, sung twice").arg(i % 12);
        }
        r.origin = {i * 1.5, i * 0.25};
        r.stops = {0, 0.5, 1};
        records.append(r);
    }
    return encodeJson(records, JsonFormat::Compact).value();
}

const QByteArray& bytes()
{
    // Built on the first call and kept for the rest of the run, so the benchmarks all work on
    // identical bytes.
    static const QByteArray data = documentBytes();
    return data;
}

void BM_BareParse(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes()));
    }
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);

void BM_ToolkitDecode(benchmark::State& state)
{
    for (auto _ : state) {
        auto records = decodeJson<QList<Record>>(bytes());
        if (!records) {
            state.SkipWithError("decode failed");
        }
        benchmark::DoNotOptimize(records);
    }
}
BENCHMARK(BM_ToolkitDecode)->Unit(benchmark::kMillisecond);

void BM_BareSerialize(benchmark::State& state)
{
    // Parsed before the loop, so the figure covers writing alone. The output is compact, as in the
    // toolkit's encode benchmark, which keeps the two comparable.
    const QJsonDocument document = QJsonDocument::fromJson(bytes());
    for (auto _ : state) {
        benchmark::DoNotOptimize(document.toJson(QJsonDocument::Compact));
    }
}
BENCHMARK(BM_BareSerialize)->Unit(benchmark::kMillisecond);

void BM_ToolkitEncode(benchmark::State& state)
{
    const QList<Record> records = decodeJson<QList<Record>>(bytes()).value();
    for (auto _ : state) {
        benchmark::DoNotOptimize(encodeJson(records, JsonFormat::Compact));
    }
}
BENCHMARK(BM_ToolkitEncode)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm
