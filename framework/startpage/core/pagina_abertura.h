#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

namespace framework {

// The start page's rules apart from its widgets: which shortcuts it shows, how their grid
// is laid out and how the installation data are split in two lists.

inline constexpr int kMaximoAtalhos = 12;

// The usage-ordered names reduced to those usable now (the predicate), at most 12.
QStringList SelecionarAtalhos(const QStringList& maisUsados,
                              const std::function<bool(const QString&)>& utilizavel);

// "Os menus mais usados por você nesta empresa.", or the invitation when there is none.
QString AjudaAtalhos(int quantidade);

// The shortcut grid at 96 DPI: columns = width div 200 kept in 2..5, rows for the cards
// kept in 1..6, panel height rows × 72 + 58.
struct TLayoutAtalhos {
    int Colunas = 2;
    int Linhas = 1;
    int AlturaPainel = 130;
};
TLayoutAtalhos OrganizarAtalhos(int larguraPainel, int quantidade);

// The lines of the system information, in order.
QStringList LinhasInformacoesSistema(const QString& versaoAplicativo, const QString& versaoBanco,
                                     const QString& ipLocal, const QString& nomeComputador);

// Name/value pairs of the lines holding ":" (trimmed text before the first ":" and after
// it), then "Nome fantasia" and "CNPJ"; the first (n + 1) div 2 go to the first list.
using TParInformacao = QPair<QString, QString>;
struct TInformacoesDivididas {
    QList<TParInformacao> Primeira;
    QList<TParInformacao> Segunda;
};
TInformacoesDivididas DividirInformacoes(const QStringList& linhas, const QString& fantasia,
                                         const QString& cnpj);

}  // namespace framework
