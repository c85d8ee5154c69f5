#pragma once

// Fixtures of the Pamcard writer tests: the writer over its own model and the expected request
// built from its operation and its pairs.

#include <QString>
#include <utility>
#include <vector>

#include "transport/ciot/library/model/core/ciot.h"
#include "transport/ciot/library/xml/core/ciotw_pamcard.h"

namespace transport::ciot::teste {

struct TEscritaPamcard {
    TCIOT ciot;
    TCIOTW frame{&ciot};
    TCIOTW_Pamcard w{&frame};
    TEscritaPamcard() { w.CIOT = &ciot; }
    bool Gerar(TpOperacao op) {
        ciot.Integradora().Operacao = op;
        return w.GerarXml();
    }
    QString Xml() const { return w.Gerador().ArquivoFormatoXML; }
    QString Alertas() const { return w.Gerador().ListaDeAlertas.join('\n'); }
};

using TPares = std::vector<std::pair<const char*, const char*>>;

// The expected request: its operation and its pairs ("" value: an empty value element).
inline QString Pedido(const char* operacao, const TPares& pares) {
    QString s = QStringLiteral("<arg0><context>") + QString::fromUtf8(operacao) +
                QStringLiteral("</context>");
    for (const auto& [k, v] : pares) {
        s += QStringLiteral("<fields><key>") + QString::fromUtf8(k) + QStringLiteral("</key>");
        s += *v ? QStringLiteral("<value>") + QString::fromUtf8(v) + QStringLiteral("</value>")
                : QStringLiteral("<value/>");
        s += QStringLiteral("</fields>");
    }
    return s + QStringLiteral("</arg0>");
}

// The pairs of a request, one "key=value" per line, to compare long requests readably.
inline QString ParesDe(const QString& xml) {
    QStringList linhas;
    qsizetype pos = 0;
    while ((pos = xml.indexOf(QStringLiteral("<key>"), pos)) >= 0) {
        const qsizetype fimChave = xml.indexOf(QStringLiteral("</key>"), pos);
        const QString chave = xml.mid(pos + 5, fimChave - pos - 5);
        const qsizetype valor = fimChave + 6;
        QString v;
        if (xml.mid(valor, 7) == QLatin1String("<value>"))
            v = xml.mid(valor + 7, xml.indexOf(QStringLiteral("</value>"), valor) - valor - 7);
        linhas << chave + QLatin1Char('=') + v;
        pos = fimChave;
    }
    return linhas.join(QLatin1Char('\n'));
}

inline QString ParesDe(const TPares& pares) {
    QStringList linhas;
    for (const auto& [k, v] : pares)
        linhas << QString::fromUtf8(k) + QLatin1Char('=') + QString::fromUtf8(v);
    return linhas.join(QLatin1Char('\n'));
}

}  // namespace transport::ciot::teste
