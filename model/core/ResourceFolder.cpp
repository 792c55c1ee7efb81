/*
 * Lists and reads files directly under one path using Qt's file classes, and looks the folder up
 * afresh on each call.
 */
#include "model/core/ResourceFolder.h"

#include <QDir>
#include <QFile>

namespace qm {

std::optional<QStringList> QtResourceFolder::entries() const
{
    const QDir dir(m_path);
    // Keeps a missing folder apart from an empty one, since entryList gives an empty list for
    // both.
    if (!dir.exists() || !dir.isReadable()) {
        return std::nullopt;
    }
    return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
}

std::expected<QByteArray, QString> QtResourceFolder::read(const QString& name) const
{
    QFile file(m_path + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::unexpected(file.errorString());
    }
    QByteArray bytes = file.readAll();
    // readAll signals no failure itself, so the file's error state is checked before the bytes are
    // returned.
    if (file.error() != QFileDevice::NoError) {
        return std::unexpected(file.errorString());
    }
    return bytes;
}

} // namespace qm
