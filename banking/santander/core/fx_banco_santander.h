#pragma once

#include "banking/boleto/core/fx_banco_class.h"
#include "banking/boleto/core/fx_banco_ocorrencias_por_formato.h"

namespace banking {

// Layout of Santander (bank 033): nosso número of up to 12 digits with a modulus-11 digit
// (over its last 7 digits in CNAB 400), the barcode free field, the CNAB 400 remittance with
// the message records "2" and the PIX record "8", the CNAB 400 return with its PIX lines and
// the CNAB 240 segments P, Q, R, Y (PIX) and S and return, and the code tables of both
// formats.
class TFxBancoSantander : public TFxBancoOcorrenciasPorFormato<TFxBancoClass> {
public:
    explicit TFxBancoSantander(TFxBanco* AOwner);
    // CNAB 240: agency 33-36 and account 38-46 of the transmission code, and the
    // beneficiary code at 53-61. CNAB 400: the first detail's CNPJ/CPF, agency and account,
    // and the header's beneficiary code.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

    QString MontarBaseDigitoNossoNumero(const TFxTitulo& titulo) override;
    QString DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) override;
    QString DefineEspecieDoc(const TFxTitulo& titulo) override;
    QString CodigoTipoPagador(const TFxTitulo& titulo) override;
    QString CodigoCaracteristicaTitulo(const TFxTitulo& titulo) override;
    QString CodigoTipoPrazoProtesto(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;

    using TFxBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipoRemessa(int codOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) override;
    // The species abbreviation of a CNAB 400 return code.
    static QString CodEspecieDocToTipo(const QString& codigo);

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    void LerRetorno240(const QStringList& retorno) override;
    int DefinePosicaoNossoNumeroRetorno() override;

    // "1" for a registered wallet, else "2".
    QString CodigoFormaCadastramento() const;
    // The CNAB 240 protest and write-off code (segment P 221-224), computed from the title
    // without changing it.
    QString CodigoProtestoBaixa240(const TFxTitulo& titulo);

    // The carteira as the bank numbers it ("4", "5", "6" are "102", "101", "201").
    static QString CarteiraDoBanco(const QString& carteira);
    // The one-character carteira code of a CNAB 400 detail.
    QString CodigoCarteira400(const TFxTitulo& titulo) const;

    // The CNAB 400 instructions and protest days, computed from the title without changing
    // it: a protest date after the due date sets the first free instruction to "06".
    struct Instrucoes400 {
        QString instrucao1;
        QString instrucao2;
        QString diasProtesto;
    };
    static Instrucoes400 CalcularInstrucoes400(const TFxTitulo& titulo);

private:
    Currency totalTitulos400_;

protected:
    const OcorrenciasDoFormato& OcorrenciasDoLayout(bool c240) const override;
};

// Puts the Santander layout in place for cobSantander; the programs call it once at start-up.
void RegistrarLayoutSantander();

}  // namespace banking
