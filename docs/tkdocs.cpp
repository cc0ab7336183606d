// tkdocs: turns one Markdown help document into a PDF with Qt's own text
// document and PDF writer, so the documents need nothing beyond Qt to build.
//
//   tkdocs SOURCE.md OUT.pdf
//
// Pictures are looked up beside the source. A picture wider or taller than
// the text column of a page is scaled down to fit, keeping its shape; a missing one is named on standard error and
// the document is still written, so a build never stops on a screenshot.
// A first-level heading other than the first starts a new page.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{
// The room the text column of one page gives a picture, in the units of a
// picture's format size. QTextDocument::print lays the document out on the
// writer's own pixels inside a body margin of 2 cm on every side, and
// scales a picture's format size by the writer's dpi over Qt's default dpi
// (the primary screen's).
QSizeF kuvanTila(const QPdfWriter& kirjoitin)
{
    const qreal dpi = kirjoitin.logicalDpiY();
    const int reunus = int((2 / 2.54) * dpi);
    const QScreen* naytto = QGuiApplication::primaryScreen();
    const qreal oletusDpi = naytto ? qRound(naytto->logicalDotsPerInchY()) : 100;
    const qreal kerroin = oletusDpi / dpi;
    return {(kirjoitin.width() - 2 * reunus) * kerroin,
            (kirjoitin.height() - 2 * reunus) * kerroin};
}

// One picture's size in the layout: its own, or smaller to fit the column,
// in whole units rounded down (the layout rounds a format size to whole
// units, and rounding up could overshoot the column).
QSizeF sovitettuKoko(const QImage& kuva, const QSizeF& tila)
{
    const QSizeF koko = kuva.size();
    const qreal kerroin =
        std::min({1.0, tila.width() / koko.width(), tila.height() / koko.height()});
    return {std::floor(koko.width() * kerroin), std::floor(koko.height() * kerroin)};
}

int sovitaKuvat(QTextDocument& dokumentti, const QString& kansio, const QSizeF& tila)
{
    // Collected first: changing a format while walking the fragments would
    // split and merge them under the walk.
    struct Kuvapala {
        int alku;
        int pituus;
        QTextImageFormat muoto;
    };
    std::vector<Kuvapala> palat;
    for (QTextBlock lohko = dokumentti.begin(); lohko.isValid(); lohko = lohko.next())
        for (auto it = lohko.begin(); !it.atEnd(); ++it) {
            const QTextFragment pala = it.fragment();
            if (pala.isValid() && pala.charFormat().isImageFormat())
                palat.push_back(
                    {pala.position(), pala.length(), pala.charFormat().toImageFormat()});
        }
    int puuttuvia = 0;
    for (Kuvapala& pala : palat) {
        const QString polku = kansio + QLatin1Char('/') + pala.muoto.name();
        QImage kuva(polku);
        if (kuva.isNull()) {
            std::fprintf(stderr, "tkdocs: picture missing: %s\n", qPrintable(polku));
            ++puuttuvia;
            continue;
        }
        // The picture goes in as a resource under its own name, so the
        // layout never has to find the file again.
        dokumentti.addResource(QTextDocument::ImageResource, QUrl(pala.muoto.name()), kuva);
        const QSizeF koko = sovitettuKoko(kuva, tila);
        pala.muoto.setWidth(koko.width());
        pala.muoto.setHeight(koko.height());
        QTextCursor kursori(&dokumentti);
        kursori.setPosition(pala.alku);
        kursori.setPosition(pala.alku + pala.pituus, QTextCursor::KeepAnchor);
        kursori.setCharFormat(pala.muoto);
    }
    return puuttuvia;
}

void aloitaLuvutUusiltaSivuilta(QTextDocument& dokumentti)
{
    bool ensimmainen = true;
    for (QTextBlock lohko = dokumentti.begin(); lohko.isValid(); lohko = lohko.next()) {
        if (lohko.blockFormat().headingLevel() != 1)
            continue;
        if (!ensimmainen) {
            QTextCursor kursori(lohko);
            QTextBlockFormat muoto = lohko.blockFormat();
            muoto.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            kursori.setBlockFormat(muoto);
        }
        ensimmainen = false;
    }
}

QString otsikko(const QTextDocument& dokumentti)
{
    for (QTextBlock lohko = dokumentti.begin(); lohko.isValid(); lohko = lohko.next())
        if (lohko.blockFormat().headingLevel() == 1)
            return lohko.text();
    return {};
}
} // namespace

int main(int argc, char** argv)
{
    // Built in a build tree that may have no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication sovellus(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: tkdocs SOURCE.md OUT.pdf\n");
        return 2;
    }
    const QString lahde = QString::fromLocal8Bit(argv[1]);
    const QString kohde = QString::fromLocal8Bit(argv[2]);
    QFile tiedosto(lahde);
    if (!tiedosto.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "tkdocs: cannot read %s\n", qPrintable(lahde));
        return 1;
    }
    const QString teksti = QString::fromUtf8(tiedosto.readAll());

    QTextDocument dokumentti;
    QFont fontti(QStringLiteral("DejaVu Sans"));
    fontti.setPointSizeF(10.5);
    dokumentti.setDefaultFont(fontti);
    dokumentti.setMarkdown(teksti, QTextDocument::MarkdownDialectGitHub);
    aloitaLuvutUusiltaSivuilta(dokumentti);

    // Written to a temporary name first, so an interrupted build never
    // leaves a half-written PDF that looks up to date.
    const QString valiaikainen = kohde + QStringLiteral(".tmp");
    {
        QPdfWriter kirjoitin(valiaikainen);
        kirjoitin.setTitle(otsikko(dokumentti));
        kirjoitin.setCreator(QStringLiteral("Tuntikaari tkdocs"));
        kirjoitin.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                            QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
        kirjoitin.setResolution(300);
        sovitaKuvat(dokumentti, QFileInfo(lahde).absolutePath(), kuvanTila(kirjoitin));
        dokumentti.print(&kirjoitin);
    }
    QFile::remove(kohde);
    if (!QFile::rename(valiaikainen, kohde)) {
        std::fprintf(stderr, "tkdocs: cannot write %s\n", qPrintable(kohde));
        return 1;
    }
    return 0;
}
