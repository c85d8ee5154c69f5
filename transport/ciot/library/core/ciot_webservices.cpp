/*
 * Sends the first contract of the list to the configured operator and turns the answer into a
 * result, a message and, when one came, a PDF file. TWebServices::Envia starts the run;
 * TCIOTEnviar fills in the template's steps. The operator comes from the configuration and the
 * operation from the contract, and the tables at the top map that pair to namespaces, service
 * paths and file tags. Address, service, envelope and answer must all follow the same pair, so a
 * new operation needs its table row and, for e-Frete, its layout in DefinirURL. TratarResposta
 * fills the TRetornoEnvio that Clear replaces.
 */
#include "transport/ciot/library/core/ciot_webservices.h"

#include <QDateTime>
#include <QSaveFile>
#include <filesystem>

#include "dfe/util/core/texto_xml.h"
#include "platform/fxutil/texto.h"
#include "transport/ciot/library/core/contratos.h"
#include "transport/ciot/library/core/fx_ciot.h"
#include "transport/ciot/library/model/core/ciot.h"
#include "transport/ciot/library/xml/core/ciot_retorno.h"

namespace transport::ciot {

namespace {

using Op = TpOperacao;

const QString kCRLF = QStringLiteral("\r\n");

// One e-Frete operation: the path of its service and action below the namespace root, the
// namespaces it declares ("%M" stands for the method) and its file tag and method.
struct TDeclaracao {
    // The prefix must match the one the contract's generated XML uses for this operation, since
    // the envelope is where it gets declared.
    const char* prefixo;
    const char* caminho;
};
struct TOperacaoEFrete {
    Op op;
    const char* servico;
    // Copying one of the named lists below copies only a view of its elements, so those lists must
    // live as long as the table.
    std::initializer_list<TDeclaracao> declaracoes;
    // Kept apart from the method because three operations share the method Gravar and their files
    // would otherwise have the same tag.
    const char* tag;
    const char* metodo;
};

// Ends with a slash because ServicoEFrete appends the method name directly.
constexpr const char* kPefV2 = "/efrete/pefV2/";
// Also used by ServicoEFrete for an operation that has no row in the table.
const std::initializer_list<TDeclaracao> kPadrao = {
    {"pef", "/efrete/pefV2"}, {"obj", "/efrete/pefV2/objects"}, {"obj1", "/efrete/objects"}};
// The trip and payment additions, and the unloading and settlement registrations.
const std::initializer_list<TDeclaracao> kAdicao = {{"pef", "/efrete/pefV2"},
                                                    {"obj", "/efrete/pefV2/objects"},
                                                    {"obj1", "/efrete/objects"},
                                                    {"adic", "/efrete/pefV2/%M"},
                                                    {"obj2", "/efrete/pef/objects"}};
// Here the method hangs below the objects namespace, while in kAdicao it hangs directly below
// pefV2.
const std::initializer_list<TDeclaracao> kRegistro = {{"pef", "/efrete/pefV2"},
                                                      {"obj", "/efrete/pefV2/objects"},
                                                      {"obj1", "/efrete/objects"},
                                                      {"reg", "/efrete/pefV2/objects/%M"}};
// The code, PDF and cancellation requests, on the first version's objects.
const std::initializer_list<TDeclaracao> kPef = {
    {"pef", "/efrete/pefV2"}, {"obj", "/efrete/pef/objects"}, {"obj1", "/efrete/objects"}};

// A prefix has no fixed meaning across rows: obj is the pefV2 objects namespace in kPadrao, but
// the common objects namespace in the row of opAdicionar, where obj1 takes the pefV2 objects.
// Change a row only together with the XML generated for that operation.
const TOperacaoEFrete kOperacoesEFrete[] = {
    {Op::opLogin,
     "/efrete/logon/",
     {{"log", "/efrete/logon"}, {"obj", "/efrete/logon/objects"}},
     "Login",
     "Login"},
    {Op::opLogout,
     "/efrete/logon/",
     {{"log", "/efrete/logon"}, {"obj", "/efrete/logon/objects"}, {"obj1", "/efrete/objects"}},
     "Logout",
     "Logout"},
    {Op::opGravarProprietario,
     "/efrete/proprietarios/",
     {{"prop", "/efrete/proprietarios"},
      {"obj", "/efrete/proprietarios/objects"},
      {"obj1", "/efrete/objects"}},
     "GravarProp",
     "Gravar"},
    {Op::opGravarVeiculo,
     "/efrete/veiculos/",
     {{"veic", "/efrete/veiculos"},
      {"obj", "/efrete/veiculos/objects"},
      {"obj1", "/efrete/objects"}},
     "GravarVeic",
     "Gravar"},
    {Op::opGravarMotorista,
     "/efrete/motoristas/",
     {{"mot", "/efrete/motoristas"},
      {"obj", "/efrete/motoristas/objects"},
      {"obj1", "/efrete/objects"}},
     "GravarMot",
     "Gravar"},
    {Op::opAdicionar,
     kPefV2,
     {{"pef", "/efrete/pefV2"},
      {"obj", "/efrete/objects"},
      {"obj1", "/efrete/pefV2/objects"},
      {"obj2", "/efrete/pef/objects"},
      {"adic", "/efrete/pefV2/%M"},
      {"adic1", "/efrete/pef/%M"}},
     "AdicOperTransp",
     "AdicionarOperacaoTransporte"},
    {Op::opAdicionarViagem, kPefV2, kAdicao, "AdicViagem", "AdicionarViagem"},
    {Op::opAdicionarPagamento, kPefV2, kAdicao, "AdicPag", "AdicionarPagamento"},
    {Op::opObterCodigoIOT, kPefV2, kPef, "ObterCodigoIOT",
     "ObterCodigoIdentificacaoOperacaoTransportePorIdOperacaoCliente"},
    {Op::opObterPdf, kPefV2, kPef, "ObterOperTranspPDF", "ObterOperacaoTransportePdf"},
    {Op::opRetificar,
     kPefV2,
     {{"pef", "/efrete/pefV2"},
      {"obj", "/efrete/pefV2/objects"},
      {"obj1", "/efrete/objects"},
      {"ret", "/efrete/pefV2/%M"}},
     "RetifOperTransp",
     "RetificarOperacaoTransporte"},
    {Op::opCancelar, kPefV2, kPef, "CancOperTransp", "CancelarOperacaoTransporte"},
    {Op::opCancelarPagamento, kPefV2, kPadrao, "CancPag", "CancelarPagamento"},
    {Op::opEncerrar,
     kPefV2,
     {{"pef", "/efrete/pefV2"},
      {"obj", "/efrete/pefV2/objects"},
      {"obj1", "/efrete/objects"},
      {"enc", "/efrete/pefV2/%M"}},
     "EncerOperTransp",
     "EncerrarOperacaoTransporte"},
    {Op::opConsultarTipoCarga, kPefV2, kPadrao, "ConsultarTipoCarga", "ConsultarTipoCarga"},
    {Op::opAlterarDataLiberacaoPagamento, kPefV2, kPadrao, "AlterarDataLiberacaoPagamento",
     "AlterarDataLiberacaoPagamento"},
    {Op::opRegistrarQtdeMercadoriaDesembarque, kPefV2, kRegistro,
     "RegistrarQtdeMercadoriaDesembarque", "RegistrarQuantidadeDaMercadoriaNoDesembarque"},
    {Op::opRegistrarPagamentoQuitacao, kPefV2, kRegistro, "RegistrarPagamentoQuitacao",
     "RegistrarPagamentoQuitacao"},
};

// Each operation's names at Pamcard and at the ANTT: the tag of its request and answer files
// and the path of its service (nullptr where the operator has none).
const struct {
    Op op;
    // With nullptr, the Pamcard files get a tag with nothing after ped- or res-; the request
    // itself does not depend on this name.
    const char* tagPamcard;
    // Serves three uses: the end of the address, the service name and the tag of the saved files.
    const char* caminhoANTT;
} kNomesOperadores[] = {
    {Op::opAdicionar, "InserirContratoFrete", "DeclaracaoOperacaoTransporte"},
    {Op::opAdicionarViagem, "InsertTrip", nullptr},
    {Op::opAdicionarPagamento, "PayParcel", nullptr},
    {Op::opObterCodigoIOT, "FindFreightContract", "ConsultarCIOTGerado"},
    {Op::opConsultarCIOTGerado, nullptr, "ConsultarCIOTGerado"},
    {Op::opRetificar, nullptr, "RetificacaoOperacaoTransporte"},
    {Op::opCancelar, "CancelTrip", "CancelamentoOperacaoTransporte"},
    {Op::opEncerrar, "CloseFreightContract", "EncerramentoOperacaoTransporte"},
    {Op::opIncluirRota, "InsertRoute", nullptr},
    {Op::opRoteirizar, "Router", nullptr},
    {Op::opIncluirCartaoPortador, "InsertCardFreight", nullptr},
    {Op::opConsultaViagem, "FindTrip", nullptr},
    {Op::opConsultaParcela, "FindParcelStatus", nullptr},
    {Op::opConsultarCartao, "FindCard", nullptr},
    {Op::opConsultarConta, "FindFavoredAccount", nullptr},
    {Op::opConsultarFavorecido, "FindFavored", nullptr},
    {Op::opConsultarFrota, "FindFleet", "ConsultarFrotaTransportador"},
    {Op::opConsultarRNTRC, "FindRNTRC", nullptr},
    {Op::opConsultarTAG, "FindTag", nullptr},
    {Op::opPagamentoPedagio, "PayToll", nullptr},
    {Op::opAdicionarTacAgregado, "InsertTacFreightContract", nullptr},
    {Op::opEncerrarTacAgregado, "CloseTACFreightContract", nullptr},
    {Op::opConsultarFreteMinimo, "FindMinimumFreight", nullptr},
    {Op::opConsultarSituacaoTransportador, nullptr, "ConsultarSituacaoTransportador"},
    {Op::opConsultarExcecao, nullptr, "ConsultarExcecao"},
};

// The operator's name in messages; a value outside the enumeration names none.
QString IntegradoraTexto(TCIOTIntegradora i) {
    using I = TCIOTIntegradora;
    constexpr const char* kNenhum = "Nenhum";
    static const struct {
        I integradora;
        const char* nome;
    } kNomes[] = {
        {I::iNone, kNenhum},      {I::ieFrete, "eFrete"}, {I::iRepom, "Repom"},
        {I::iPamcard, "Pamcard"}, {I::iANTT, "ANTT"},
    };
    for (const auto& n : kNomes)
        if (n.integradora == i)
            return QString::fromLatin1(n.nome);
    return QString::fromLatin1(kNenhum);
}

}  // namespace

// Two operations may share a path: opObterCodigoIOT and opConsultarCIOTGerado both give
// ConsultarCIOTGerado. An operation without a row, or with nullptr in it, gives an empty string.
QString CaminhoANTT(TpOperacao op) {
    for (const auto& n : kNomesOperadores)
        if (n.op == op && n.caminhoANTT)
            return QLatin1String(n.caminhoANTT);
    return QString();
}

// Keeps ASCII letters, digits, hyphen, underscore and dot, so a path separator cannot move the
// file to another folder: 123456789012/1234 becomes 1234567890121234.pdf. Accented letters are
// dropped, not replaced. The extension is added without looking for an existing one.
QString NomeArquivoPDFCIOT(const QString& base) {
    QString nome;
    for (const QChar c : base) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
            u == '-' || u == '_' || u == '.')
            nome += c;
    }
    return nome + QStringLiteral(".pdf");
}

