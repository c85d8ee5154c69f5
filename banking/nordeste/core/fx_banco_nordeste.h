#pragma once

#include "banking/boleto/core/fx_banco_identidade.h"

namespace banking {

// Layout of Banco do Nordeste (bank 004) for cobBancoDoNordeste: nosso número of 7 digits with
// its modulus-11 digit (weights 2 to 8), barcode, CNAB 400 remittance and return (with the
// bank's rejection columns 280-356), and the occurrence and reason tables. A CNAB 240
// remittance is refused: the bank's 240 records are not part of this layout.
class TFxBancoNordeste : public TFxBancoIdentificado {
public:
    explicit TFxBancoNordeste(TFxBanco* AOwner);

    // The operation type of a wallet: "01"/"04" "21", "02"/"05" "41", "06" "31", "I" "51";
    // any other wallet as it is.
    static QString CarteiraToTipoOperacao(const QString& carteira);
    // The text of the rejection flagged at a column of a return detail (280 to 356: reasons
    // 01 to 77); empty outside those columns.
    static QString MotivoRejeicaoColuna(int coluna);

    void EhObrigatorioAgenciaDV() override;
    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;
    QString MontarCampoCarteira(const TFxTitulo& titulo) override;

    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    using TFxBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipoRemessa(int codOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) override;

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    // The header's agency (27-30) and account (33-39), the first detail's CNPJ/CPF (a CPF at
    // 7-17 when 2-3 read 11); no agreement apart from agency and account.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

private:
    [[noreturn]] void Recusar240() const;
};

// Puts the Banco do Nordeste layout in place for cobBancoDoNordeste; the programs call it once
// at start-up.
void RegistrarLayoutNordeste();

}  // namespace banking
