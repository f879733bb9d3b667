#pragma once

#include "kit/forms/Dialog.h"
#include "kit/forms/Fields.h"
#include "reception/places/DlgPointList.h"

/// "등록지 추가": gives a base point another name (a business, a building) that the start search then knows, or
/// deletes one.
class CDlgAddUserPoint : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgAddUserPoint(QWidget* parent = nullptr);

    TextField& NameEdit() { return m_name; }
    TextField& PointEdit() { return m_point; }
    CDlgPointList& PointList() { return m_list; }

    /// "등록": keeps the dialog open for the next place.
    void Register();
    void Delete();

protected:
    bool OnOK() override;

private:
    void Search(TextField& edit, bool registeredPlaces);
    void Take(const CPointItem& point);

    TextField m_name{{.maxLength = 150}};
    TextField m_point;
    QPushButton m_searchName{"검색"};
    QPushButton m_searchPoint{"검색"};
    QPushButton m_delete{"삭제"};
    QLabel m_deleteHint{"선택된 등록지를 삭제 할려면 삭제버튼을 누르세요"};
    CDlgPointList m_list;
    QString m_lastSearch;
    int m_basePointId = 0;
    int m_placeId = 0;
    bool m_taking = false;
};
