/*
 * Hashes credit slides and derives their identifiers by inverting bits.
 */
#include "model/credits/CopyrightCreditSlide.h"

#include <QByteArray>

namespace qm {

size_t qHash(const CopyrightCreditSlide& credit, size_t seed)
{
    return qHashMulti(
            seed,
            credit.slide,
            credit.followsSlideID,
            credit.sourceSlideIDs,
            credit.groupThemeID.has_value(),
            credit.groupThemeID.value_or(ModelID<Theme>()));
}

ModelID<Slide> copyrightSlideID(const QUuid& following)
{
    QByteArray bytes = following.toRfc4122();
    for (char& byte : bytes) {
        // The complement is computed as int and cut back to one byte: 0x0F becomes 0xF0.
        byte = char(~static_cast<unsigned char>(byte));
    }
    return ModelID<Slide>(QUuid::fromRfc4122(bytes));
}

} // namespace qm
