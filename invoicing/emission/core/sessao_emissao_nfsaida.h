#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "invoicing/emission/core/fluxo_emissao_nfsaida.h"

namespace dfe::nfe {
class TFxNFe;
}

// The only piece of the emission that talks to the NF-e component: one document at a time, in
// the component's list, translated into the flow's records. Sends and re-sends go through the
// web services' batch sending, so the stored signed bytes leave as they are.
namespace invoicing {

using TPreencherNFSaida = std::function<void(const TIdentidadeNFSaida&)>;

class TSessaoEmissaoNFSaida : public ISessaoEmissaoNFSaida {
public:
    // `dono` owns the component (it goes with the session); `preencher` fills the component's
    // list with the stored note.
    TSessaoEmissaoNFSaida(dfe::nfe::TFxNFe& nfe, std::shared_ptr<void> dono,
                          TPreencherNFSaida preencher);

    QByteArray LocalizarXMLAutorizado(const TNotaEnvioNFSaida& dados, const QString& xml,
                                      const QString& documentoEmitente) override;
    void Preencher(const TNotaEnvioNFSaida& dados) override;
    TResultadoEnvioNFSaida AssinarEValidar() override;
    TDocumentoFiscalNFSaida DocumentoAtual() override;
    TRespostaTransmissaoNFSaida Enviar(const QString& lote) override;
    TConsultaFiscalNFSaida Consultar(const TNotaEnvioNFSaida& dados, const QString& xml) override;
    void ValidarIdentidadeEAssinatura(const TNotaEnvioNFSaida& dados, const QString& xml) override;
    int ConsultarXMLCarregado() override;
    TRespostaTransmissaoNFSaida Reenviar(const QString& xml, const QString& lote) override;

private:
    void CarregarXMLAssinado(const TNotaEnvioNFSaida& dados, const QString& xml);
    // A stored document issued in SVC-AN or SVC-RS is queried and re-sent where it went.
    void AjustarFormaEmissao();
    // The authorised document (nfeProc) into the archive folder before its authorisation is
    // recorded: <NF-e folder>/<issuer>/NFe/<yyyymm>/<key>-nfe.xml, the bytes the note stores.
    void ArquivarAutorizado(const TDocumentoFiscalNFSaida& documento);
    TRespostaTransmissaoNFSaida TransmitirLote(const QString& lote,
                                               const std::function<bool()>& transmitir);

    dfe::nfe::TFxNFe& FNFe;
    std::shared_ptr<void> FDono;
    TPreencherNFSaida FPreencher;
};

std::shared_ptr<ISessaoEmissaoNFSaida> CriarSessaoEmissaoNFSaida(dfe::nfe::TFxNFe& nfe,
                                                                 std::shared_ptr<void> dono,
                                                                 TPreencherNFSaida preencher);

// The cancellation protocol of a key from the component's last consultation: the first
// registered answer (135 or 155) to a cancellation event of that key, else the consultation's
// cancellation answer.
TCancelamentoConsultadoNFSaida LerCancelamentoConsultado(dfe::nfe::TFxNFe& nfe,
                                                         const QString& chave);

// Sends the cancellation event of the request's note; a failure comes back in Mensagem.
void TransmitirCancelamentoNFe(dfe::nfe::TFxNFe& nfe, const TSolicitacaoCancelamentoNFSaida& s,
                               const QString& documentoEmitente, const QDateTime& dataEvento,
                               std::int64_t lote, TRespostaCancelamentoNFSaida& resposta);

}  // namespace invoicing
