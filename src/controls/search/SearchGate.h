#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>

/// What stands before every settlement search: a period that reads forwards (and, where a view says so, is no
/// longer than its days), a server that is neither busy nor behind with the change log, the search in the search log
/// (under "정산 - ", which the server counts), and then a rest before the next one. Each view keeps one gate; its
/// search command is enabled while the gate does not rest.
///
///     if (m_gate.Pass(m_from.Value(), m_to.Value(), "센터정산"))
///         Search();
class SearchGate
{
public:
    /// The longest period of the reports that read at most a year at once, both ends included; the server's
    /// `fn_RequirePeriodWithinYear` refuses a day more.
    static constexpr int kYearOfDays = 366;

    struct Rules
    {
        int maxDays = 0; ///< 0 for no limit
        std::chrono::seconds rest{3};
    };

    explicit SearchGate(Rules rules) : m_rules(rules) {}

    /// True when the search may run, with the search logged and the rest begun; otherwise a box says why.
    [[nodiscard]] bool Pass(QDate from, QDate to, const QString& description);
    /// The enable rule of the search command.
    bool IsResting() const;

private:
    Rules m_rules;
    QDateTime m_restsUntil;
};
