#pragma once

#include "banking/boleto/core/fx_banco_formato_bradesco400.h"

namespace banking {

// Layout of Bradesco slips exchanged through BANCOOB for cobBradescoSICOOB: slips under
// Bradesco's number (237), files under the correspondent number 756. The nosso número of 6
// digits goes behind the two-digit year of the document and a convênio of 3 digits, with a
// modulus-11 digit ("P" for remainder 1); CNAB 400 remittance (detail "1" and the message
// record "2") and return. A CNAB 240 remittance is refused: the layout has no CNAB 240 detail.
class TFxBancoBradescoSICOOB : public TFxBancoFormatoBradesco400 {
public:
    explicit TFxBancoBradescoSICOOB(TFxBanco* AOwner);

    // Year, convênio and nosso número, without the check digit (11 digits).
    QString NossoNumeroCompleto(const TFxTitulo& titulo) const;

    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;
    QString CodigoTipoPagador(const TFxTitulo& titulo) override;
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
    // CNAB 400: the header's agency (from 101) and account (from 106), the first detail's
    // CNPJ/CPF; no agreement apart from agency and account. CNAB 240, Bradesco's.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

protected:
    void LerDetalheRetorno400(LinhaRetorno& linha, TFxTitulo& titulo) override;

private:
    [[noreturn]] void Recusar240() const;
};

// Puts the layout in place for cobBradescoSICOOB; the programs call it once at start-up.
void RegistrarLayoutBradescoSICOOB();

}  // namespace banking
