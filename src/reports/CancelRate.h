#pragma once

/// The share of a period's orders that were cancelled (취소 ÷ 전체), in whole percent rounded to the nearest:
/// 1 in 3 is 33, 2 in 3 is 67. No orders is 0. Every settlement row that shows a cancel rate shows this one.
int CancelRate(int cancelled, int total);
