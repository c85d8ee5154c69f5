/*
 * Holds the start page's decisions as plain functions over values, so they can be tested without
 * creating widgets.
 */
#include "framework/startpage/core/pagina_abertura.h"

#include <algorithm>

namespace framework {

QStringList SelecionarAtalhos(const QStringList& maisUsados,
                              const std::function<bool(const QString&)>& utilizavel) {
    QStringList atalhos;
    for (const QString& nome : maisUsados) {
        // Tested before the predicate: once the list is full, the remaining names are not asked
        // about.
        if (atalhos.size() >= kMaximoAtalhos) {
            break;
        }
        if (utilizavel(nome)) {
            atalhos.append(nome);
        }
    }
    return atalhos;
}

QString AjudaAtalhos(int quantidade) {
    return quantidade > 0
               ? QStringLiteral("Os menus mais usados por você nesta empresa.")
               : QStringLiteral("Seus atalhos aparecerão aqui conforme você usar os menus.");
}

TLayoutAtalhos OrganizarAtalhos(int larguraPainel, int quantidade) {
    TLayoutAtalhos l;
    // Keeping at least two columns also keeps the divisor below from being zero.
    l.Colunas = std::clamp(larguraPainel / 200, 2, 5);
    // Division rounded up: 5 cards in 4 columns give (5 + 3) / 4 = 2 rows, and the panel is 2 × 72
    // + 58 = 202 high.
    l.Linhas = std::clamp((quantidade + l.Colunas - 1) / l.Colunas, 1, 6);
    l.AlturaPainel = l.Linhas * 72 + 58;
    return l;
}

QStringList LinhasInformacoesSistema(const QString& versaoAplicativo, const QString& versaoBanco,
                                     const QString& ipLocal, const QString& nomeComputador) {
    return {QStringLiteral("Versão do Aplicativo: %1").arg(versaoAplicativo),
            QStringLiteral("Versão do Banco     : %1").arg(versaoBanco),
            QStringLiteral("IP Local            : %1").arg(ipLocal),
            QStringLiteral("Nome do Computador  : %1").arg(nomeComputador)};
}

TInformacoesDivididas DividirInformacoes(const QStringList& linhas, const QString& fantasia,
                                         const QString& cnpj) {
    QList<TParInformacao> pares;
    for (const QString& linha : linhas) {
        // Cutting at the first colon keeps a value such as "a:b" whole.
        const qsizetype p = linha.indexOf(QLatin1Char(':'));
        if (p >= 0) {
            pares.append({linha.left(p).trimmed(), linha.mid(p + 1).trimmed()});
        }
    }
    pares.append({QStringLiteral("Nome fantasia"), fantasia});
    pares.append({QStringLiteral("CNPJ"), cnpj});
    // An odd count favours the first list: 7 pairs split into 4 and 3.
    const qsizetype primeira = (pares.size() + 1) / 2;
    return {pares.mid(0, primeira), pares.mid(primeira)};
}

}  // namespace framework
