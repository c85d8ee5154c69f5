#pragma once

#include "finance/receivables/core/calculos_titulo.h"
#include "finance/receivables/core/campos_titulo.h"
#include "finance/receivables/core/titulo_receber.h"
#include "finance/receivables/store/colunas_titulo.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "finance/receivables/store/linha_titulo_receber.h"
#include "framework/cadastro/core/fluxo_gravacao_cadastro.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace finance {

namespace mensagens_titulo {
inline const QString kExigeTituloAberto = kMsgExigeTituloAberto;
inline const QString kTituloAlterado =
    QString::fromUtf8("O título foi alterado. Atualize a lista antes de tentar novamente.");
inline const QString kSemCodigo = QString::fromUtf8("O banco não retornou o código do título.");
inline const QString kNaoConfirmou =
    QString::fromUtf8("O banco não confirmou a alteração do título.");
inline const QString kReleituraDivergiu = kMsgReleituraDivergiu;
inline const QString kCancelamentoNaoConfirmado =
    QString::fromUtf8("O banco não confirmou o cancelamento do título.");
inline const QString kConfirmeNaLista =
    QString::fromUtf8("Confirme o título na lista antes de repetir. ");
inline const QString kNaoEncontrado = QString::fromUtf8("O título não foi encontrado.");
inline const QString kNaoMaisAberto = QString::fromUtf8("O título não está mais em aberto.");
}  // namespace mensagens_titulo

// A column of the current row by name (null when absent or NULL).
using TLeitorColunas = std::function<QVariant(const QString& Coluna)>;
// The TBCONTAR columns of a row into a title (null dates and money read as empty and 0).
TTituloReceber LerTituloReceber(const TLeitorColunas& Coluna);
TTituloReceber LerTituloReceber(const platform::db::Query& Consulta);
// The named parameters of the insert and update statements.
void PreencherParametrosTitulo(platform::db::Query& Consulta, const TTituloReceber& Titulo);

// The save flow of a receivable title: identified by a code above 0; an edit or a
// cancellation needs an open title; the fields checked unless it is a cancellation.
class TGravacaoTituloReceber : public framework::TFluxoGravacaoCadastro<TTituloReceber> {
public:
    using TFluxoGravacaoCadastro::TFluxoGravacaoCadastro;
    bool Identificar(const TTituloReceber& Dados) override;
    QString Preparar(framework::TAcaoCadastroSimples Acao, const TTituloReceber& Original,
                     TTituloReceber& Dados) override;
};

// Inserts, edits and cancels (situation "C", never deleted) titles, one transaction each on
// a transactional connection: the stored row re-read with lock and compared with the title
// the edit started from, exactly one row written, the row read back and compared before the
// commit; a failed commit is indeterminate.
class TRepositorioTitulosReceber : public TRepositorioTabelaTitulos<TTituloReceber> {
public:
    explicit TRepositorioTitulosReceber(const QString& Usuario, const QString& Definicao = {});
};

std::shared_ptr<framework::IRepositorioGravacaoCadastro<TTituloReceber>>
CriarRepositorioTitulosReceber(const QString& Usuario);

// ---- Reads (each on its own connection) ----

// "select * from VWCONTAR" with the condition, whose values are named parameters.
void CarregarTitulosReceber(platform::db::MemoryTable& Lista, const QString& Condicao = {},
                            const QVariantMap& Parametros = {});
// The titles of the receivables list in batches: with the condition, codes above Marco (0:
// from the first), in code order, at most Limite rows (0: every one). Marco becomes the last
// code read; true when the batch is full (more may follow).
inline constexpr int kLoteListaReceber = 1000;
bool CarregarLoteTitulosReceber(platform::db::MemoryTable& Lote, const QString& Condicao,
                                const QVariantMap& Parametros, int Limite, qint64& Marco);
// The natures (credit only when asked), document types and banks of the title screens.
void CarregarListasTitulo(platform::db::MemoryTable& Naturezas,
                          platform::db::MemoryTable* Documentos, platform::db::MemoryTable* Bancos,
                          bool SomenteCredito);
// The draft of the title tab: the columns of TBCONTAR without required or read-only marks,
// the calculated fields, and one row holding the title (the optional dates and the banks only
// when set).
void PreencherRascunhoTitulo(platform::db::MemoryTable& Rascunho, const TTituloReceber& Titulo);
// DbError "O título não foi encontrado." without a row.
TTituloReceber AbrirTituloReceber(qint64 Codigo);
bool DocumentoTituloReceberExiste(const QString& Documento, qint64 Codigo);
// True only for a customer in situation "L".
bool ClienteLiberado(int Cliente);
void CarregarTelefonesCliente(platform::db::MemoryTable& Destino, int Cliente);
// Stamps the bank-slip issue of an open title (committed at once).
void MarcarBoletoEmitido(int Usuario, qint64 Codigo);

}  // namespace finance
