#pragma once

class DateField;

/// Both pickers on the business day that is running: at 03:00 that is yesterday's, whose orders the night is taking.
void ShowRunningBusinessDay(DateField& from, DateField& to);
