#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "products/documents/core/documento_estoque.h"

#include <functional>
#include <optional>
#include <type_traits>

namespace products {

// The tables of a stock document (production order, butcher routine): the header keyed by
// Chave, with its closing date DT_FECHAMENTO, and the items (ID_PRODUTO, QUANTIDADE) under the
// same key. The names are the callers' constants, never outside data.
struct TTabelasDocumento {
    QString Cabecalho;
    QString Chave;
    QString Itens;
};

// The steps of one write of a document in a transaction of its own (read committed, nowait),
// rolled back on any error before the commit; AntesDeConfirmar runs just before the commit
// (the tests cut the link or act as another workstation there). With EIndeterminada a failing
// commit is that exception with Confira and the database's text, for whether it took effect is
// not known; without, the failure propagates as it is.
template <class EIndeterminada = void, class F>
void ExecutarGravacaoDocumento(const QString& Definicao,
                               const std::function<void()>& AntesDeConfirmar, F&& Passos,
                               const QString& Confira = {}) {
    auto conexao = framework::CriarConexaoTransacional(Definicao);
    platform::db::WriteTransaction tx(*conexao);
    try {
        conexao->Open();
        tx.Start();
        Passos(*conexao);
        if (AntesDeConfirmar)
            AntesDeConfirmar();
    } catch (...) {
        tx.Rollback();
        throw;
    }
    if constexpr (std::is_void_v<EIndeterminada>) {
        tx.Commit();
    } else {
        try {
            tx.Commit();
        } catch (const std::exception& e) {
            throw EIndeterminada(Confira + QStringLiteral("\n") + platform::db::ErrorText(e));
        }
    }
}

// Whether the document is closed, its header locked until the transaction ends; none when it
// does not exist.
std::optional<bool> DocumentoFechado(platform::db::Connection& Conexao,
                                     const TTabelasDocumento& Tabelas, int Codigo);

// The header of a save: an existing document's update with its values (1 row changed while
// the stored header is still the one read), and a new one's insert with its values after the
// new number, which comes first.
struct TCabecalhoGravado {
    QString Atualizar;
    QVariantList ValoresAtualizar;
    QString Inserir;
    QVariantList ValoresInserir;
};
// Saves a document in the caller's transaction and returns its number. An existing one
// (Codigo not 0) must pass Verificar, keep the header read (else Alterado) and the items read,
// each once (else ItensAlterados), which are then replaced; a new one takes the highest number
// plus one, so that a second workstation saving at the same moment meets this one's key and is
// refused at once (nowait). Each fractional quantity needs a weighed product.
struct TRegrasGravacao {
    std::function<void(platform::db::Connection&, int Codigo)> Verificar;
    QString Alterado;
    QString ItensAlterados;
};
int GravarDocumento(platform::db::Connection& Conexao, const TTabelasDocumento& Tabelas, int Codigo,
                    const TRegrasGravacao& Regras, const TCabecalhoGravado& Cabecalho,
                    const QVector<TItemDocumento>& Lidos, const QVector<TItemDocumento>& Itens);

// The document's stored items in product order.
QVector<TItemDocumento> LerItensDocumento(platform::db::Connection& Conexao,
                                          const TTabelasDocumento& Tabelas, int Codigo);
// The rows (product, quantity) of a query the caller opened, to its end.
QVector<TItemDocumento> LerItens(platform::db::Query& Consulta);
// The header of a stored document from the select on :Codigo: its first columns are the key,
// DT_CADASTRO, DT_FABRICACAO (into Fabricacao), DT_FECHAMENTO and ID_PRODUTO; the query stays on
// the row for the document's own columns. False (nothing read) when it does not exist.
bool LerCabecalhoDocumento(platform::db::Query& Consulta, const QString& Selecao, int Codigo,
                           TCabecalhoDocumento& Cabecalho, QDateTime& Fabricacao);
// A stored document with its items, Codigo 0 when it does not exist: the header as above,
// LerProprios taking the document's own columns from the row.
template <class TDocumento>
TDocumento CarregarDocumento(const QString& Definicao, const TTabelasDocumento& Tabelas,
                             const QString& Selecao, int Codigo, QDateTime TDocumento::*Fabricacao,
                             QVector<TItemDocumento> TDocumento::*Itens,
                             void (*LerProprios)(const platform::db::Query&, TDocumento&)) {
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    TDocumento d;
    platform::db::Query q(*conexao);
    if (!LerCabecalhoDocumento(q, Selecao, Codigo, d, d.*Fabricacao))
        return d;
    LerProprios(q, d);
    q.Close();
    d.*Itens = LerItensDocumento(*conexao, Tabelas, Codigo);
    return d;
}

// Deletes the document's header (the items go with it).
void ExcluirCabecalhoDocumento(platform::db::Connection& Conexao, const TTabelasDocumento& Tabelas,
                               int Codigo);

}  // namespace products
