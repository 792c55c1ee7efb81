#pragma once

#include "model/livestate/LiveMessage.h"

#include <QHashFunctions>
#include <QString>

namespace qm {

// The message the operator is composing; showing it is a separate step.
struct MessageDraft
{
    QString text;
    LiveMessage::Style style = LiveMessage::Style::Banner;

    friend bool operator==(const MessageDraft&, const MessageDraft&) = default;
};

[[nodiscard]] size_t qHash(const MessageDraft& draft, size_t seed = 0);

} // namespace qm
