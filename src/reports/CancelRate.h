#pragma once

/// The share of a period's orders that were cancelled (취소 ÷ 전체), in whole percent cut down to the whole: 1 in 3 is
/// 33, 2 in 3 is 66. No orders is 0. The server's `fn_CancelRate` gives the same for the rows it counts; the desk
/// uses this one for the sums it adds itself.
int CancelRate(int cancelled, int total);

/// The share of a company's ended orders that were cancelled (취소 ÷ (취소 + 완료)), in whole percent cut down to the
/// whole: the rate that 일자별영업통계 shows in a company's row. No cancellation is 0, cancellations alone 100.
int EndedCancelRate(int cancelled, int completed);
