#pragma once

#include "banking/boleto/core/fx_banco_padrao_bradesco.h"

namespace banking {

// Layout of MoneyPlus (bank 274) for cobMoneyPlus, on Bradesco's collection model: nosso número
// of 11 digits with its modulus-11 digit over wallet and number ("P" for remainder 1), barcode,
// CNAB 400 remittance (detail "1" of 400 characters, 444 with an NF-e key; message records "2";
// the guarantor's address "7" of layout version 2) and CNAB 240 remittance (segments P, Q and R
// in the generic headers and trailers, the batch trailer counting the titles and their total).
// Both returns go through the generic readers with this bank's code tables; the CNAB 400 return
// carries the beneficiary as the detail does (wallet 22-24, branch 25-29, account 30-36 and its
// digit), so the branch's 4 digits are read at 26 and the account at 30.
class TFxBancoBradescoMoneyPlus : public TFxBancoPadraoBradesco {
public:
    explicit TFxBancoBradescoMoneyPlus(TFxBanco* AOwner);
    // CNAB 240: MoneyPlus names the beneficiary by agency and account; 33-52 stay blank.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

    QString DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) override;
    QString DefineEspecieDoc(const TFxTitulo& titulo) override;
    QString CodigoMultaRemessa(const TFxTitulo& titulo) override;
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
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;

private:
    // The wallet, branch and account of the records, as digits zero-filled to their fields.
    QString CarteiraNumerica(const TFxTitulo& titulo, int largura) const;
    QString AgenciaNumerica(int largura) const;
    QString ContaNumerica(int largura) const;
    bool VersaoDois() const;
    bool VersaoTres() const;
};

// Puts the MoneyPlus layout in place for cobMoneyPlus; the programs call it once at start-up.
void RegistrarLayoutMoneyPlus();

}  // namespace banking