// ---- TCIOTEnviar ----

TCIOTEnviar::TCIOTEnviar(TFxCIOT* owner, TContratos& contratos)
    : TCIOTWebService(owner),
      contratos_(contratos),
      retornoEnvio_(std::make_unique<TRetornoEnvio>()) {}

TCIOTEnviar::~TCIOTEnviar() = default;

void TCIOTEnviar::Clear() {
    TCIOTWebService::Clear();
    // Must follow the base Clear, which sets the status to idle.
    PStatus = TStatusFxCIOT::stCIOTEnviar;
    CodRetorno = 0;
    // A fresh object keeps fields of the last answer out of the next one. References taken from
    // the old result end here, so callers copy what they need before another run.
    retornoEnvio_ = std::make_unique<TRetornoEnvio>();
}

// Only the first contract is looked at. The opLogin given for an empty list is a placeholder that
// lets the address and service steps run; DefinirDadosMsg then refuses the run.
TpOperacao TCIOTEnviar::Operacao() const {
    return contratos_.Count() > 0 ? contratos_.Items(0).CIOT().Integradora().Operacao
                                  : TpOperacao::opLogin;
}

// PLayout has to be chosen before the base method is called, since the lookup goes by it.
void TCIOTEnviar::DefinirURL() {
    const TpOperacao op = Operacao();
    switch (Integradora()) {
        case TCIOTIntegradora::iPamcard:
            PLayout = TLayOutCIOT::LayPamcard;
            TCIOTWebService::DefinirURL();
            return;
        case TCIOTIntegradora::iANTT:
            PLayout = TLayOutCIOT::LayANTT;
            TCIOTWebService::DefinirURL();
            // The configured address may come with or without its final slash; the path is
            // appended to exactly one of them.
            if (!FPURL.endsWith(QLatin1Char('/')))
                FPURL += QLatin1Char('/');
            FPURL += CaminhoANTT(op);
            // This query has no body, so the transporter's number goes in the address. Punctuation
            // is stripped and letters are put in upper case: 529.982.247-25 becomes 52998224725.
            if (op == Op::opConsultarExcecao)
                FPURL +=
                    QStringLiteral("?CPFCNPJTransportador=") +
                    platform::fxutil::SomenteLetrasENumeros(
                        contratos_.Items(0).CIOT().ConsultarTransportador().CpfCnpjTransportador)
                        .toUpper();
            return;
        // Any operator other than Pamcard and ANTT takes the e-Frete route, here and in
        // DefinirServicoEAction and TratarResposta.
        default:
            switch (op) {
                case Op::opLogin:
                case Op::opLogout:
                    PLayout = TLayOutCIOT::LayeFreteLogon;
                    break;
                case Op::opGravarProprietario:
                    PLayout = TLayOutCIOT::layeFreteProprietarios;
                    break;
                case Op::opGravarVeiculo:
                    PLayout = TLayOutCIOT::LayeFreteVeiculos;
                    break;
                case Op::opGravarMotorista:
                    PLayout = TLayOutCIOT::LayeFreteMotoristas;
                    break;
                // Trips, payments, cancellations and the other operations share the transport
                // operation service, in line with the kPefV2 rows of the table.
                default:
                    PLayout = TLayOutCIOT::LayeFreteOperacaoTransporte;
                    break;
            }
            TCIOTWebService::DefinirURL();
    }
}

