/*
 * Builds, sends and reads two CT-e web service requests through overridden hooks of
 * TCTeWebService. The hooks hand their results on in the inherited FP strings: the service version
 * must be known before the message is written, the registration envelope then wraps FPDadosMsg
 * under FPServico, and the answer handler cuts FPRetWS out of FPRetornoWS. The voiding message is
 * signed and has to stay unchanged in FPDadosMsg until the answer arrives, because the archived
 * document joins both texts. The registration query goes unsigned, in an envelope of its own, with
 * an extra wrapper for MT.
 */
#include "transport/cte/library/core/cte_inutilizacao.h"

#include "dfe/base/core/dfe_exception.h"
#include "dfe/util/core/texto_xml.h"
#include "platform/fxutil/ibge_uf.h"
#include "transport/cte/library/conversions/core/cte_exception.h"
#include "transport/cte/library/core/fx_cte.h"

namespace transport::cte {

namespace {

const QString kCRLF = QStringLiteral("\r\n");
const QString kDeclaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

}  // namespace

// ---- voiding ----

TCTeInutilizacao::TCTeInutilizacao(TFxCTe* owner)
    : TCTeWebService(owner, TStatusFxCTe::stCTeInutilizacao, TLayOutCTe::LayCTeInutilizacao) {
    NomearServico("CteInutilizacao", "/cteInutilizacaoCT");
    Clear();
}

void TCTeInutilizacao::Clear() {
    TCTeWebService::Clear();
    NomearArquivos("ped-inu", "inu");
    dhRecbto_ = QDateTime();
    XML_procInutCTe.clear();
    LimparIdentificacao(FPConfiguracoes);
}

// An empty text from the check means the value is accepted. On refusal the assignment is never
// reached, so the previous justification stays in place.
void TCTeInutilizacao::SetJustificativa(const QString& valor) {
    const QString erro =
        dfe::RecusaJustificativaInutilizacao(valor, QStringLiteral("do Conhecimento Eletronico"));
    if (!erro.isEmpty()) {
        // Refused even when the log handler marks it handled: the authority would refuse it.
        GerarException(erro);
        throw EFxCTeException(erro);
    }
    // Only the outer blanks go: "  QUINZE LETRAS!! " is stored as the 15 characters "QUINZE
    // LETRAS!!".
    justificativa_ = valor.trimmed();
}

void TCTeInutilizacao::DefinirURL() {
    TConfiguracoesCTe& c = ConfiguracoesCTe();
    FPHeaderElement = VersaoCTe400(c) ? QString() : QStringLiteral("cteCabecMsg");
    // The model takes part in choosing the address section, so Modelo must have its final value
    // before this hook runs.
    const TFxCTe::TSecaoServico s = componente_->SecaoInutilizacao(Modelo);
    LocalizarEndereco(s.modelo, s.uf, s.ambiente, LayOutCTeToServico(PLayout), s.versao);
}

void TCTeInutilizacao::DefinirDadosMsg() {
    TConfiguracoesCTe& c = ConfiguracoesCTe();
    if (VersaoCTe400(c))
        throw EFxCTeException(QStringLiteral(
            "A partir da versão 4.00 o serviço de Inutilizadação foi descontinuado."));
    // The generator is told the CT-e tag names. TratarResposta gives the same three names to the
    // reader, so a change here must be made there too.
    dfe::TinutDFe inut(
        QStringLiteral("xmlns=\"") + componente_->GetNameSpaceURI() + QLatin1Char('"'),
        QStringLiteral("CTe"), QStringLiteral("nCTIni"), QStringLiteral("nCTFin"));
    inut.tpAmb = c.WebServices().Ambiente;
    inut.cUF = c.WebServices().UFCodigo();
    inut.ano = Ano;
    inut.CNPJ = CNPJ;
    inut.modelo = Modelo;
    inut.serie = Serie;
    inut.nNumIni = NumeroInicial;
    inut.nNumFin = NumeroFinal;
    inut.xJust = justificativa_;
    inut.Versao = FPVersaoServico;
    // The encoding is settled before signing, since the signature's digest covers the text and a
    // later change to the signed part would invalidate it.
    const QString xml = dfe::util::ConverteXMLtoUTF8(inut.GerarXML());
    try {
        // The declaration may be removed after signing because it lies outside the signed element.
        // It has to go, as XML allows a declaration only at the very start and this text is
        // embedded in procInutCTe.
        FPDadosMsg = dfe::util::RemoverDeclaracaoXML(
            componente_->SSL().Assinar(xml, QStringLiteral("inutCTe"), QStringLiteral("infInut")));
    } catch (const std::exception& e) {
        throw EFxCTeException(QStringLiteral("Falha ao assinar Inutilização de numeração.\r\n") +
                              QString::fromUtf8(e.what()));
    }
    // Reached only when signing succeeded, so a signing failure leaves the ID of the previous
    // request. GerarPrefixoArquivo builds the file name from this value.
    ID = inut.ID;
}

bool TCTeInutilizacao::TratarResposta() {
    FPRetWS = dfe::ExtrairConteudoResposta(FPRetornoWS, QStringLiteral("cteInutilizacaoCTResult"))
                  .trimmed();
    VerificarSemResposta();
    dfe::TRetInutDFe ret(QStringLiteral("CTe"), QStringLiteral("nCTIni"), QStringLiteral("nCTFin"));
    LerRetornoDoServico(ret);
    CopiarIdentificacao(ret);
    dhRecbto_ = ret.dhRecbto;
    Protocolo = ret.nProt;
    FPMsg = xMotivo_;
    if (cStat_ == 102 || cStat_ == 682) {
        // Granted now or before: the request as signed and the answer as received.
        XML_procInutCTe = kDeclaracao + QStringLiteral("<procInutCTe versao=\"") + FPVersaoServico +
                          QStringLiteral("\" xmlns=\"") + componente_->GetNameSpaceURI() +
                          QStringLiteral("\">") + FPDadosMsg + FPRetWS +
                          QStringLiteral("</procInutCTe>");
        const QString pasta = PastaInutilizacao();
        const QString nome = GerarPrefixoArquivo() + QStringLiteral("-procInutCTe.xml");
        // The full path is recorded even when saving is switched off, so a filled NomeArquivo does
        // not prove that the file exists.
        NomeArquivo = pasta + nome;
        if (ConfiguracoesCTe().Arquivos().Salvar)
            componente_->Gravar(nome, XML_procInutCTe, pasta);
    }
    // Code 682 returns false although the document was archived just above: the caller sees a
    // failure but can still read XML_procInutCTe.
    return cStat_ == 102;
}

QString TCTeInutilizacao::PastaInutilizacao() const {
    auto& a = componente_->Configuracoes().Arquivos();
    // The folder is requested for the current time, not for the receipt time or Ano. An empty CNPJ
    // is passed when folders are not separated by issuer.
    QString pasta = a.GetPathInu(QDateTime::currentDateTime(), a.SepararPorCNPJ ? CNPJ : QString());
    // The caller appends the file name by plain concatenation, so the separator must be there.
    if (!pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    return pasta;
}

// Skips the letters in front of the number: an ID of "ID3526..." gives a file name that begins
// with 3526.
QString TCTeInutilizacao::GerarPrefixoArquivo() {
    return dfe::DesdePrimeirosDigitos(ID).trimmed();
}

QString TCTeInutilizacao::GerarMsgLog() {
    return LinhasLogIdentificacao() +
           QStringLiteral("Recebimento: %1 ").arg(DataHoraCTe(dhRecbto_)) + kCRLF;
}

// ---- registration query ----

TCTeConsultaCadastro::TCTeConsultaCadastro(TFxCTe* owner)
    : TCTeWebService(owner, TStatusFxCTe::stCTeCadastro, TLayOutCTe::LayCTeCadastro),
      retorno_(std::make_unique<dfe::TRetConsCad>()) {
    Clear();
}

TCTeConsultaCadastro::~TCTeConsultaCadastro() = default;

void TCTeConsultaCadastro::Clear() {
    TCTeWebService::Clear();
    NomearArquivos("ped-cad", "cad");
    verAplic_.clear();
    cStat_ = 0;
    xMotivo_.clear();
    versao_.clear();
    dhCons_ = QDateTime();
    // Until an answer brings its own code, cUF_ shows the configured state.
    if (FPConfiguracoes)
        cUF_ = FPConfiguracoes->WebServices().UFCodigo();
    // RetConsCad() dereferences this pointer unchecked, so it is replaced by an empty object and
    // never left null. References obtained earlier become invalid.
    retorno_ = std::make_unique<dfe::TRetConsCad>();
}

bool TCTeConsultaCadastro::ComMT() const {
    return componente_->Configuracoes().Geral().VersaoDF() != TVersaoCTe::ve200 &&
           UF.toUpper() == QLatin1String("MT");
}

void TCTeConsultaCadastro::InicializarServico() {
    TCTeWebService::InicializarServico();
    // Saved after the base call and before the MT replacement, so that FinalizarServico can put
    // back the name the base left.
    corpoLembrado_ = FPBodyElement;
    if (ComMT())
        FPBodyElement = QStringLiteral("consultaCadastro");
}

void TCTeConsultaCadastro::FinalizarServico() {
    TCTeWebService::FinalizarServico();
    if (!corpoLembrado_.isEmpty())
        FPBodyElement = corpoLembrado_;
}

void TCTeConsultaCadastro::DefinirURL() {
    FPHeaderElement = VersaoCTe400(ConfiguracoesCTe()) ? QString() : QStringLiteral("cteCabecMsg");
    if (UF.isEmpty())
        UF = ConfiguracoesCTe().WebServices().UF();
    const TFxCTe::TSecaoServico s = componente_->SecaoCadastro(UF);
    double versao = s.versao;
    // DefinirServicoEAction supplies defaults only for empty strings, so values left from an
    // earlier state or version must not remain here.
    FPURL.clear();
    FPServico.clear();
    FPSoapAction.clear();
    componente_->LerServicoDeParams(s.modelo, s.uf, s.ambiente, LayOutCTeToServico(PLayout), versao,
                                    FPURL, FPServico, FPSoapAction);
    // Gives two decimals and a dot in any locale: 3 becomes "3.00", the form written in the versao
    // attribute.
    FPVersaoServico = QString::number(versao, 'f', 2);
}

void TCTeConsultaCadastro::DefinirServicoEAction() {
    const QString nfe = QString::fromLatin1(dfe::kNameSpaceNFe);
    // Outside layout 2.00 the configured names win and only gaps are filled. The service comes
    // first because the default action is derived from it, ending in
    // CadConsultaCadastro4/consultaCadastro. With 2.00 both are overwritten.
    if (ConfiguracoesCTe().Geral().VersaoDF() != TVersaoCTe::ve200) {
        if (FPServico.isEmpty())
            FPServico = nfe + QStringLiteral("/wsdl/CadConsultaCadastro4");
        if (FPSoapAction.isEmpty())
            FPSoapAction = FPServico + QStringLiteral("/consultaCadastro");
    } else {
        FPServico = nfe + QStringLiteral("/wsdl/CadConsultaCadastro2");
        FPSoapAction = FPServico;
    }
}

void TCTeConsultaCadastro::DefinirDadosMsg() {
    dfe::TConsCad cons;
    cons.UF = UF;
    PreencherIdentificacao(cons);
    cons.Versao = FPVersaoServico;
    FPDadosMsg = cons.GerarXML();
    // DefinirEnvelopeSoap adds its own nfeDadosMsg around this one, so an MT message carries two
    // nested elements of that name, the inner one written without a namespace.
    if (ComMT())
        FPDadosMsg =
            QStringLiteral("<nfeDadosMsg>") + FPDadosMsg + QStringLiteral("</nfeDadosMsg>");
}

// FPServico becomes the namespace and FPDadosMsg is inserted as markup, so both must be ready
// before this runs. No Header element is written, whatever FPHeaderElement holds.
void TCTeConsultaCadastro::DefinirEnvelopeSoap() {
    FPEnvelopeSoap = QStringLiteral(
                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap12:Envelope "
                         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                         "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                         "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Body>"
                         "<nfeDadosMsg xmlns=\"") +
                     FPServico + QStringLiteral("\">") + FPDadosMsg +
                     QStringLiteral("</nfeDadosMsg></soap12:Body></soap12:Envelope>");
}

QString TCTeConsultaCadastro::GerarUFSoap() {
    return QStringLiteral("<cUF>") + QString::number(platform::fxutil::CodigoIBGEDaUF(UF)) +
           QStringLiteral("</cUF>");
}

bool TCTeConsultaCadastro::TratarResposta() {
    // The result element's name differs between services, so the names are tried in order and the
    // first with content wins. If none matches, FPRetWS stays empty for the check after the loop.
    for (const char* nome :
         {"consultaCadastro2Result", "nfeResultMsg", "consultaCadastro4Result"}) {
        FPRetWS = dfe::ExtrairConteudoResposta(FPRetornoWS, QString::fromLatin1(nome)).trimmed();
        if (!FPRetWS.isEmpty())
            break;
    }
    VerificarSemResposta();
    retorno_ = std::make_unique<dfe::TRetConsCad>();
    retorno_->XmlRetorno = FPRetWS;
    // Throws before the fields below are copied, so after an unreadable answer the getters do not
    // take values from it.
    if (!retorno_->LerXML())
        throw dfe::EFxDFeException(QStringLiteral("Resposta inválida do webservice:\r\n") +
                                   FPRetWS);
    versao_ = retorno_->versao;
    verAplic_ = retorno_->verAplic;
    cStat_ = retorno_->cStat;
    xMotivo_ = retorno_->xMotivo;
    dhCons_ = retorno_->dhCons;
    cUF_ = retorno_->cUF;
    FPMsg = xMotivo_;
    return cStat_ == 111 || cStat_ == 112;
}

QString TCTeConsultaCadastro::GerarMsgLog() {
    return QStringLiteral("Versão Layout: %1 ").arg(versao_) + kCRLF +
           QStringLiteral("Versão Aplicativo: %1 ").arg(verAplic_) + kCRLF +
           QStringLiteral("Status Código: %1 ").arg(cStat_) + kCRLF +
           QStringLiteral("Status Descrição: %1 ").arg(xMotivo_) + kCRLF +
           QStringLiteral("UF: %1 ").arg(platform::fxutil::UFDoCodigoIBGE(cUF_)) + kCRLF +
           QStringLiteral("Consulta: %1 ").arg(DataHoraCTe(dhCons_)) + kCRLF;
}

}  // namespace transport::cte
