/*
 * Limits the open work tabs and numbers their captions. The limit works on class names alone, with
 * start pages left out.
 */
#include "framework/shell/core/abas_trabalho.h"

namespace framework {

QString MensagemLimiteAbas() {
    return QStringLiteral(
               "Você atingiu o limite de %1 abas de trabalho. Feche uma aba para "
               "abrir outra.")
        .arg(kLimiteAbas);
}

bool PaginaInicial(const QString& nomeClasse) {
    return nomeClasse == QLatin1String("TFrmAbertura_new") ||
           nomeClasse == QLatin1String("TFrmAbertura");
}

int ContarAbasTrabalho(const QStringList& nomesClasse) {
    int n = 0;
    for (const QString& nome : nomesClasse) {
        if (!PaginaInicial(nome)) {
            ++n;
        }
    }
    return n;
}

bool LimiteAbasAtingido(const QStringList& nomesClasse) {
    // With 11 work tabs and one start page the count is 11, so one more may open; at 12 this turns
    // true.
    return ContarAbasTrabalho(nomesClasse) >= kLimiteAbas;
}

int TNumeracaoAbas::Numerar(const QString& legenda) {
    // A new caption is inserted with 0, so its first number is 1.
    int& n = FContagem[legenda];
    return ++n;
}

QString TNumeracaoAbas::Legenda(const QString& legenda, int numero) {
    return QStringLiteral("%1 \u00B7 %2").arg(legenda).arg(numero);
}

}  // namespace framework
