#pragma once

#include "model/content/MediaRef.h"
#include "model/core/ModelID.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/SlideNode.h"
#include "model/presentation/SlidePosition.h"
#include "model/slideadding/AddContext.h"

#include <QList>
#include <QSet>

namespace qm {

// Slides chosen from another presentation, made ready to insert into the open one:
// fresh identifiers, their look kept, their place worked out. Inserting them and copying
// their media files is the caller's business.
struct SlideImport
{
    QList<SlideNode> nodes; // in insertion order
    SlidePosition position = SlidePosition::topLevel(0);

    // The chosen slides of the source in its order, a group wholly chosen as it is and
    // one partly chosen as a user group of the chosen slides. A group's theme is kept
    // only when it is the same theme in both presentations; the slides keep their look
    // either way. Identifiers that name no slide choose nothing.
    [[nodiscard]] static SlideImport choosing(
            const QSet<ModelID<Slide>>& chosen,
            const Presentation& source,
            const Presentation& destination,
            const AddContext& context);

    // The media files the nodes use, each content hash once, in the order of first use.
    [[nodiscard]] QList<MediaRef> mediaReferences() const;

    friend bool operator==(const SlideImport&, const SlideImport&) = default;
};

} // namespace qm
