#include "kit/BrowserView.h"

#include "platform/Desktop.h"

#include <QBoxLayout>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

constexpr std::chrono::seconds kAnswerLimit(3);

QString CallOf(const QString& function, const QVariantList& arguments)
{
    const QJsonDocument json(QJsonArray::fromVariantList(arguments));
    return function + "(..." + QString::fromUtf8(json.toJson(QJsonDocument::Compact)) + ")";
}

/// A link that asks for a window of its own goes to the desktop's browser.
void OpenOutside(const QWebEngineNewWindowRequest& request)
{
    const QUrl address = request.requestedUrl();
    if (request.isUserInitiated() && (address.scheme() == "http" || address.scheme() == "https"))
        Desktop::Open(address);
}

} // namespace

BrowserView::BrowserView()
{
    (new QVBoxLayout(this))->setContentsMargins({});
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

BrowserView::~BrowserView()
{
    // A page that is cut short still reports.
    if (m_engine)
        m_engine->page()->disconnect(this);
}

void BrowserView::StartEngine()
{
    // The default profile is off the record: nothing that a page shows is left on the disk.
    m_engine = new QWebEngineView(this);
    m_engine->setContextMenuPolicy(Qt::NoContextMenu);
    // Our own map pages fetch their tiles from the network.
    m_engine->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    m_engine->settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    layout()->addWidget(m_engine);
    m_engine->show();

    const QWebEnginePage* page = m_engine->page();
    connect(page, &QWebEnginePage::newWindowRequested, this, OpenOutside);
    connect(page, &QWebEnginePage::renderProcessTerminated, this, [this] { m_loaded = false; });
    connect(page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& load) {
        m_loaded = load.status() == QWebEngineLoadingInfo::LoadSucceededStatus && !m_pending;
        if (!m_loaded && load.status() != QWebEngineLoadingInfo::LoadFailedStatus)
            return;
        // From a real timer: inside this signal, or a queued call, the engine cannot answer a handler that reads
        // the page.
        QTimer::singleShot(1, this, [this, succeeded = m_loaded] {
            if (succeeded == m_loaded)
                emit LoadFinished(succeeded);
        });
    });
}

void BrowserView::Load(const QUrl& address)
{
    m_address = address;
    m_loaded = false;
    m_pending = true;
    if (isVisible())
        LoadPending();
}

void BrowserView::LoadPending()
{
    if (!std::exchange(m_pending, false))
        return;
    if (!m_engine)
        StartEngine();
    m_engine->load(m_address);
}

void BrowserView::showEvent(QShowEvent*)
{
    LoadPending();
}

QSize BrowserView::sizeHint() const
{
    return {480, 320};
}

QUrl BrowserView::Address() const
{
    return m_loaded ? m_engine->url() : m_address;
}

bool BrowserView::IsLoaded() const
{
    return m_loaded;
}

void BrowserView::CallScript(const QString& function, const QVariantList& arguments)
{
    if (m_loaded)
        m_engine->page()->runJavaScript(CallOf(function, arguments));
}

std::optional<QVariant> BrowserView::Evaluate(const QString& script)
{
    if (!m_loaded)
        return std::nullopt;

    // The answer may come after the wait has ended, and this view may be deleted during it.
    QEventLoop wait;
    const auto answer = std::make_shared<std::optional<QVariant>>();
    const QPointer self(this);
    m_engine->page()->runJavaScript(script, [answer, waiting = QPointer(&wait)](const QVariant& value) {
        *answer = value;
        if (waiting)
            waiting->quit();
    });
    QTimer::singleShot(kAnswerLimit, &wait, &QEventLoop::quit);
    if (!*answer)
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    return self ? *answer : std::nullopt;
}

std::optional<QString> BrowserView::ElementText(const QString& id)
{
    const auto text = Evaluate(CallOf(R"((id => {
        const element = document.getElementById(id);
        return element && (element.matches('input, textarea, select') ? element.value : element.innerText);
    }))",
                                      {id}));
    return text && text->typeId() == QMetaType::QString ? std::optional(text->toString()) : std::nullopt;
}

// Kept out of the kit's shared meta-object file, which would tie every program to the engine's libraries.
#include "moc_BrowserView.cpp"
