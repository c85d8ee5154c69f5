#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "sales/quotes/core/orcamento.h"

#include <functional>
#include <memory>

namespace sales {

// The quote writer: one transaction on a transactional connection of its own (read committed,
// no wait: a second user fails at once). A stored quote's header is re-read with lock and must
// be open; header, stored items (number, product, cancelled flag, discount) and instalments
// must equal Original, the quote as loaded; then the header is updated, the stored items get
// their cancelled flag and discount, new items are numbered after the highest stored number
// with their grade lines (quantities above 0), and the instalments are rewritten. Any failure
// rolls everything back; a failed commit raises EGravacaoOrcamentoIndeterminada.
class TRepositorioOrcamento : public IRepositorioOrcamento {
public:
    explicit TRepositorioOrcamento(const QString& Definicao = framework::kDefinicaoConexao);
    int Gravar(const TRascunhoOrcamento& Original, const TRascunhoOrcamento& Orcamento) override;

private:
    QString definicao_;
};

std::shared_ptr<IRepositorioOrcamento> CriarRepositorioOrcamento(
    const QString& Definicao = framework::kDefinicaoConexao);

// A step run right before each commit of the quote writer (none by default): the tests cut the
// server link there.
void DefinirAntesDeConfirmarOrcamento(std::function<void()> Passo);

}  // namespace sales
