#pragma once

#include "controls/map/HtmlMapView.h"

#include <QTimer>
#include <QWidget>

#include <optional>

/// What the viewer is started with: "<company id> <user number>".
struct ViewerArguments
{
    int companyId = 0;
    int userNo = 0;
};
/// Nothing unless both numbers are there and neither is 0; the viewer then ends without a window.
std::optional<ViewerArguments> ParseViewerArguments(const QStringList& arguments);

/// One company's working riders on the map, kept current.
class RiderMapWindow : public QWidget
{
    Q_OBJECT
public:
    explicit RiderMapWindow(int companyId);

    CHtmlMapView& Map() { return m_map; }
    /// Puts the riders where their terminals last reported them. A refresh that comes while one is still at work (its
    /// database message open) is left out.
    void Refresh();

private:
    int m_nCompanyID;
    CHtmlMapView m_map;
    QTimer m_refresh;
    bool m_centred = false;
    bool m_refreshing = false;
};
