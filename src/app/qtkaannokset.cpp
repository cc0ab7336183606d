/*
 * Keeps at most one Qt translator installed, owned by a static pointer because Qt does not take
 * ownership of it.
 */
#include "app/qtkaannokset.h"

#include "texts/tekstihaku.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

bool asennaQtKaannokset()
{
    static std::unique_ptr<QTranslator> asennettu;
    // The old one goes first, so changing to a language without a catalogue does not leave the
    // former language in place.
    if (asennettu) {
        QCoreApplication::removeTranslator(asennettu.get());
        asennettu.reset();
    }
    const QString kieli = QString::fromStdString(tekstihaku::kaytettavaKieli());
    if (kieli.isEmpty())
        return false;
    // "qt_<language>" gathers Qt's modules' catalogues of that language.
    auto kaannos = std::make_unique<QTranslator>();
    if (!kaannos->load(QLatin1String("qt_") + kieli,
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(kaannos.get()))
        return false;
    asennettu = std::move(kaannos);
    return true;
}
