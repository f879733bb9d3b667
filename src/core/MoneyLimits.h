#pragma once

#include <QString>

/// The most that one movement of money may carry, and the text with which the database refuses more (SQLSTATE
/// KV413). A form checks it before the call so that the operator can correct the amount.
inline constexpr int kLargestMovement = 100'000'000;
inline const QString kLargestMovementText = "한 번에 100,000,000원을 넘는 금액은 처리할 수 없습니다.";
