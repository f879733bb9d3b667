#pragma once

#include <QString>

/// The rejection reasons once `document` is rejected: it stands once, at the end, after a "," when others remain.
QString RejectedReasons(const QString& reasons, const QString& document);
