#pragma once
// Delivery orders on the database: the edit of one delivery order and its document rows
// (cached updates written in one transaction), finishing and cancelling, the delivery list.

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/cached_updates.h"
#include "sales/deliveries/core/ordem_entrega.h"

#include <QDateTime>
#include <functional>
#include <memory>

namespace sales {

// The document table and column of an origin: TB_ORDEMENTREGA_PEDIDO / ID_PEDIDO or
// TB_ORDEMENTREGA_CONDICIONAL / ID_CONDICIONAL, with the key column and its generator.
struct TTabelaDocumentosOrdem {
    QString Tabela;
    QString Chave;
    QString Documento;
    QString Gerador;
};
TTabelaDocumentosOrdem TabelaDocumentosOrdem(TOrigemEntrega Origem);

// The edit of one delivery order: the master row and its document rows read on the edit's
// own transactional connection and kept in memory; nothing is written before Gravar.
class TEdicaoOrdemEntrega {
public:
    TEdicaoOrdemEntrega(TOrigemEntrega Origem,
                        const QString& Definicao = framework::kDefinicaoConexao);
    ~TEdicaoOrdemEntrega();

    // Codigo 0: a new delivery order for the document of the customer (issue and planned
    // delivery now, both by Usuario, open, type "A", one document row not delivered). Else the
    // stored one ("A ordem selecionada não foi localizada." when absent).
    void Carregar(int Cliente, int Documento, qint64 Codigo, int Usuario,
                  const QDateTime& Agora = QDateTime::currentDateTime());
    bool Nova() const { return FNovaOrdem; }
    TOrigemEntrega Origem() const { return origem_; }
    qint64 Codigo() const;

    platform::db::CachedTable& Ordem() { return ordem_; }
    platform::db::CachedTable& Documentos() { return documentos_; }
    const platform::db::CachedTable& Ordem() const { return ordem_; }
    const platform::db::CachedTable& Documentos() const { return documentos_; }

    // The fields the tab edits (observations in upper case, at most 250 characters).
    void DefinirEntrega(const QDateTime& Quando);
    void DefinirEntregador(const QVariant& Usuario);
    void DefinirCliente(const QVariant& Cliente);
    void DefinirObservacaoEntrega(const QString& Texto);
    void DefinirObservacaoCancelamento(const QString& Texto);
    void DefinirEntregue(int Linha, bool Entregue);

    // The posting check of the master row: the planned delivery at or after the issue, else
    // DbError NomeUsuario + ", a Data da Entrega não pode ser feita antes ...".
    void ValidarOrdem(const QString& NomeUsuario) const;

    // Writes the master row (key from its generator when new), then the document rows, in one
    // transaction: 0 stored, 1 refused (rolled back; Erro holds the warning "Erro ao confirmar
    // os dados;" ... "Processo cancelado!"), 2 the commit's outcome unknown.
    int Gravar(QString& Erro);

    // The tab's save: the posting check, then Gravar through the tab's save control; an
    // unknown outcome raises DbError "Não foi possível confirmar a gravação. ..." (and every
    // later call returns false at once). Erro holds a refusal's warning.
    bool Salvar(const QString& NomeUsuario, QString& Erro);
    const TControleGravacaoOrdem& Controle() const { return FGravacao; }

private:
    TOrigemEntrega origem_;
    QString definicao_;
    std::unique_ptr<platform::db::Connection> conexao_;
    platform::db::CachedTable ordem_;
    platform::db::CachedTable documentos_;
    bool FNovaOrdem = false;
    TControleGravacaoOrdem FGravacao;
};

// Finishing (Acao 1) or cancelling (0) a delivery order of sales orders, in one transaction on
// a new transactional connection of Definicao: the checks on what is stored, then (unless
// SomenteValidar, which rolls back and returns 1) the update that repeats them ("A ordem de
// entrega foi alterada. ..." when it touches no row). 0 done, 2 the commit's outcome unknown;
// refusals raise.
int AlterarSituacaoOrdemEntrega(const QString& Definicao, int Usuario, int Acao,
                                bool SomenteValidar, qint64 Codigo);

// Finishing or cancelling a delivery order of consignments: read with lock (no wait), the
// checks, the update; refusals raise DbError, a failed commit raises DbError "Confira a
// situação da Ordem de Entrega antes de repetir a operação." CR LF + the error.
void AlterarSituacaoOrdemCondicional(int Usuario, bool Cancelar, qint64 Codigo,
                                     const QString& Definicao = framework::kDefinicaoConexao);
void CancelarOrdemEntregaCondicional(int Usuario, qint64 Codigo,
                                     const QString& Definicao = framework::kDefinicaoConexao);
void FinalizarOrdemEntregaCondicional(int Usuario, qint64 Codigo,
                                      const QString& Definicao = framework::kDefinicaoConexao);

// The delivery orders of one origin whose delivery day lies in the period (both days whole),
// of one customer or all, one row per document.
class TConsultaRelacaoEntregasFireDAC : public IConsultaRelacaoEntregas {
public:
    explicit TConsultaRelacaoEntregasFireDAC(
        const QString& Definicao = framework::kDefinicaoConexao);
    void Consultar(const TFiltroRelacaoEntregas& Filtro,
                   QVector<TItemRelacaoEntregas>& Itens) override;

private:
    QString definicao_;
};

// The delivery order of the document (the origin's order or consignment) that is open or
// finished, the latest first.
TOrdemEntregaDocumento ConsultarOrdemEntregaDocumento(
    TOrigemEntrega Origem, int Documento, const QString& Definicao = framework::kDefinicaoConexao);

// Steps run by the writers (none by default; the tests change the data or cut the link
// there): after the checks of a situation change and before its update; right before each
// commit of the save and of the situation changes.
void DefinirAntesDeAtualizarOrdemEntrega(std::function<void()> Passo);
void DefinirAntesDeConfirmarOrdemEntrega(std::function<void()> Passo);

}  // namespace sales
