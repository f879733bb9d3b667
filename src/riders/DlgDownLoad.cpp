#include "riders/DlgDownLoad.h"

#include "kit/Programs.h"
#include "platform/WebAddress.h"

namespace {

const QColor kBackground = QColor(0xD0, 0xD4, 0xDD);

/// A file of the download server, or a model's program that no server keeps (empty path).
struct Download
{
    const char* caption;
    const char* path;
};

struct TerminalModel
{
    const char* name;
    Download program;
    std::optional<Download> driver;    ///< none: "없음"
    std::optional<Download> installer; ///< none: the caption is only said
    const char* installerText;
    const char* numberSetting;
};

const TerminalModel kModels[] = {
    {"미츠 330 (SKT,KTF)",
     {"MPDA.prc", "/down/j330.prc"},
     Download{"받기", "/down/mitsusb.alz"},
     Download{"받기", "/down/PInstall.exe"},
     "",
     "내부번호사용"},
    {"미츠 500", {"500.prc", "/down/j500.prc"}, Download{"받기", "/down/m500.zip"}, std::nullopt, "", "전화번호"},
    {"PPC3003기종", {"2003.exe", ""}, std::nullopt, Download{"액티브싱크", "/down/MSASYNC.EXE"}, "", "전화번호"},
    {"PPC2002기종", {"2002.exe", ""}, std::nullopt, std::nullopt, "액티브싱크", "전화번호"},
    {"AIV+ ( LGT )", {"aiv.exe", ""}, std::nullopt, std::nullopt, "액티브싱크", "전화번호"},
    {"ICLIP ( SKT )", {"iclip.exe", ""}, std::nullopt, std::nullopt, "액티브싱크", "전화번호"},
};

/// A button that hands the file to the browser; off when there is no file or no server to fetch it from.
QPushButton* DownloadButton(const Download& download)
{
    auto* button = new QPushButton(download.caption);
    const QUrl address = *download.path ? AddressOn(kTerminalDownloadServer, download.path) : QUrl();
    button->setEnabled(address.isValid());
    QObject::connect(button, &QPushButton::clicked, button, [address] { OpenPageOrSay(address); });
    return button;
}

} // namespace

CDlgDownLoad::CDlgDownLoad(QWidget* parent) : Dialog("PDA 프로그램 다운로드", parent)
{
    SetBackground(kBackground);
    std::vector<std::vector<LayoutItem>> lines{{"구분", "실행파일", "드라이브", "설치프로그램", "단말기번호설정"}};
    for (const TerminalModel& model : kModels) {
        lines.push_back(
            {model.name, DownloadButton(model.program),
             model.driver ? LayoutItem(DownloadButton(*model.driver)) : LayoutItem("없음"),
             model.installer ? LayoutItem(DownloadButton(*model.installer)) : LayoutItem(QString(model.installerText)),
             model.numberSetting});
    }
    SetBody(Column{Form(lines), "**액티브 싱크 기종은 PDA상에서 직접 파일을 받을수있습니다.",
                   "** 다른 기종의 경우 1일 ~ 1달정도 걸릴수 있으므로 문의 바랍니다.",
                   Row{Stretch, RejectButton("닫기")}});
}