void TCIOTEnviar::DefinirServicoEAction() {
    const TpOperacao op = Operacao();
    // The tags are emptied first because ServicoEFrete sets them only for an operation it finds;
    // left empty, they make Salvar write no files.
    FPArqEnv.clear();
    FPArqResp.clear();
    switch (Integradora()) {
        case TCIOTIntegradora::iANTT: {
            const QString caminho = CaminhoANTT(op);
            FPMimeType = QStringLiteral("application/json; charset=utf-8");
            FPArqEnv = QStringLiteral("ped-") + caminho;
            FPArqResp = QStringLiteral("res-") + caminho;
            // An operation the ANTT has no path for leaves the service empty, and
            // InicializarServico then marks the run as stopped.
            FPServico = caminho;
            FPSoapAction = QStringLiteral("*");
            return;
        }
        case TCIOTIntegradora::iPamcard:
            ServicoPamcard(op);
            return;
        default:
            ServicoEFrete(op);
    }
}

// Service and action are the same for all operations at Pamcard; the operation only changes the
// file tags here. The web prefix declared in the attributes is needed by the element that
// DefinirEnvelopeSoap puts around the message.
void TCIOTEnviar::ServicoPamcard(TpOperacao op) {
    FPMimeType = QStringLiteral("text/xml");
    FPSoapVersion = QStringLiteral("soapenv");
    FPSoapEnvelopeAtributtes = QStringLiteral("xmlns:soapenv=\"") + QLatin1String(kNsSoap11) +
                               QStringLiteral("\" xmlns:web=\"") + QLatin1String(kNsPamcard) +
                               QLatin1Char('"');
    FPServico = QLatin1String(kNsPamcardTransacional) + QStringLiteral("executeRequest");
    FPSoapAction = FPServico;
    QString tag;
    for (const auto& n : kNomesOperadores)
        if (n.op == op && n.tagPamcard)
            tag = QLatin1String(n.tagPamcard);
    FPArqEnv = QStringLiteral("ped-") + tag;
    FPArqResp = QStringLiteral("res-") + tag;
}

