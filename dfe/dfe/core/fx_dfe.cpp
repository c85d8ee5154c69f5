/*
 * Serves as the common core of the fiscal document components: it resolves web-service addresses
 * and schema files, writes XML to disk and mails it. Configuration values are copied into the
 * security facade, so the facade sees a later change only after another copy. An address lookup
 * loads the service INI once, follows redirections between its sections and then lets a matching
 * schema settle the version. Save errors and a missing mail component pass through the log
 * handler, which may mark them handled; the call then returns normally instead of throwing.
 */
#include "dfe/dfe/core/fx_dfe.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <optional>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/base/core/validador_documento.h"
#include "dfe/http/core/dfe_http_curl.h"
#include "platform/base/mem_ini_file.h"
#include "platform/fxutil/fuso_horario.h"
#include "platform/net/smtp_mailer.h"

namespace dfe {

// The service INI in memory, read with the INI file's rules (names without case, the first
// section or key of a name winning).
class TParamsServicos : public platform::base::TMemIniFile {
public:
    // A missing key and a key with an empty value both come back as an empty string, so callers
    // cannot tell them apart.
    QString Ler(const QString& sessao, const QString& chave) const {
        return ReadString(sessao, chave, QString());
    }
};

TFxDFe::TFxDFe(const FabricaConfiguracoes& fabrica)
    : ssl_(std::make_unique<TDFeSSL>()), params_(std::make_unique<TParamsServicos>()) {
    // Every transport the configuration offers is served by the libcurl back-end.
    ssl_->DefinirFabricaHttp(&CriarHttpCurl);
    // The factory receives this object while configuracoes_ is still null and the derived part is
    // not yet built, so it may keep the pointer but must not call Configuracoes() through it.
    configuracoes_ = fabrica ? fabrica(this) : std::make_unique<TConfiguracoes>(this);
    CopiarConfiguracoesParaSSL();
}

// The facade goes first, then the configuration and the service INI.
TFxDFe::~TFxDFe() {
    // Implicit destruction would run in reverse order of declaration, params_ first and ssl_ last,
    // so the resets are written out to get the opposite order.
    ssl_.reset();
    configuracoes_.reset();
    params_.reset();
}

// References obtained earlier from Configuracoes() dangle once the old object is freed here. A
// null argument leaves the current configuration in place.
void TFxDFe::SubstituirConfiguracoes(std::unique_ptr<TConfiguracoes> nova) {
    if (!nova)
        return;
    // Two unique_ptrs hold the same object in this case. Releasing the argument keeps its
    // destructor from freeing the configuration that is still in use.
    if (nova.get() == configuracoes_.get()) {
        (void)nova.release();  // already ours
        return;
    }
    configuracoes_ = std::move(nova);
    CopiarConfiguracoesParaSSL();
}

void TFxDFe::CopiarConfiguracoesParaSSL() {
    const TConfiguracoes& c = *configuracoes_;
    ssl_->SetURLPFX(c.Certificados().URLPFX());
    ssl_->SetArquivoPFX(c.Certificados().ArquivoPFX());
    ssl_->SetDadosPFX(c.Certificados().DadosPFX());
    // GetNameSpaceURI is virtual, but during the base constructor the call resolves to this
    // class's version and yields an empty string. A derived class therefore has to copy again once
    // it is constructed.
    ssl_->NameSpaceURI = GetNameSpaceURI();
    ssl_->PastaCertificados = c.Certificados().PastaCertificados();
    ssl_->ModuloPKCS11 = c.Certificados().ModuloPKCS11();
    ssl_->Confianca().SetPastaAdicional(c.Certificados().PastaConfianca());
    ssl_->SetNumeroSerie(c.Certificados().NumeroSerie());
    ssl_->SetSenha(c.Certificados().Senha());
    ssl_->ProxyHost = c.WebServices().ProxyHost();
    ssl_->ProxyPass = c.WebServices().ProxyPass();
    ssl_->ProxyPort = c.WebServices().ProxyPort();
    ssl_->ProxyUser = c.WebServices().ProxyUser();
    ssl_->TimeOut = c.WebServices().TimeOut();
    ssl_->TimeOutPorThread = c.WebServices().TimeOutPorThread();
    ssl_->SSLType = c.WebServices().SSLType();
    ssl_->SetArquivoCA(c.WebServices().ArquivoCA());
    ssl_->SetSSLCryptLib(c.Geral().SSLCryptLib());
    ssl_->SetSSLHttpLib(c.Geral().SSLHttpLib());
    ssl_->SetSSLXmlSignLib(c.Geral().SSLXmlSignLib());
}

QString TFxDFe::DivergenciaCertificadoEmitente(const QString& cnpjCpfEmitente) {
    // Both sides are normalised first because the kind of document is judged by length alone: 11
    // characters for a CPF, 14 for a CNPJ.
    const QString doc = SomenteAlfanumericos(cnpjCpfEmitente);
    const QString cert = SomenteAlfanumericos(SSL().CertCNPJ());
    if (doc.size() == 11)
        return cert == doc
                   ? QString()
                   : QStringLiteral("O CPF do Documento é diferente do CPF do Certificado Digital");
    if (doc.size() == 14 && cert.size() == 11)
        return QStringLiteral("O CNPJ do Documento é diferente do CNPJ do Certificado Digital");
    // Reached by a 14-character document whose certificate number does not have 11 characters, and
    // also by a document of any other length, including an empty one. Disagreement is then
    // reported by this call and not through the returned text.
    SSL().ValidarCNPJCertificado(doc);
    return QString();
}

void TFxDFe::AplicarTimeZone() {
    const TWebServicesConf& ws = configuracoes_->WebServices();
    platform::fxutil::TimeZoneConf conf;
    // The offset text is passed on only in manual mode; in the other modes conf keeps its default
    // text, even if the configuration has one stored.
    switch (ws.TimeZoneModo) {
        case TTimeZoneModoDeteccao::tzSistema:
            conf.setModo(platform::fxutil::TimeZoneConf::Modo::tzSistema);
            break;
        case TTimeZoneModoDeteccao::tzPCN:
            conf.setModo(platform::fxutil::TimeZoneConf::Modo::tzPCN);
            break;
        case TTimeZoneModoDeteccao::tzManual:
            conf.setModo(platform::fxutil::TimeZoneConf::Modo::tzManual);
            conf.setTimeZoneStr(ws.TimeZoneStr);
            break;
    }
    platform::fxutil::TimeZoneConf::DefinirGlobal(conf);
}

void TFxDFe::FazerLog(const QString& msg, bool& tratado) {
    // Clearing the flag first means that a stale true from the caller cannot pass for a handled
    // error. Without a handler it stays false, so GerarException throws.
    tratado = false;
    if (!msg.isEmpty() && OnGerarLog)
        OnGerarLog(msg, tratado);
}

// Returns normally when the handler marks the error as handled, so code after a call must not
// assume that it was left by an exception.
void TFxDFe::GerarException(const QString& msg, const std::exception* e) {
    QString texto = msg;
    if (e) {
        // The library's own exceptions carry a Unicode message; what() of any other exception is
        // decoded with the local 8-bit encoding. With msg "Erro ao salvar." and an exception text
        // "x", the result is the two joined by a line break.
        const auto* fx = dynamic_cast<const EFxException*>(e);
        const QString emsg = fx ? fx->Mensagem() : QString::fromLocal8Bit(e->what());
        texto = msg.isEmpty() ? emsg : msg + QStringLiteral("\r\n") + emsg;
    }
    bool tratado = false;
    FazerLog(QStringLiteral("ERRO: ") + texto, tratado);
    if (!tratado)
        throw EFxDFeException(texto);
}

// ---- service addresses ----

void TFxDFe::LerParamsIni(bool apenasSeNaoLido) {
    // Passing false rebuilds params_ from ws.Params, but the list itself is loaded again only when
    // it is empty.
    if (apenasSeNaoLido && paramsLidos_)
        return;
    TWebServicesConf& ws = configuracoes_->WebServices();
    if (ws.Params.isEmpty())
        ws.LerParams();
    params_->SetStrings(ws.Params);
    paramsLidos_ = true;
}

// Tries the exact version, then the greatest lower one, then the key without a version. With keys
// for 3.10 and 5.00 and a request for 4.00, the 3.10 address is returned and versao becomes 3.10.
// If the section does not exist, url is empty and versao is left alone.
void TFxDFe::LerServicoChaveDeParams(const QString& nomeSessao, const QString& nomeServico,
                                     double& versao, QString& url) {
    url.clear();
    LerParamsIni(true);
    if (!params_->SectionExists(nomeSessao))
        return;
    // Upper case is needed for the startsWith test below, which compares with upper-cased keys;
    // the INI lookup itself ignores case.
    const QString prefixo = (nomeServico + QLatin1Char('_')).toUpper();
    const QString chave = prefixo + FormatarVersaoSchema(versao);
    QString valor = params_->Ler(nomeSessao, chave);
    if (!valor.isEmpty()) {
        url = valor;
        return;
    }
    double melhor = 0;
    QString melhorChave;
    for (const QString& k : params_->ReadSection(nomeSessao)) {
        if (!k.toUpper().startsWith(prefixo))
            continue;
        // A longer service name that shares the prefix leaves a suffix that is not a number, such
        // as "X_4.00". It converts to 0 and the key is skipped.
        const double v = StrToVersaoSchema(k.mid(prefixo.size()));
        if (v > 0 && v <= versao && v > melhor) {
            melhor = v;
            melhorChave = k;
        }
    }
    // versao becomes 0 when only the unversioned key is left to try. Callers that need the
    // requested version must keep their own copy.
    versao = melhor;
    url =
        melhor > 0 ? params_->Ler(nomeSessao, melhorChave) : params_->Ler(nomeSessao, nomeServico);
}

void TFxDFe::LerDeParams(const QString& nomeSessao, const QString& nomeServico, double& versao,
                         QString& servico) {
    LerServicoChaveDeParams(nomeSessao, nomeServico, versao, servico);
}

// versao is written only at the very end, so an exception leaves the caller's value as it was. The
// three output strings may already have been changed by then.
void TFxDFe::LerServicoDeParams(const QString& modeloDFe, const QString& uf,
                                TFxTipoAmbiente ambiente, const QString& nomeServico,
                                double& versao, QString& url, QString& servico,
                                QString& soapAction) {
    if (modeloDFe.isEmpty())
        throw EFxDFeException(QStringLiteral("ModeloDFe não pode ser vazio"));
    if (uf.isEmpty())
        throw EFxDFeException(QStringLiteral("UF não pode ser vazia"));
    LerParamsIni(true);
    const QString recurso = configuracoes_->WebServices().ResourceName;
    // Section names have the form model_state_environment, for example "NFe_SP_P". Every
    // environment other than production maps to "H".
    QString sessao =
        modeloDFe + QLatin1Char('_') + uf + QLatin1Char('_') +
        (ambiente == TFxTipoAmbiente::taProducao ? QStringLiteral("P") : QStringLiteral("H"));
    double trabalho = versao;
    auto lerSessao = [&] {
        // Each section starts again from the requested version, because the search in the previous
        // one may have lowered trabalho, even to 0.
        trabalho = versao;
        LerServicoChaveDeParams(sessao, nomeServico, trabalho, url);
        // Namespace and action are cleared for each section, so after a redirection they come from
        // the section that supplied the address and never from an earlier one.
        servico.clear();
        soapAction.clear();
        const QString wsdl = params_->Ler(sessao, QStringLiteral("WSDL"));
        if (!wsdl.isEmpty()) {
            // The WSDL and SoapAction values name other sections, searched with the version just
            // found. The lookup changes its version argument, so a copy protects trabalho.
            double v = trabalho;
            LerDeParams(wsdl, nomeServico, v, servico);
        }
        const QString acao = params_->Ler(sessao, QStringLiteral("SoapAction"));
        if (!acao.isEmpty()) {
            double v = trabalho;
            LerDeParams(acao, nomeServico, v, soapAction);
        }
    };
    lerSessao();
    // The semicolons on both sides make the search match whole names only, so a section "SP" is
    // not mistaken for part of "NFe_SP_P". Upper case matches the INI's case-insensitive section
    // names.
    QString visitadas = QLatin1Char(';') + sessao.toUpper() + QLatin1Char(';');
    // Each turn follows one redirection and ends in an address or an exception. If A points to B
    // and B back to A, the list grows to ";A;B;" and the second visit to A is rejected, so the
    // loop terminates.
    while (url.isEmpty()) {
        if (!params_->SectionExists(sessao))
            throw EFxDFeException(QStringLiteral("Sessão \"%1\", não encontrada no arquivo \"%2\"")
                                      .arg(sessao, recurso));
        const QString usar = params_->Ler(sessao, QStringLiteral("Usar"));
        if (usar.isEmpty())
            throw EFxDFeException(
                QStringLiteral("URL para o serviço \"%1\" não encontrada na sessão \"%2\" no "
                               "arquivo \"%3\"")
                    .arg(nomeServico, sessao, recurso));
        const QString marca = QLatin1Char(';') + usar.toUpper() + QLatin1Char(';');
        if (visitadas.contains(marca))
            throw EFxDFeException(
                QStringLiteral("Redirecionamento circular detectado: Sessão \"%1\" no arquivo "
                               "\"%2\"")
                    .arg(usar, recurso));
        visitadas += usar.toUpper() + QLatin1Char(';');
        sessao = usar;
        lerSessao();
    }
    const QString schema = ObterSchemaDoServico(nomeServico);
    if (!schema.isEmpty()) {
        // The schema search starts from the requested version, not from the one the address was
        // found under. For a request of 4.00 with an address keyed 3.10 and a 4.00 schema, versao
        // ends as 4.00.
        double versaoSchema = versao;
        QString arquivo;
        LocalizarSchema(schema, versaoSchema, arquivo);
        if (versaoSchema > 0)
            trabalho = versaoSchema;
    }
    // With an unversioned address and no schema version, trabalho is 0 and the requested version
    // stands.
    if (trabalho > 0)
        versao = trabalho;
}

void TFxDFe::LerServicoDeParams(const QString& modeloDFe, const QString& uf,
                                TFxTipoAmbiente ambiente, const QString& nomeServico,
                                double& versao, QString& url) {
    QString servico, soapAction;
    LerServicoDeParams(modeloDFe, uf, ambiente, nomeServico, versao, url, servico, soapAction);
}

// Runs the complete address lookup, so it throws for a service without an address even though only
// the version is wanted.
double TFxDFe::LerVersaoDeParams(const QString& modeloDFe, const QString& uf,
                                 TFxTipoAmbiente ambiente, const QString& nomeServico,
                                 double versaoBase) {
    double versao = versaoBase;
    QString url;
    LerServicoDeParams(modeloDFe, uf, ambiente, nomeServico, versao, url);
    return versao;
}

QString TFxDFe::LerURLDeParams(const QString& modeloDFe, const QString& uf,
                               TFxTipoAmbiente ambiente, const QString& nomeServico,
                               double versaoBase) {
    double versao = versaoBase;
    QString url;
    LerServicoDeParams(modeloDFe, uf, ambiente, nomeServico, versao, url);
    return url;
}

// ---- schemas ----

QString TFxDFe::ObterSchemaDoServico(const QString&) const {
    // An empty name makes LerServicoDeParams skip the schema step; an override that returns a base
    // name turns it on.
    return QString();
}

// Takes the text between the first separator and the extension: "nfe_v4.00.xsd" gives "4.00". The
// separator is matched with case, the extension without.
QString TFxDFe::ObterVersaoDoSchema(const QString& nomeArquivo) const {
    const int at = nomeArquivo.indexOf(VersionSeparator());
    if (at < 0)
        return QString();
    QString resto = nomeArquivo.mid(at + VersionSeparator().size());
    const int xsd = resto.indexOf(QLatin1String(".xsd"), 0, Qt::CaseInsensitive);
    return xsd >= 0 ? resto.left(xsd) : resto;
}

QString TFxDFe::FormatarVersaoSchema(double versao) const {
    // Two decimals with a dot match the form of the INI keys and schema file names, so 3.1 becomes
    // "3.10". Zero or a negative number means no version and gives an empty string.
    return versao > 0 ? QString::number(versao, 'f', 2) : QString();
}

double TFxDFe::StrToVersaoSchema(const QString& texto) const {
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0;
}

// An empty base name returns at once and leaves both versao and arquivo untouched. Otherwise
// arquivo is empty when nothing fits, while a folder without any .xsd file raises an exception.
void TFxDFe::LocalizarSchema(const QString& nomeBase, double& versao, QString& arquivo) {
    if (nomeBase.isEmpty())
        return;
    arquivo.clear();
    const QString pasta = configuracoes_->Arquivos().PathSchemas();
    // The file list is kept between calls and read again only when the folder changes, so a schema
    // added to the same folder later is not noticed by this object.
    if (pasta != pastaSchemasVista_) {
        schemas_.clear();
        pastaSchemasVista_ = pasta;
    }
    if (schemas_.isEmpty()) {
        const QDir dir(pasta);
        for (const QString& nome : dir.entryList(QDir::Files))
            if (nome.endsWith(QLatin1String(".xsd"), Qt::CaseInsensitive))
                schemas_ << nome;
        schemas_.sort(Qt::CaseInsensitive);
        if (schemas_.isEmpty())
            throw EFxDFeException(QStringLiteral("Nenhum arquivo de Schema encontrado na pasta: "
                                                 "\r\n") +
                                  pasta);
    }
    // Version 0 asks for the file without a version part, "base.xsd". The folder and the name are
    // joined below without a separator, so PathSchemas has to end in one.
    const QString exato = versao != 0 ? nomeBase + VersionSeparator() +
                                            FormatarVersaoSchema(versao) + QStringLiteral(".xsd")
                                      : nomeBase + QStringLiteral(".xsd");
    for (const QString& nome : schemas_) {
        if (nome.compare(exato, Qt::CaseInsensitive) == 0) {
            arquivo = pasta + nome;
            return;
        }
    }
    if (versao > 0) {
        double melhor = 0;
        QString escolhido;
        const QString prefixo = nomeBase + VersionSeparator();
        for (const QString& nome : schemas_) {
            if (!nome.startsWith(prefixo))
                continue;
            const double v = StrToVersaoSchema(ObterVersaoDoSchema(nome));
            // With files for 3.10 and 5.00 and a request for 4.00, 3.10 is chosen and versao is
            // lowered to it. If only 5.00 exists, versao becomes 0.
            if (v > 0 && v <= versao && v > melhor) {
                melhor = v;
                escolhido = nome;
            }
        }
        versao = melhor;
        if (!escolhido.isEmpty())
            arquivo = pasta + escolhido;
    }
}

// ---- files and mail ----

bool TFxDFe::Gravar(const QString& nomeArquivo, const QString& conteudoXML, const QString& aPath,
                    bool /*conteudoEhUTF8*/) {
    try {
        const QFileInfo info(nomeArquivo);
        const QString nome = info.fileName();
        if (nome.isEmpty())
            throw EFxDFeException(QStringLiteral("Nome de arquivo não informado"));
        // A folder inside nomeArquivo wins over aPath, and aPath over the configured PathSalvar.
        // Only a forward slash counts as a folder mark.
        QString pasta = nomeArquivo.contains(QLatin1Char('/')) ? info.path() : QString();
        if (pasta.isEmpty())
            pasta = aPath;
        if (pasta.isEmpty())
            pasta = configuracoes_->Arquivos().PathSalvar();
        if (!pasta.endsWith(QLatin1Char('/')))
            pasta += QLatin1Char('/');

        QString texto = conteudoXML;
        texto.remove(QStringLiteral("<-><->"));
        // The text is Unicode here either way: it is written as UTF-8 under a UTF-8
        // declaration, replacing any other declaration it carried.
        static const QRegularExpression declaracao(QStringLiteral("^\\s*<\\?xml[^>]*\\?>"));
        // A text declared as ISO-8859-1 loses that declaration and the whitespace before it, then
        // receives the UTF-8 one. A text without a declaration only receives it, and one already
        // declared as UTF-8 keeps its own.
        const QRegularExpressionMatch m = declaracao.match(texto);
        const bool jaUTF8 =
            m.hasMatch() && m.captured(0).contains(QLatin1String("utf-8"), Qt::CaseInsensitive);
        if (!jaUTF8) {
            if (m.hasMatch())
                texto.remove(0, m.capturedLength(0));
            texto.prepend(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        }
        if (!QDir().mkpath(pasta))
            throw EFxDFeException(QStringLiteral("Não foi possível criar a pasta: ") + pasta);
        // Empty content counts as success: the folder has been created by now, but no file is
        // written and an existing one stays as it is.
        if (conteudoXML.isEmpty())
            return true;
        // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed
        // write leaves an earlier file of that name intact.
        QSaveFile arquivo(pasta + nome);
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(texto.toUtf8()) < 0 ||
            !arquivo.commit())
            throw EFxDFeException(QStringLiteral("Erro ao gravar o arquivo: ") + pasta + nome +
                                  QStringLiteral(" - ") + arquivo.errorString());
        return true;
    } catch (const EFxDFeException& e) {
        // These errors already carry their full text, so they are logged and rethrown unchanged
        // rather than going through GerarException, which would put "Erro ao salvar." in front.
        bool tratado = false;
        FazerLog(QStringLiteral("ERRO: ") + e.Mensagem(), tratado);
        if (!tratado)
            throw;
    } catch (const std::exception& e) {
        GerarException(QStringLiteral("Erro ao salvar."), &e);
    }
    return false;
}

void TFxDFe::EnviarEmailXml(const std::function<void(QIODevice&)>& gravar,
                            const std::function<QString()>& nomeXml,
                            const std::function<QString()>& imprimirPDF, bool manterPDF,
                            const QString& sPara, const QString& sAssunto,
                            const QStringList& sMensagem, const QStringList& sCC,
                            const QStringList& anexos, const QStringList& sReplyTo,
                            const QStringList& sBCC) {
    QStringList arquivos = anexos;
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    // Runs before the try block because no PDF exists yet, so a failure here leaves nothing to
    // remove.
    gravar(stream);
    QString pdf;
    // Captures pdf by reference, since the name is only known after printing. If printing itself
    // throws, the name is still empty and no file is deleted.
    const auto removerPDF = [&] {
        if (!manterPDF && !pdf.isEmpty())
            QFile::remove(pdf);
    };
    try {
        pdf = imprimirPDF();
        if (!pdf.isEmpty())
            arquivos << pdf;
        // EnviarEmail receives a pointer to these bytes, so they must live until it returns.
        const QByteArray bytes = stream.data();
        EnviarEmail(sPara, sAssunto, sMensagem, sCC, arquivos, &bytes, nomeXml(), sReplyTo, sBCC);
    } catch (...) {
        removerPDF();
        throw;
    }
    // The PDF is attached by file name, so it may be deleted only after EnviarEmail has finished.
    removerPDF();
}

QString TFxDFe::LerVersaoServico(const QString& nomeServico, double versaoLayout) {
    const double versao =
        LerVersaoDeParams(GetNomeModeloDFe(), Configuracoes().WebServices().UF(),
                          Configuracoes().WebServices().Ambiente, nomeServico, versaoLayout);
    return QString::number(versao, 'f', 2);
}

void TFxDFe::EnviarEmail(const QString& sPara, const QString& sAssunto,
                         const QStringList& sMensagem, const QStringList& sCC,
                         const QStringList& anexos, const QByteArray* streamNFe,
                         const QString& nomeArq, const QStringList& sReplyTo,
                         const QStringList& sBCC) {
    if (!MAIL)
        GerarException(QStringLiteral("Componente DIZeVavi não associado"));
    // GerarException returns when the handler marks the error as handled; this second test then
    // ends the call before the null pointer is used.
    if (!MAIL)
        return;
    // The sender belongs to the mail component's settings: it survives the clearing.
    const platform::net::MailAddress remetente = MAIL->message().from;
    const bool confirmar = MAIL->message().requestReadReceipt;
    MAIL->Clear();
    MAIL->message().from = remetente;
    MAIL->message().requestReadReceipt = confirmar;
    MAIL->AddAddress(sPara);
    MAIL->message().subject = sAssunto;
    if (!sMensagem.isEmpty()) {
        // The message is sent as HTML, and this pattern derives the plain-text alternative from
        // it: "<b>Oi</b>" becomes "Oi". It works on the joined text, so a tag split over two lines
        // is removed as well.
        static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
        const QString texto = sMensagem.join(QStringLiteral("\r\n"));
        MAIL->message().body = texto;
        MAIL->message().isHtml = true;
        MAIL->message().altBody = QString(texto).remove(tag);
    }
    // The document in memory is attached first, under nomeArq; the entries of anexos are attached
    // afterwards by file name.
    if (streamNFe)
        MAIL->AddAttachment(*streamNFe, nomeArq);
    for (const QString& anexo : anexos)
        MAIL->AddAttachment(anexo);
    for (const QString& cc : sCC)
        MAIL->AddCC(cc);
    for (const QString& bcc : sBCC)
        MAIL->AddBCC(bcc);
    for (const QString& r : sReplyTo)
        MAIL->AddReplyTo(r);
    MAIL->Send();
}

void RecomecarStream(QIODevice& stream) {
    if (auto* buffer = qobject_cast<QBuffer*>(&stream)) {
        // Seeking alone would leave the end of a longer earlier document behind a shorter new one,
        // so the buffer is emptied as well.
        buffer->buffer().clear();
        buffer->seek(0);
    } else if (!stream.isSequential()) {
        // Only the position moves here and the existing content stays. Sequential devices cannot
        // seek and are left untouched.
        stream.seek(0);
    }
}

}  // namespace dfe

