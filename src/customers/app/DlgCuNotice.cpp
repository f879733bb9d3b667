#include "customers/app/DlgCuNotice.h"

#include "core/App.h"
#include "core/document/DriverDoc.h"
#include "customers/app/CuAppNoticeQueries.h"
#include "customers/app/PushNotice.h"
#include "kit/Boxes.h"
#include "kit/Theme.h"
#include "kit/forms/Layout.h"

#include <QCollator>

#include <algorithm>

CDlgCuNotice::CDlgCuNotice(QWidget* parent) : Dialog("고객앱 공지", parent)
{
    SetBackground(Theme::kDialogBackground);
    SetBody(Column{Form{{"회사선택", m_company}, {"제목", m_title}, {"내용", m_body}},
                   Row{Stretch, AcceptButton("전송"), RejectButton("취소")}});
    // Enter in the body sends, as on the rest of the dialog; Ctrl+Enter breaks the line.
    m_body.OnEnter([this] { accept(); }, true);
    resize(520, 360);
    FillCompanies();
}

void CDlgCuNotice::FillCompanies()
{
    // The signed-in company and the companies right below it, those with the app alone, all in name order; the first
    // is chosen.
    m_company.clear();
    std::vector<const CObjCompany*> offered;
    for (const auto& [id, company] : theApp.Doc().Companies())
        if (company->HasCustomerApp() &&
            (company->m_nCompanyID == theApp.m_nCompanyID || company->ParentCompanyId() == theApp.m_nCompanyID))
            offered.push_back(company.get());
    const QCollator korean{QLocale(QLocale::Korean)};
    std::stable_sort(offered.begin(), offered.end(),
                     [&korean](auto a, auto b) { return korean.compare(a->m_strName, b->m_strName) < 0; });
    for (const CObjCompany* company : offered)
        m_company.Add(company->m_strName, company->m_nCompanyID);
    m_company.setCurrentIndex(m_company.count() > 0 ? 0 : -1);
}

bool CDlgCuNotice::Send()
{
    const QString title = m_title.Value(), body = m_body.Value();
    if (title.isEmpty()) {
        Warn("제목의 내용이 없습니다. 제목을 입력하세요!!");
        m_title.setFocus();
        return false;
    }
    if (body.isEmpty()) {
        Warn("메시지 내용이 없습니다. 내용을 입력하세요!!");
        m_body.setFocus();
        return false;
    }
    const auto company = theApp.Doc().FindCompany(m_company.Value());
    if (!company)
        return false;
    const QString address = kPushSendAddress.Get(), key = kPushServerKey.Get();
    if (!address.startsWith("https://", Qt::CaseInsensitive))
        return Warn("푸시 전송 주소(https)가 설정되지 않았습니다."), false;
    if (key.isEmpty())
        return Warn("푸시 서버 키가 설정되지 않았습니다."), false;

    // Every press is a sending of its own, with its own record, a try again after a failure too. The record is also
    // where the server checks that the caller may send to this company: refused, nothing goes out unrecorded.
    const std::optional<int> notice =
        RecordCuAppNotice(company->m_nCompanyID, company->m_strAppTopicKey, title, body, theApp.m_nUserNo);
    if (!notice || *notice <= 0)
        return false;

    const HttpReply reply = Fetch(PushNoticeRequest(address, key, company->m_strAppTopicKey, title, body));
    RecordCuAppNoticeOutcome(*notice, reply.error.isEmpty() ? reply.status : 0, reply.error);
    if (!reply.error.isEmpty())
        return Warn("푸시 전송에 실패했습니다.\n" + reply.error), false;
    // The service refused the notice (a wrong key, say): the customers got nothing, so the dialog stays to try again.
    if (reply.status != 200)
        return Warn(QString("푸시 서버가 공지를 받지 않았습니다. (응답 %1)").arg(reply.status)), false;
    return true;
}
