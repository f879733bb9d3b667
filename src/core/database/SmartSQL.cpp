/*
 * Turns the diagnostics of a statement into error boxes, one for each record and ten at most, and
 * hands the statement's outcome back as a bool.
 */
#include "core/database/SmartSQL.h"

#include "kit/Boxes.h"
#include "platform/Format.h"

#include <ranges>

bool CSmartSQL::Check(const odbc::Result& result, const QString& context)
{
    for (const auto& [state, nativeError, message] : result.Diagnostics() | std::views::take(10)) {
        ShowError(context.isEmpty()
                      ? Format("SQLSTATE:%s, NativeError:%d, %s", state, nativeError, message)
                      : Format("SQLSTATE:%s, NativeError:%d, %s, %s", state, nativeError, message, context),
                  "오류");
    }
    return static_cast<bool>(result);
}
