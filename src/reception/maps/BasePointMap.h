#pragma once

#include "controls/edits/ColorStatic.h"
#include "reception/maps/DlgExplorer.h"

#include <QPointer>
#include <QPushButton>
#include <QTimer>

/// A position that the page shows as text, in millionths of a degree: the number at its start, truncated; 0 for a text
/// that is no number or one beyond what a position can hold.
int PagePosition(const QString& text);

/// Where the map window goes, in screen coordinates of window frames.
struct MapPlacement
{
    /// Where the reception moves to make room; unchanged when it need not.
    QPoint receptionTopLeft;
    /// Nothing when there is no room at all: the map then waits minimised.
    std::optional<QRect> map;
};
/// Beside the reception, never over its fields and buttons: at its right edge, where its place is, narrowed to the
/// room there and the reception moving left as far as that makes room enough; else over `spare`, a part of the
/// reception that holds no field or button (its past orders), when that is big enough. `least` is the smallest that
/// the map window can be made.
MapPlacement PlaceMapBeside(const QRect& screen, const QRect& reception, const QSize& map, const QRect& spare,
                            const QSize& least = {});

/// The reception's base point (거점): its label, the buttons "거점 수정" and "지도 보기", and the map window beside the
/// reception that is centred on it. The reception places the three widgets and calls `RefreshBasePoint` after every
/// change of the point.
class BasePointMap : public QObject
{
    Q_OBJECT
public:
    /// `reception` is the window beside which the map opens.
    BasePointMap(QWidget& reception, std::function<int()> orderState);
    /// The part of the reception that the map may cover when there is no room beside it.
    void SetSpareArea(QWidget& area) { m_spare = &area; }

    CColorStatic m_stBase;
    QPushButton m_btnEditBase{"거점 수정"};
    QPushButton m_btnShowMap{"지도 보기"};
    CDlgExplorer m_dlgExplorer;

    /// A base point counts only when both values are at least 1.
    bool HasBasePoint() const { return m_nBaseLat >= 1 && m_nBaseLng >= 1; }
    void SetBasePoint(int latitude, int longitude);
    int BaseLatitude() const { return m_nBaseLat; }
    int BaseLongitude() const { return m_nBaseLng; }
    /// The reception's start, around which the riders are listed too.
    void SetStart(int latitude, int longitude);

    void RefreshBasePoint();
    void OnShowMap();
    void OnEditBasePoint();
    /// Takes the point that the operator set on the page; a page without it changes nothing.
    void ReadPointFromPage();
    /// OK and Cancel of the reception.
    void Reset();
    /// The opening of a reception for a new call.
    void NewCall();

    bool m_bMapShown = false;
    bool m_bMapPageLoaded = false;
    bool m_bExplorerShown = false;
    bool m_bMapAsked = false;

signals:
    /// The point taken from the page, which is now the start and the base point.
    void StartTaken(int latitude, int longitude);

private:
    void ShowState();
    void ShowBaseMap();
    void OpenPointPage();
    void ListRiders();

    QWidget& m_reception;
    QPointer<QWidget> m_spare;
    QSize m_designedSize;
    int m_nBaseLat = 0;
    int m_nBaseLng = 0;
    int m_nStartLat = 0;
    int m_nStartLng = 0;
    /// Lists the riders once the page has had time to load.
    QTimer m_riderTimer;
    bool m_listOnLoad = false;
};
