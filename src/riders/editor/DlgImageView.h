#pragma once

#include "kit/forms/Dialog.h"

class CHtmlMapView;

/// One of a rider's document photos, shown by the map server's page (or ours) so that the operator can reject it:
/// 반려처리 ends it with OK, 닫기 only looked.
class CDlgImageView : public Dialog
{
    Q_OBJECT
public:
    enum Kind { InsurancePolicy, CarFront, CarRegistration, OwnPhoto };

    CDlgImageView(const QString& photo, Kind kind, QWidget* parent = nullptr);

    /// The viewer's caption for a kind.
    static QString Caption(Kind kind);
    const CHtmlMapView& View() const { return *m_view; }

private:
    CHtmlMapView* m_view;
};
