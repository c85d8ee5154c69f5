#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "transport/mdfe/manifesto/core/manifesto_mdfe.h"

#include <QString>
#include <memory>

namespace transport {

// The documents linked to a manifest while their tab is open: one transaction on a connection
// of its own holds the manifest's row lock from the opening to "Salvar" (every other write to
// that manifest fails at once meanwhile); inclusions and removals are written inside it and
// seen at once in the list; closing without confirming rolls them all back.
class TSessaoDocumentosMDFe {
public:
    // ERecusa "Só é possível alterar um MDF-e em aberto e sem chave gravada." when the manifest
    // is not open without key; LockConflictError while another session holds it.
    TSessaoDocumentosMDFe(int Numero, int Serie, TTipoDocumentoMDFe Tipo,
                          const QString& Definicao = framework::kDefinicaoConexao);
    // Rolls back what was not confirmed and releases the lock.
    ~TSessaoDocumentosMDFe();
    TSessaoDocumentosMDFe(const TSessaoDocumentosMDFe&) = delete;
    TSessaoDocumentosMDFe& operator=(const TSessaoDocumentosMDFe&) = delete;

    // ERecusa "Informe o município de descarregamento e a chave com 44 caracteres."
    // unless the key has an access key's shape, the UF is given and the municipality is above
    // 0; ERecusa with ConferirChaveDocumentoMDFe's text for a key of another model or
    // with a wrong check digit; the database's refusal (a key already linked) goes on as it is.
    void Incluir(const QString& Chave, const QString& UF, int Municipio);
    void Excluir(const QString& Chave);
    // Commits; a failed commit: DbError "Não foi possível confirmar a gravação. Reabra a lista
    // de documentos para conferir." (the outcome is unknown and the session is over).
    void Confirmar();
    // The linked documents: ID_CHAVE, ID_CIDADES_UF, ID_CIDADES_IBGE and lookCidade.
    platform::db::MemoryTable& Lista() { return FLista; }
    // False once confirmed or after a failed commit.
    bool Aberta() const;
    QString Tabela() const { return FTabela; }

private:
    void ReabrirLista();
    void ConferirAberta() const;

    std::unique_ptr<platform::db::Connection> FConexao;
    platform::db::MemoryTable FLista;
    int FNumero;
    int FSerie;
    TTipoDocumentoMDFe FTipo;
    QString FTabela;
};

// The keys that may be linked to a manifest of the mode: the authorised CT-e of TB_CTE, or the
// NF-e keys of the outgoing and incoming notes (CHAVE), in key order.
void CarregarChavesDisponiveisMDFe(platform::db::MemoryTable& Tabela, TTipoDocumentoMDFe Tipo,
                                   const QString& Definicao = framework::kDefinicaoConexao);

}  // namespace transport
