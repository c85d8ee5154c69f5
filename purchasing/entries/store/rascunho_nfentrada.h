#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"
#include "platform/db/cached_updates.h"
#include "purchasing/entries/core/cabecalho_nfentrada.h"
#include "purchasing/entries/core/gravacao_nfentrada.h"

#include <QStringList>
#include <QVector>
#include <memory>

namespace purchasing {

// The save points of the four item-related tables; -1: none (every pending change).
struct TPontoEdicaoItemNFEntrada {
    qint64 Item = -1;
    qint64 Grade = -1;
    qint64 Armas = -1;
    qint64 Series = -1;
};

// The draft of one entry: its seven tables as read, with the changes the editor makes kept
// in memory until the writer stores them. The editor works on a copy (Copiar) and keeps the
// loaded draft as the state read from the database.
class TRascunhoNFEntradaFireDAC {
public:
    // Loads entry Nota (0: a new, empty entry) in one read-only snapshot.
    static std::unique_ptr<TRascunhoNFEntradaFireDAC> Criar(
        int Nota, const QString& Definicao = framework::kDefinicaoConexao);
    // The seven tables with their data and pending changes.
    static std::unique_ptr<TRascunhoNFEntradaFireDAC> Copiar(
        const TRascunhoNFEntradaFireDAC& Original);

    int Nota() const { return FNota; }
    int UltimoItem() const { return FUltimoItem; }
    int UltimoServico() const { return FUltimoServico; }
    int UltimoCFOP() const { return FUltimoCFOP; }
    // The CFOP of the last confirmed item, offered to the next new item.
    void DefinirUltimoCFOP(int Cfop) { FUltimoCFOP = Cfop; }

    platform::db::CachedTable& Cabecalho() { return FCabecalho; }
    platform::db::CachedTable& Itens() { return FItens; }
    platform::db::CachedTable& Servicos() { return FServicos; }
    platform::db::CachedTable& Duplicatas() { return FDuplicatas; }
    platform::db::CachedTable& Grades() { return FGrades; }
    platform::db::CachedTable& Armas() { return FArmas; }
    platform::db::CachedTable& NumerosSerie() { return FNumerosSerie; }
    const platform::db::CachedTable& Cabecalho() const { return FCabecalho; }
    const platform::db::CachedTable& Itens() const { return FItens; }
    const platform::db::CachedTable& Servicos() const { return FServicos; }
    const platform::db::CachedTable& Duplicatas() const { return FDuplicatas; }
    const platform::db::CachedTable& Grades() const { return FGrades; }
    const platform::db::CachedTable& Armas() const { return FArmas; }
    const platform::db::CachedTable& NumerosSerie() const { return FNumerosSerie; }

    // A header row for a new entry with the defaults of a new header; the row index.
    int IncluirCabecalho();
    // A new service row (next number, one "UN " unit, untaxed "N"); the row index.
    int IncluirServico();
    // A new item row with the next number and the defaults of a new item; the row index.
    int IncluirItem(platform::base::Currency AliquotaPIS, platform::base::Currency AliquotaCOFINS);

    TPontoEdicaoItemNFEntrada PontoEdicaoItem();
    // Grade, firearms, serials and then the items back to the points.
    void CancelarEdicaoItem(const TPontoEdicaoItemNFEntrada& Ponto);
    // The item row with its own grade and firearm rows (its product serials are kept: they
    // are keyed by product); a failure puts everything back and goes on.
    void ExcluirItem(int Linha);
    // The row of an item number; -1 when none.
    int LinhaItem(int NumeroItem) const;

    TCabecalhoNFEntrada LerCabecalho() const;
    QStringList PendenciasCabecalho() const;
    // The header checks plus the items-or-services rule; raises EArgumentoNFEntrada with the
    // lines joined by line breaks.
    void ValidarParaGravar() const;
    // The duplicates in row order.
    QVector<TDuplicataNFEntrada> LerDuplicatas() const;

private:
    TRascunhoNFEntradaFireDAC() = default;
    void Carregar(int Nota, const QString& Definicao);
    void PrepararTabelas();
    void ExcluirDetalhesDoItem(platform::db::CachedTable& Tabela, const QString& Coluna,
                               int NumeroItem);

    int FNota = 0;
    int FUltimoServico = 0;
    int FUltimoItem = 0;
    int FUltimoCFOP = 0;
    platform::db::CachedTable FCabecalho{"TBNFENTRADA", {"NFE_IDNFENTRADA"}};
    platform::db::CachedTable FItens{"TBNFENTRADAITEM",
                                     {"NFEI_IDNFENTRADA", "NFEI_IDNFENTRADAITEM"}};
    platform::db::CachedTable FServicos{"TBNFENTRADASERVICO", {"NFES_IDNFENTRADA", "NFES_IDITEM"}};
    platform::db::CachedTable FDuplicatas{"TBNFENTRADADUPLICATA",
                                          {"ID_NFENTRADA", "NUMERO_DOCUMENTO"}};
    platform::db::CachedTable FGrades{"TBNFENTRADA_GRADE", {"ID_NF", "ID_ITEM", "ID_GRADE"}};
    platform::db::CachedTable FArmas{"TBNFENTRADA_ARMASSERIE",
                                     {"NFEI_IDNFENTRADA", "NFEI_IDNFENTRADAITEM", "NSERIE"}};
    platform::db::CachedTable FNumerosSerie{"TBPRODUTO_NUMSERIE", {"ID_PRODUTO", "NUMERO_SERIE"}};
};

}  // namespace purchasing