// Builds the envelope's namespaces and the action from the operation's row. For opAdicionarViagem
// the action is the namespace root followed by /efrete/pefV2/AdicionarViagem, and the prefix adic
// is bound to that same text.
void TCIOTEnviar::ServicoEFrete(TpOperacao op) {
    const QString ns = QLatin1String(kNsEFrete);
    FPMimeType = QStringLiteral("text/xml; charset=utf-8");
    FPSoapVersion = QStringLiteral("soap");
    FPSoapEnvelopeAtributtes =
        QStringLiteral("xmlns:soap=\"") + QLatin1String(kNsSoap11) + QStringLiteral("\" ");
    const TOperacaoEFrete* linha = nullptr;
    for (const TOperacaoEFrete& o : kOperacoesEFrete)
        if (o.op == op)
            linha = &o;
    const QString metodo = linha ? QLatin1String(linha->metodo) : QString();
    QStringList declaracoes;
    for (const TDeclaracao& d : linha ? linha->declaracoes : kPadrao) {
        QString caminho = QLatin1String(d.caminho);
        // Paths without the marker pass through unchanged; for an operation without a row the
        // method is empty, and kPadrao holds no marker.
        caminho.replace(QStringLiteral("%M"), metodo);
        declaracoes << QStringLiteral("xmlns:") + QLatin1String(d.prefixo) + QStringLiteral("=\"") +
                           ns + caminho + QLatin1Char('"');
    }
    FPSoapEnvelopeAtributtes += declaracoes.join(QLatin1Char(' '));
    if (linha) {
        FPArqEnv = QStringLiteral("ped-") + QLatin1String(linha->tag);
        FPArqResp = QStringLiteral("res-") + QLatin1String(linha->tag);
    }
    FPServico = ns + QLatin1String(linha ? linha->servico : kPefV2) + metodo;
    FPSoapAction = FPServico;
}

