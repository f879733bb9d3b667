/*
 * Puts a newly rejected document last among the reasons: B into "A,B,C" gives "A,C,B".
 */
#include "riders/editor/RiderEditorRules.h"

QString RejectedReasons(const QString& reasons, const QString& document)
{
    QString remaining = reasons;
    remaining.remove(document + ",");
    remaining.remove("," + document);
    remaining.remove(document);
    return remaining.isEmpty() ? document : remaining + "," + document;
}
