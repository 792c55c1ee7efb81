/*
 * Supplies the fixtures that the styling tests share: a recorder for one log category, an
 * in-memory resource folder, and builders for themes, slides, groups and presentations. The
 * builders nest, from slide content up to a whole presentation, and generate fresh identifiers for
 * slides, groups and presentations, while theme identifiers are picked by the caller. The recorder
 * keeps its messages in static state behind a mutex, so captures share one list and creating a
 * capture empties it.
 */
#pragma once

#include "model/content/MediaContent.h"
#include "model/content/ScriptureContent.h"
#include "model/content/SongSlideContent.h"
#include "model/content/TextContent.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/Slide.h"
#include "model/styling/BuiltInThemes.h"
#include "model/styling/ThemeBundle.h"
#include "model/tests/support/TestPresentation.h"
#include "model/theme/Theme.h"

#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace qm::stylingtest {

// Collects the messages of the model's "themes" log while it lives.
class ThemesLogCapture
{
public:
    ThemesLogCapture()
    {
        const QMutexLocker lock(&mutex());
        lines().clear();
        m_previous = qInstallMessageHandler(&ThemesLogCapture::handle);
    }
    // Puts back the handler saved at construction, so nested captures must end in the reverse
    // order of their creation.
    ~ThemesLogCapture() { qInstallMessageHandler(m_previous); }
    // A copy would reinstall the saved handler a second time when it is destroyed.
    ThemesLogCapture(const ThemesLogCapture&) = delete;
    ThemesLogCapture& operator=(const ThemesLogCapture&) = delete;

    [[nodiscard]] QStringList messages() const
    {
        const QMutexLocker lock(&mutex());
        return lines();
    }

private:
    // Qt takes a plain function pointer here, so the handler is static and works on static state.
    // Messages of other categories are dropped while a capture lives, since they are not passed on
    // to the previous handler.
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        if (context.category
            && QLatin1String(context.category) == QLatin1String("com.marrowvale.quillmere.themes")) {
            const QMutexLocker lock(&mutex());
            lines().append(message);
        }
    }
    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }
    static QStringList& lines()
    {
        static QStringList l;
        return l;
    }

    QtMessageHandler m_previous = nullptr;
};

// A bundle held in memory: entries that read, entries that fail, or no folder at all.
class FakeThemeBundle final : public ResourceFolder
{
public:
    FakeThemeBundle() = default;
    // Makes entries() return nullopt, which differs from the empty list that a default-constructed
    // bundle gives.
    static FakeThemeBundle withoutFolder()
    {
        FakeThemeBundle bundle;
        bundle.m_hasFolder = false;
        return bundle;
    }

    FakeThemeBundle& add(const QString& name, const QByteArray& bytes)
    {
        m_entries.insert(name, bytes);
        return *this;
    }
    FakeThemeBundle& addUnreadable(const QString& name, const QString& reason)
    {
        m_entries.insert(name, std::unexpected(reason));
        return *this;
    }
    [[nodiscard]] const QStringList& reads() const { return m_reads; }

    std::optional<QStringList> entries() const override
    {
        if (!m_hasFolder) {
            return std::nullopt;
        }
        // Listing order is whatever the file system gives: not sorted.
        QStringList names = m_entries.keys();
        // QMap returns its keys in ascending order, so reversing them guarantees an unsorted
        // listing: entries a and b are listed as b, a.
        std::reverse(names.begin(), names.end());
        return names;
    }
    std::expected<QByteArray, QString> read(const QString& name) const override
    {
        // Recorded before the lookup, so failed reads and unknown names are listed too. The list
        // is mutable because read() is const.
        m_reads.append(name);
        return m_entries.value(name, std::unexpected(QStringLiteral("No such file")));
    }

private:
    QMap<QString, std::expected<QByteArray, QString>> m_entries;
    bool m_hasFolder = true;
    mutable QStringList m_reads;
};

// Equal bytes give equal identifiers, so tests can name a theme by number: themeID(1) is
// 00001234-0000-0000-0000-000000000001.
inline ModelID<Theme> themeID(uchar lastByte)
{
    return ModelID<Theme>(QUuid(0x1234, 0, 0, 0, 0, 0, 0, 0, 0, 0, lastByte));
}

// A valid theme that differs from Clean in identifier and name.
inline Theme themeNamed(const ModelID<Theme>& id, const QString& name)
{
    Theme theme = BuiltInThemes::fallbackClean();
    theme.id = id;
    theme.name = name;
    return theme;
}

inline QByteArray themeJson(const Theme& theme)
{
    auto bytes = encodeJson(theme);
    // The fallback text is not valid JSON, so a failed encoding surfaces when the bytes are
    // decoded.
    return bytes ? *bytes : QByteArray("encoding failed");
}

inline SlideContent contentOfKind(SlideKind kind)
{
    switch (kind) {
    case SlideKind::Text:
        return SlideContent::text(
                TextContent{QStringLiteral("Welcome"), QStringLiteral("Body"), {}, std::nullopt});
    case SlideKind::Scripture:
        return SlideContent::scripture(ScriptureContent{});
    case SlideKind::Song:
        return SlideContent::song(SongSlideContent{});
    case SlideKind::Media:
        return SlideContent::media(MediaContent::image(ImageFill{}));
    case SlideKind::Blank:
        break;
    }
    return SlideContent::blank();
}

inline Slide slideOfKind(SlideKind kind, SlideLayout layout = SlideLayout::themeDefault())
{
    Slide slide;
    // A fresh identifier per call keeps two slides of the same kind distinct.
    slide.id = ModelID<Slide>::generate();
    slide.content = contentOfKind(kind);
    slide.layout = std::move(layout);
    return slide;
}

// Passing nullopt as themeID gives a group without a theme of its own.
inline SlideGroup groupOf(QList<Slide> slides, std::optional<ModelID<Theme>> themeID)
{
    SlideGroup group;
    group.id = ModelID<SlideGroup>::generate();
    group.name = QStringLiteral("Group");
    group.themeID = std::move(themeID);
    group.slides = std::move(slides);
    return group;
}

// The themes are the copies embedded in the presentation. Left empty, themeID refers to a theme
// that the presentation does not carry itself.
inline Presentation presentationWith(
        const ModelID<Theme>& themeID,
        QList<SlideNode> nodes,
        QList<Theme> themes = {})
{
    Presentation presentation;
    presentation.id = ModelID<Presentation>::generate();
    presentation.name = QStringLiteral("Sunday");
    presentation.themeID = themeID;
    presentation.nodes = std::move(nodes);
    presentation.themes = std::move(themes);
    return presentation;
}

using testsupport::node;

} // namespace qm::stylingtest
