/*
 * Turns Windows font family names into families to use here and builds fonts from them, sized in
 * pixels or in points, with both builders going through the same name lookup.
 */
#include "platform/ui/fontes.h"

#include <QFontDatabase>
#include <QHash>

namespace platform::ui {

QString FamiliaInstalada(const QString& familiaWindows) {
    static const QHash<QString, QString> mapa = {
        {QStringLiteral("segoe ui"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("tahoma"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("verdana"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("consolas"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("lucida console"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
    };
    // The table's keys are lower case, so " Arial " is found as "arial". A listed name is replaced
    // even when the real family is installed.
    const QString chave = familiaWindows.trimmed().toLower();
    const auto it = mapa.constFind(chave);
    if (it != mapa.constEnd()) {
        return it.value();
    }
    // An empty name skips the lookup and falls through to the default family.
    if (!chave.isEmpty() && QFontDatabase::hasFamily(familiaWindows.trimmed())) {
        return familiaWindows.trimmed();
    }
    return QStringLiteral("DejaVu Sans");
}

QFont FontePixels(const QString& familiaWindows, int pixels, bool negrito) {
    QFont fonte(FamiliaInstalada(familiaWindows));
    // A pixel size stays fixed, while the point size in FontePontos scales with the screen's
    // resolution.
    fonte.setPixelSize(pixels);
    fonte.setBold(negrito);
    fonte.setStyleStrategy(QFont::PreferAntialias);
    return fonte;
}

QFont FontePontos(const QString& familiaWindows, int pontos, bool negrito) {
    QFont fonte(FamiliaInstalada(familiaWindows));
    fonte.setPointSize(pontos);
    fonte.setBold(negrito);
    return fonte;
}

}  // namespace platform::ui
