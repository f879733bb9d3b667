#pragma once

#include "kit/forms/Popup.h"
#include "kit/lists/ReportList.h"
#include "reception/maps/MapReplies.h"

/// The places that the map service found for a start or destination, under the edit that was searched. Enter or a
/// double click chooses one; the owner then takes it and hides the list.
class CDlgFindAddress : public Popup
{
    Q_OBJECT
public:
    explicit CDlgFindAddress(QWidget* owner);

    /// Empties the list and the choice, then lists the address query's places. How many; -1 when the request failed.
    int SearchAddress(const QString& text);
    /// Adds the keyword query's places; how many, -1 when the request failed.
    int SearchKeyword(const QString& text);
    /// Both queries; true when either found something.
    bool Search(const QString& text);

    ReportList& List() { return m_list; }
    /// The chosen place as the reception writes it: "역삼동)역삼역", or the address of a place without a name.
    QString PlaceText() const { return m_strName.isEmpty() ? m_strAddress : m_strRegion + ")" + m_strName; }

    // The chosen place.
    QString m_strName;
    QString m_strRegion;
    QString m_strAddress;
    int m_nLat = 0;
    int m_nLng = 0;
    /// Set by the owner: 0 for the start, 1 for the destination.
    int m_nTarget = 0;

signals:
    void AddressChosen(int target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Add(const std::vector<PlaceHit>& hits);
    void Choose(const PlaceHit& hit);

    ReportList m_list;
};
