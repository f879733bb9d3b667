#pragma once

#include "kit/BrowserView.h"

/// A map page inside a dialog. The host opens it once, hears when it has loaded, and drives it through the page's
/// script functions.
class CHtmlMapView : public BrowserView
{
    Q_OBJECT
public:
    CHtmlMapView() = default;

    void OpenPage(const QUrl& address) { Load(address); }
    /// Calls a function of the page; arguments travel as data, so a rider's name is never read as script. Does
    /// nothing before the page has loaded.
    void ExecScript(const QString& function, const QVariantList& arguments = {}) { CallScript(function, arguments); }

signals:
    /// After every page that has loaded, or failed to.
    void MapLoaded();

private:
    const QMetaObject::Connection m_loaded = connect(this, &BrowserView::LoadFinished, this, &CHtmlMapView::MapLoaded);
};
