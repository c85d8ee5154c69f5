#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "dfe/dfe/core/fx_dfe.h"
#include "dfe/nfe/conversions/core/conversao_nfe.h"
#include "dfe/nfe/conversions/core/servicos_nfe.h"
#include "dfe/nfe/core/configuracoes_nfe.h"
#include "dfe/nfe/core/danfe_report.h"
#include "dfe/nfe/core/nfe_webservice.h"
#include "dfe/nfe/core/notas_fiscais.h"
#include "dfe/nfe/events/core/env_evento.h"
#include "dfe/webservice/core/dfe_comum.h"

// The NF-e / NFC-e component: the one object through which the suite signs, validates, loads,
// saves, prints and mails NF-e documents. It owns its settings, its document list and its
// voiding request, and links (without owning them) one DANFE print component and one mail
// component. It also holds the NF-e family's computations others call: the status-code tests,
// schema identification and naming, the service lookups, the NFC-e QR-code text and
// consultation address, and the 36-digit contingency key.

namespace dfe::nfe {

// Holds the correction-letter events the caller fills before sending them.
class TCartaCorrecao {
public:
    TEventoNFe CCe;
};

class TFxNFe : public TFxDFe {
public:
    TFxNFe();
    ~TFxNFe() override;

    TConfiguracoesNFe& Configuracoes() {
        return static_cast<TConfiguracoesNFe&>(TFxDFe::Configuracoes());
    }

    TFxDFeDANFeReport* DANFE() const { return danfe_; }
    // Links a DANFE (null unlinks); the old one loses its back-link.
    void SetDANFE(TFxDFeDANFeReport* value);
    // Called by a DANFE that goes away.
    void Notification(TFxDFeDANFeReport* removido);

    TNotasFiscais& NotasFiscais() { return *notasFiscais_; }
    TinutDFe& InutNFe() { return *inutNFe_; }
    TCartaCorrecao& CartaCorrecao() { return *cartaCorrecao_; }
    TEventoNFe& EventoNFe() { return *eventoNFe_; }
    TWebServices& WebServices() { return *webServices_; }

    // Sends the list as one batch: every note is signed and validated first; false never
    // (failures are reported).
    bool Enviar(const QString& aLote, bool imprimir = false, bool sincrono = false,
                bool zipado = false);
    bool Enviar(std::int64_t aLote, bool imprimir = false, bool sincrono = false,
                bool zipado = false) {
        return Enviar(QString::number(aLote), imprimir, sincrono, zipado);
    }
    // The protocol query of a key (the list is emptied first) or of every loaded note.
    bool Consultar(const QString& aChave = QString(), bool aExtrairEventos = false);
    // One cancellation event per loaded note, its protocol from a query.
    bool Cancelamento(const QString& aJustificativa, std::int64_t aLote = 0);
    // Voids a range of numbers of the configured model.
    bool Inutilizar(const QString& aCNPJ, const QString& aJustificativa, int aAno, int aSerie,
                    int aNumInicial, int aNumFinal) {
        WebServices().Inutiliza(aCNPJ, aJustificativa, aAno,
                                Configuracoes().Geral().ModeloDFCodigo(), aSerie, aNumInicial,
                                aNumFinal);
        return true;
    }
    // The correction letters of CartaCorrecao as the event batch, then sent.
    bool EnviarCartaCorrecao(std::int64_t idLote);
    // Completes the event batch (sequence, environment, author, key from the loaded notes)
    // and sends it.
    bool EnviarEvento(std::int64_t idLote);

    // Lists, issues or revokes the NFC-e security codes; the answer's codes stay in
    // WebServices().AdministrarCSCNFCe().retAdmCSCNFCe().
    bool AdministrarCSC(const QString& aRaizCNPJ, TIndOperacao aIndOP, int aIdCSC = 0,
                        const QString& aCodigoCSC = QString());
    // The documents addressed to a CNPJ or CPF: after a last NSU, of one NSU or of one key.
    bool DistribuicaoDFe(int acUFAutor, const QString& aCNPJCPF, const QString& aultNSU,
                         const QString& aNSU, const QString& achNFe = QString());
    bool DistribuicaoDFePorUltNSU(int acUFAutor, const QString& aCNPJCPF, const QString& aultNSU) {
        return DistribuicaoDFe(acUFAutor, aCNPJCPF, aultNSU, QString());
    }
    bool DistribuicaoDFePorNSU(int acUFAutor, const QString& aCNPJCPF, const QString& aNSU) {
        return DistribuicaoDFe(acUFAutor, aCNPJCPF, QString(), aNSU);
    }
    bool DistribuicaoDFePorChaveNFe(int acUFAutor, const QString& aCNPJCPF, const QString& achNFe) {
        return DistribuicaoDFe(acUFAutor, aCNPJCPF, QString(), QString(), achNFe);
    }
    // The NFC-e key list of a period or the download of one NFC-e.
    bool ObterDFe(TFxObterTipo aTipo, const QString& aChNFCe, TDateTime aDataHoraInicial,
                  TDateTime aDataHoraFinal);
    bool ObterListaChaves(TDateTime aDataHoraInicial, TDateTime aDataHoraFinal) {
        return ObterDFe(TFxObterTipo::aotListaChaves, QString(), aDataHoraInicial, aDataHoraFinal);
    }
    bool ObterDownloadXml(const QString& aChNFCe) {
        return ObterDFe(TFxObterTipo::aotDownloadXml, aChNFCe, 0, 0);
    }

