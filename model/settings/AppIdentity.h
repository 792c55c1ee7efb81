#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace qm {

// The product's fixed identity. The web addresses are settings of the build
// (QM_WEBSITE_URL, QM_MAKER_URL) and may be left empty, which leaves the URLs out
// and the rows that show them with them.
namespace AppIdentity {

// The product's name as the operator sees it; also the name of its data folder.
[[nodiscard]] QString name();
// The subsystem of every logger and the base of identifiers made at run time.
[[nodiscard]] QString bundleIdentifier();

// Each made once, on first use.
[[nodiscard]] const std::optional<QUrl>& websiteURL();
// The web site's address followed by "/support".
[[nodiscard]] const std::optional<QUrl>& supportURL();
[[nodiscard]] const std::optional<QUrl>& makerURL();

// An address text as a URL: none when the text is empty or does not parse.
[[nodiscard]] std::optional<QUrl> urlFromAddress(const QString& address);
// The support page's address for a web site's address; empty for an empty one.
[[nodiscard]] QString supportAddress(const QString& websiteAddress);

} // namespace AppIdentity

} // namespace qm
