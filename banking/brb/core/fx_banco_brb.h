#pragma once

#include "banking/boleto/core/fx_banco_class.h"

namespace banking {

// Layout of BRB (bank 070) for cobBRB: the 25-digit ASBACE key of branch, account,
// modality, nosso número and bank with its two check digits, barcode, the "DCB" remittance
// (a 39-character header and 400-character details, no trailer) and the return reader. A CNAB
// 240 remittance is refused: the bank's 240 records are not part of this layout.
class TFxBancoBRB : public TFxBancoClass {
public:
    explicit TFxBancoBRB(TFxBanco* AOwner);

    // The 25-digit key. A blank modality, a nosso número or an account that is not a number,
    // and a nosso número above the key's 6 digits are errors naming the field.
    QString MontarChaveASBACE(const TFxTitulo& titulo);
    // The two check digits of the first 23 characters of the key.
    static QString CalculaDigitosChaveASBACE(const QString& ChaveASBACESemDigito);

    int TamanhoEsperadoRegistro(QStringView registro) const override;
    void EhObrigatorioAgenciaDV() override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;

    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    // The return names no agency, account or agreement of the beneficiary; the first detail's
    // CNPJ/CPF is compared only when the detail gives one.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

    // The two instructions of a detail with their day counts, as the detail writes them.
    struct Instrucoes {
        QString codigo1 = QStringLiteral("00");
        QString dias1 = QStringLiteral("00");
        QString codigo2 = QStringLiteral("00");
        QString dias2 = QStringLiteral("00");
    };
    static Instrucoes InstrucoesDoTitulo(const TFxTitulo& titulo);

private:
    [[noreturn]] void Recusar240() const;
};

// Puts the BRB layout in place for cobBRB; the programs call it once at start-up.
void RegistrarLayoutBRB();

}  // namespace banking