// A text holding nothing but an XML declaration counts as no request. The check also covers the
// ANTT exception query: its contract must have been generated although its body is dropped later.
void TCIOTEnviar::DefinirDadosMsg() {
    FPDadosMsg = contratos_.Count() > 0 ? contratos_.Items(0).XMLAssinado() : QString();
    if (dfe::util::RemoverDeclaracaoXML(FPDadosMsg).trimmed().isEmpty()) {
        // Without a request nothing goes out (an empty envelope, or a GET to the base address).
        FPMsg = QStringLiteral("Nenhuma requisição gerada para a operação %1 da integradora %2")
                    .arg(TpOperacaoToStr(Operacao()), IntegradoraTexto(Integradora()));
        // Thrown directly, not through GerarException, so the log handler cannot mark it as
        // handled and let the run go on.
        throw EFxCIOTException(FPMsg);
    }
}

// Only the envelope is emptied for that query; FPDadosMsg keeps the generated text, which
// SalvarEnvio can still write to its file.
void TCIOTEnviar::DefinirEnvelopeSoap() {
    TCIOTWebService::DefinirEnvelopeSoap();
    // The exception query is a GET with the transporter in the address.
    if (Integradora() == TCIOTIntegradora::iANTT && Operacao() == Op::opConsultarExcecao)
        FPEnvelopeSoap.clear();
}

