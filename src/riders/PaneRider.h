#pragma once

#include "controls/lists/QWListCtrl.h"
#include "core/model/Kinds.h"
#include "kit/commands/Commands.h"
#include "kit/commands/ToolBar.h"

#include <QTimer>
#include <QWidget>

struct CObjRider;

/// 기사 정보: the document's riders, all of them, those at work (접속) or those on duty (출근). It runs no query for
/// its rows; the frame tells it of every rider's change.
class CPaneRider : public QWidget
{
    Q_OBJECT
public:
    enum class Mode { All = 0, AtWork = 1, OnDuty = 2 };
    enum RiderPaneCommand : CommandId {
        ShowAll = 32791,
        ShowAtWork = 32790,
        ShowOnDuty = 32800,
        Refresh = 107,
        CashDeposit = 205,
        RemittanceDeposit = 207,
        SendSms = 167,
    };
    static constexpr int kRiderIdColumn = 8;

    CPaneRider();

    /// Every row afresh from the cache; nothing unless the company is its centre or heads its in-group.
    void RebuildRows();
    /// Adds, rewrites or drops the rider's row as the cache and the mode have it; the frame calls it once it has
    /// loaded him.
    void UpdateRiderRow(int riderId);
    /// Marks the cached rider at work or away, and his row follows; a rider not cached is left alone.
    void SetRiderConnected(int riderId, bool atWork);

    void SetMode(Mode mode);
    Mode CurrentMode() const { return m_mode; }
    bool RefreshAllowed() const { return m_refreshAllowed; }
    CQWListCtrl& List() { return m_list; }
    CommandRouter& Router() { return m_router; }
    int ClickedRider() const { return m_nClickedRider; }
    /// The menu of a right click on the rider's row; nothing when the user may not have it.
    std::optional<Menu> RowMenu(int riderId) const;

private:
    bool Qualifies(const CObjRider& rider) const;
    RecordPtr MakeRow(const CObjRider& rider, const QString& numberAndName = {}) const;
    void RefreshCache();
    /// For the rider last right-clicked.
    void Deposit(DepositKind kind);
    void SendText();
    void OnRightClick(const ReportHit& hit);

    Mode m_mode = Mode::All;
    int m_nClickedRider = 0;
    bool m_refreshAllowed = true;
    QTimer m_refreshLock;
    CommandTarget m_commands;
    CommandRouter m_router{{&m_commands}};
    ToolBar m_toolBar{m_router, {}};
    CQWListCtrl m_list{CQWListCtrl::kRidersPane};
};
