/*
 * Shared helpers for the layout tests: a resource folder kept in memory, a recorder for layout log
 * lines, and printers for failure messages. The folder can play a missing directory, an empty one,
 * or one with unreadable files. The recorder takes over Qt's message handler for its lifetime and
 * puts the old one back at the end. GoogleTest finds PrintTo through argument-dependent lookup, so
 * the overloads sit in the namespaces of the types they print.
 */
#pragma once

#include "model/coding/JsonCoding.h"
#include "model/layout/BuiltInLayouts.h"
#include "model/layout/ContentSlotLayout.h"
#include "model/layout/LayoutBundle.h"
#include "model/layout/LayoutDefinition.h"
#include "model/tests/content/JsonTestHelpers.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <expected>
#include <optional>
#include <ostream>

// Readable failure messages for texts and for the layout records.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace qm::test {

// A bundle held in memory. Without entries it has no "Layouts" folder.
class FakeLayoutBundle final : public ResourceFolder
{
public:
    FakeLayoutBundle() = default;

    // An existing folder with nothing in it, as opposed to the default state, where entries()
    // returns no list at all.
    [[nodiscard]] static FakeLayoutBundle withEmptyFolder()
    {
        FakeLayoutBundle bundle;
        bundle.m_entries = QStringList();
        return bundle;
    }

    // The first entry also brings the folder into being. Adding a name twice lists it twice, but
    // the later bytes replace the earlier ones.
    void add(const QString& name, const QByteArray& bytes)
    {
        if (!m_entries) {
            m_entries = QStringList();
        }
        m_entries->append(name);
        m_files.insert(name, bytes);
    }
    // An entry that is listed but cannot be read.
    void addUnreadable(const QString& name, const QString& reason)
    {
        // The order matters: add() lists the name and stores empty bytes, which the next insert
        // replaces with the error.
        add(name, {});
        m_files.insert(name, std::unexpected(reason));
    }

    std::optional<QStringList> entries() const override { return m_entries; }
    std::expected<QByteArray, QString> read(const QString& name) const override
    {
        const auto file = m_files.constFind(name);
        if (file == m_files.cend()) {
            return std::unexpected(QStringLiteral("No such file"));
        }
        return *file;
    }

private:
    std::optional<QStringList> m_entries;
    // Holds either the bytes or the reason why reading fails.
    QHash<QString, std::expected<QByteArray, QString>> m_files;
};

// The lines written to the layouts log while it lives, each with its level:
// "critical: Skipping a built-in layout: ...".
class LayoutsLogCapture
{
public:
    // Empties the shared list first, so lines from an earlier capture do not show up in this one.
    LayoutsLogCapture()
    {
        lines().clear();
        m_previous = qInstallMessageHandler(collect);
    }
    ~LayoutsLogCapture() { qInstallMessageHandler(m_previous); }
    // A copy would put the previous handler back a second time.
    LayoutsLogCapture(const LayoutsLogCapture&) = delete;
    LayoutsLogCapture& operator=(const LayoutsLogCapture&) = delete;

    [[nodiscard]] QStringList captured() const { return lines(); }

private:
    static QStringList& lines()
    {
        // Static because Qt's message handler is a plain function pointer and cannot carry an
        // object.
        static QStringList collected;
        return collected;
    }
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // Messages of other categories are dropped while the capture lives, not passed to the
        // previous handler.
        if (qstrcmp(context.category, "com.marrowvale.quillmere.layouts") != 0) {
            return;
        }
        const char* level = type == QtCriticalMsg ? "critical" : type == QtWarningMsg ? "warning" : "other";
        lines().append(QString::fromLatin1(level) + QStringLiteral(": ") + message);
    }

    QtMessageHandler m_previous = nullptr;
};

} // namespace qm::test

namespace qm {

inline void PrintTo(const LayoutDefinition::ValidationIssue& issue, std::ostream* out)
{
    *out << describe(issue).toStdString();
}

namespace BuiltInLayouts {

inline void PrintTo(const LoadError& error, std::ostream* out)
{
    *out << describe(error).toStdString();
}

} // namespace BuiltInLayouts

inline void PrintTo(const ContentSlot& slot, std::ostream* out)
{
    *out << ContentSlotLayout::layoutKey(slot).toStdString();
}

} // namespace qm
