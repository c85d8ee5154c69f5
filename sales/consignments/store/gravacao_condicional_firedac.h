#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "sales/consignments/core/condicional.h"

#include <functional>
#include <memory>

namespace sales {

// The consignment writer: one transaction on a transactional connection of its own (read
// committed, no wait: a second user meeting a lock fails at once). A new consignment takes the
// highest number plus one under the company-row lock. A stored one is re-read with lock and
// must be open, its header and its stored items (number, product, returned flag) must equal
// Original, the copy loaded; then the header is updated, the stored items get their returned
// flag only, and new items are numbered after the highest stored number with their grade lines
// (quantities above 0). Any failure rolls everything back; a failed commit raises
// EGravacaoCondicionalIndeterminada.
class TRepositorioCondicional : public IRepositorioCondicional {
public:
    explicit TRepositorioCondicional(const QString& Definicao = framework::kDefinicaoConexao);
    int Gravar(const TRascunhoCondicional& Original, const TRascunhoCondicional& Rascunho,
               int Usuario) override;

private:
    QString definicao_;
};

std::shared_ptr<IRepositorioCondicional> CriarRepositorioCondicional(
    const QString& Definicao = framework::kDefinicaoConexao);

// A step run right before each commit of the writer (none by default): the tests cut the
// server link there.
void DefinirAntesDeConfirmarCondicional(std::function<void()> Passo);

}  // namespace sales
