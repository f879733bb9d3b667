#pragma once

#include "kit/forms/Dialog.h"
#include "platform/Profile.h"

/// The base address of the server of the riders' terminal programs.
inline const Setting<QString> kTerminalDownloadServer{"Web", "TerminalDownloads", {}};

/// "PDA 프로그램 다운로드": for each terminal model, the buttons that fetch its program, its USB driver and its
/// installer in the browser. A model whose program is installed on the terminal itself has nothing to fetch here.
class CDlgDownLoad : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgDownLoad(QWidget* parent = nullptr);
};
