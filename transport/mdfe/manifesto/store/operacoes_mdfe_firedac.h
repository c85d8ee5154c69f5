#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "platform/db/transaction_options.h"
#include "transport/mdfe/manifesto/core/manifesto_mdfe.h"

#include <QString>
#include <QVariant>
#include <functional>

namespace transport {

// A manifest operation whose commit was requested but not confirmed: it may or may not have
// been written.
class EOperacaoMDFeIndeterminada : public platform::db::DbError {
public:
    using DbError::DbError;
};

// The changes made to a manifest outside its edit session, each in a short transaction of its
// own on a transactional connection of the definition (no wait: a manifest held by another
// user fails at once). Refusals are ERecusa with the system's texts and leave nothing
// written; a commit without an answer raises EOperacaoMDFeIndeterminada.

// Runs the operation inside one transaction of the given isolation on a new transactional
// connection; any failure rolls back and goes on; a failed commit is indeterminate.
void ExecutarOperacaoMDFe(const std::function<void(platform::db::Connection& Conexao)>& Operacao,
                          platform::db::Isolation Isolamento,
                          const QString& Definicao = framework::kDefinicaoConexao);

// Locks the manifest's row inside the caller's transaction when it is open and without key;
// otherwise ERecusa "Só é possível alterar um MDF-e em aberto e sem chave gravada.".
void ConferirMDFeEmAberto(platform::db::Connection& Conexao, int Numero, int Serie);

// The cargo identifier as stored: the text for a CT-e, an integer for an NF-e (ERecusa "Informe
// um identificador numérico para a carga da NF-e." when it is not one).
QVariant IdentificadorCargaMDFe(TTipoDocumentoMDFe Tipo, const QString& Texto);

// Copies the manifest as a new open one of its series; answers the copy's number. The copy
// never keeps a CIOT line.
int ClonarMDFe(int Numero, int Serie, const QString& Definicao = framework::kDefinicaoConexao);
// Deletes an open manifest without key, with every row of its own.
void ExcluirMDFeEmAberto(int Numero, int Serie,
                         const QString& Definicao = framework::kDefinicaoConexao);

// An empty previous CNPJ (identification, identifier) stores a new row; otherwise the row of
// the previous one is replaced, its endorsements (seals) with it.
void GravarSeguroMDFe(int Numero, int Serie, const QString& CNPJOriginal,
                      const QString& ApoliceOriginal, const TSeguroMDFe& Seguro,
                      const QString& Definicao = framework::kDefinicaoConexao);
void ExcluirSeguroMDFe(int Numero, int Serie, const QString& CNPJ, const QString& Apolice,
                       const QString& Definicao = framework::kDefinicaoConexao);
void GravarUnidadeTransporteMDFe(int Numero, int Serie, TTipoDocumentoMDFe Tipo,
                                 const QString& IdentificacaoOriginal,
                                 const TUnidadeTransporteMDFe& Unidade,
                                 const QString& Definicao = framework::kDefinicaoConexao);
void ExcluirUnidadeTransporteMDFe(int Numero, int Serie, TTipoDocumentoMDFe Tipo,
                                  const QString& Chave, const QString& Identificacao,
                                  const QString& Definicao = framework::kDefinicaoConexao);
void GravarUnidadeCargaMDFe(int Numero, int Serie, TTipoDocumentoMDFe Tipo,
                            const QString& IdentificadorOriginal, const TUnidadeCargaMDFe& Unidade,
                            const QString& Definicao = framework::kDefinicaoConexao);
void ExcluirUnidadeCargaMDFe(int Numero, int Serie, TTipoDocumentoMDFe Tipo, const QString& Chave,
                             const QString& Transporte, const QString& Identificador,
                             const QString& Definicao = framework::kDefinicaoConexao);

// Loaders of the dialogs: each replaces the memory table's rows with those of one statement.
void CarregarSegurosMDFe(platform::db::MemoryTable& Tabela, int Numero, int Serie,
                         const QString& Definicao = framework::kDefinicaoConexao);
void CarregarAverbacoesMDFe(platform::db::MemoryTable& Tabela, int Numero, int Serie,
                            const QString& CNPJ, const QString& Apolice,
                            const QString& Definicao = framework::kDefinicaoConexao);
void CarregarDocumentosUnidadeMDFe(platform::db::MemoryTable& Tabela, int Numero, int Serie,
                                   TTipoDocumentoMDFe Tipo,
                                   const QString& Definicao = framework::kDefinicaoConexao);
// With CHAVE_SELETOR (key + ":" + identification) and TRANSPORTE_DOCUMENTO (identification +
// " | " + key).
void CarregarUnidadesTransporteMDFe(platform::db::MemoryTable& Tabela, int Numero, int Serie,
                                    TTipoDocumentoMDFe Tipo,
                                    const QString& Definicao = framework::kDefinicaoConexao);
void CarregarLacresTransporteMDFe(platform::db::MemoryTable& Tabela, int Numero, int Serie,
                                  const QString& Chave, const QString& Identificacao,
                                  TTipoDocumentoMDFe Tipo,
                                  const QString& Definicao = framework::kDefinicaoConexao);
void CarregarUnidadesCargaMDFe(platform::db::MemoryTable& Tabela, int Numero, int Serie,
                               const QString& Chave, const QString& Transporte,
                               TTipoDocumentoMDFe Tipo,
                               const QString& Definicao = framework::kDefinicaoConexao);
// An empty identifier gives an empty table with the ID_LACRE column.
void CarregarLacresCargaMDFe(platform::db::MemoryTable& Tabela, int Numero, int Serie,
                             const QString& Chave, const QString& Transporte,
                             const QString& Identificador, TTipoDocumentoMDFe Tipo,
                             const QString& Definicao = framework::kDefinicaoConexao);

// The manifest's unloading places for the documents tab: ID_CIDADES_IBGE, ID_CIDADES_UF and
// lookCidade (the municipality's name).
void CarregarDescarregamentosMDFe(platform::db::MemoryTable& Tabela, int Numero, int Serie,
                                  const QString& Definicao = framework::kDefinicaoConexao);

// A step run right before each commit of these operations (none by default): the tests cut
// the server link or hold a second session there.
void DefinirAntesDeConfirmarOperacoesMDFe(std::function<void()> Passo);

}  // namespace transport
