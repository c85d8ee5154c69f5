#pragma once

#include "banking/boleto/core/fx_banco_apenas400.h"
#include "banking/boleto/core/fx_banco_class.h"

namespace banking {

// Layout of Banco Votorantim (bank 655) for cobBancoVotorantim: nosso número of 10 digits, of
// which the slip and barcode carry the last 9, with its modulus-11 digit, barcode with the
// convênio, CNAB 400 remittance and return, occurrence and reason tables. CNAB 240 is refused.
class TFxBancoVotorantim : public TFxApenas400<TFxBancoClass> {
public:
    explicit TFxBancoVotorantim(TFxBanco* AOwner);

    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, const QString& codMotivo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipoRemessa(int codOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    // The code at 27-36 of the header and the first detail's CNPJ/CPF.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

private:
    // The nosso número the slip and barcode carry: its last 9 digits; a number of more
    // significant digits is refused naming `campo`.
    QString NossoNumeroNove(const TFxTitulo& titulo, const char* campo) const;
};

// Puts the Votorantim layout in place for cobBancoVotorantim; the programs call it once at
// start-up.
void RegistrarLayoutVotorantim();

}  // namespace banking
