#pragma once

#include "banking/boleto/core/fx_banco_class.h"

namespace banking {

// Layout of Banco Alfa (bank 025) for cobBancoAlfa: nosso número of 11 digits with its
// modulus-11 digit (weights 2 to 7, over "00" or the wallet and the number; "0" for remainders
// 0 and 1), barcode, CNAB 400 remittance (detail "1" and message record "2" with lines 1 to 4)
// and the return through the generic reader, which takes the branch in 4 digits. A CNAB 240
// remittance is refused: the layout has no CNAB 240 detail.
class TFxBancoAlfa : public TFxBancoClass {
public:
    explicit TFxBancoAlfa(TFxBanco* AOwner);

    QString GetLocalPagamento() override;
    QString MontarBaseDigitoNossoNumero(const TFxTitulo& titulo) override;
    QString ObterDigitoCalculado() override;
    QString DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) override;
    QString MontaInstrucoesCNAB400(TFxTitulo& titulo, int nRegistro) override;
    QString DefineEspecieDoc(const TFxTitulo& titulo) override;
    int TamanhoAgenciaRetorno() override;
    // The company code, agency and account where the shared CNAB 400 reader takes them.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override {
        return BeneficiarioRetornoPadrao400(retorno);
    }
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;

    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    using TFxBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, const QString& codMotivo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipoRemessa(int codOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) override;

    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
};

// Puts the Alfa layout in place for cobBancoAlfa; the programs call it once at start-up.
void RegistrarLayoutAlfa();

}  // namespace banking
