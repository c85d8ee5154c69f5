#pragma once

#include "banking/boleto/core/fx_banco_identidade.h"

namespace banking {

// Layout of BICBANCO for cobBicBanco: slips under Bradesco's number (237) and remittance files
// under BICBANCO's own (320). The nosso número of 6 digits goes behind the wallet, characters
// 2-3 of the modality and the beneficiary code of 3 digits; CNAB 400 remittance (details "1"
// and "2") and the code tables the generic CNAB 400 return reader uses, which takes returns
// carrying 237 or 320. A CNAB 240 remittance is refused: the bank has no CNAB 240 detail.
class TFxBancoBic : public TFxBancoIdentificado {
public:
    explicit TFxBancoBic(TFxBanco* AOwner);

    // The check digit the remittance records carry (modality and nosso número, weights 2 to
    // 9): "1" for remainder 0 or 10, "0" for remainder 1.
    QString CalcularDigitoVerificadorArquivo(const TFxTitulo& titulo);

    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;
    QString CodigoTipoAvalista(const TFxTitulo& titulo) override;
    QString MontarInstrucoesProtesto400(const TFxTitulo& titulo) override;
    QString DefineEspecieDoc(const TFxTitulo& titulo) override;

    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, const QString& codMotivo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipoRemessa(int codOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) override;

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    // The company code, agency and account where the shared CNAB 400 reader takes them.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override {
        return BeneficiarioRetornoPadrao400(retorno);
    }

private:
    // Wallet, characters 2-3 of the modality and the beneficiary code: the part of the full
    // nosso número in front of the title's 6 digits.
    QString PrefixoNossoNumero(const TFxTitulo& titulo) const;
    // Remainder of the modulus-11 sum with weights 2 to `pesoMaximo`.
    int Resto11(const QString& texto, int pesoMaximo);
    [[noreturn]] void Recusar240() const;
};

// Puts the BICBANCO layout in place for cobBicBanco; the programs call it once at start-up.
void RegistrarLayoutBic();

}  // namespace banking
