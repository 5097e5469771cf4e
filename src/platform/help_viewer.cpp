/*
 * Shows an HTML help file in one reusable window, or an error page in the same place when the file
 * cannot be read. showContents() builds the window on first use, and again if it has been deleted
 * since, before it reads, decodes and displays the file. Clicks reach followLink() through a
 * lambda that holds this viewer, so the window must not outlive the viewer while events still run.
 */
#include "platform/help_viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace platform {

TextBrowserHelpViewer::TextBrowserHelpViewer() = default;

TextBrowserHelpViewer::~TextBrowserHelpViewer()
{
    // A viewer kept to the end of the process outlives the application
    // object, and widgets cannot be deleted after it.
    if (QCoreApplication::instance())
        delete window_.data();
}

void TextBrowserHelpViewer::makeWindow()
{
    auto* w = new QWidget(nullptr, Qt::Window);
    w->setObjectName(QStringLiteral("HelpViewer"));
    w->setWindowTitle(QStringLiteral("ヴォルニケル ヘルプ"));
    w->resize(640, 600);
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* b = new QTextBrowser(w);
    b->setObjectName(QStringLiteral("helpText"));
    // Nothing leaves the program: no browser, no other file.
    b->setOpenExternalLinks(false);
    b->setOpenLinks(false);
    QObject::connect(b, &QTextBrowser::anchorClicked, w, [this](const QUrl& url) { followLink(url); });
    layout->addWidget(b);
    window_ = w;
    browser_ = b;
}

void TextBrowserHelpViewer::followLink(const QUrl& url)
{
    if (!browser_)
        return;
    // A URL of just "#top" passes; "other.html#top" has a path and is ignored.
    bool inPage = url.scheme().isEmpty() && url.host().isEmpty() && url.path().isEmpty()
        && url.hasFragment();
    if (inPage)
        browser_->scrollToAnchor(url.fragment());
}

void TextBrowserHelpViewer::showContents(const QString& fileName, QWidget*)
{
    if (!window_)
        makeWindow();

    QString path = QDir::current().absoluteFilePath(fileName);
    QFile file(path);
    QString html;
    bool ok = QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
    if (ok) {
        QByteArray bytes = file.readAll();
        // readAll() returns whatever it got even when reading fails part way, so the error state
        // is asked for separately. Bytes that are not valid UTF-8 also lead to the error page.
        ok = file.error() == QFileDevice::NoError;
        QStringDecoder utf8(QStringDecoder::Utf8);
        html = utf8(bytes);
        ok = ok && !utf8.hasError();
    }
    if (!ok) {
        // Both values are escaped because they land in HTML. The two-argument arg() fills both
        // places in one pass, so a "%2" inside the file name stays as it is.
        html = QStringLiteral(
                   "<h2>ヘルプを表示できません</h2>"
                   "<p>ヘルプファイル「%1」が見つからないか、読み込めません。</p>"
                   "<p>探した場所：%2</p>"
                   "<p>ヘルプファイルをプログラムと同じフォルダーに置いてから、"
                   "もう一度「目次」を選んでください。</p>")
                   .arg(fileName.toHtmlEscaped(), path.toHtmlEscaped());
    }
    browser_->setHtml(html);
    browser_->verticalScrollBar()->setValue(0);

    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace platform
