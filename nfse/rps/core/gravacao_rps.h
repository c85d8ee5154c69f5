#pragma once
// Whether an RPS may be written, and the write: every draft check in a fixed order, the ISS
// totals, the federal own debits, then the editing session stores the totals with the IBS/CBS
// data and writes the RPS. Also the defaults of a new RPS and its required fields.

#include "framework/common/core/campos_obrigatorios.h"
#include "nfse/rps/core/rascunho_rps.h"

#include <QString>
#include <QVector>

namespace nfse {

// The editing session as the save sees it.
class IGravacaoRPS {
public:
    virtual ~IGravacaoRPS() = default;
    // The draft from the session's open data.
    virtual void LerRascunho(TRascunhoRPS& ARascunho) = 0;
    // Writes the ISS totals into the RPS row and recalculates and writes its IBS/CBS data.
    virtual void AplicarPreparacao(const TRascunhoRPS& ARascunho,
                                   const TResultadoCalculoNFSe& ATotais) = 0;
    // Writes the RPS; the outcome of the write.
    virtual void GravarRascunho(TResultadoGravacaoRPS& AResultado) = 0;
};

// Refused (rpsRejeitado with the message) without permission, after a save that ended
// undetermined, or for a draft that fails its checks; otherwise what GravarRascunho says. The
// exceptions of the calculation, of the federal check and of the session pass through.
TResultadoGravacaoRPS GravarRPS(IGravacaoRPS& AGravacao, bool APodeGravar,
                                bool AGravacaoAnteriorConfirmada);

// The message of the draft's checks (required fields, event, adjustment documents, condominium,
// real estate); empty when it may be saved.
QString ValidarRascunhoRPS(const TRascunhoRPS& ARascunho);
// The required fields of the draft, in the order of the list.
QVector<framework::TCampoObrigatorio> CamposObrigatoriosRPS(const TRascunhoRPS& ARascunho);
// The defaults of a new RPS: registration and emission now, competence today, regime and
// collection form 1, recipient "0" (the taker), no export, the configured ISS rate.
TInicioRascunhoRPS CriarInicioRascunhoRPS(int AUsuario, platform::base::TDateTime AAgora,
                                          Currency AAliquotaISS);

}  // namespace nfse
