#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "framework/startup/store/dtm_conn.h"
#include "invoicing/notes/store/servicos_nfsaida.h"
#include "invoicing/rules/core/regras_nfsaida.h"

namespace platform::db {
class Connection;
class MemoryTable;
}  // namespace platform::db

// Writing an edited outgoing note back in one transaction: only what differs from the original
// draft, each statement conditioned on the original values, so that a note another user or
// window changed meanwhile is refused ("... Reabra a nota ...") and nothing is stored. A new
// note is numbered inside the same transaction. Refusals are framework::EInvalidOpException
// (the fiscal and return checks raise their argument errors); a row another workstation holds
// fails at once with platform::db::LockConflictError; a lost commit raises
// EGravacaoNFSaidaIndeterminada.
namespace invoicing {

class TRascunhoNFSaidaFireDAC;

class TRepositorioGravacaoNFSaida : public IRepositorioGravacaoNFSaida {
public:
    // Neither draft is owned: the editor keeps both.
    TRepositorioGravacaoNFSaida(TRascunhoNFSaidaFireDAC& original, TRascunhoNFSaidaFireDAC& atual,
                                const QString& definicao = framework::kDefinicaoConexao);
    int Gravar() override;

private:
    TRascunhoNFSaidaFireDAC& FOriginal;
    TRascunhoNFSaidaFireDAC& FAtual;
    QString FDefinicao;
};

std::shared_ptr<IRepositorioGravacaoNFSaida> CriarRepositorioGravacaoNFSaida(
    TRascunhoNFSaidaFireDAC& original, TRascunhoNFSaidaFireDAC& atual,
    const QString& definicao = framework::kDefinicaoConexao);

// The fiscal checks of a stored note (before a send), in a transaction rolled back in every
// case: nothing is written.
void ValidarRegrasFiscaisNotaGravada(const TIdentidadeNFSaida& nota,
                                     const QString& definicao = framework::kDefinicaoConexao);

// ---- the steps of the save, inside the caller's transaction ----

// The 104 header columns and the 103 line columns the save writes, in order.
const QStringList& ColunasCabecalhoNFSaida();
const QStringList& ColunasItemNFSaida();

// Equal values of two fields: nulls only with nulls, blobs byte by byte, the rest by value.
bool CamposIguais(const QVariant& a, const QVariant& b);

// Inserts (numbered) or updates the header; returns the note's number.
int GravarCabecalhoNFSaida(platform::db::Connection& conexao, platform::db::MemoryTable& original,
                           platform::db::MemoryTable& atual);

enum TModoGravacaoDetalhe { mgExcluir = 1, mgIncluirAlterar = 2, mgTudo = 3 };

// One child table of the note: deletes the original rows that are gone, updates the rows whose
// data columns changed and inserts the new ones; each statement must touch exactly one row.
// `rascunho` is given for the lines only (the LPG retention confirmations).
void GravarDetalheNFSaida(platform::db::Connection& conexao, int serie, int numero,
                          TRascunhoNFSaidaFireDAC* rascunho, int modo, const QString& dados,
                          const QString& chaves, const QString& colunaNumero,
                          const QString& colunaSerie, const QString& tabela,
                          platform::db::MemoryTable& atual, platform::db::MemoryTable& original);
void GravarItensNFSaida(platform::db::Connection& conexao, int serie, int numero,
                        TRascunhoNFSaidaFireDAC& atual, TRascunhoNFSaidaFireDAC& original);
void GravarDetalhesNFSaida(platform::db::Connection& conexao, int serie, int numero,
                           TRascunhoNFSaidaFireDAC& atual, TRascunhoNFSaidaFireDAC& original);
// Links the new serial numbers to the note (only free ones that came in through a purchase not
// cancelled) and releases the removed ones.
void GravarNumerosSerieNFSaida(platform::db::Connection& conexao, int serie, int numero,
                               platform::db::MemoryTable& atual,
                               platform::db::MemoryTable& original);

// Test hook: runs right before the save's commit (to cut the link in tests).
void DefinirAntesDeConfirmarGravacaoNFSaida(std::function<void()> passo);

}  // namespace invoicing
