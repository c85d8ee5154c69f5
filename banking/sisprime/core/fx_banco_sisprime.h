#pragma once

#include "banking/boleto/core/fx_banco_formato_bradesco400.h"

namespace banking {

// Layout of Sisprime (bank 084) for cobBancoSisprime and cobUniprimeNortePR: nosso número of 11
// digits with its modulus-11 digit over wallet and number ("P" for remainder 1), barcode, CNAB
// 400 remittance (detail "1" with the protest or negativation instruction, message record "2")
// and return (five reasons, the protest answer of occurrence 19), the Bradesco-form occurrence
// tables of both formats and the reason texts. A CNAB 240 remittance is refused: the layout
// has no CNAB 240 detail.
class TFxBancoSisprime : public TFxBancoFormatoBradesco400 {
public:
    explicit TFxBancoSisprime(TFxBanco* AOwner);

    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    using TFxBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipoRemessa(int codOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;
    TFxNossoNumeroRemessa MontarNossoNumeroRemessa(const TFxTitulo& titulo) override;
    QString MontarInstrucoesProtesto400(const TFxTitulo& titulo) override;
    QString DefineEspecieDoc(const TFxTitulo& titulo) override;

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    // CNAB 400: the company code, agency and account where LerRetorno400 reads them.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

protected:
    void LerDetalheRetorno400(LinhaRetorno& linha, TFxTitulo& titulo) override;

private:
    // How the bank's CNAB 400 return header and first detail are read and compared.
    CabecalhoRetorno400 Cabecalho400();
};

// Puts the Sisprime layout in place for cobBancoSisprime and cobUniprimeNortePR; the programs
// call it once at start-up.
void RegistrarLayoutSisprime();

}  // namespace banking
