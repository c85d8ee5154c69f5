/*
 * Asks the tax authorities' registry about one product code and turns the XML answer into a plain
 * record. TFxGTIN checks the code, hands it to its TNFeConsultaGTIN and calls Executar; the
 * overrides here supply the address, the SOAP action and the message, and TratarResposta parses
 * what came back. The record stays in the service object until another answer or Clear replaces
 * it.
 */
#include "dfe/nfe/core/fx_gtin.h"

#include <QRegularExpression>

#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "dfe/xml/core/mensagens_xml.h"
#include "dfe/xml/core/xml_document.h"

namespace dfe::nfe {

namespace {

const QString kNamespaceNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
const QString kServico = QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/ccgConsGtin");

bool GTINValido(const QString& gtin) {
    // Only digits and length count: 13 digits pass, 9 to 11 fail, and the check digit is not
    // computed. Consultar trims the ends first, so a blank that fails here is one inside the code.
    static const QRegularExpression formato(QStringLiteral("^([0-9]{8}|[0-9]{12,14})$"));
    return formato.match(gtin).hasMatch();
}

// Depth-first search that includes the starting node. It compares local names, so a SOAP prefix
// does not matter, and the node it returns belongs to the document, which must outlive it.
const TFxXmlNode* Procurar(const TFxXmlNode* no, const QString& nome) {
    if (!no)
        return nullptr;
    if (no->NodeType() == TFxXmlNodeType::ntElement && no->LocalName() == nome)
        return no;
    for (int i = 0; i < no->Childrens().Count(); ++i)
        if (const TFxXmlNode* achado = Procurar(no->Childrens()[i], nome))
            return achado;
    return nullptr;
}

}  // namespace

QString GerarConsGTIN(const QString& gtin) {
    return QStringLiteral("<consGTIN versao=\"1.00\" xmlns=\"") + kNamespaceNFe +
           QStringLiteral("\"><GTIN>") + mensagens::Escapar(gtin) +
           QStringLiteral("</GTIN></consGTIN>");
}

TRetConsGTIN LerRetConsGTIN(const QString& xml) {
    TRetConsGTIN r;
    if (xml.trimmed().isEmpty())
        return r;
    TFxXmlDocument doc;
    doc.LoadFromXml(xml);
    const TFxXmlNode* ret = Procurar(doc.Root(), QStringLiteral("retConsGTIN"));
    if (!ret)
        return r;
    for (int i = 0; i < ret->Childrens().Count(); ++i) {
        const TFxXmlNode* f = ret->Childrens()[i];
        if (f->NodeType() != TFxXmlNodeType::ntElement)
            continue;
        // A repeated element overwrites the earlier value, except CEST, which collects each
        // occurrence. Text that is not a number leaves cStat at 0, which TratarResposta reports as
        // failure.
        const QString nome = f->LocalName();
        const QString valor = f->Content().trimmed();
        if (nome == QLatin1String("verAplic"))
            r.verAplic = valor;
        else if (nome == QLatin1String("cStat"))
            r.cStat = valor.toInt();
        else if (nome == QLatin1String("xMotivo"))
            r.xMotivo = valor;
        else if (nome == QLatin1String("dhResp"))
            r.dhResp = QDateTime::fromString(valor, Qt::ISODate);
        else if (nome == QLatin1String("GTIN"))
            r.GTIN = valor;
        else if (nome == QLatin1String("tpGTIN"))
            r.tpGTIN = valor;
        else if (nome == QLatin1String("xProd"))
            r.xProd = valor;
        else if (nome == QLatin1String("NCM"))
            r.NCM = valor;
        else if (nome == QLatin1String("CEST"))
            r.CEST.append(valor);
    }
    return r;
}

TNFeConsultaGTIN::TNFeConsultaGTIN(TFxGTIN* owner) : TNFeWebService(owner), gtin_(owner) {
    Clear();
}

void TNFeConsultaGTIN::Clear() {
    // The base runs first so that whatever it resets cannot undo the values set below. GTIN is
    // left as it is.
    TNFeWebService::Clear();
    PStatus = TStatusFxNFe::stEnvioWebService;
    FPArqEnv = QStringLiteral("ped-gtin");
    FPArqResp = QStringLiteral("gtin");
    retorno_ = TRetConsGTIN();
}

void TNFeConsultaGTIN::DefinirURL() {
    FPURL = gtin_->URLConsulta;
    FPVersaoServico = QStringLiteral("1.00");
}

void TNFeConsultaGTIN::DefinirServicoEAction() {
    FPServico = kServico;
    FPSoapAction = kServico + QStringLiteral("/ccgConsGTIN");
}

void TNFeConsultaGTIN::DefinirDadosMsg() {
    FPDadosMsg = GerarConsGTIN(GTIN);
}

bool TNFeConsultaGTIN::TratarResposta() {
    retorno_ = LerRetConsGTIN(FPRetornoWS);
    FPRetWS = ExtrairConteudoResposta(FPRetornoWS, QStringLiteral("retConsGTIN"));
    FPMsg = retorno_.xMotivo;
    // An answer without its status is no answer.
    return retorno_.cStat > 0;
}

QString TNFeConsultaGTIN::GerarMsgLog() {
    return QStringLiteral("Consulta GTIN: %1 - cStat: %2 - %3")
        .arg(GTIN)
        .arg(retorno_.cStat)
        .arg(retorno_.xMotivo);
}

TFxGTIN::TFxGTIN() : consulta_(std::make_unique<TNFeConsultaGTIN>(this)) {}

TFxGTIN::~TFxGTIN() = default;

bool TFxGTIN::Consultar(const QString& gtin) {
    const QString codigo = gtin.trimmed();
    if (!GTINValido(codigo))
        throw EFxNFeException(QStringLiteral("GTIN \"%1\" inválido para a consulta.").arg(codigo));
    // DefinirDadosMsg builds the request from this field, so it has to be set before Executar.
    consulta_->GTIN = codigo;
    return consulta_->Executar();
}

}  // namespace dfe::nfe
