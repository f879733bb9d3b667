#include "companies/transfers/DlgOtherTransfer.h"

#include "core/App.h"
#include "core/Formatters.h"
#include "core/MoneyLimits.h"
#include "core/document/DriverDoc.h"
#include "platform/InputMethod.h"

#include <QKeyEvent>
#include <QMenu>

namespace {

const QColor kBackground = QColor(0xD0, 0xD4, 0xDD);
const QString kAllCompanies = "전체회사";

/// The menu of source companies, ticked where the source is: Space takes the company under the keyboard, as Enter
/// does.
class SourceMenu : public QMenu
{
public:
    using QMenu::QMenu;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier)
            return QMenu::keyPressEvent(event);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QMenu::keyPressEvent(&enter);
    }
};

/// Down on the menu's button, or Alt+Down in the source edit, opens the menu as on a drop-down list.
class OpensOnDown : public QObject
{
public:
    OpensOnDown(QWidget& widget, Qt::KeyboardModifiers modifiers, std::function<void()> open)
        : QObject(&widget), m_modifiers(modifiers), m_open(std::move(open))
    {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() != Qt::Key_Down || (key.modifiers() & ~Qt::KeypadModifier) != m_modifiers)
            return false;
        m_open();
        return true;
    }

private:
    Qt::KeyboardModifiers m_modifiers;
    std::function<void()> m_open;
};

} // namespace

CDlgOtherTransfer::CDlgOtherTransfer(QWidget* parent) : Dialog("타사이체", parent)
{
    SetBackground(kBackground);
    m_source.Init(12, Qt::white);
    m_balance.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_searchButton.setCheckable(true);
    m_searchButton.OnClick([this] { Search(); });
    m_search.OnEnter([this] { Search(); });
    m_sourceMenu.setFixedWidth(28);
    m_sourceMenu.OnClick([this] { OnSourceMenu(); });
    new OpensOnDown(m_sourceMenu, Qt::NoModifier, [this] { OnSourceMenu(); });
    new OpensOnDown(m_source, Qt::AltModifier, [this] { OnSourceMenu(); });
    m_partners.ServeKeysOf(m_search, true);
    // Companies and riders are searched by their Korean names.
    m_search.OnFocusIn([] { InputMethod::SwitchToHangul(); });
    m_source.OnFocusIn([] { InputMethod::SwitchToHangul(); });
    connect(&m_partners, &CAutoFind::PartnerPicked, this, [this] { OnPartnerPicked(); });
    connect(&m_source, &CACEdit::Accepted, this, [this](int id) { OnSourcePicked(std::max(id, 0)); });
    // A picked id belongs to its kind: a company's id is not a rider's.
    m_kind.OnChange([this] { ClearTarget(); });

    auto* transfer = AcceptButton("이체하기");
    SetBody(Column{Form{{"검색어", Row{Grow(m_search), &m_searchButton}},
                        {"", m_kind},
                        {"출금업체", Row{Grow(m_source), &m_sourceMenu}},
                        {"업체명", m_targetName},
                        {"충전금잔액", m_balance},
                        {"이체금액", m_amount},
                        {"받는이메모", m_memo},
                        {"이체 사유", m_reason}},
                   Row{Stretch, transfer, RejectButton("취소")}});
    FillSourceList();
    m_source.SetText(kAllCompanies);
    ShowBalance();
    m_source.setFocus();
}

void CDlgOtherTransfer::FillSourceList()
{
    std::vector<CAData> sources{{kAllCompanies, 0}};
    for (const auto& [id, company] : theApp.Doc().Companies())
        if (company->BelongsTo(theApp.m_nCompanyID))
            sources.push_back({company->m_strName, id});
    m_source.SetSuggestions(std::move(sources));
}

void CDlgOtherTransfer::OnSourceMenu()
{
    SourceMenu menu(this);
    QAction* current = menu.addAction(kAllCompanies, this, [this] { OnSourcePicked(0); });
    for (const CompanyInfo& company : theApp.Doc().OwnCompanies()) {
        QAction* action =
            menu.addAction(company.m_strName, this, [this, id = company.m_nCompanyID] { OnSourcePicked(id); });
        action->setCheckable(true);
        action->setChecked(company.m_nCompanyID == m_sourceId);
        if (action->isChecked())
            current = action;
    }
    // The arrows start from the company chosen.
    menu.setActiveAction(current);
    menu.exec(m_sourceMenu.mapToGlobal(QPoint(-98, m_sourceMenu.height())));
}

void CDlgOtherTransfer::OnSourcePicked(int companyId)
{
    m_sourceId = companyId;
    const auto company = theApp.Doc().FindCompany(companyId);
    m_source.SetText(company ? company->m_strName : kAllCompanies);
    m_source.HideList();
    ShowBalance();
}

void CDlgOtherTransfer::ShowBalance()
{
    // 전체회사 (0) is no company: the server answers no row for it, nor for a company outside the desk's reach.
    m_balance.SetValue(FormatMoney(theApp.GetCallMoney(m_sourceId)));
}

void CDlgOtherTransfer::Search()
{
    m_searchButton.setChecked(m_targetId > 0);
    const QString text = m_search.Value().trimmed();
    if (text.isEmpty()) {
        Say("검색어를 입력하세요!!");
        return;
    }
    const int found = m_partners.LoadPartners(text, Kind());
    if (!m_partners.isVisible() && found > 1)
        m_partners.ShowBelow(m_search, QSize(300, 300));
}

void CDlgOtherTransfer::OnPartnerPicked()
{
    m_targetId = m_partners.PickedId();
    m_targetName.SetValue(m_partners.PickedText());
    m_searchButton.setChecked(m_targetId > 0);
}

void CDlgOtherTransfer::ClearTarget()
{
    m_partners.hide();
    m_targetId = 0;
    m_targetName.SetValue({});
    m_searchButton.setChecked(false);
}

void CDlgOtherTransfer::OnTransfer()
{
    if (!CheckFields(*this))
        return;
    // 전체회사 is no company: its balance reads 0, so no amount passes the balance test, and the server refuses it.
    const int amount = m_amount.Value();
    if (ParseMoney(m_balance.Value()) < amount) {
        Say("충전금이 부족합니다.");
        return;
    }
    if (m_targetId == 0) {
        Say(IsRiderKind(Kind()) ? "입금할 기사를 선택하세요" : "입금할 회사를 선택하세요");
        m_search.setFocus();
        return;
    }
    if (amount == 0) {
        Refuse(m_amount, "입금할 금액을 입력하세요!!!");
        return;
    }
    // A negative amount goes to the server, which answers it with -2.
    if (amount > kLargestMovement) {
        Refuse(m_amount, kLargestMovementText);
        return;
    }

    const std::optional<int> answer =
        TransferCallMoney(Kind(), m_sourceId, m_targetId, amount, m_memo.Value(), m_reason.Value(), m_pending);
    if (!answer)
        return;
    if (*answer > 0) {
        Say("이체완료");
        m_search.SetValue({});
        m_amount.SetValue(0);
        m_memo.SetValue({});
        m_reason.SetValue({});
        ClearTarget();
        ShowBalance();
    } else if (*answer == -1) {
        Say("충전금이 부족합니다.");
        ShowBalance();
    } else if (*answer == -2) {
        Say("마이너스 금액을 입력할 수 없습니다.");
        m_amount.setFocus();
    } else if (*answer != 0) {
        Say("오류가 발생 했습니다. 다시시도 하세요");
    }
}
