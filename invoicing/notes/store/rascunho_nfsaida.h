#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <vector>

#include "framework/startup/store/dtm_conn.h"
#include "invoicing/rules/core/devolucao.h"
#include "platform/db/memory_table.h"

// The outgoing note being edited: a copy of all its rows in memory tables, which the editor and
// the item editor change freely and which the repository writes back by comparing them with a
// second, untouched draft of the same note.
namespace invoicing {

enum class TDetalheNFSaida {
    dnDuplicatas,
    dnCartoes,
    dnCheques,
    dnPagamentos,
    dnCupons,
    dnNotasReferenciadas,
    dnReferenciasManuais,
    dnDocumentosAutorizados,
    dnAdicoesDI,
    dnGrades,
    dnNumerosSerie
};
inline constexpr int kQuantidadeDetalhesNFSaida = 11;

class TRascunhoNFSaidaFireDAC {
public:
    // Loads the note in one read-only snapshot; a number of 0 or below gives an empty draft.
    // A note that is not found raises framework::EInvalidOpException "Nota de saída %d da série
    // %d não encontrada.".
    TRascunhoNFSaidaFireDAC(int serie, int numero,
                            const QString& definicao = framework::kDefinicaoConexao);

    // A new note in the empty draft, dated `data`, with the company's series and flags; the
    // header row stays in insert state.
    void IniciarInclusao(const QDate& data);
    // A new line with its defaults, in insert state; its number is never handed out again.
    void IniciarItem(int cfop);
    // One posted line per chosen origin line of a return; on a failure none of them stays.
    void AdicionarItensDevolucao(const std::vector<TItemSelecionadoDevolucao>& itens);
    // On credit, or any duplicate, card instalment, cheque or payment.
    bool PossuiCobranca() const;
    int SugerirCFOPDevolucao(int produto, int cfopOrigem, const QString& unidade);
    // The product of the first line without a CFOP; 0 when none.
    int ProdutoSemCFOP();
    platform::db::MemoryTable& ObterDetalhe(TDetalheNFSaida tipo);
    void RegistrarConfirmacaoRetencao(int item, bool confirmada);
    bool RetencaoConfirmada(int item) const;

    platform::db::MemoryTable FCabecalho;
    platform::db::MemoryTable FItens;
    platform::db::MemoryTable FServicos;
    int UltimoItem() const { return FUltimoItem; }

private:
    QString FDefinicao;
    int FUltimoItem = 0;
    QList<int> FConfirmacoesRetencao;
    std::array<platform::db::MemoryTable, kQuantidadeDetalhesNFSaida> FDetalhes;
};

}  // namespace invoicing
