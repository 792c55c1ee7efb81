/*
 * Joins the place and name of a run slide into one text, and hashes the two fields that equality
 * compares.
 */
#include "model/livestate/RunSlideLabel.h"

#include "model/content/OptionalHash.h"

using namespace Qt::StringLiterals;

namespace qm {

QString RunSlideLabel::numbered() const
{
    if (!position) {
        return name;
    }
    return QString::number(position->number) + u" \u00B7 "_s + name;
}

size_t qHash(const RunSlideLabel& label, size_t seed)
{
    seed = detail::qHashOptional(label.position, seed);
    return qHashMulti(seed, label.name);
}

} // namespace qm