// Runs in a fixed order: cut out the content, leave if the run was stopped, check the ANTT status,
// parse, save the PDF, then compose FPMsg. The return value decides whether Envia reports success.
bool TCIOTEnviar::TratarResposta() {
    const TCIOTIntegradora integradora = Integradora();
    switch (integradora) {
        case TCIOTIntegradora::iPamcard:
            // Pamcard's answer is searched with the prefix env, not the soapenv of the request, so
            // FPSoapVersion cannot be used here.
            FPRetWS = ConteudoElementoCIOT(FPRetornoWS, QStringLiteral("env:Body"));
            break;
        case TCIOTIntegradora::iANTT:
            FPRetWS = FPRetornoWS;
            break;
        default:
            FPRetWS = ConteudoElementoCIOT(FPRetornoWS, QStringLiteral("soap:Body"));
    }
    // Leaving here keeps the message that Interromper put in FPMsg, which the code below would
    // overwrite.
    if (Interrompido())
        return false;
    if (integradora == TCIOTIntegradora::iANTT) {
        const int status = HTTPResultCode();
        // A status outside 200 to 299 is still read when the answer starts with a brace, because
        // the ANTT's own code and message are then in the JSON. A 502 with an HTML page stops the
        // run, and the page goes into the message.
        if ((status < 200 || status > 299) && !FPRetornoWS.trimmed().startsWith(QLatin1Char('{'))) {
            Interromper(QStringLiteral("Erro HTTP %1 ao acessar: %2").arg(status).arg(FPURL) +
                        kCRLF + FPRetornoWS);
            return false;
        }
    }

    // Operator and operation must be set before LerXml, as the reader has only these to tell which
    // answer it was given.
    TRetornoEnvio& retorno = *retornoEnvio_;
    retorno.Integradora = ConfiguracoesCIOT().Geral().Integradora;
    if (contratos_.Count() > 0)
        retorno.Operacao = Operacao();
    retorno.Leitor().Arquivo =
        integradora == TCIOTIntegradora::iANTT
            ? dfe::util::ParseText(FPRetWS, false, true)
            : dfe::util::ParseText(dfe::util::ParseText(FPRetWS, true, false), false, true);
    const bool lido = retorno.LerXml();

    TRetEnvio& r = retorno.RetEnvio();
    // Comes before the message is composed, so a failed save that the log handler accepted does
    // not change FPMsg or the result, which still follows Sucesso.
    if (!r.PDF.isEmpty())
        SalvarPDF();

    // Emptiness is judged on the fields, because FPMsg always holds a separator and is never empty
    // itself.
    bool vazia;
    if (integradora == TCIOTIntegradora::iPamcard || integradora == TCIOTIntegradora::iANTT) {
        FPMsg = r.Codigo + QStringLiteral(" - ") + r.Mensagem;
        vazia = r.Codigo.trimmed().isEmpty() && r.Mensagem.trimmed().isEmpty();
    } else if (!r.Mensagem.isEmpty()) {
        // An e-Frete answer with a message puts the text first: Viagem duplicada and code 7 become
        // two lines. Without a message, the lines are Sucesso and the protocol.
        FPMsg = r.Mensagem + kCRLF + r.Codigo;
        vazia = r.Mensagem.trimmed().isEmpty() && r.Codigo.trimmed().isEmpty();
    } else {
        FPMsg = r.Sucesso + kCRLF + r.ProtocoloServico;
        vazia = r.Sucesso.trimmed().isEmpty() && r.ProtocoloServico.trimmed().isEmpty();
    }
    // The general text is used only when reading failed and no field was filled; a partly read
    // answer keeps what the operator said.
    if (!lido && vazia)
        FPMsg = QStringLiteral("Não foi possível ler o retorno do serviço CIOT.");
    // Only the exact lower-case text true is success; an empty or unread field counts as a
    // refusal, even after HTTP 200.
    return r.Sucesso == QLatin1String("true");
}

