#pragma once

#include "kit/commands/Commands.h"

/// The commands that views answer besides those of their own ribbon tab.
namespace ViewCommand {

inline constexpr CommandId AllRiders = 167;      ///< 전체 기사
inline constexpr CommandId RunExcel = 187;       ///< 엑셀 실행, in the application menu
inline constexpr CommandId RestrictRider = 224;  ///< 기사사용제한, in row menus
inline constexpr CommandId ExportExcel = 253;    ///< 엑셀 출력
inline constexpr CommandId SaveLayout = 933;     ///< 설정 저장
inline constexpr CommandId ResetLayout = 1475;   ///< 설정 초기화
inline constexpr CommandId Print = 57607;        ///< 인쇄 of the application menu, and Ctrl+P
inline constexpr CommandId PrintPreview = 57609; ///< 인쇄 미리 보기

} // namespace ViewCommand
