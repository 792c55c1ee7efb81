#pragma once

#include "model/content/SlideContent.h"
#include "model/content/TextContent.h"
#include "model/core/ModelID.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/Slide.h"
#include "model/presentation/SlideGroup.h"
#include "model/presentation/SlideNode.h"
#include "model/theme/Theme.h"

#include <QList>
#include <QString>

#include <optional>

// Documents for tests of several areas: a fresh identifier, the built-in Clean theme.
namespace qm::testsupport {

inline SlideNode node(Slide slide)
{
    return SlideNode{std::move(slide)};
}

inline SlideNode node(SlideGroup group)
{
    return SlideNode{std::move(group)};
}

inline Presentation presentationOf(QList<SlideNode> nodes)
{
    Presentation presentation;
    presentation.id = ModelID<Presentation>::generate();
    presentation.name = QStringLiteral("Sunday");
    presentation.themeID = ModelID<Theme>::clean();
    presentation.nodes = std::move(nodes);
    return presentation;
}

// A text slide with only a heading, which is also its list label.
inline Slide textSlide(const QString& heading)
{
    Slide slide;
    slide.id = ModelID<Slide>::generate();
    slide.content = SlideContent::text(TextContent{heading, {}, {}, std::nullopt});
    return slide;
}

} // namespace qm::testsupport
