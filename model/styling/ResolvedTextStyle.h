#pragma once

#include "model/content/ContentSlot.h"
#include "model/core/RGBAColor.h"
#include "model/styling/ResolvedSlideStyle.h"
#include "model/theme/FontWeight.h"
#include "model/theme/TextEffect.h"
#include "model/theme/TextStyle.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace qm {

// A text layer's style with every attribute decided, for measuring and drawing. The
// letter case is not applied here: whoever shows the text applies it.
struct ResolvedTextStyle
{
    // Sizes in design-canvas points for a style that names none.
    static constexpr double defaultHeadingSize = 96;
    static constexpr double defaultBodySize = 64;
    static constexpr double defaultLineHeight = 1.2;

    QString fontFamily;
    FontWeight fontWeight;
    double fontSize = defaultBodySize;
    bool isItalic = false;
    bool isUnderlined = false;
    RGBAColor color;
    TextStyle::Alignment alignment = TextStyle::Alignment::Center;
    double lineHeight = defaultLineHeight;
    double letterSpacing = 0;
    TextStyle::LetterCase letterCase = TextStyle::LetterCase::AsTyped;
    TextEffect effect;
    bool shrinksToFit = false;

    // The style's own values win; absent ones come from the slide's style and the role
    // of the slot (heading font and case for heading and section label, body otherwise,
    // also for a layer bound to no slot). Nothing is clamped.
    [[nodiscard]] static ResolvedTextStyle resolving(
            const TextStyle& style,
            const std::optional<ContentSlot>& slot,
            const ResolvedSlideStyle& slideStyle);

    friend bool operator==(const ResolvedTextStyle&, const ResolvedTextStyle&) = default;
};

[[nodiscard]] size_t qHash(const ResolvedTextStyle& style, size_t seed = 0);

} // namespace qm
