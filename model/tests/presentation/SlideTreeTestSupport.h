#pragma once

#include "model/presentation/Presentation.h"
#include "model/presentation/Slide.h"
#include "model/presentation/SlideGroup.h"
#include "model/presentation/SlideNode.h"
#include "model/tests/support/TestPresentation.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <gtest/gtest.h>

#include <ostream>

namespace qm {

template<class Marker>
void PrintTo(const ModelID<Marker>& id, std::ostream* out)
{
    *out << id.description().toStdString();
}

} // namespace qm

namespace qm::treetest {

// Readable fixed identifiers: each kind of identifier with its own first field, so
// that equal numbers of different kinds also hold different values unless a test
// means them to be equal.
template<class Marker>
ModelID<Marker> fixedID(uint kind, ushort number)
{
    return ModelID<Marker>(QUuid(kind, 0, 0, 0, 0, 0, 0, 0, 0, uchar(number >> 8), uchar(number & 0xff)));
}

inline ModelID<Slide> slideID(ushort n)
{
    return fixedID<Slide>(0x51, n);
}
inline ModelID<SlideGroup> groupID(ushort n)
{
    return fixedID<SlideGroup>(0x61, n);
}
inline ModelID<Layer> layerID(ushort n)
{
    return fixedID<Layer>(0x71, n);
}
inline ModelID<Theme> themeID(ushort n)
{
    return fixedID<Theme>(0x81, n);
}

inline Slide textSlide(const ModelID<Slide>& id, bool skipped = false)
{
    Slide slide;
    slide.id = id;
    slide.content = SlideContent::text(TextContent{QStringLiteral("Heading"), {}, {}, std::nullopt});
    slide.isSkippedInPresent = skipped;
    return slide;
}

inline Slide textSlide(ushort n, bool skipped = false)
{
    return textSlide(slideID(n), skipped);
}

inline SlideGroup group(
        const ModelID<SlideGroup>& id,
        QList<Slide> slides,
        SlideGroup::Kind kind = SlideGroup::Kind::user())
{
    SlideGroup result;
    result.id = id;
    result.name = QStringLiteral("Group");
    result.kind = std::move(kind);
    result.slides = std::move(slides);
    return result;
}

using testsupport::node;

inline Presentation presentationOf(QList<SlideNode> nodes)
{
    Presentation presentation;
    presentation.id = ModelID<Presentation>(QUuid(0x91, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1));
    presentation.name = QStringLiteral("Sunday");
    presentation.themeID = ModelID<Theme>::clean();
    presentation.nodes = std::move(nodes);
    return presentation;
}

// The identifiers of slides in order, for comparing walks.
inline QList<ModelID<Slide>> idsOf(const QList<Slide>& slides)
{
    QList<ModelID<Slide>> ids;
    for (const Slide& slide : slides) {
        ids.append(slide.id);
    }
    return ids;
}

inline std::optional<ModelID<Slide>> idOf(const std::optional<Slide>& slide)
{
    if (!slide) {
        return std::nullopt;
    }
    return slide->id;
}

inline std::optional<ModelID<SlideGroup>> idOf(const std::optional<SlideGroup>& group)
{
    if (!group) {
        return std::nullopt;
    }
    return group->id;
}

} // namespace qm::treetest
