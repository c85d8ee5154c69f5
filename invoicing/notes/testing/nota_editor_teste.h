#pragma once

// An outgoing note saved through the editor's save, for the tests that need a stored note as
// the editor leaves it (lines with their tax snapshot).
#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>

#include "invoicing/notes/store/rascunho_nfsaida.h"
#include "invoicing/notes/store/repositorio_nfsaida.h"
#include "platform/base/currency.h"
#include "platform/db/memory_table.h"

namespace invoicing::teste {

// A sale to customer 7 of `Linhas` lines of products 1..Linhas, each 2 × 10.00 under CFOP 5102,
// ICMS CST 00 at 18 % (3.60 on 20.00), PIS and COFINS 07, with the header's totals; `Linha`
// may set more fields of line i (from 1) before it is posted. Returns the note's number.
inline int GravarNotaCst00PeloEditor(
    const QString& Definicao, int Linhas, const QDate& Emissao,
    const std::function<void(int, platform::db::MemoryTable&)>& Linha = {}) {
    const auto C = [](const char* v) {
        return QVariant::fromValue(*platform::base::Currency::Parse(QString::fromLatin1(v)));
    };
    const auto Vezes = [](const char* v, int n) {
        return QVariant::fromValue(*platform::base::Currency::Parse(QString::fromLatin1(v)) * n);
    };
    TRascunhoNFSaidaFireDAC original(1, 0, Definicao), atual(1, 0, Definicao);
    atual.IniciarInclusao(Emissao);
    const auto h = [&](const char* campo, const QVariant& valor) {
        atual.FCabecalho.SetValue(QString::fromLatin1(campo), valor);
    };
    h("NFS_IDCLIENTE", 7);
    h("NFS_NATUREZAOPERACAO", "VENDA DE MERCADORIA");
    h("NFS_GERA_FINANCEIRO", "N");
    h("NFS_VLRBASEICMS", Vezes("20", Linhas));
    h("NFS_VLRICMS", Vezes("3,6", Linhas));
    h("NFS_VLRPRODUTO", Vezes("20", Linhas));
    h("NFS_VLRNOTAFISCAL", Vezes("20", Linhas));
    atual.FCabecalho.Post();
    for (int i = 1; i <= Linhas; ++i) {
        atual.IniciarItem(5102);
        const auto v = [&](const char* campo, const QVariant& valor) {
            atual.FItens.SetValue(QString::fromLatin1(campo), valor);
        };
        v("NFSI_IDPRODUTO", i);
        v("NFSI_IDUNIDADE", "UN");
        v("NFSI_QUANTIDADE", C("2"));
        v("NFSI_VLRUNITARIO", C("10"));
        v("NFSI_VLRTOTAL", C("20"));
        v("NFSI_IDCSTA", 0);
        v("NFSI_IDCSTB", "00");
        v("NFSI_VLRALIQUOTA", C("18"));
        v("NFSI_BASEICMS", C("20"));
        v("NFSI_VLRBASEICMS", C("20"));
        v("NFSI_VLRICMS", C("3,6"));
        v("NFSI_PIS_SITUACAO", "07");
        v("NFSI_COFINS_SITUACAO", "07");
        if (Linha)
            Linha(i, atual.FItens);
        atual.FItens.Post();
    }
    return TRepositorioGravacaoNFSaida(original, atual, Definicao).Gravar();
}

}  // namespace invoicing::teste
