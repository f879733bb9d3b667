#pragma once

#include "controls/workspace/View.h"
#include "platform/Profile.h"

class BrowserView;

/// The maker's application web server; without it the home page is the one shipped with the program.
inline const Setting<QString> kWebHost{"Web", "Host", {}};

/// The web home page, which the home tab and three pages of the menu show. Every showing loads it afresh.
class CFormHome : public View
{
    Q_OBJECT
public:
    CFormHome();

    /// The root of the web server over HTTP; the shipped page when no host is set or the setting is no host name.
    static QUrl HomePageAddress();

    void OnShowView() override { OnInitialUpdate(); }
    void OnInitialUpdate();

private:
    BrowserView* m_browser;
};
