#pragma once

#include "banking/boleto/core/fx_banco_class.h"

namespace banking {

// The base of the layouts on Banco Inter's CNAB 400 frame (Inter and Vórtx): the occurrence
// codes as the bank gives them (a code's kind, another code being another occurrence; a kind's
// code, "02" for a kind without one, and text; the reason texts and the remittance movements
// read back), the header with the remittance number at 111-117 and CNAB 240 refused with the
// layout's message.
class TFxBancoCobrancaInter : public TFxBancoClass {
public:
    // The bank's name, number and digit; nosso número of 11, branch of 4, account of 9 and
    // wallet of 3, interest codes 0, 1 and 2.
    TFxBancoCobrancaInter(TFxBanco* AOwner, const char* nome, int numero, int digito,
                          const char* recusa240);

    QString GerarRegistroHeader240(int numeroRemessa) override;
    void LerRetorno240(const QStringList& retorno) override;

    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    using TFxBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipoRemessa(int codOcorrencia) override;

protected:
    // The header with `codigo` at 27-46 and the remittance number.
    QString HeaderInter400(int numeroRemessa, const CampoCnab& codigo);

private:
    const char* recusa240_;
};

}  // namespace banking
