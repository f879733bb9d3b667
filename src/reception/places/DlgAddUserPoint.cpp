/*
 * Ties a user's own place name to a base point and removes such names again. Both fields search
 * through one shared popup list, and a pick returns through Take, which keeps the ids that the
 * commands work on: Register needs a base point id, Delete a registered place's id. Both commands
 * also update the loaded document, so that searches there follow the change.
 */
#include "reception/places/DlgAddUserPoint.h"

#include "core/App.h"
#include "core/document/DriverDoc.h"
#include "kit/Boxes.h"
#include "reception/places/PlaceQueries.h"

CDlgAddUserPoint::CDlgAddUserPoint(QWidget* parent) : Dialog("등록지 추가", parent), m_list(this)
{
    m_delete.hide();
    m_deleteHint.hide();
    SetBody(Column{"※ 접수창에서 검색 클릭 시 표시되는 이름/상호를 추가합니다.",
                   Form{{"이름/상호", m_name, m_searchName},
                        {"", "접수창에서 검색 부분에 추가되는 위치/상호,이름"},
                        {"출발지 거점", m_point, m_searchPoint},
                        {"", "위의 '이름/상호'와 연결되는 출발지 거점(좌표 연동)"}},
                   Row{m_deleteHint, m_delete}, Row{Stretch, AcceptButton("등록"), RejectButton()}});
    m_list.ServeKeysOf(m_name, true);
    m_list.ServeKeysOf(m_point, true);
    m_name.OnEnter([this] { Search(m_name, true); });
    // Take writes into this field too; without the flag the pick would start a new search and open
    // the list again.
    m_point.OnChange([this] {
        if (!m_taking)
            Search(m_point, false);
    });
    m_point.OnEnter([this] { focusNextChild(); });
    connect(&m_searchName, &QPushButton::clicked, this, [this] { Search(m_name, true); });
    connect(&m_searchPoint, &QPushButton::clicked, this, [this] { Search(m_point, false); });
    connect(&m_delete, &QPushButton::clicked, this, &CDlgAddUserPoint::Delete);
    connect(&m_list, &CDlgPointList::PointPicked, this, &CDlgAddUserPoint::Take);
}

void CDlgAddUserPoint::Search(TextField& edit, bool registeredPlaces)
{
    // The search for registered names keeps blanks at the ends; the one for base points drops
    // them, so a word with a trailing blank searches like the word alone.
    const QString text = registeredPlaces ? edit.Value() : edit.Value().trimmed();
    if (registeredPlaces && text.size() < 2) {
        ShowError("2자 이상을 입력하세요!", "에러");
        return;
    }
    // True when the text got shorter since the last search from either field: going from "강남역" to
    // "강남" compares 3 with 2.
    const bool shrinking = m_lastSearch.size() > text.size();
    m_lastSearch = text;
    if (text.size() < 2) {
        m_list.HideList();
        return;
    }
    std::vector<CPointItem> found;
    if (registeredPlaces)
        theApp.Doc().SearchUserPoints(found, text);
    else
        theApp.Doc().SearchPoints(found, text, true);
    if (found.empty()) {
        // Without a match, earlier rows stay as they are; the list is hidden only when it holds no
        // rows and the text is getting shorter.
        if (m_list.RowCount() == 0 && shrinking)
            m_list.HideList();
        return;
    }
    m_list.Fill(found);
    m_list.ShowBelow(edit, {400, 200});
}

void CDlgAddUserPoint::Take(const CPointItem& point)
{
    m_taking = true;
    // A registered place brings its own id and that of its base point and makes deletion
    // available; a plain base point fills only the lower field and its id.
    if (point.IsRegistered()) {
        m_basePointId = point.basePointId;
        m_placeId = point.id;
        m_name.SetValue(point.name);
        m_point.SetValue(point.location);
        m_delete.show();
        m_deleteHint.show();
    } else {
        m_basePointId = point.id;
        m_point.SetValue(point.name);
    }
    m_taking = false;
    m_list.HideList();
}

bool CDlgAddUserPoint::OnOK()
{
    Register();
    return false;
}

void CDlgAddUserPoint::Register()
{
    if (m_basePointId == 0) {
        ShowError("거점이 선택되지 않았습니다.", "에러");
        m_point.setFocus();
        return;
    }
    if (m_name.Value().trimmed().size() < 3) {
        ShowError("등록지명을 3자 이상 입력하세요!", "에러");
        m_name.setFocus();
        return;
    }
    const auto added = AddUserPoint(m_basePointId, m_name.Value(), theApp.m_nUserNo);
    if (added.empty()) {
        ShowError("등록 실패 - 데이터를 확인하세요", "에러");
        return;
    }
    // The document gets the stored places as the database returned them, not as they were typed.
    for (const auto& place : added)
        theApp.Doc().AddUserPoint(place);
    Inform("등록 완료", "성공");
    // The flag keeps the emptied field from searching. The name stays, but with the id back at 0
    // the next registration needs a newly picked point.
    m_taking = true;
    m_point.SetValue({});
    m_taking = false;
    m_basePointId = 0;
}

void CDlgAddUserPoint::Delete()
{
    if (m_placeId == 0) {
        ShowError("등록지가 선택되지 않았습니다. ", "에러");
        return;
    }
    const int answer = DeleteUserPoint(m_placeId, theApp.m_nUserNo);
    if (answer > 0) {
        Inform("삭제 되었습니다.", "성공");
        theApp.Doc().RemoveUserPoint(m_placeId);
        m_placeId = 0;
        m_name.SetValue({});
        m_delete.hide();
        m_deleteHint.hide();
    } else {
        ShowError(answer == 0 ? "삭제 실패!" : "삭제 권한이 없습니다!", "에러");
    }
}
