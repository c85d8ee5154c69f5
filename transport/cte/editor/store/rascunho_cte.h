#pragma once

#include "transport/cte/tables/store/edicao_cte.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"
#include "platform/db/memory_table.h"

#include <QString>
#include <array>

namespace transport {

// What the CT-e editor's controls and grids work on: one memory table per group of the edit
// session, with the columns of its table (the columns declared not null marked required) and
// the rows the session loaded. Saving hands the rows over to the session (removed, changed and
// new rows) and writes them in its one transaction; a refused save leaves the session as it
// was, and the rows as typed.
class TRascunhoCTe {
public:
    TRascunhoCTe(TEdicaoCTeFireDAC& Edicao,
                 const QString& Definicao = framework::kDefinicaoConexao);

    platform::db::MemoryTable& Grupo(TGrupoEdicaoCTe G) { return FGrupos[int(G)]; }
    platform::db::MemoryTable& Cabecalho() { return Grupo(TGrupoEdicaoCTe::geCabecalho); }
    QVariant ValorCabecalho(const QString& Campo) const;

    // The session's save (Part of the editor's save, after its checks).
    void Gravar(platform::base::Currency Pis, platform::base::Currency Cofins);

    // Every required field of the current row that is null, as its label.
    static QStringList CamposPendentes(const platform::db::MemoryTable& Tabela);

    // The column that ties a row to the session's row (hidden from the screen and the checks).
    static const QString kLinhaEdicao;

private:
    void Carregar(int G);

    TEdicaoCTeFireDAC& FEdicao;
    std::array<platform::db::MemoryTable, kGruposEdicaoCTe> FGrupos;
};

}  // namespace transport
