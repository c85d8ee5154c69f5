#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"
#include "purchasing/quotations/core/propostas_cotacao.h"

#include <memory>

namespace purchasing {

// The proposals writer: one transaction on a transactional connection of its own. The
// quotation row is locked (a concurrent save fails at once); the suppliers removed are
// deleted (their prices go with them), the kept ones updated (exactly one row each), the new
// ones inserted (the database gives them their price rows), then every price row updated
// (exactly one row each). A failed commit raises EGravacaoPropostasIndeterminada.
class TRepositorioPropostas : public IRepositorioPropostas {
public:
    explicit TRepositorioPropostas(const QString& Definicao = framework::kDefinicaoConexao);
    void Gravar(const TPropostasCotacao& Original, const TPropostasCotacao& Propostas) override;

private:
    QString definicao_;
};

std::shared_ptr<IRepositorioPropostas> CriarRepositorioPropostas(
    const QString& Definicao = framework::kDefinicaoConexao);

// The supplier register, the quotation's suppliers, its products and its price rows, each
// copied into its table.
void CarregarPropostas(int Codigo, platform::db::MemoryTable& Fornecedores,
                       platform::db::MemoryTable& Precos,
                       platform::db::MemoryTable& CadastroFornecedores,
                       platform::db::MemoryTable& Produtos,
                       const QString& Definicao = framework::kDefinicaoConexao);
// The supplier register alone (code, name and the two terms) by name.
void CarregarCadastroFornecedoresCotacao(platform::db::MemoryTable& Tabela,
                                         const QString& Definicao = framework::kDefinicaoConexao);

}  // namespace purchasing
