#pragma once

#include "transport/cte/tables/core/registros_cte.h"

#include "platform/base/currency.h"
#include "platform/db/cached_updates.h"
#include "platform/db/connection.h"

#include <QString>
#include <array>
#include <memory>

namespace transport {

// A save refused because another workstation holds the CT-e.
inline const QString kCTeEmUsoEmOutraEstacao =
    QString::fromUtf8("O CT-e está sendo alterado em outra estação. Aguarde e grave novamente.");

// The edit session of one open CT-e: the twelve row groups of its tables kept as cached
// updates on a connection of the session's own (read committed, no wait), saved together in one
// transaction with the own PIS/COFINS debits and the IBS/CBS figures the database computes.
class TEdicaoCTeFireDAC {
public:
    // Loads every group of the CT-e ("O CT-e selecionado não foi localizado." without header).
    TEdicaoCTeFireDAC(int Numero, int Serie);
    ~TEdicaoCTeFireDAC();
    TEdicaoCTeFireDAC(const TEdicaoCTeFireDAC&) = delete;
    TEdicaoCTeFireDAC& operator=(const TEdicaoCTeFireDAC&) = delete;

    int Numero() const { return FNumero; }
    int Serie() const { return FSerie; }
    // The group's rows, which the editor binds its controls and grids to.
    platform::db::CachedTable& ObterDados(TGrupoEdicaoCTe Grupo);
    // The table a group is kept in.
    static QString TabelaDoGrupo(TGrupoEdicaoCTe Grupo);

    // Saves the pending changes of every group, the own debits when the CT-e has a
    // tax-reform classification, and its IBS/CBS figures, with the CT-e row locked; refused for
    // a CT-e that is no longer open or has a key. After a commit whose answer was lost, every
    // save is refused until the session is opened again.
    void Gravar(platform::base::Currency Pis, platform::base::Currency Cofins);
    bool ConfirmacaoIndeterminada() const { return FConfirmacaoIndeterminada; }

private:
    std::unique_ptr<platform::db::Connection> FConexao;
    int FNumero;
    int FSerie;
    bool FConfirmacaoIndeterminada = false;
    std::array<std::unique_ptr<platform::db::CachedTable>, kGruposEdicaoCTe> FGrupos;
};

}  // namespace transport