namespace dfe::util {

QDateTime ObterAgoraTimeZone(TFxDFe& componente) {
    const TWebServicesConf& ws = componente.Configuracoes().WebServices();
    const QDateTime agora = QDateTime::currentDateTime();
    // Stays empty if no offset can be determined for the state or the manual text; the function
    // then falls back to the machine's own clock.
    std::optional<int> offset;
    switch (ws.TimeZoneModo) {
        case TTimeZoneModoDeteccao::tzSistema:
            return agora;
        case TTimeZoneModoDeteccao::tzPCN:
            offset = platform::fxutil::OffsetUTCUF(
                ws.UF(), agora.toTimeZone(platform::fxutil::FusoHorarioUF(ws.UF())));
            break;
        case TTimeZoneModoDeteccao::tzManual:
            offset = platform::fxutil::LerTextoOffsetUTC(ws.TimeZoneStr);
            break;
    }
    if (!offset)
        return agora;
    // Clock time of that zone, without a zone attached (as the documents write it).
    const QDateTime local = agora.toUTC().addSecs(*offset);
    // The offset is in seconds: at 12:00 UTC an offset of -10800 gives 09:00. Rebuilding from date
    // and time drops the UTC mark, so the result is for writing out and must not be converted to
    // another zone.
    return QDateTime(local.date(), local.time());
}

}  // namespace dfe::util
