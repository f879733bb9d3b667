#pragma once

#include "kit/BrowserView.h"

/// A map page inside a dialog. The host opens it once, hears when it has loaded, and drives it through the page's
/// script functions.
class CHtmlMapView : public BrowserView
{
    Q_OBJECT
public:
    CHtmlMapView();

    void OpenPage(const QUrl& address) { Load(address); }
    /// Calls a function of the page; arguments travel as data, so a rider's name is never read as script. Does
    /// nothing before the page has loaded, nor without a function.
    void ExecScript(const QString& function, const QVariantList& arguments = {})
    {
        if (!function.isEmpty())
            CallScript(function, arguments);
    }

signals:
    /// After every page that has loaded, or failed to.
    void MapLoaded();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KeepOutOfTabChain();
};
