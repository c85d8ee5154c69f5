#pragma once

#include "banking/boleto/core/fx_banco_apenas400.h"
#include "banking/boleto/core/fx_banco_class.h"

namespace banking {

// Layout of Banco Pine (bank 643) for cobBancoPine: nosso número of 10 digits with its
// modulus-10 digit over branch, wallet and number, barcode, CNAB 400 remittance (detail "1",
// messages "2", guarantor "5" and invoices "4") and return. A CNAB 240 remittance is refused:
// the layout has no CNAB 240 detail. The slips issued through Bradesco (TFxBancoPineBradesco)
// keep these files and replace the bank's own parts through the three operations below.
class TFxBancoPine : public TFxRemessaApenas400<TFxBancoClass> {
public:
    explicit TFxBancoPine(TFxBanco* AOwner);

    QString GetLocalPagamento() override;
    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;
    QString DefineEspecieDoc(const TFxTitulo& titulo) override;
    QString CodigoTipoPagador(const TFxTitulo& titulo) override;
    QString CodigoMultaRemessa(const TFxTitulo& titulo) override;

    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    using TFxBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    QString TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) override;

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    // The first detail's CNPJ/CPF (7-17 of a CPF) and the header's company code (27-46).
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

    // The nosso-número area of the detail (positions 63-89, 27 characters).
    virtual QString DefineCampoNossoNumeroRemessa(const TFxTitulo& titulo);
    // The wallet code of the detail (position 108).
    virtual QString DefineCodigoCarteiraRemessa(const TFxTitulo& titulo);
    // The nosso número of a return detail into the title.
    virtual void LerNossoNumeroRetorno(const LinhaRetorno& linha, TFxTitulo& titulo);

protected:
    // The digits of a field of the barcode or nosso número, zero-filled to `largura`; a
    // longer value or one with another character raises naming the field.
    static QString CampoDigitos(const QString& valor, int largura, const char* campo);

    // True when the slips are issued through a correspondent bank: its payment place, and no
    // guarantor record "5".
    bool fCorrespondente = false;
};

// Banco Pine titles whose slips Bradesco (237) issues as correspondent, for
// cobBancoPineBradesco: Bradesco's nosso número (11 digits behind a 2-digit wallet, "P" for
// remainder 1) and barcode; Pine's remittance and return files (bank 643).
class TFxBancoPineBradesco : public TFxBancoPine {
public:
    explicit TFxBancoPineBradesco(TFxBanco* AOwner);

    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;

    QString DefineCampoNossoNumeroRemessa(const TFxTitulo& titulo) override;
    QString DefineCodigoCarteiraRemessa(const TFxTitulo& titulo) override;
    void LerNossoNumeroRetorno(const LinhaRetorno& linha, TFxTitulo& titulo) override;
};

// Puts the Pine layouts in place for cobBancoPine and cobBancoPineBradesco; the programs call
// them once at start-up.
void RegistrarLayoutPine();
void RegistrarLayoutPineBradesco();

}  // namespace banking
