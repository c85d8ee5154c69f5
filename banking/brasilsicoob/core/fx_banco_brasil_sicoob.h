#pragma once

#include "banking/boleto/core/fx_banco_segmentos240.h"

namespace banking {

// Banco do Brasil titles registered through a Sicoob cooperative (cobBancoDoBrasilSICOOB):
// slips under 001 with the 17-digit nosso número of convênio and number (digit by modulus 11,
// weights 9 to 2), files under the correspondent 756: the CNAB 240 remittance of the
// cooperative's own shape (one header, segments P and Q, one trailer) and its return. A CNAB
// 400 remittance is refused.
class TFxBancoBrasilSicoob : public TFxBancoSegmentos240 {
public:
    explicit TFxBancoBrasilSicoob(TFxBanco* AOwner);
    // CNAB 240: the file header of the BB correspondent carries no agreement, agency or
    // account of the beneficiary.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

    void ReiniciarContadores() override;

    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;
    QString DefineEspecieDoc(const TFxTitulo& titulo) override;
    QString CodigoTipoPagador(const TFxTitulo& titulo) override;
    QString CodigoTipoAvalista(const TFxTitulo& titulo) override;
    QString CodigoMoraJurosRemessa(const TFxTitulo& titulo) override;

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
    void LerRetorno240(const QStringList& retorno) override;

protected:
    void LerSegmentoT240(LinhaRetorno& linha, TFxTitulo& titulo,
                         const SegmentosRetorno240& segmentos) override;

private:
    [[noreturn]] void Recusar400() const;

    int fRegistros = 0;
    int fTitulos = 0;
    Currency fValorTotal;
};

// Puts the layout in place for cobBancoDoBrasilSICOOB; the programs call it once at start-up.
void RegistrarLayoutBrasilSicoob();

}  // namespace banking
