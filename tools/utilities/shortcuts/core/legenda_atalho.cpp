/*
 * Builds a button caption by putting a product's code and description into a pattern.
 */
#include "tools/utilities/shortcuts/core/legenda_atalho.h"

namespace tools::shortcuts {

namespace {

void TrocarPrimeiro(QString& texto, const QString& marca, const QString& valor) {
    const qsizetype posicao = texto.indexOf(marca);
    if (posicao >= 0) {
        texto.replace(posicao, marca.size(), valor);
    }
}

}  // namespace

QString LegendaAtalho(const QString& padrao, const QString& codigo, const QString& descricao) {
    if (padrao.trimmed().isEmpty()) {
        return {};
    }
    // Capitals come first: markers typed in small letters are then found, and the inserted values
    // keep their own case.
    QString legenda = padrao.toUpper().trimmed();
    TrocarPrimeiro(legenda, QStringLiteral("%CODIGO%"), codigo);
    TrocarPrimeiro(legenda, QStringLiteral("%DESCRICAO%"), descricao);
    return legenda;
}

}  // namespace tools::shortcuts
