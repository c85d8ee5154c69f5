#pragma once

#include "banking/boleto/core/fx_banco_identidade.h"

namespace banking {

// Layout of Banestes (bank 021) for cobBanestes: nosso número of 8 digits with two modulus-11
// digits, the 25-digit ASBACE key of the barcode, CNAB 400 remittance and return, CNAB 240
// segments P, Q, R and S with trailers counting titles by collection kind and the return
// (T, U), and the occurrence and reason tables.
class TFxBancoBanestes : public TFxBancoIdentificado {
public:
    explicit TFxBancoBanestes(TFxBanco* AOwner);
    // CNAB 240: the file header carries the account alone (no agency, no agreement).
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

    // The ASBACE key: nosso número (8), account (11), modality ("4" without one), "021" and
    // the two ASBACE digits. A key of other than 23 digits is an error naming the field.
    QString CalcularCampoASBACE(const TFxTitulo& titulo);
    // The last key built by MontarCodigoBarras in groups of four.
    QString ASBACE() const;

    void ReiniciarContadores() override;
    void EhObrigatorioAgenciaDV() override;
    void EhObrigatorioContaDV() override;
    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;

    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    using TFxBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    QString TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) override;

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    void LerRetorno240(const QStringList& retorno) override;

private:
    // The account of the CNAB 400 header and detail: its digits from the second character and
    // the account digit (11 positions).
    QString Conta400() const;
    QString fASBACE;
    int fSequencialRegistro = 0;
    // Titles and their total by collection kind: simple, bound (unused), pledged, discounted.
    int fQuantidades[4] = {};
    Currency fTotais[4];
};

// Puts the Banestes layout in place for cobBanestes; the programs call it once at start-up.
void RegistrarLayoutBanestes();

}  // namespace banking
