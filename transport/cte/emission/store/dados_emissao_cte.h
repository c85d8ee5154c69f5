#pragma once

#include "transport/cte/emission/core/envio_cte.h"
#include "transport/cte/library/core/fx_cte.h"
#include "transport/cte/library/dacte/core/dacte_rl.h"
#include "transport/cte/tables/core/registros_cte.h"
#include "transport/cte/tables/store/gravacao_emissao_cte.h"

#include "dfe/empresa/core/parametros_empresa.h"
#include "platform/base/erro.h"
#include "platform/net/smtp_mailer.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace transport {

// The emission module of the CT-e: owns the CT-e component, its DACTE and its mail account,
// configures them from the company's fiscal configuration and fills the component's one
// document from the CT-e tables. Each caller keeps a module of its own.
class TdCTe {
public:
    // The program's database; the installation's key of the stored passwords when none is
    // given.
    explicit TdCTe(QByteArray chaveSenhas = {});
    ~TdCTe();
    TdCTe(const TdCTe&) = delete;
    TdCTe& operator=(const TdCTe&) = delete;

    cte::TFxCTe& FxCTe() { return *FxCTe_; }
    cte::TFxCTeDACTeRL& FxCTeDACTeRL1() { return *FxCTeDACTeRL1_; }
    platform::net::SmtpMailer& DIZeVaviCTe() { return DIZeVaviCTe_; }
    // Progress texts for the wait window; unset unless a caller sets it.
    std::function<void(const QString&)> AoProgresso;
    // The moment of the certificate-validity check (now unless a caller sets it).
    std::function<QDateTime()> Agora;
    // The program folder (its SCHEMAS) and the documents root; empty: the program's own.
    QString PastaPrograma, PastaDocumentos;
    // The validation window of a schema-invalid CT-e (its short and complete texts); unset:
    // the texts are only logged.
    std::function<void(const QString& curto, const QString& completo)> AoErroValidacao;

    // Configures the component, its DACTE and the folders for the model from the company row,
    // the fiscal configuration and config.ini, then checks the certificate's validity (also
    // without a configuration row; its errors propagate).
    void Configurar(cte::TModeloCTe AModeloCTe);
    // The mail account of the fiscal configuration (implicit TLS on "S", STARTTLS otherwise).
    void ConfigurarEmail();
    // The DACTE alone, for a preview: no certificate, folder or web-service setting.
    void ConfigurarPreviaDACTe(cte::TModeloCTe Modelo);

    // Replaces the component's document list with the CT-e of the number and series, filled
    // from the database; its emission form becomes the component's.
    void Criar(int aNumero, int aSerie);

    // The send's first step (EnviarCTe): own debits of 2026, fill, refund figures, signature
    // and schema. A schema-invalid CT-e goes to AoErroValidacao and gives none.
    std::optional<TDocumentoAssinadoCTe> PrepararEnvio(int aCte, int aSerie,
                                                       cte::TModeloCTe AModeloCTe);
    // Sends the loaded document; only 100 is an authorisation (its protocol and processed XML).
    TResultadoTransmissaoCTe TransmitirCTe(const QString& Chave, cte::TModeloCTe Modelo);
    // The stored signed XML sent again under the row's lock, only when the authority does not
    // know the key (217, no event).
    void Reenviar(int Numero, int Serie, const QString& Chave, const QString& XML,
                  cte::TModeloCTe Modelo);
    // Drops the key of a CT-e whose send the authority refused and does not know, so that it
    // is corrected and sent under a new key; nothing is sent.
    void DescartarChave(int Numero, int Serie, const QString& Chave, const QString& XML,
                        cte::TModeloCTe Modelo);
    // Record what the status query just run on this module found.
    void RecuperarAutorizacao(int Numero, int Serie, const QString& Chave);
    void RecuperarCancelamento(int Numero, int Serie, const QString& Chave,
                               const QString& XMLDocumento);
    // An authorised file of this CT-e, recorded with its bytes once the authority confirms it.
    void ImportarArquivoAutorizado(int Numero, int Serie, cte::TModeloCTe Modelo,
                                   const QString& Caminho);

    // A refusal read from the authority's answer recorded on the open row (a failure only
    // logged).
    void RegistrarRecusa(int Numero, int Serie, const TRetornoEmissaoCTe& Retorno);

    // The writers of the CT-e tables.
    void GravarChave(int aCte, int aSerie, const QString& aChave, const QString& aXML);
    void GravarEnvio(int aCte, int aSerie, const QString& aChave, const QString& aProto,
                     const QString& aXML, const QDateTime& aDTHRReceb, int aStatus,
                     const QString& aStatusX);
    void GravarStatus(int aCte, int aSerie, const QString& aProto, const QDateTime& aDTHRReceb,
                      int aStatus, const QString& aStatusX);
    qint64 GravarEvento(int aCte, int aSerie, const QString& ATipo, const QString& ADescricao,
                        int ASequencia, const QDateTime& ADtHrEvento, const QString& ALote,
                        const QDateTime& ADtHrProtocolo, const QString& ANumeroProtocolo,
                        int aStatus, const QString& AMotivo, const QString& AObservacao,
                        const QString& aXML, const QVector<TItemEventoCTe>& Itens);
    TDadosCartaCorrecaoCTe GetUltimaCCe(int ANumeroCTe, int ASerie);
    int GetIbgeCIDADE(const QString& aCidade, const QString& aUF);
    int GetLoteEvento(const QString& aCNPJ);

    // The component's handlers: the status as a progress text (with the environment), a
    // failed transmission into the error log (the secure-channel failure 12175 raises the TLS
    // message), and the component's log lines into the application log.
    void FxCTeStatusChange();
    void FxCTeTransmitError(int HttpError, int InternalError, const QString& URL,
                            const QString& DadosEnviados, const QString& SoapAction, bool& Retentar,
                            bool& Tratado);
    void FxCTeGerarLog(const QString& ALogLine, bool& Tratado);

private:
    // Margins, system text, site and e-mail of the DACTE from the company row.
    void ConfigurarDACTe(const dfe::TParametrosNFeFx& p);
    dfe::TParametrosNFeFx LerParametros();
    void VerificarValidadeCertificado();
    // Reenviar's steps 1 to 3: the stored XML loaded as the module's one document.
    cte::Conhecimento& CarregarAssinado(const QString& Chave, const QString& XML,
                                        cte::TModeloCTe Modelo);

    QByteArray chaveSenhas_;
    dfe::TParametrosNFeFx parametros_;
    platform::net::SmtpMailer DIZeVaviCTe_;
    std::unique_ptr<cte::TFxCTeDACTeRL> FxCTeDACTeRL1_;
    std::unique_ptr<cte::TFxCTe> FxCTe_;
};

// Empties the list and loads the XML into it; false when the XML cannot be read.
bool CarregarXMLCTe(cte::TConhecimentos& Lista, const QString& XML);

}  // namespace transport
