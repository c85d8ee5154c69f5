#pragma once

#include <optional>

#include "banking/boleto/core/fx_banco_class.h"

namespace banking {

// Layout of Sicredi (bank 748): the nosso número of year, generation byte, 5-digit sequence
// and a modulus-11 digit; CNAB 400 and CNAB 240 remittances and returns; the code tables of
// both formats. The posto (service post) is held in the beneficiary's AgenciaDigito.
class TFxBancoSicredi : public TFxBancoClass {
public:
    explicit TFxBancoSicredi(TFxBanco* AOwner);
    // CNAB 240: the beneficiary code at 33-37 and the agency at 54-57 of the file header;
    // CNAB 400: the beneficiary code at 27-31 and the CNPJ/CPF at 32-45 of the header.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

    QString GetLocalPagamento() override;
    bool CodigoGeracaoAceito(const QString& codigo) const override;
    QString DefineDataDesconto(const TFxTitulo& titulo, const QString& formato) override;
    QString DefineNossoNumeroRetorno(const QString& linha) override;
    int DefinePosicaoNossoNumeroRetorno() override;
    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString TipoDescontoToString(TFxTipoDesconto valor) override;
    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    using TFxBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, const QString& codMotivo) override;
    QString CompOcorrenciaOutrosDadosToDescricao(TFxComplementoOcorrenciaOutrosDados c) override;
    QString CompOcorrenciaOutrosDadosToCodigo(TFxComplementoOcorrenciaOutrosDados c) override;
    TFxTipoOcorrencia CodOcorrenciaToTipoRemessa(int codOcorrencia) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    void LerRetorno240(const QStringList& retorno) override;
    QString CalcularNomeArquivoRemessa() override;
    // The year, generation byte and sequence: a remitted title holds the sequence alone (its
    // prefix comes from the issue date), a return carries all of it (8 digits, or 9 with the
    // check digit in a complete reading).
    QString ChaveNossoNumero(const TFxTitulo& titulo) override;

    // Interest kind letter of a CNAB 400 detail ("A", "B" or "C").
    QString DefinirCodigoMora400(const TFxTitulo& titulo) const;
    // Interest code of a CNAB 240 segment P.
    QString DefinirCodigoMora240(const TFxTitulo& titulo) const;
    double CalcularJurosDia(const TFxTitulo& titulo) const;
    double CalcularValorMulta(const TFxTitulo& titulo) const;
    double CalcularPercentualMulta(const TFxTitulo& titulo) const;

private:
    QString ObterPosto() const;
    QString DefineTipoMulta(const TFxTitulo& titulo) const;
    // Year and generation byte in front of the sequence ("yy" + byte, or the three characters
    // of a bank-issued generation code).
    QString PrefixoNossoNumero(const TFxTitulo& titulo) const;
    // The code of a kind in the active format; none when the tables lack the kind.
    std::optional<int> CodigoDoTipo(TFxTipoOcorrencia tipo) const;
};

// Puts the Sicredi layout in place for cobSicred; the programs call it once at start-up.
void RegistrarLayoutSicredi();

}  // namespace banking
