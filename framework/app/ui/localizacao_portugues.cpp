/*
 * Finds or creates the owner's translator, fills it from the catalogue and only then attaches it
 * to the owner, installs it in the application and switches the default locale. A failure before
 * that point leaves the locale as it was and never parents a new translator.
 */
#include "framework/app/ui/localizacao_portugues.h"

#include "framework/messages/core/tipos_mensagem.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <memory>

namespace framework {

TLocalizadorPortugues* AtivarLocalizacaoPortugues(QObject* dono, const QString& pasta) {
    if (!dono) {
        throw EArgumentException(QString::fromUtf8("Informe o proprietário da localização."));
    }
    // Searched as a plain QObject so that another type holding the name is found and refused, not
    // overlooked.
    QObject* existente = dono->findChild<QObject*>(kNomeLocalizador, Qt::FindDirectChildrenOnly);
    auto* localizador = qobject_cast<TLocalizadorPortugues*>(existente);
    if (existente && !localizador) {
        throw EInvalidOpException(
            QString::fromUtf8("O nome da localização está sendo usado por outro componente."));
    }
    std::unique_ptr<TLocalizadorPortugues> criado;
    if (!localizador) {
        criado = std::make_unique<TLocalizadorPortugues>();
        localizador = criado.get();
    }
    localizador->setObjectName(kNomeLocalizador);
    const QString origem =
        pasta.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : pasta;
    // QTranslator::load falls back to shorter names such as qtbase_pt, so a successful load alone
    // does not prove the catalogue is Brazilian.
    if (!localizador->load(QStringLiteral("qtbase_pt_BR"), origem) ||
        localizador->language() != QLatin1String("pt_BR")) {
        // A translator this call created goes with the error (unique_ptr).
        throw EInvalidOpException(
            QString::fromUtf8("O catálogo não contém o português brasileiro esperado."));
    }
    if (criado) {
        criado.release()->setParent(dono);
    }
    QCoreApplication::installTranslator(localizador);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    return localizador;
}

}  // namespace framework
