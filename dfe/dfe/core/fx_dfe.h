#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "dfe/config/core/configuracoes.h"
#include "dfe/security/core/dfe_ssl.h"

class QIODevice;

namespace platform::net {
class SmtpMailer;
}

namespace dfe {

class TParamsServicos;

// Receives every log line; setting tratado marks an error as handled.
using TFxGravarLog = std::function<void(const QString& logLine, bool& tratado)>;

// Base component of every fiscal document family: owns the configuration and the security
// facade and keeps the log and exception conventions of the fiscal core.
class TFxDFe : public TDonoConfiguracoes {
public:
    using FabricaConfiguracoes = std::function<std::unique_ptr<TConfiguracoes>(TFxDFe*)>;
    // A family passes its own configuration factory.
    explicit TFxDFe(const FabricaConfiguracoes& fabrica = {});
    ~TFxDFe() override;
    TFxDFe(const TFxDFe&) = delete;
    TFxDFe& operator=(const TFxDFe&) = delete;

    TConfiguracoes& Configuracoes() { return *configuracoes_; }
    TDFeSSL& SSL() override { return *ssl_; }
    TFxGravarLog OnGerarLog;
    QString VersionSeparator() const { return QStringLiteral("_v"); }

    QString GetNomeModeloDFe() const override { return QString(); }
    virtual QString GetNameSpaceURI() const { return QString(); }

    // tratado := false; a non-empty message goes to OnGerarLog when assigned.
    void FazerLog(const QString& msg, bool& tratado);
    // "ERRO: " + text to the log; raises EFxDFeException unless the handler marked it.
    void GerarException(const QString& msg, const std::exception* e = nullptr);

    // The web-service settings' time-zone mode into the process-wide settings the document
    // writers read.
    void AplicarTimeZone();

    // The issuer's CPF or CNPJ against the signing certificate's, before a document is signed:
    // a CPF must be the certificate's, a CNPJ needs a company certificate and goes on to the
    // certificate's own root check. The text that says how they differ, empty when they agree
    // this far; the root check raises its own error.
    QString DivergenciaCertificadoEmitente(const QString& cnpjCpfEmitente);

    // Copies the configuration's facade settings into the facade (done at construction;
    // families call it again after replacing the namespace).
    void CopiarConfiguracoesParaSSL();

    // ---- service addresses ----
    // Loads the service INI (the file IniServicos when it exists, else the family's resource).
    virtual void LerParamsIni(bool apenasSeNaoLido = true);
    // Address, service namespace and SOAP action of a service for a state and environment,
    // following "Usar" redirections; the version settles on the one found.
    void LerServicoDeParams(const QString& modeloDFe, const QString& uf, TFxTipoAmbiente ambiente,
                            const QString& nomeServico, double& versao, QString& url,
                            QString& servico, QString& soapAction);
    void LerServicoDeParams(const QString& modeloDFe, const QString& uf, TFxTipoAmbiente ambiente,
                            const QString& nomeServico, double& versao, QString& url);
    // One versioned key of one section: the asked version, else the greatest one below it.
    void LerServicoChaveDeParams(const QString& nomeSessao, const QString& nomeServico,
                                 double& versao, QString& url);
    void LerDeParams(const QString& nomeSessao, const QString& nomeServico, double& versao,
                     QString& servico);
    virtual double LerVersaoDeParams(const QString& modeloDFe, const QString& uf,
                                     TFxTipoAmbiente ambiente, const QString& nomeServico,
                                     double versaoBase);
    virtual QString LerURLDeParams(const QString& modeloDFe, const QString& uf,
                                   TFxTipoAmbiente ambiente, const QString& nomeServico,
                                   double versaoBase);

    // ---- schemas ----
    virtual QString ObterSchemaDoServico(const QString& nomeServico) const;
    virtual QString ObterVersaoDoSchema(const QString& nomeArquivo) const;
    virtual QString FormatarVersaoSchema(double versao) const;
    virtual double StrToVersaoSchema(const QString& texto) const;
    // The schema file of a base name: the exact version, else the greatest one below it.
    virtual void LocalizarSchema(const QString& nomeBase, double& versao, QString& arquivo);

    // ---- files and mail ----
    // Saves an XML file as UTF-8 with its declaration; false when a handled error stopped it.
    bool Gravar(const QString& nomeArquivo, const QString& conteudoXML,
                const QString& aPath = QString(), bool conteudoEhUTF8 = true);
    // Linked, not owned.
    platform::net::SmtpMailer* MAIL = nullptr;
    virtual void EnviarEmail(const QString& sPara, const QString& sAssunto,
                             const QStringList& sMensagem = {}, const QStringList& sCC = {},
                             const QStringList& anexos = {}, const QByteArray* streamNFe = nullptr,
                             const QString& nomeArq = QString(), const QStringList& sReplyTo = {},
                             const QStringList& sBCC = {});
    // Mails the XML that gravar writes, with the file that imprimirPDF prints (empty: none)
    // beside the attachments, through EnviarEmail; the XML's name is taken after both (writing
    // may give the document its Id). Unless manterPDF the PDF is removed afterwards, also on
    // failure.
    void EnviarEmailXml(const std::function<void(QIODevice&)>& gravar,
                        const std::function<QString()>& nomeXml,
                        const std::function<QString()>& imprimirPDF, bool manterPDF,
                        const QString& sPara, const QString& sAssunto, const QStringList& sMensagem,
                        const QStringList& sCC, const QStringList& anexos,
                        const QStringList& sReplyTo, const QStringList& sBCC);

    // Runs a request; a failure goes to GerarException with the request's message.
    template <class Servico>
    bool ExecutarServico(Servico& servico) {
        const bool ok = servico.Executar();
        if (!ok)
            GerarException(servico.Msg());
        return ok;
    }
    // The version of a service of the configured state and environment as sent ("4.00"), from
    // the family's layout version.
    QString LerVersaoServico(const QString& nomeServico, double versaoLayout);

protected:
    // A family whose configuration can be written replaces it here (the old one is freed and
    // the facade takes the new settings).
    void SubstituirConfiguracoes(std::unique_ptr<TConfiguracoes> nova);

private:
    std::unique_ptr<TDFeSSL> ssl_;
    std::unique_ptr<TConfiguracoes> configuracoes_;
    std::unique_ptr<TParamsServicos> params_;
    bool paramsLidos_ = false;
    QStringList schemas_;
    QString pastaSchemasVista_;
};

// Makes a stream ready to take a document from its start: a buffer emptied, any other stream
// that can seek moved to its start.
void RecomecarStream(QIODevice& stream);

}  // namespace dfe

namespace dfe::util {
// The clock time of the component's time-zone setting (system, the state's rules or a manual
// offset), without a zone attached, as the documents write it.
QDateTime ObterAgoraTimeZone(TFxDFe& componente);
}  // namespace dfe::util
