#pragma once

#include "model/content/MediaRef.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace qm {

// Media references collected in order, the first of each content hash kept: two
// references to one file under other names or sizes are still one file.
class MediaReferenceList
{
public:
    void add(const std::optional<MediaRef>& media)
    {
        if (media && !m_hashes.contains(media->contentHash)) {
            m_hashes.insert(media->contentHash);
            m_list.append(*media);
        }
    }
    void add(const QList<MediaRef>& media)
    {
        for (const MediaRef& ref : media) {
            add(std::optional<MediaRef>(ref));
        }
    }

    [[nodiscard]] const QList<MediaRef>& list() const { return m_list; }

private:
    QList<MediaRef> m_list;
    QSet<QString> m_hashes;
};

} // namespace qm
