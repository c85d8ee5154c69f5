#pragma once

#include "banking/boleto/core/fx_banco_class.h"

namespace banking {

// Layout of Banco Mercantil (bank 389) for cobBancoMercantil: the nosso-número block of
// branch, modality, wallet, number and modulus-11 digit, barcode, CNAB 400 remittance and the
// occurrence tables; CNAB 400 returns are read by the generic reader with these tables. A
// CNAB 240 remittance is refused: the bank's 240 records are not part of this layout.
class TFxBancoMercantil : public TFxBancoClass {
public:
    explicit TFxBancoMercantil(TFxBanco* AOwner);

    // The bank's nosso-número block (15): branch (4), modality (2, "22" unless the
    // beneficiary's has 2 characters), wallet (2), number (6) and digit. A wallet of other
    // than 2 characters is an error naming the field.
    QString ComporNossoNumero(const TFxTitulo& titulo);

    void EhObrigatorioAgenciaDV() override;
    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;

    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    using TFxBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, const QString& codMotivo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipoRemessa(int codOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) override;

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;

private:
    QString Modalidade() const;
    QString Carteira(const TFxTitulo& titulo) const;
    [[noreturn]] void Recusar240() const;
    // The company code, agency and account where the shared CNAB 400 reader takes them.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override {
        return BeneficiarioRetornoPadrao400(retorno);
    }
};

// Puts the Banco Mercantil layout in place for cobBancoMercantil; the programs call it once at
// start-up.
void RegistrarLayoutMercantil();

}  // namespace banking