    // The wait between receipt queries (milliseconds); false cancels the polling. A sleep by
    // default; callers bind a cancellable wait window.
    std::function<bool(unsigned)> AguardarConsultaRecibo;

    TStatusFxNFe Status() const { return status_; }
    void SetStatus(TStatusFxNFe value);
    std::function<void(TFxNFe&)> OnStatusChange;

    QString GetNomeModeloDFe() const override;
    QString GetNameSpaceURI() const override;
    QString ObterSchemaDoServico(const QString& nomeServico) const override;
    // The newer official package (NFe-PL010b) first, then the schema folder; includes stay in
    // each file's own folder.
    void LocalizarSchema(const QString& nomeBase, double& versao, QString& arquivo) override;
    // Both folders, the newer first, each with a trailing delimiter (only those that exist).
    QStringList PastasSchemas();

    static bool CstatConfirmada(int cStat);
    static bool CstatProcessado(int cStat);
    static bool CstatCancelada(int cStat);

    static bool EhAutorizacao(TVersaoDF aVersao, TModeloDF aModelo, int aUFCodigo);
    static TSchemaNFe IdentificaSchema(const QString& xml);
    QString GerarNomeArqSchema(TLayOut aLayOut, double versaoServico);
    QString GerarNomeArqSchemaEvento(TSchemaNFe aSchemaEventoNFe, double versaoServico);

    QString LerVersaoDeParams(TLayOut layOutServico);
    void LerServicoDeParams(TLayOut layOutServico, double& versao, QString& url, QString& servico,
                            QString& soapAction);
    static TVersaoQrCode AjustarVersaoQRCode(TVersaoQrCode aVersaoQRCode, TVersaoDF aVersaoXML);

    QString GetURLConsultaNFCe(int cUF, TFxTipoAmbiente tipoAmbiente, double versao);
    QString GetURLQRCode(const TNFe& nfe);
    QString GetURLQRCode(int cUF, TFxTipoAmbiente tipoAmbiente, const QString& aChaveNFe,
                         const QString& destinatario, TDateTime dataHoraEmissao,
                         Currency valorTotalNF, Currency valorTotalICMS, const QString& digestValue,
                         double versao);
    QString GerarChaveContingencia(const TNFe& nfe);
    // 11 minus the remainder of the weighted sum (0 for remainders 0 and 1); ok tells whether
    // the text had 35 characters.
    static int DigitoChaveContingencia(const QString& chave35, bool& ok);

    void ImprimirEvento();
    void ImprimirEventoPDF();
    void ImprimirInutilizacao();
    void ImprimirInutilizacaoPDF();

    // The status is stNFeEmail while the mail goes, stIdle afterwards, also on failure.
    void EnviarEmail(const QString& sPara, const QString& sAssunto,
                     const QStringList& sMensagem = {}, const QStringList& sCC = {},
                     const QStringList& anexos = {}, const QByteArray* streamNFe = nullptr,
                     const QString& nomeArq = QString(), const QStringList& sReplyTo = {},
                     const QStringList& sBCC = {}) override;

    // The event batch's request (generated when still empty) as UTF-8 bytes into the emptied
    // stream.
    bool GravarStream(QIODevice& stream);
    // Mails the event batch's request with the events' PDF (a DANFE must be linked).
    void EnviarEmailEvento(const QString& sPara, const QString& sAssunto,
                           const QStringList& sMensagem = {}, const QStringList& sCC = {},
                           const QStringList& anexos = {}, const QStringList& sReplyTo = {});

    // Refuses a certificate of another company or person than the issuer (a CNPJ by its root,
    // a CPF by all 11 digits), and a certificate of the other kind.
    void ConferirCertificadoEmitente(const QString& cnpjCpfEmitente);

private:
    void ExigirDANFE() const;
    QString MontarQRCodeV1(const TNFe& nfe, const QString& url, const QString& chave);
    QString MontarQRCodeV2(const TNFe& nfe, const QString& url, const QString& chave,
                           const QString& digitoVersao = QStringLiteral("2"));
    QString MontarQRCodeV3(const TNFe& nfe, const QString& chave);
    void ExigirCSC() const;

    TFxDFeDANFeReport* danfe_ = nullptr;
    std::unique_ptr<TNotasFiscais> notasFiscais_;
    std::unique_ptr<TCartaCorrecao> cartaCorrecao_;
    std::unique_ptr<TEventoNFe> eventoNFe_;
    std::unique_ptr<TinutDFe> inutNFe_;
    std::unique_ptr<TWebServices> webServices_;
    TStatusFxNFe status_ = TStatusFxNFe::stIdle;
};

}  // namespace dfe::nfe
