#pragma once

#include "model/commands/LayerPlacement.h"
#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"

#include <QHash>
#include <QString>

namespace qm {

struct Layer;

// Gives several layers of one slide their own frame and rotation in one step, as
// alignment and distribution compute them.
class SetLayerPlacements final : public PresentationCommand
{
public:
    SetLayerPlacements(QHash<ModelID<Layer>, LayerPlacement> values, ModelID<Slide> slide, QString name);

    ModelID<Slide> slideID;
    QHash<ModelID<Layer>, LayerPlacement> placements;

    [[nodiscard]] QString name() const override { return m_name; }
    // A placement that is not finite is `valueOutOfRange` ("frame.x", "rotation" ...).
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;

private:
    QString m_name;
};

} // namespace qm
