#pragma once

#include <QDate>
#include <QString>
#include <functional>

#include "platform/base/currency.h"
#include "platform/base/erro.h"

namespace platform::db {
class Connection;
}

namespace tools::efdcontrib {

// A run stopped by the user's cancel at one of its progress reports.
class ECancelamentoContribuicoes : public platform::base::EErro {
public:
    ECancelamentoContribuicoes() : EErro(QStringLiteral("Operação cancelada.")) {}
};

// R(x) of the recalculation: two decimals by ABNT NBR 5891.
platform::base::Currency ArredondarContribuicoes(platform::base::Currency valor);

// The taxes of the period's coupon and outgoing-note items recomputed from the products'
// current tax configuration, and the CFOP flag copied into the notes, before an efdcontrib
// run. Each routine applies all its changes in one transaction, prepared once: a failing row
// or a cancel rolls that routine back; the routines before it stay committed. The items are
// read in pages of documents, so the memory a routine holds does not grow with the period.
class TRecalculoContribuicoes {
public:
    using Progresso = std::function<void(const QString& texto, int maximo, int posicao)>;

    TRecalculoContribuicoes(platform::db::Connection& conexao, const QDate& inicio,
                            const QDate& fim);

    void SetProgressoGeral(Progresso p) { progresso_ = std::move(p); }
    void SetCancelado(std::function<bool()> c) { cancelado_ = std::move(c); }
    void SetDocumentosPorPagina(int n) { documentosPorPagina_ = n < 1 ? 1 : n; }

    void RecalcularImpostosCupons();
    void RecalcularImpostosNFSaida();
    // First the incoming, then the outgoing choice.
    void MarcarNotasContribuicoes(bool entradas, bool saidas);

private:
    void Geral(const QString& texto, int maximo, int posicao);
    // The report of one item: the text's %1 and %2 take its position and the count, worked
    // out only when someone follows the progress.
    void Item(const QString& texto, int maximo, int posicao);

    platform::db::Connection& conexao_;
    QDate inicio_;
    QDate fim_;
    Progresso progresso_;
    std::function<bool()> cancelado_;
    int documentosPorPagina_ = 1000;
};

}  // namespace tools::efdcontrib