// Takes the name from NomePDF, or from the service protocol when that is empty: protocol PS-9
// gives PS-9.pdf in the download folder for the current date.
void TCIOTEnviar::SalvarPDF() {
    TConfiguracoesCIOT& c = ConfiguracoesCIOT();
    TRetEnvio& r = retornoEnvio_->RetEnvio();
    const QString pasta = c.Arquivos().GetPathDownload(c.Geral().Usuario, c.Geral().CNPJEmitente,
                                                       QString(), QDateTime::currentDateTime());
    const QString nome = NomeArquivoPDFCIOT(NomePDF.isEmpty() ? r.ProtocoloServico : NomePDF);
    // The path goes through UTF-16 both ways, so accented letters in the folder name do not depend
    // on the system's code page.
    const std::filesystem::path caminho = std::filesystem::path(pasta.toStdU16String()) /
                                          std::filesystem::path(nome.toStdU16String());
    const QString arquivo = QString::fromStdU16String(caminho.u16string());
    std::error_code erro;
    // The error code only keeps this call from throwing; if the folder is still missing, opening
    // the file below fails and is reported.
    std::filesystem::create_directories(caminho.parent_path(), erro);
    // QSaveFile writes to a temporary file and replaces the target in commit, so a failed write
    // leaves an existing PDF as it was.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(r.PDF) != r.PDF.size() || !f.commit()) {
        GerarException(QStringLiteral("Erro ao gravar o PDF: ") + arquivo);
        return;
    }
    // Set only after the commit, so a name found in this field means that the file was written.
    r.PDFNomeArquivo = arquivo;
}

// A return code of zero, the state after Clear, gives an empty text.
QString TCIOTEnviar::GerarMsgLog() {
    if (CodRetorno == 0)
        return QString();
    return QStringLiteral("Controle Negocial:") + kCRLF + QStringLiteral(" Codigo Retorno: ") +
           QString::number(CodRetorno) + QStringLiteral(" ") + kCRLF +
           QStringLiteral(" Mensagem: ") + FPMsg + QStringLiteral(" ") + kCRLF;
}

QString TCIOTEnviar::GerarMsgErro(const std::exception&) {
    return QStringLiteral("WebService Enviar Documento:") + kCRLF +
           QStringLiteral("- Inativo ou Inoperante tente novamente.");
}

// ---- TWebServices ----

TWebServices::TWebServices(TFxCIOT* owner)
    : owner_(owner),
      enviar_(std::make_unique<TCIOTEnviar>(owner, owner->Contratos())),
      envioWebService_(std::make_unique<TCIOTEnvioWebService>(owner)) {}

TWebServices::~TWebServices() = default;

// GerarException normally raises with the run's message, so false comes back only when the log
// handler marked the error as handled. Callers need to be ready for both. An empty name is allowed
// and leaves the choice to SalvarPDF.
bool TWebServices::Envia(const QString& aNomePDF) {
    enviar_->NomePDF = aNomePDF;
    if (enviar_->Executar())
        return true;
    owner_->GerarException(enviar_->Msg());
    return false;
}

}  // namespace transport::ciot
