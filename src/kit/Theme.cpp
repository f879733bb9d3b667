#include "kit/Theme.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolTip>
#include <QTranslator>

#include <optional>

namespace {

constexpr auto kFace = "NanumGothic";
constexpr int kFontHeight = 12;

struct Substitute
{
    const char* face;
    const char* installed;
};

constexpr Substitute kSubstitutes[] = {
    {"굴림체", kFace}, {"돋움체", "NanumBarunGothic"}, {"바탕체", "NanumMyeongjo"}, {"궁서체", "NanumMyeongjo"}};

std::optional<QFont> g_listFont;
int g_listRowHeight = 23;

/// Fusion, tightened so that the densest windows fit a 1366 x 768 screen, and deaf to the desktop's habits.
class CompactStyle : public QProxyStyle
{
public:
    CompactStyle() : QProxyStyle("Fusion") {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_LayoutLeftMargin:
        case PM_LayoutTopMargin:
        case PM_LayoutRightMargin:
        case PM_LayoutBottomMargin: return widget && !widget->isWindow() ? 5 : 8;
        case PM_LayoutHorizontalSpacing:
        case PM_LayoutVerticalSpacing: return 4;
        case PM_ToolBarIconSize: return 16;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        switch (hint) {
        case SH_ComboBox_Popup:
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_ItemView_ActivateItemOnSingleClick:
        case SH_EtchDisabledText: return false;
        case SH_DialogButtonLayout: return 0; // 확인 before 취소
        default: return QProxyStyle::styleHint(hint, option, widget, result);
        }
    }

    /// A docked pane's title bar starts with the pane's icon.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* title = qstyleoption_cast<const QStyleOptionDockWidget*>(option);
        if (element != CE_DockWidgetTitle || !title || !widget || widget->windowIcon().isNull() ||
            title->title.isEmpty()) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        constexpr int kIcon = 16;
        constexpr int kGap = 4;
        const QRect bar = title->rect;
        const QRect iconArea(bar.left() + kGap, bar.center().y() - kIcon / 2 + 1, kIcon, kIcon);
        widget->windowIcon().paint(painter, iconArea);
        QStyleOptionDockWidget rest(*title);
        rest.rect = bar.adjusted(kIcon + kGap, 0, 0, 0);
        QProxyStyle::drawControl(element, &rest, painter, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        switch (type) {
        case CT_PushButton: return {std::max(contents.width() + 16, 52), std::max(contents.height() + 6, 24)};
        case CT_LineEdit:
        case CT_ComboBox:
        case CT_SpinBox: return {size.width(), std::max(option->fontMetrics.height() + 6, 22)};
        default: return size;
        }
    }
};

/// Qt spells it 아니요; the office's own texts say 아니오.
class ButtonWording : public QTranslator
{
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return qstrcmp(context, "QPlatformTheme") == 0 && qstrcmp(source, "&No") == 0 ? "아니오(&N)" : QString();
    }
};

QPalette SilverPalette()
{
    const QColor text(0x1C1F24);
    QPalette palette(QColor(0xEDEFF2), QColor(0xE9EBEF));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, text);
        palette.setColor(QPalette::Disabled, role, QColor(0x868B93));
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xEDEFF2));
    palette.setColor(QPalette::AlternateBase, QColor(0xF4F6F9));
    palette.setColor(QPalette::Highlight, QColor(0x316AC5));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(0x868B93));
    palette.setColor(QPalette::ToolTipBase, QColor(0xFFFFF0));
    palette.setColor(QPalette::Link, QColor(0x1A56B0));
    return palette;
}

void SpeakKorean()
{
    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
    auto* translations = new QTranslator(qApp);
    if (translations->load("qtbase_ko", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translations);
    QApplication::installTranslator(new ButtonWording(qApp));
}

} // namespace

void Theme::Apply()
{
    QApplication::setStyle(new CompactStyle);
    QApplication::setPalette(SilverPalette());
    QToolTip::setPalette(SilverPalette());

    for (const auto& [face, installed] : kSubstitutes)
        QFont::insertSubstitution(face, installed);
    QApplication::setFont(Font(kFace, kFontHeight));
    SpeakKorean();

    // Without a desktop, Qt knows of no place to look for icons.
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << "/usr/share/icons");
    QIcon::setThemeName("oxygen");
    QApplication::setWindowIcon(Icon("korvel"));
}

QFont Theme::Font(const QString& face, int pixelHeight, bool bold)
{
    const auto substitute = std::ranges::find_if(kSubstitutes, [&](const auto& entry) { return face == entry.face; });
    QFont font(substitute == std::end(kSubstitutes) ? face : substitute->installed);
    font.setFamilies({font.family(), kFace});
    font.setPixelSize(pixelHeight > 0 ? pixelHeight : kFontHeight);
    font.setBold(bold);
    return font;
}

QIcon Theme::Icon(const QString& name)
{
    if (name.isEmpty())
        return {};
    const QString own = ":/icons/" + name + ".svg";
    return QFile::exists(own) ? QIcon(own) : QIcon::fromTheme(name);
}

void Theme::SetListMetrics(const QFont& font, int rowHeight)
{
    g_listFont = font;
    g_listRowHeight = rowHeight;
}

QFont Theme::ListFont()
{
    return g_listFont.value_or(QApplication::font());
}

int Theme::ListRowHeight()
{
    return g_listRowHeight;
}
