/*
 * Supplies the product's names and the web addresses set at build time. Each URL is parsed from
 * its address on first use and then kept, and an empty address passes through as no URL.
 */
#include "model/settings/AppIdentity.h"

using namespace Qt::StringLiterals;

#ifndef QM_WEBSITE_URL
// The value must be a quoted string literal, as it goes straight to fromUtf8.
#define QM_WEBSITE_URL ""
#endif
#ifndef QM_MAKER_URL
#define QM_MAKER_URL ""
#endif

namespace qm::AppIdentity {

QString name()
{
    return u"Quillmere"_s;
}

QString bundleIdentifier()
{
    return u"com.marrowvale.quillmere"_s;
}

std::optional<QUrl> urlFromAddress(const QString& address)
{
    if (address.isEmpty()) {
        return std::nullopt;
    }
    // Strict mode makes malformed text invalid instead of repairing it.
    QUrl url(address, QUrl::StrictMode);
    if (!url.isValid()) {
        return std::nullopt;
    }
    return url;
}

QString supportAddress(const QString& websiteAddress)
{
    if (websiteAddress.isEmpty()) {
        return {};
    }
    QString base = websiteAddress;
    // Drops every trailing slash, so exactly one precedes "support".
    while (base.endsWith(u'/')) {
        base.chop(1);
    }
    return base + u"/support"_s;
}

const std::optional<QUrl>& websiteURL()
{
    static const std::optional<QUrl> url = urlFromAddress(QString::fromUtf8(QM_WEBSITE_URL));
    return url;
}

const std::optional<QUrl>& supportURL()
{
    static const std::optional<QUrl> url = urlFromAddress(supportAddress(QString::fromUtf8(QM_WEBSITE_URL)));
    return url;
}

const std::optional<QUrl>& makerURL()
{
    static const std::optional<QUrl> url = urlFromAddress(QString::fromUtf8(QM_MAKER_URL));
    return url;
}

} // namespace qm::AppIdentity
