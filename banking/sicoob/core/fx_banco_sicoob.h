#pragma once

#include "banking/boleto/core/fx_banco_identidade.h"

namespace banking {

// Layout of Sicoob (bank 756) for cobBancoob and cobBancoSicoob: nosso número of 7 digits (8
// in version 810, 9 for carteira 9) with its digit under the weights 3197, barcode, CNAB 400
// remittance and return, CNAB 240 segments P, Q, R, S and return (T, U, W), and the occurrence,
// species and rejection tables.
class TFxBancoSicoob : public TFxBancoIdentificado {
public:
    explicit TFxBancoSicoob(TFxBanco* AOwner);

    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    int CalcularTamMaximoNossoNumero(const QString& carteira, const QString& nossoNumero,
                                     const QString& convenio) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;

    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    using TFxBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    // The CNAB 240 movement code of a remittance occurrence.
    static QString CodigoMovimento240(TFxTipoOcorrencia tipo);
    // The CNAB 400 movement code of a remittance occurrence.
    static QString CodigoMovimento400(TFxTipoOcorrencia tipo);

    void ReiniciarContadores() override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    // CNAB 400: the first detail's CNPJ/CPF (4-17), agency (18-21) and account (23-30) and the
    // header's beneficiary code with its digit (32-40); CNAB 240, the FEBRABAN file header.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    void LerRetorno240(const QStringList& retorno) override;

protected:
    // Assigns a nosso número read from a return under version 810 (8 digits) or 81 (7), the
    // layout's version and size given back afterwards, also when the setter refuses it.
    void AtribuirNossoNumeroRetorno(TFxTitulo& titulo, const QString& oito, const QString& sete);

private:
    std::int64_t FNumeroSequencialRegistroNoLote = 0;
    Currency fpValorTotalDocs;
};

// Puts the Sicoob layout in place for cobBancoob and cobBancoSicoob; the programs call it once
// at start-up.
void RegistrarLayoutSicoob();

}  // namespace banking
