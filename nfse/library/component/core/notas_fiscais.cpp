/*
 * Reads, writes, checks, prints and searches the component's notes. Text comes in as bytes, which
 * are decoded by their declared encoding, tested against the provider's size limits, cut into
 * single documents when they form a batch, and then read by the provider into a note's model. A
 * note goes back to its owner component for the provider, the signature service, the printer and
 * the mail settings, so the owner must outlive its notes. The list owns its notes through pointers
 * and remembers in ordem_ which key it is sorted by; searches sort when that key changes, and
 * insertions and replacements clear it.
 */
#include "nfse/library/component/core/notas_fiscais.h"

#include "dfe/xml/core/texto_recebido.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <memory>
#include <vector>

#include <openssl/err.h>
#include <openssl/x509.h>

#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/openssl_crypt.h"
#include "dfe/xml/core/xml_base.h"
#include "nfse/library/component/core/danfse_base.h"
#include "nfse/library/component/core/fx_nfsex.h"
#include "nfse/library/model/core/nfse_exception.h"
#include "platform/base/date_time.h"
#include "platform/base/text_encoding.h"

namespace nfse::library {

namespace {

// A byte-order mark at the start of a text: the character itself or its three UTF-8 bytes
// taken one by one.
QString SemBOM(const QString& texto) {
    if (texto.startsWith(QChar(0xFEFF)))
        return texto.mid(1);
    if (texto.size() >= 3 && texto[0].unicode() == 0xEF && texto[1].unicode() == 0xBB &&
        texto[2].unicode() == 0xBF)
        return texto.mid(3);
    return texto;
}

// Text that is not a whole number, or does not fit 64 bits, counts as 0, so "0012" and "12" give
// the same search key, and so do "A1" and an empty number.
qint64 Inteiro64(const QString& s) {
    bool ok = false;
    const qint64 v = s.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

// Pads with zeros on the left to exactly the given width. A longer text is cut to its first
// characters, so with width 5 "1" gives "00001" and "1234567" gives "12345".
QString Preencher(const QString& s, int largura) {
    return s.rightJustified(largura, QLatin1Char('0'), true);
}

QString ChaveCnpjSerieRps(const TNFSe& n) {
    return TNotasFiscais::ChaveCnpjCpfSerieRps(n.Prestador.IdentificacaoPrestador.CpfCnpj,
                                               n.IdentificacaoRps.Serie, n.IdentificacaoRps.Numero);
}

// Code 32 is the space; tabs, line feeds and carriage returns lie below it.
bool EhCaracterDeControleOuBranco(QChar c) {
    return c.unicode() <= 32;
}

// The order is a priority, not an order of appearance: "<CompNfse>" stands before "<Nfse>" so that
// a wrapper is recognised before the element it may hold. The entry ending in a space matches a
// start tag that carries attributes.
const QStringList& TagsInicio() {
    static const QStringList t = {
        "<CompNfse>",     "<ComplNfse>",  "<NFS-e>", "<Nfse>",        "<nfse>",
        "<Nota>",         "<NFe>",        "<nfdok ", "<nfs>",         "<nfeRpsNotaFiscal>",
        "<notasFiscais>", "<notaFiscal>", "<NOTA>",  "<NOTA_FISCAL>", "<tcCompNfse>",
        "<notafiscal>",   "<NFSE>"};
    return t;
}

// The end tags of the same elements, in the same order.
const QStringList& TagsFim() {
    static const QStringList t = [] {
        QStringList fim;
        // Drops the "<" and the last character, whether ">" or the space: "<Nota>" gives "</Nota>"
        // and "<nfdok " gives "</nfdok>".
        for (const QString& tag : TagsInicio())
            fim << QStringLiteral("</") + tag.mid(1).chopped(1) + QLatin1Char('>');
        return fim;
    }();
    return t;
}

}  // namespace

// ---- TNotaFiscal ----

TNotaFiscal::TNotaFiscal(TFxNFSeX& owner) : owner_(owner), nfse_(std::make_unique<TNFSe>()) {}

// Destroys the model and builds a new one at the same address, so a reference obtained earlier
// from NFSe() still names this note's model. References to data inside the old model's containers
// do not survive.
void TNotaFiscal::ReiniciarNFSe() {
    TNFSe* p = nfse_.get();
    std::destroy_at(p);
    std::construct_at(p);
}

QString TNotaFiscal::XmlNfse() const {
    // Another declaration is replaced, never followed by a second one.
    return xmlNfse_.isEmpty() ? xmlNfse_ : dfe::ComDeclaracaoUTF8(xmlNfse_);
}

// LerXML comes first because it may raise; the text stored before then stays, although the model
// may already have been reset.
void TNotaFiscal::SetXmlNfse(const QString& value) {
    LerXML(value);
    xmlNfse_ = value;
}

// The provider fills XmlRps and alertas_ directly through references; the return value is a copy
// of the text.
QString TNotaFiscal::GerarXML() {
    const auto provedor = ProvedorObrigatorio();
    provedor->GerarXml(*nfse_, XmlRps, alertas_);
    return XmlRps;
}

bool TNotaFiscal::LerXML(const QString& AXML) {
    const auto provedor = ProvedorObrigatorio();
    // The provider is obtained before the reset, so a missing provider raises with the old model
    // still intact. Without the reset, lists filled by an earlier read would gain the new
    // document's items as well.
    ReiniciarNFSe();
    // The kind starts as an NFS-e, and the provider may change it through the reference. The
    // switch below relies on it to choose the field that keeps the text.
    TtpXML tipo = TtpXML::txmlNFSe;
    QString tratado;
    const bool ok = provedor->LerXML(AXML, *nfse_, tipo, tratado);
    // The text is stored even when the provider returns false, but not when it raises. The form
    // returned in tratado is dropped, because a changed text would no longer match its signature.
    switch (tipo) {
        case TtpXML::txmlNFSe:
            xmlNfse_ = AXML;
            break;
        case TtpXML::txmlEspelho:
            XmlEspelho = AXML;
            break;
        case TtpXML::txmlRPS:
            XmlRps = AXML;
            break;
    }
    return ok;
}

// The signature of the national authority: the layout names no document of it, so its signer
// counts as the authority only when its ICP-Brasil holder is one of the pinned CNPJs (whole,
// never by root: any company's certificate chains to ICP-Brasil too); its certificate is then
// held to the trust store as its own holder's (valid at the time, chained to a trusted
// authority).
TAssinaturaAutoridade ConferirAssinaturaAutoridade(dfe::TDFeSSL& ssl, const QString& xml,
                                                   const QString& elemento,
                                                   const QStringList& titulares, QString& erro,
                                                   const QDateTime& momento) {
    // The signature is verified first because the certificate examined next is the one that this
    // verification used.
    if (!ssl.VerificarAssinatura(xml, erro, elemento))
        return TAssinaturaAutoridade::Recusada;
    const QByteArray der = ssl.SSLXmlSignClass().CertificadoVerificado();
    const auto* p = reinterpret_cast<const unsigned char*>(der.constData());
    // d2i_X509 advances the pointer it receives, hence the separate p. An empty array skips the
    // parse and ends in the same refusal as an unreadable certificate.
    X509* cert = der.isEmpty() ? nullptr : d2i_X509(nullptr, &p, der.size());
    if (!cert) {
        // OpenSSL keeps errors in a per-thread queue; clearing it stops this failure from being
        // reported by a later, unrelated call.
        ERR_clear_error();
        erro = QStringLiteral("Certificado da assinatura não disponível para conferência");
        return TAssinaturaAutoridade::Recusada;
    }
    dfe::TDadosCertificado dados;
    dfe::TDFeOpenSSL::LerDadosCertificado(cert, dados);
    X509_free(cert);
    // The trust check receives the holder read from the certificate itself. It therefore decides
    // on date and chain, while the comparison with the pinned holders follows separately.
    if (!ssl.Confianca().Verificar(der, dados.CNPJ, momento, erro))
        return TAssinaturaAutoridade::Recusada;
    QString titular = dados.CNPJ;
    titular.remove(QRegularExpression(QStringLiteral("\\D")));
    // After punctuation is removed a CNPJ has 14 digits. The length test keeps an empty holder
    // from matching an empty entry in the configured list.
    if (titular.size() == 14 &&
        (TitularesAutoridadeNacional().contains(titular) || titulares.contains(titular)))
        return TAssinaturaAutoridade::DaAutoridade;
    erro = QStringLiteral(
               "Certificado da assinatura não é da autoridade da NFS-e: o titular %1 não está "
               "entre os titulares do ambiente nacional")
               .arg(titular.isEmpty() ? QStringLiteral("(sem CNPJ)") : titular);
    return TAssinaturaAutoridade::TitularNaoFixado;
}

bool VerificarAssinaturaAutoridade(dfe::TDFeSSL& ssl, const QString& xml, const QString& elemento,
                                   const QStringList& titulares, QString& erro,
                                   const QDateTime& momento) {
    return ConferirAssinaturaAutoridade(ssl, xml, elemento, titulares, erro, momento) ==
           TAssinaturaAutoridade::DaAutoridade;
}

// The signature must directly follow the closing infNFSe, with at most white space between. The
// signature of the DPS nested inside the NFS-e is thus not taken for the outer one. The lazy match
// stops at the first DigestValue, and the option lets the dot cross line breaks.
QString ResumoAssinaturaNFSe(const QString& xml) {
    static const QRegularExpression resumo(
        QStringLiteral("</(?:\\w+:)?infNFSe>\\s*<(?:\\w+:)?Signature\\b.*?<(?:\\w+:)?"
                       "DigestValue>\\s*([^<]*?)\\s*</"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = resumo.match(xml);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Checks from the outside in: first the NFS-e signature, when there is an NFS-e text, then the DPS
// signature in the same text. A note holding just XmlRps skips the first stage. The later stage
// runs only if the earlier one succeeded, so erro describes the first obstacle.
bool TNotaFiscal::VerificarAssinaturaExterna() {
    ErroValidacao.clear();
    const bool nota = !xmlNfse_.isEmpty();
    const QString texto = nota ? xmlNfse_ : XmlRps;
    const TNFSe& n = *nfse_;
    QString erro;
    bool ok = !texto.isEmpty();
    if (!ok)
        erro = QStringLiteral("Nenhum documento assinado carregado");
    dfe::TDFeSSL& ssl = owner_.SSL();
    if (ok && nota) {
        const TAssinaturaAutoridade a = ConferirAssinaturaAutoridade(
            ssl, texto, QStringLiteral("infNFSe"),
            owner_.Configuracoes().Geral().TitularesAutoridade, erro,
            n.infNFSe.dhProc ? platform::base::TDateTimeToDateTime(n.infNFSe.dhProc) : QDateTime());
        ok = a == TAssinaturaAutoridade::DaAutoridade;
        // Only a sound signature by a holder that is not pinned reaches the query; a refused one
        // has already left ok false and is not asked about.
        if (a == TAssinaturaAutoridade::TitularNaoFixado) {
            QString chave = n.infNFSe.ID.trimmed();
            // The element's identifier carries the prefix "NFS" in front of the key the query
            // expects: "NFS123" becomes "123", and an identifier without the prefix is used whole.
            if (chave.startsWith(QLatin1String("NFS")))
                chave = chave.mid(3);
            // The same variable is handed to the query, so the holder message is kept aside and
            // joined with the query's own message if that fails.
            const QString semTitular = erro;
            ok = owner_.ConfirmarNFSe(chave, ResumoAssinaturaNFSe(texto), erro);
            if (!ok)
                erro = semTitular + QStringLiteral("\r\n") + erro;
        }
    }
    if (ok)
        ok = ssl.VerificarAssinaturaExterna(
            texto, erro, QStringLiteral("infDPS"), n.Prestador.IdentificacaoPrestador.CpfCnpj,
            n.DataEmissaoRps ? platform::base::TDateTimeToDateTime(n.DataEmissaoRps) : QDateTime());
    if (!ok)
        ErroValidacao =
            (nota ? QStringLiteral("Falha na validação da assinatura da NFS-e: ") + n.infNFSe.nNFSe
                  : QStringLiteral("Falha na validação da assinatura da DPS: ") +
                        n.IdentificacaoRps.Numero) +
            QStringLiteral("\r\n") + erro;
    return ok;
}

// Starts from a fresh model like LerXML, but stores no text: the XML fields keep what they held.
bool TNotaFiscal::LerArqIni(const QString& AIniString) {
    const auto provedor = ProvedorObrigatorio();
    ReiniciarNFSe();
    return provedor->LerIni(AIniString, *nfse_);
}

QString TNotaFiscal::GerarNFSeIni() {
    const auto provedor = ProvedorObrigatorio();
    return provedor->GerarIni(*nfse_);
}

// The callers keep the returned pointer in a local variable, which holds the provider alive until
// their call ends.
std::shared_ptr<IFxNFSeXProvider> TNotaFiscal::ProvedorObrigatorio() const {
    auto provedor = owner_.Provider();
    if (!provedor)
        throw EFxNFSeException(QStringLiteral("Nenhum provedor selecionado"));
    return provedor;
}

TFxNFSeXDANFSeClass& TNotaFiscal::DANFSeObrigatorio() {
    if (!owner_.DANFSE())
        throw EFxNFSeException(QStringLiteral("Componente DANFSE não associado."));
    return *owner_.DANFSE();
}

// The printer belongs to the component and is shared by its notes, so provider and environment are
// copied from the configuration before printing and a later change of configuration takes effect.
TFxNFSeXDANFSeClass& TNotaFiscal::DANFSeDoAmbiente() {
    TFxNFSeXDANFSeClass& d = DANFSeObrigatorio();
    d.Provedor = owner_.Configuracoes().Geral().Provedor;
    d.Producao = owner_.Configuracoes().WebServices().Ambiente == dfe::TFxTipoAmbiente::taProducao
                     ? TnfseSimNao::snSim
                     : TnfseSimNao::snNao;
    return d;
}

void TNotaFiscal::Imprimir() {
    DANFSeDoAmbiente().ImprimirDANFSe(nfse_.get());
}

void TNotaFiscal::ImprimirPDF() {
    DANFSeDoAmbiente().ImprimirDANFSePDF(nfse_.get());
}

void TNotaFiscal::ImprimirPDF(QByteArray& AStream) {
    TFxNFSeXDANFSeClass& d = DANFSeObrigatorio();
    d.Provedor = owner_.Configuracoes().Geral().Provedor;
    AStream.clear();
    d.ImprimirDANFSePDF(AStream, nfse_.get());
}

// With no name given, the note's identifier supplies it; with no folder given, the configured RPS
// folder is used. For identifier "123" and folder "/tmp/rps" the result is "/tmp/rps/123-rps.xml".
QString TNotaFiscal::CalcularNomeArquivoCompleto(const QString& NomeArquivo,
                                                 const QString& PathArquivo) {
    QString nome = NomeArquivo;
    if (nome.isEmpty()) {
        const QString id = owner_.GetNumID(nfse_.get());
        // Without this test, notes lacking an identifier would all be written to one file named
        // "-rps.xml".
        if (id.isEmpty())
            throw EFxNFSeException(QStringLiteral("ID Inválido. Impossível Salvar XML"));
        nome = id + QStringLiteral("-rps.xml");
    }
    QString pasta;
    if (PathArquivo.isEmpty()) {
        TArquivosConfNFSe& arquivos = owner_.Configuracoes().Arquivos();
        // The configuration chooses whether folders follow the emission date or the day of saving.
        const QDateTime data = arquivos.EmissaoPathNFSe
                                   ? platform::base::TDateTimeToDateTime(nfse_->DataEmissaoRps)
                                   : QDateTime::currentDateTime();
        const TIdentificacao& id = nfse_->Prestador.IdentificacaoPrestador;
        pasta = arquivos.GetPathRPS(data, id.CpfCnpj, id.InscricaoEstadual);
    } else {
        pasta = PathArquivo;
    }
    pasta = pasta.trimmed();
    // An empty folder gets no slash, since "/" plus the name would point at the root directory.
    if (!pasta.isEmpty() && !pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    return pasta + nome;
}

bool TNotaFiscal::GravarXML(const QString& NomeArquivo, const QString& PathArquivo, TtpXML aTipo) {
    // The RPS text is produced on demand, for an NFS-e save too, so a provider is needed whenever
    // XmlRps is empty.
    if (XmlRps.isEmpty())
        GerarXML();
    const bool conteudoXml = XmlRps.contains(QLatin1Char('<')) && XmlRps.contains(QLatin1Char('>'));
    if (aTipo == TtpXML::txmlNFSe) {
        if (NomeArquivo.isEmpty()) {
            NomeArq = owner_.GetNumID(nfse_.get()) + QStringLiteral("-nfse.xml");
        } else {
            NomeArq = NomeArquivo;
            // Whatever follows the last dot counts as an extension: "nota" becomes "nota.xml",
            // while "nota.txt" stays as it is.
            if (QFileInfo(NomeArq).suffix().isEmpty())
                NomeArq += QStringLiteral(".xml");
        }
        return owner_.Gravar(NomeArq, xmlNfse_, PathArquivo, conteudoXml);
    }
    // This name already includes its folder, so Gravar receives an empty path; the NFS-e branch
    // passes name and folder separately.
    NomeArqRps = CalcularNomeArquivoCompleto(NomeArquivo, PathArquivo);
    return owner_.Gravar(NomeArqRps, XmlRps, QString(), conteudoXml);
}

bool TNotaFiscal::GravarStream(QByteArray& AStream) {
    if (XmlRps.isEmpty())
        GerarXML();
    // The RPS text taken as a substitute stays in xmlNfse_ after the call, so XmlNfse() returns it
    // from then on.
    if (xmlNfse_.isEmpty())
        xmlNfse_ = XmlRps;
    // Goes through XmlNfse() rather than the field, because the bytes are UTF-8 and the
    // declaration in front must say so.
    AStream = XmlNfse().toUtf8();
    return true;
}

void TNotaFiscal::EnviarEmail(const QString& sPara, const QString& sAssunto,
                              const QStringList& sMensagem, bool EnviaPDF, const QStringList& sCC,
                              const QStringList& Anexos, const QStringList& sReplyTo,
                              bool ManterPDFSalvo, const QStringList& sBCC) {
    if (!owner_.MAIL)
        throw EFxNFSeException(QStringLiteral("Componente DIZeVavi não associado"));
    QStringList anexos = Anexos;
    QByteArray stream;
    QString pdf;
    // Deletes the PDF on every way out, including an exception while sending. It refers to pdf
    // rather than copying it, because the path is known only after printing, and it is declared
    // after pdf so that it is destroyed first.
    struct RemoverPDF {
        const QString& arquivo;
        bool manter;
        ~RemoverPDF() {
            if (!manter && !arquivo.isEmpty())
                QFile::remove(arquivo);
        }
    } remover{pdf, ManterPDFSalvo};

    GravarStream(stream);
    // With no printer linked the message goes out without a PDF instead of raising.
    if (EnviaPDF && owner_.DANFSE()) {
        TFxNFSeXDANFSeClass& d = *owner_.DANFSE();
        // Cleared first so that the path of an earlier print is not attached, or deleted, if this
        // print sets none.
        d.ArquivoPDF.clear();
        d.ImprimirDANFSePDF(nfse_.get());
        pdf = d.ArquivoPDF;
        if (!pdf.isEmpty())
            anexos << pdf;
    }
    owner_.EnviarEmail(sPara, sAssunto, sMensagem, sCC, anexos, &stream,
                       owner_.GetNumID(nfse_.get()) + QStringLiteral("-nfse.xml"), sReplyTo, sBCC);
}

// ---- TNotasFiscais ----

TNotasFiscais::TNotasFiscais(TFxNFSeX& owner) : owner_(owner) {}

TNotasFiscais::~TNotasFiscais() = default;

// The reference stays valid while the list grows or is sorted, because the vector moves pointers
// and not notes. It ends when the note is deleted, replaced or cleared.
TNotaFiscal& TNotasFiscais::New() {
    itens_.push_back(std::make_unique<TNotaFiscal>(owner_));
    ordem_ = Ordem::Nenhuma;
    return *itens_.back();
}

// The list takes ownership. The pointer must not be null, since searches and loops dereference
// every entry. The returned index holds until a search reorders the list.
int TNotasFiscais::Add(std::unique_ptr<TNotaFiscal> ANota) {
    itens_.push_back(std::move(ANota));
    ordem_ = Ordem::Nenhuma;
    return Count() - 1;
}

void TNotasFiscais::Insert(int Index, std::unique_ptr<TNotaFiscal> ANota) {
    // Positions out of range are brought to the nearest end: in a list of two, -3 inserts at 0 and
    // 99 at 2.
    itens_.insert(itens_.begin() + std::clamp(Index, 0, Count()), std::move(ANota));
    ordem_ = Ordem::Nenhuma;
}

void TNotasFiscais::SetItem(int Index, std::unique_ptr<TNotaFiscal> ANota) {
    // at() raises for an index outside the list; a negative one becomes a huge unsigned number and
    // raises too. The replaced note is destroyed.
    itens_.at(static_cast<size_t>(Index)) = std::move(ANota);
    ordem_ = Ordem::Nenhuma;
}

void TNotasFiscais::Clear() {
    itens_.clear();
    ordem_ = Ordem::Nenhuma;
}

// Index must lie between 0 and Count() - 1, as erase does not check it. ordem_ is kept because
// removing an entry leaves the others sorted.
void TNotasFiscais::Delete(int Index) {
    itens_.erase(itens_.begin() + Index);
}

// Undoes a failed load: notes are appended at the end, so cutting back to the earlier count
// removes just the new ones.
void TNotasFiscais::RemoverDesde(int inicio) {
    while (Count() > inicio)
        itens_.pop_back();
}

// Sorts by the key unless the list already has that order, then searches by halves. The probe is a
// temporary note with only its key fields filled, so one key function serves both sides. The
// result holds only while the keys of the listed notes stay as they were when sorted.
template <typename Chave>
TNotaFiscal* TNotasFiscais::Procurar(Ordem ordem, const Chave& chaveDe, const TNotaFiscal& sonda) {
    if (itens_.empty())
        return nullptr;
    if (ordem_ != ordem) {
        // The stable sort leaves notes with equal keys in their previous relative order, and the
        // search returns the first of them.
        std::stable_sort(itens_.begin(), itens_.end(),
                         [&](const auto& a, const auto& b) { return chaveDe(*a) < chaveDe(*b); });
        ordem_ = ordem;
    }
    const auto chave = chaveDe(sonda);
    const auto it = std::lower_bound(
        itens_.begin(), itens_.end(), chave,
        [&](const auto& item, const auto& valor) { return chaveDe(*item) < valor; });
    // lower_bound gives the first key not below the one sought, which may be larger. With keys 3,
    // 5 and 9, a search for 5 finds 5, while one for 6 stops at 9 and returns null.
    if (it == itens_.end() || !(chaveDe(**it) == chave))
        return nullptr;
    return it->get();
}

TNotaFiscal* TNotasFiscais::FindByRps(const QString& ANumRPS) {
    TNotaFiscal sonda(owner_);
    sonda.NFSe().IdentificacaoRps.Numero = ANumRPS;
    return Procurar(
        Ordem::Rps,
        [](const TNotaFiscal& n) { return Inteiro64(n.NFSe().IdentificacaoRps.Numero); }, sonda);
}

TNotaFiscal* TNotasFiscais::FindByNFSe(const QString& ANumNFSe) {
    TNotaFiscal sonda(owner_);
    sonda.NFSe().Numero = ANumNFSe;
    return Procurar(
        Ordem::NFSe, [](const TNotaFiscal& n) { return Inteiro64(n.NFSe().Numero); }, sonda);
}

// Fixed widths of 14, 5 and 15 make a key of 34 characters in which the parts cannot run into one
// another: series "1" with number "23" differs from series "12" with number "3".
QString TNotasFiscais::ChaveCnpjCpfSerieRps(const QString& CnpjCpf, const QString& Serie,
                                            const QString& ANumRPS) {
    return Preencher(CnpjCpf, 14) + Preencher(Serie, 5) + Preencher(ANumRPS, 15);
}

TNotaFiscal* TNotasFiscais::FindByCnpjCpfSerieRps(const QString& CnpjCpf, const QString& Serie,
                                                  const QString& ANumRPS) {
    TNotaFiscal sonda(owner_);
    sonda.NFSe().Prestador.IdentificacaoPrestador.CpfCnpj = CnpjCpf;
    sonda.NFSe().IdentificacaoRps.Serie = Serie;
    sonda.NFSe().IdentificacaoRps.Numero = ANumRPS;
    return Procurar(
        Ordem::CnpjCpfSerieRps, [](const TNotaFiscal& n) { return ChaveCnpjSerieRps(n.NFSe()); },
        sonda);
}

void TNotasFiscais::Imprimir() {
    if (!owner_.DANFSE())
        throw EFxNFSeException(QStringLiteral("Componente DANFSE não associado."));
    owner_.DANFSE()->ImprimirDANFSe(nullptr);
}

void TNotasFiscais::ImprimirPDF() {
    if (!owner_.DANFSE())
        throw EFxNFSeException(QStringLiteral("Componente DANFSE não associado."));
    owner_.DANFSE()->ImprimirDANFSePDF(nullptr);
}

void TNotasFiscais::ImprimirPDF(QByteArray& AStream) {
    if (!owner_.DANFSE())
        throw EFxNFSeException(QStringLiteral("Componente DANFSE não associado."));
    owner_.DANFSE()->ImprimirDANFSePDF(AStream, nullptr);
}

// If one note raises, those before it keep their new text and those after it are not processed.
void TNotasFiscais::GerarNFSe() {
    for (auto& n : itens_)
        n->GerarXML();
}

// Covers the first note alone; an empty list gives an empty text.
QString TNotasFiscais::GerarIni() {
    if (itens_.empty())
        return QString();
    return itens_.front()->GerarNFSeIni();
}

// Splits the argument: "/a/b/" is a folder, and each note names its own file; "/a/b/x.xml" gives
// folder "/a/b/" and name "x.xml"; "x.xml" gives a name without a folder. Saving stops at the
// first failure, and files already written remain.
bool TNotasFiscais::GravarXML(const QString& PathNomeArquivo) {
    const QFileInfo info(PathNomeArquivo);
    const QString nome = PathNomeArquivo.endsWith(QLatin1Char('/')) ? QString() : info.fileName();
    QString pasta;
    if (PathNomeArquivo.endsWith(QLatin1Char('/')))
        pasta = PathNomeArquivo;
    else if (PathNomeArquivo.contains(QLatin1Char('/')))
        pasta = info.path() + QLatin1Char('/');
    bool ok = true;
    for (auto& n : itens_) {
        ok = n->GravarXML(nome, pasta, TtpXML::txmlNFSe);
        if (!ok)
            break;
    }
    return ok;
}

QString TNotasFiscais::DecodificarXml(const QByteArray& bytes) {
    QByteArray b = bytes;
    if (b.startsWith("\xEF\xBB\xBF"))
        b.remove(0, 3);
    static const QRegularExpression declaracao(
        QStringLiteral(R"(^\s*<\?xml[^>]*encoding\s*=\s*["']([A-Za-z0-9_.:-]+)["'])"));
    // Latin-1 maps every byte to one character, so the ASCII declaration can be read before the
    // encoding is known. The first 200 bytes are enough for it and spare converting the whole
    // text.
    const QRegularExpressionMatch m = declaracao.match(QString::fromLatin1(b.left(200)));
    if (m.hasMatch()) {
        const QString nome = m.captured(1).toLower();
        if (nome != QLatin1String("utf-8") && nome != QLatin1String("utf8")) {
            // ISO-8859-1 is read as Windows-1252, which agrees with it except in bytes 0x80 to
            // 0x9F, where it has printable characters such as the euro sign instead of control
            // codes.
            if (nome == QLatin1String("iso-8859-1") || nome == QLatin1String("windows-1252") ||
                nome == QLatin1String("cp1252") || nome == QLatin1String("latin1"))
                return platform::base::DecodeWindows1252(b);
            if (nome == QLatin1String("iso-8859-15") || nome == QLatin1String("latin9"))
                return dfe::DecodificarXML(b);
            QStringDecoder decoder(nome.toLatin1().constData());
            // An encoding name Qt does not know falls through to the strict UTF-8 reading.
            if (decoder.isValid())
                return decoder.decode(b);
        }
    }
    // UTF-8 is read strictly: an invalid sequence is refused, naming its element, never
    // turned into a replacement character.
    return dfe::DecodificarUtf8Estrito(b);
}

template <typename Texto>
void TNotasFiscais::RecusarTextoLongo(const Texto& texto) const {
    // Without a provider there are no limits to apply and the text passes here; LerXML raises
    // later for the missing provider.
    if (const auto provedor = owner_.Provider())
        if (const auto erro = provedor->RecusaDeTamanho(texto))
            throw EFxNFSeException(*erro);
}

QString TNotasFiscais::LerArquivo(const QString& caminho) const {
    QFile arquivo(caminho);
    if (!QFileInfo::exists(caminho) || !arquivo.open(QIODevice::ReadOnly))
        throw platform::base::EErro(QStringLiteral("Arquivo: %1 não encontrado.").arg(caminho));
    const QByteArray bytes = arquivo.readAll();
    // The limits are tested on the raw bytes, before decoding creates a second, larger copy of the
    // text.
    RecusarTextoLongo(QByteArrayView(bytes));
    return DecodificarXml(bytes);
}

bool TNotasFiscais::VerificarAssinaturaExterna(QString& erros) {
    erros.clear();
    if (itens_.empty()) {
        erros = QStringLiteral("Nenhuma NFS-e carregada");
        return false;
    }
    bool ok = true;
    // Goes on after a failure so that erros gathers the message of every failing note. An empty
    // list fails as well, having nothing to confirm.
    for (auto& item : itens_)
        if (!item->VerificarAssinaturaExterna()) {
            erros += item->ErroValidacao + QStringLiteral("\r\n");
            ok = false;
        }
    return ok;
}

bool TNotasFiscais::LoadFromString(const QString& AXMLString, bool AGerarNFSe) {
    // A text past the layout's maxima is refused naming the element before it is copied or
    // parsed: the refusal costs no memory whatever the size of the text.
    RecusarTextoLongo(QStringView(AXMLString));
    const QString texto = SemBOM(AXMLString);
    const int antes = Count();
    try {
        // The note joins the list before it is read, so any exception from reading or generating
        // must take it out again before passing on.
        TNotaFiscal& nota = New();
        nota.LerXML(texto);
        if (AGerarNFSe)
            nota.GerarXML();
    } catch (...) {
        RemoverDesde(antes);
        throw;
    }
    return Count() > 0;
}

bool TNotasFiscais::CarregarArquivo(const QString& caminho, bool gerar,
                                    const std::function<QString(TNotaFiscal&)>& nomeNfse) {
    const QString texto = LerArquivo(caminho);
    const int antes = Count();
    const bool ok = LoadFromString(texto, gerar);
    if (ok) {
        const bool rps = caminho.contains(QLatin1String("-rps.xml"));
        // Only the entries added by this load are named; those from antes backwards keep their
        // names. The naming function runs after the read, so it can use the model.
        for (int i = antes; i < Count(); ++i) {
            TNotaFiscal& n = Items(i);
            if (rps)
                n.NomeArqRps = caminho;
            else
                n.NomeArq = nomeNfse(n);
        }
    }
    return ok;
}

bool TNotasFiscais::LoadFromFile(const QString& CaminhoArquivo, bool AGerarNFSe) {
    return CarregarArquivo(CaminhoArquivo, AGerarNFSe,
                           [&](TNotaFiscal&) { return CaminhoArquivo; });
}

bool TNotasFiscais::LoadFromStream(QIODevice& AStream, bool AGerarNFSe) {
    // Rewinds first, so the whole stream is read wherever the caller left it.
    AStream.seek(0);
    const QByteArray bytes = AStream.readAll();
    RecusarTextoLongo(QByteArrayView(bytes));
    return LoadFromString(DecodificarXml(bytes), AGerarNFSe);
}

bool TNotasFiscais::LoadFromIni(const QString& AIniString) {
    const int antes = Count();
    try {
        New().LerArqIni(AIniString);
    } catch (...) {
        RemoverDesde(antes);
        throw;
    }
    return Count() > 0;
}

bool TNotasFiscais::LoadFromLoteNfse(const QString& CaminhoArquivo) {
    // Names the NFS-e after its own identifier instead of the file it came from.
    return CarregarArquivo(CaminhoArquivo, true, [this](TNotaFiscal& n) {
        return owner_.GetNumID(&n.NFSe()) + QStringLiteral("-nfse.xml");
    });
}

bool TNotasFiscais::LoadFromLoteNfseStream(QIODevice& AStream) {
    AStream.seek(0);
    return LoadFromLoteNfseString(DecodificarXml(AStream.readAll()));
}

bool TNotasFiscais::LoadFromLoteNfseString(const QString& AXMLString) {
    QString texto = SemBOM(AXMLString);
    // The tag lists hold bare names, so these two declarations are removed: a "<CompNfse>"
    // carrying them would not match otherwise. Prefixes are dropped next for the same reason.
    texto.remove(QStringLiteral(" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""));
    texto.remove(QStringLiteral(" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""));
    texto = dfe::RemoverEspacosEntreTags(dfe::RemoverPrefixosConhecidos(texto));

    // Discards the batch's envelope before the first document. The first tag in list order found
    // anywhere wins, even if another one occurs earlier; if none is found the text stays whole.
    for (const QString& tag : TagsInicio()) {
        const qsizetype p = texto.indexOf(tag);
        if (p >= 0) {
            texto = texto.mid(p);
            break;
        }
    }

    // The documents are taken by position: each end tag's next occurrence at or after the
    // current start is kept and searched again only once the start has passed it (-1: none
    // left), so that a batch of thousands of documents splits in linear time. The tag taken is
    // still the first of the list that occurs anywhere in the rest of the text.
    const QStringList& tags = TagsFim();
    std::vector<qsizetype> proxima(static_cast<size_t>(tags.size()), -2);  // -2: not searched
    qsizetype inicio = 0;
    // Returns the distance from inicio to the chosen end tag and puts that tag's length in
    // tamanho. In "<Nfse>A</Nfse>" the tag is found at 7 with length 7, so the document takes 14
    // characters.
    const auto fim = [&](qsizetype& tamanho) -> qsizetype {
        for (qsizetype k = 0; k < tags.size(); ++k) {
            qsizetype& p = proxima[static_cast<size_t>(k)];
            if (p == -2 || (p >= 0 && p < inicio))
                p = texto.indexOf(tags[k], inicio);
            if (p >= 0) {
                tamanho = tags[k].size();
                return p - inicio;
            }
        }
        return -1;
    };

    bool resultado = false;
    qsizetype tamanho = 0;
    qsizetype p = fim(tamanho);
    // A position from the rest's start; 0 (an end tag at the very start) stops as well.
    while (p > 0) {
        const QString documento = texto.mid(inicio, p + tamanho);
        inicio += p + tamanho;
        // Skips line breaks and blanks between documents, so that the next one begins at its
        // markup.
        while (inicio < texto.size() && EhCaracterDeControleOuBranco(texto[inicio]))
            ++inicio;
        // Each piece passes the size check and becomes one note, without generating its RPS text.
        // If one raises, the loop ends and the notes loaded before it remain. With no end tag
        // found, nothing is loaded and the result is false.
        resultado = LoadFromString(documento, false);
        p = fim(tamanho);
    }
    return resultado;
}

}  // namespace nfse::library
